#pragma once
// What the Script pane shows of a model entity: a header of one to a few lines that say what
// is shown (owner, scope, declaration, prototype) and the body (the script, declaration or
// text), with the values the pane keeps beside them. Decided here so that the pane,
// tavimor-cli and the reports show the same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavimor {

class TController;
class TScanner;
class TpEvent;
class TpRoot;

struct ScriptContent {
  std::string Header;  // the header memo: each line ends with CR LF
  std::string Body;    // the script memo
  int16_t HeaderLines = 0;
  // 1 when the body's first line is the call of the ancestor's script (an event that extends
  // its ancestor's), else 0: the caret report does not count that line.
  int16_t RowOffset = 0;
  std::string ReportTitle;
  std::string ScriptClassName;  // the class the entity belongs to (Jump to Class)
  std::string ReportLibrary;
};

// A function body longer than this is cut, after a message.
inline constexpr std::size_t kMaxFunctionBodyChars = 32000;

// The content for the entity. The library comes from ShowLibraryOf, so status cells 1 and 2
// show the entity's class (or the global entity) and its library. A function body over
// 32000 characters is cut to them after the box "Script exceeds 32K." / "Script Truncated".
ScriptContent ScriptPaneContent(TController& controller, const TpRoot& object);

// The pieces of the layouts, for the tests and the reports.

// Appends a prototype or declaration line to the header with one argument to a line: the
// text up to its first "(", then the items the scanner reads after it, separated by ",",
// CR LF and six spaces, and a CR LF. Returns the number of header lines added.
int appendArgumentLayout(TScanner& scanner, std::string_view text, std::string& header);

// Appends the declaration of the event, searched in the declaration of the event's owner and
// then of each of the owner's ancestors, as a "Declaration: " line (an "event type" one laid
// out as arguments). Returns the number of header lines added, 0 when none is found.
int appendEventDeclaration(TScanner& scanner, const TpEvent& event, std::string& header);

// The event's script; one that begins by calling the ancestor's script has that call on a
// line of its own.
std::string eventBody(const TpEvent& event);

// The caret position as status cell 0 shows it: "0012:0005" for row 11 and column 4 (both
// from 0) of a script without the ancestor's call line.
std::string caretReport(int row, int column, int rowOffset);

}  // namespace tavimor
