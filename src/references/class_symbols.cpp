/*
 * Enters one parsed class into the reference index. addClassSymbols goes through its events,
 * controls, functions and variables; addSymbol returns an id for each new symbol, which is then
 * filed under a lower-case key in the class's own maps or, for globals, in the index's. Events and
 * variables are entered once per key, so the first one met stands, while a function name gathers
 * the ids of all its overloads. The class must already be in index.Classes, because every step
 * reaches it by its number.
 */
#include "references/class_symbols.h"

#include <string>
#include <string_view>
#include <vector>

#include "model/object_model.h"
#include "platform/text/names.h"
#include "references/reference_index.h"

namespace tavimor {
namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A variable's name without the array bounds the parser keeps with it ("is_list[10]").
std::string variableKey(std::string_view name) { return asciiLower(trimmed(name.substr(0, name.find('[')))); }

// The names of the events a type block declares: "event ue_x pbm_custom01" (PowerBuilder 6),
// "event ue_x ( )" and "event type long ue_x ( string as_a )".
std::vector<std::string> declaredEvents(std::string_view declaration) {
  // Each line is cut down from the left until the name is in front: "event type long ue_x ( string
  // as_a )" loses "event ", then "type ", then the return type "long", and the name ends at the
  // next blank or parenthesis, giving "ue_x".
  std::vector<std::string> names;
  std::size_t at = 0;
  while (at < declaration.size()) {
    std::size_t end = declaration.find('\n', at);
    if (end == npos) end = declaration.size();
    std::string_view line = trimmed(declaration.substr(at, end - at));
    at = end + 1;
    // The line is already trimmed, so a bare "event" is only five characters long and is passed
    // over.
    if (!(line.size() > 6 && sameName(line.substr(0, 6), "event "))) continue;
    line = trimmed(line.substr(6));
    if (line.size() > 5 && sameName(line.substr(0, 5), "type ")) {
      line = trimmed(line.substr(5));
      // Without a blank, find returns npos; the clamp to size() makes substr give an empty view
      // instead of throwing, and the empty name is dropped below.
      line = trimmed(line.substr(std::min(line.find(' '), line.size())));  // the return type
    }
    const std::size_t nameEnd = line.find_first_of(" (\t");
    std::string_view name = line.substr(0, nameEnd);
    if (!name.empty()) names.emplace_back(name);
  }
  return names;
}

void addEvent(ReferenceIndex& index, std::uint32_t cls, const std::string& control, const std::string& name) {
  IndexedClass& owner = index.Classes[cls];
  // An event of the class itself is keyed "ue_x", one of a control "cb_ok.clicked"; findEvent
  // looks keys up in this form.
  const std::string key = control.empty() ? asciiLower(name) : asciiLower(control) + "." + asciiLower(name);
  if (owner.Events.contains(key)) return;
  IndexSymbol symbol;
  symbol.Kind = SymbolKind::Event;
  symbol.Owner = cls;
  symbol.Control = control;
  symbol.Name = name;
  const std::uint32_t id = index.addSymbol(std::move(symbol));
  index.Classes[cls].Events.emplace(key, id);
}

void addEvents(ReferenceIndex& index, std::uint32_t cls, const std::string& control, const TpObject& object) {
  // Scripted events go in first, so an event that is both scripted and declared keeps the symbol
  // made from its script.
  for (const TpEvent* event : object.Events) addEvent(index, cls, control, event->Name);
  for (const std::string& name : declaredEvents(object.Declaration)) addEvent(index, cls, control, name);
}

std::uint32_t addVariable(ReferenceIndex& index, std::uint32_t cls, const TpVariable& variable) {
  IndexSymbol symbol;
  symbol.Kind = SymbolKind::Variable;
  symbol.Owner = cls;
  symbol.Name = std::string(trimmed(variable.Name.substr(0, variable.Name.find('['))));
  symbol.Scope = variable.Scope;
  return index.addSymbol(std::move(symbol));
}

}  // namespace

int countArguments(std::string_view arguments) {
  if (trimmed(arguments).empty()) return 0;
  // There is one more argument than there are separating commas, hence the separate answer for
  // blank text. Commas inside brackets do not separate: "long al_a[3,4], string as_b" counts 2.
  int count = 1;
  int depth = 0;
  for (char c : arguments) {
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    if (c == ',' && depth == 0) ++count;
  }
  return count;
}

void addClassSymbols(ReferenceIndex& index, std::uint32_t cls, const TpLibObject& entry, const TpLibObject& globals) {
  addEvents(index, cls, {}, entry);
  for (const TpControl* control : entry.Controls) {
    index.Classes[cls].Controls.emplace(asciiLower(control->Name), asciiLower(control->AncestorName));
    addEvents(index, cls, control->Name, *control);
  }
  for (const TpFunction* function : entry.Functions) {
    IndexSymbol symbol;
    symbol.Kind = SymbolKind::Function;
    symbol.Owner = cls;
    symbol.Name = function->Name;
    symbol.Arguments = function->Arguments;
    symbol.ArgumentCount = countArguments(function->Arguments);
    const std::uint32_t id = index.addSymbol(std::move(symbol));
    // Ids stay in the order of declaration; findFunction falls back on the first when no overload
    // has the wanted argument count.
    index.Classes[cls].Functions[asciiLower(function->Name)].push_back(id);
  }
  for (const TpVariable* variable : entry.Variables) {
    const std::string key = variableKey(variable->Name);
    if (key.empty() || index.Classes[cls].Variables.contains(key)) continue;
    const std::uint32_t id = addVariable(index, cls, *variable);
    index.Classes[cls].Variables.emplace(key, id);
    index.Classes[cls].VariableTypes.emplace(key, asciiLower(variable->DataType));
  }
  for (const TpVariable* variable : globals.Variables) {
    const std::string key = variableKey(variable->Name);
    // When several classes declare the same global, the class indexed first stays its owner.
    if (key.empty() || index.GlobalVariables.contains(key)) continue;
    index.GlobalVariables.emplace(key, addVariable(index, cls, *variable));
    index.GlobalVariableTypes.emplace(key, asciiLower(variable->DataType));
  }
}

}  // namespace tavimor
