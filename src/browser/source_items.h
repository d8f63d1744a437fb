#pragma once
// The items of an entry's exported source as the Hierarchy and Script panes show them: the
// class itself, its controls, the events of either, its functions and structures, and its
// variable sections. Found with the section markers the parser reads, so a line of the
// source can be given the item it lies in and its line number in the Script pane.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

enum class SourceItemKind { Class, Control, Event, Function, Structure, Variables };

struct SourceItem {
  SourceItemKind Kind = SourceItemKind::Class;
  std::string ControlName;  // the control that owns the item, or the control itself; empty for the class
  std::string ItemName;     // the event, function or structure
  std::string ControlType;  // a control's: the type it is declared from, as written
  std::size_t Start = 0;    // the section's header line
  std::size_t End = 0;      // just after its closing line
  // The text the Script pane's script memo shows of the item; empty for text no memo shows
  // (forward, variable and type declarations, prototypes).
  std::size_t MemoStart = 0;
  std::size_t MemoEnd = 0;
  // Where the Script pane breaks the line after the call of the ancestor's script, or npos.
  std::size_t BreakAfter = std::string_view::npos;
  int RowOffset = 0;  // 1 for an event that extends its ancestor's script
};

// The items of the source in source order. Text between or after the sections (and after
// a section the markers cannot delimit) belongs to no item: it is the class's.
std::vector<SourceItem> sourceItems(std::string_view text);

// Where a position of the source stands in the Script pane.
struct ScriptPosition {
  bool InScript = false;  // the script memo shows it
  int Line = 0;           // as the Script pane counts it, from 1 (0: an ancestor call's line)
};

// The item at position, or null when it is the class's; items as sourceItems gives them.
const SourceItem* itemAt(const std::vector<SourceItem>& items, std::size_t position);

// Where position stands in the item's script; lineOfPosition and lineOfMemoStart count the
// source's line ends before them.
ScriptPosition scriptPosition(const SourceItem& item, std::size_t position, std::size_t lineOfPosition,
                              std::size_t lineOfMemoStart);

// The --item locator of an item: "EVENT", "FUNCTION", "CONTROL.EVENT", "CONTROL", a
// structure's name, or empty for the class itself and its variable sections.
std::string itemLocator(SourceItemKind kind, const std::string& controlName, const std::string& itemName);

}  // namespace tavimor
