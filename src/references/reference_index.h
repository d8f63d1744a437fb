#pragma once
// The reference index of a loaded application: every class with what it declares (its
// functions, events, variables and controls), and every place in the source of a class where
// a name refers to a class, a global function, a member of a class or its ancestors, a
// variable or a DataWindow object. A name that cannot be resolved is kept as a name
// reference under its own name; nothing is guessed.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "browser/application_index.h"
#include "platform/text/names.h"

namespace tavimor {

inline constexpr std::uint32_t kNoIndex = 0xFFFFFFFFu;
inline constexpr std::int32_t kDataWindowEntryType = 1;  // the ORCA entry type of a DataWindow object

enum class SymbolKind : std::uint8_t { Class, Function, Event, Variable };

// Something a reference can name: a class (a global function is the class of its entry), or
// a member of a class.
struct IndexSymbol {
  SymbolKind Kind = SymbolKind::Class;
  std::uint32_t Owner = 0;  // the class that declares it
  std::string Control;      // an event's control; empty for the class's own events and the rest
  std::string Name;         // as declared
  std::string Arguments;    // a function's prototype arguments
  int ArgumentCount = 0;    // a function's
  std::string Scope;        // a variable's: "instance", "shared" or "global"
};

// One class (library entry) of the application.
struct IndexedClass {
  std::string Name;
  std::string AncestorName;  // lower case; a system class or empty when the class has no library ancestor
  std::uint32_t Ancestor = kNoIndex;
  std::int32_t EntryType = 0;
  std::string Library;
  std::uint32_t Symbol = kNoIndex;  // the class's own symbol
  // Keys in lower case. Functions of one name are overloads; events of a control are keyed
  // "control.event".
  std::unordered_map<std::string, std::vector<std::uint32_t>> Functions;
  std::unordered_map<std::string, std::uint32_t> Events;
  std::unordered_map<std::string, std::uint32_t> Variables;
  std::unordered_map<std::string, std::string> Controls;       // control → the type it is declared from, lower case
  std::unordered_map<std::string, std::string> VariableTypes;  // variable → its type, lower case
};

// One place where a name is used.
struct Reference {
  std::uint32_t User = 0;           // the class whose source holds it
  std::uint32_t Item = 0;           // the item locator (ReferenceIndex::Items)
  std::uint32_t Target = kNoIndex;  // the symbol, or kNoIndex for a name reference
  std::uint32_t Name = 0;           // the name as used, lower case (ReferenceIndex::Names)
  bool InScript = false;            // the Script pane's script memo shows the line
  std::int32_t Line = 0;            // as the Script pane counts it (0: the line of an ancestor call)
  std::int32_t Column = 0;          // in characters, from 1
  std::int32_t Length = 0;          // of the name, in characters
  std::int32_t SourceLine = 0;      // in the exported source, from 1
  std::uint32_t Position = 0;       // in bytes of the exported source
};

class ReferenceIndex : public ApplicationIndex {
 public:
  std::vector<IndexedClass> Classes;  // in the controller's entry order
  std::vector<IndexSymbol> Symbols;
  std::vector<Reference> References;  // by class, then by place in the source
  std::vector<std::string> Items;     // locators: "", "EVENT", "FUNCTION", "CONTROL.EVENT", "CONTROL"
  std::vector<std::string> Names;     // lower case
  // Global variables of every class that declares one, by lower-case name (the first wins).
  std::unordered_map<std::string, std::uint32_t> GlobalVariables;
  std::unordered_map<std::string, std::string> GlobalVariableTypes;  // lower case

  // The class of that name (letter case ignored), or kNoIndex.
  std::uint32_t findClass(std::string_view name) const;
  // The index of the lower-case name, or kNoIndex when no reference uses it.
  std::uint32_t findName(std::string_view lowerName) const;
  std::uint32_t internName(std::string_view lowerName);
  std::uint32_t internItem(const std::string& locator);
  // Adds a class and its own symbol; the caller fills in what it declares.
  std::uint32_t addClass(IndexedClass indexed);
  std::uint32_t addSymbol(IndexSymbol symbol);

 private:
  std::unordered_map<std::string, std::uint32_t, AsciiCaseHash, AsciiCaseEqual> classByName_;
  std::unordered_map<std::string, std::uint32_t> nameIndex_;
  std::unordered_map<std::string, std::uint32_t> itemIndex_;
};

}  // namespace tavimor
