#include "browser/script_view.h"

#include <cctype>
#include <cstdio>

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "model/object_model.h"
#include "parser/parser.h"
#include "platform/text/names.h"
#include "platform/text/utf.h"

namespace tavimor {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kArgumentBreak = ",\r\n      ";
// Ancestor chains are short; a longer walk can only be a cycle in damaged links.
constexpr int kMaxDeclarationChain = 64;

std::string ownerName(const TpRoot& entity) { return entity.Parent ? entity.Parent->Name : std::string(); }

// "Global" entities belong to the globals object.
bool isGlobal(TController& controller, const TpRoot& entity) {
  return entity.Parent && entity.Parent == controller.GlobalsObject;
}

std::string withoutLineEnd(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  return std::string(text);
}

// The ";" that ends a function's prototype: the first one outside quotes, so that the alias
// of an external function ("GetWindowTextW;Unicode") stays in its prototype.
std::size_t prototypeEnd(std::string_view text) {
  char quote = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == '~')
        ++i;  // the escaped character never closes the quotes
      else if (c == quote)
        quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      return i;
    }
  }
  return npos;
}

// A header of one line, which is also the report's title.
void setHeaderLine(ScriptContent& content, std::string line) {
  content.Header = line + kLineEnd;
  content.HeaderLines = 1;
  content.ReportTitle = std::move(line);
}

bool isNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '$' || c == '#' || c == '%' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Whether the name stands in the text as a whole name: "close" is not in "ue_closequery".
bool containsName(std::string_view text, std::string_view name) {
  for (std::size_t at = text.find(name); at != npos; at = text.find(name, at + 1)) {
    const bool startsName = at == 0 || !isNameCharacter(text[at - 1]);
    const std::size_t end = at + name.size();
    if (startsName && (end == text.size() || !isNameCharacter(text[end]))) return true;
  }
  return false;
}

// What the search of one declaration text found.
enum class DeclarationSearch { Found, Ended, NotHere };

DeclarationSearch searchDeclaration(TScanner& scanner, std::string_view text, const std::string& name,
                                    std::string& header, int& lines) {
  const std::string plain = "event " + name + " ";
  if (const std::size_t at = text.find(plain); at != npos) {
    const std::size_t after = at + plain.size();
    const std::size_t cr = text.find('\r', after);
    if (cr == npos) return DeclarationSearch::NotHere;
    header += "Declaration: " + name + " " + std::string(text.substr(after, cr - after)) + kLineEnd;
    ++lines;
    return DeclarationSearch::Found;
  }
  constexpr std::string_view kTyped = "event type ";
  for (std::size_t at = text.find(kTyped); at != npos;) {
    const std::string_view rest = text.substr(at + kTyped.size());
    const std::size_t open = rest.find('(');
    if (open == npos) return DeclarationSearch::Ended;
    if (!name.empty() && containsName(rest.substr(0, open), name)) {
      const std::size_t cr = rest.find('\r');
      if (cr == npos) return DeclarationSearch::Ended;
      lines += appendArgumentLayout(scanner, "Declaration: " + std::string(rest.substr(0, cr)), header);
      return DeclarationSearch::Found;
    }
    at = text.find(kTyped, at + kTyped.size() + open + 1);
  }
  return DeclarationSearch::NotHere;
}

void layOutClass(ScriptContent& content, const TpLibObject& object) {
  std::string line = "Object: " + object.Name;
  if (!object.AncestorName.empty()) line += "   from " + object.AncestorName;
  setHeaderLine(content, std::move(line));
  content.ScriptClassName = object.Name;
  content.Body = object.Declaration;
}

void layOutControl(ScriptContent& content, const TpControl& control) {
  std::string line = "Control: " + ownerName(control) + "." + control.Name;
  if (!control.AncestorName.empty()) line += "   from " + control.AncestorName;
  setHeaderLine(content, std::move(line));
  content.ScriptClassName = ownerName(control);
  content.Body = control.Declaration;
}

void layOutVariable(TController& controller, ScriptContent& content, const TpVariable& variable) {
  const std::string owner = ownerName(variable);
  content.ReportTitle = "Variable: " + owner + "." + variable.Name;
  std::string access = "Access/Scope: ";
  if (variable.IsConstant) access += "constant ";
  access += variable.Access + " ";
  if (variable.ProtectedRead) access += "ProtectedRead ";
  if (variable.PrivateRead) access += "PrivateRead ";
  if (variable.ProtectedWrite) access += "ProtectedWrite ";
  if (variable.PrivateWrite) access += "PrivateWrite ";
  access += variable.Scope;
  content.Header = content.ReportTitle + kLineEnd + access + kLineEnd + "Declaration: " + variable.DataType + " " +
                   variable.Name + kLineEnd;
  content.HeaderLines = 3;
  content.ScriptClassName = owner;
  content.ReportLibrary = ShowLibraryOf(controller, owner);
  if (!variable.InitialValue.empty()) content.Body = "Initial Value: " + variable.InitialValue + kLineEnd;
}

void layOutEvent(TScanner& scanner, ScriptContent& content, const TpEvent& event) {
  std::string line;
  if (const auto* control = dynamic_cast<const TpControl*>(event.Parent)) {
    content.ScriptClassName = ownerName(*control);
    line = "Event: " + content.ScriptClassName + "`" + control->Name + "::" + event.Name;
  } else {
    content.ScriptClassName = ownerName(event);
    line = "Event: " + content.ScriptClassName + "::" + event.Name;
  }
  setHeaderLine(content, std::move(line));
  content.HeaderLines =
      static_cast<int16_t>(content.HeaderLines + appendEventDeclaration(scanner, event, content.Header));
  content.Body = eventBody(event);
  content.RowOffset = !event.OverridesAncestor && !event.AncestorOnly ? 1 : 0;
}

void layOutFunction(TController& controller, ScriptContent& content, const TpFunction& function) {
  const std::string kind = function.ReturnType == "(none)" ? "Subroutine" : "Function";
  const std::string owner = ownerName(function);
  const std::string firstLine = kind + ": " + owner + "." + function.Name;
  content.ReportTitle = firstLine + "()";
  content.Header =
      firstLine + kLineEnd + "Scope: " + function.Access + " " + function.Scope + " " + asciiLower(kind) + kLineEnd;

  const std::string& text = function.Text;
  const std::size_t semicolon = prototypeEnd(text);
  const std::string_view prototype =
      semicolon == npos ? std::string_view(text) : std::string_view(text).substr(0, semicolon + 1);
  content.HeaderLines = static_cast<int16_t>(
      2 + appendArgumentLayout(*controller.Parser, "Prototype: " + std::string(prototype), content.Header));

  const bool global = isGlobal(controller, function);
  content.ScriptClassName = global ? function.Name : owner;
  if (global && function.Scope == "global external")
    content.ReportLibrary = ShowLibraryOf(controller, controller.state.CurrentAppName);
  else
    content.ReportLibrary = ShowLibraryOf(controller, global ? function.Name : owner);

  if (semicolon != npos) content.Body = text.substr(semicolon + 1);
  if (utf8Length(content.Body) > kMaxFunctionBodyChars) {
    showMessage(controller.host(), "Script exceeds 32K.", "Script Truncated", MsgIcon::Warning);
    content.Body = cutToChars(content.Body, kMaxFunctionBodyChars);
  }
}

void layOutStructure(TController& controller, ScriptContent& content, const TpRoot& structure) {
  setHeaderLine(content, "Structure: " + ownerName(structure) + "." + structure.Name);
  const bool global = isGlobal(controller, structure);
  content.ScriptClassName = global ? structure.Name : ownerName(structure);
  if (global) content.ReportLibrary = ShowLibraryOf(controller, structure.Name);
  content.Body = structure.Text;
}

}  // namespace

ScriptContent ScriptPaneContent(TController& controller, const TpRoot& object) {
  ScriptContent content;
  content.ReportLibrary = ShowLibraryOf(controller, controller.state.CurrentClassName);
  if (const auto* entry = dynamic_cast<const TpLibObject*>(&object)) {
    layOutClass(content, *entry);
  } else if (const auto* control = dynamic_cast<const TpControl*>(&object)) {
    layOutControl(content, *control);
  } else if (const auto* variable = dynamic_cast<const TpVariable*>(&object)) {
    layOutVariable(controller, content, *variable);
  } else if (const auto* event = dynamic_cast<const TpEvent*>(&object)) {
    layOutEvent(*controller.Parser, content, *event);
  } else if (const auto* function = dynamic_cast<const TpFunction*>(&object)) {
    layOutFunction(controller, content, *function);
  } else {
    layOutStructure(controller, content, object);
  }
  return content;
}

int appendArgumentLayout(TScanner& scanner, std::string_view text, std::string& header) {
  const std::size_t open = text.find('(');
  if (open == npos) {
    header += withoutLineEnd(text) + kLineEnd;
    return 1;
  }
  header.append(text.substr(0, open + 1));
  std::string_view cursor = text.substr(open + 1);
  int items = 0;
  for (bool endOfStatement = false; !endOfStatement && !cursor.empty(); ++items) {
    const std::string item = scanner.GetItemList(cursor, endOfStatement);
    if (items > 0) header += kArgumentBreak;
    header += item;
  }
  header += kLineEnd;
  return items > 1 ? items : 1;
}

int appendEventDeclaration(TScanner& scanner, const TpEvent& event, std::string& header) {
  const std::string name = event.Name;
  int lines = 0;
  // An owner without declarations of its own (a control copied from the ancestor, a class
  // that changes no property) hands the search on to its ancestor.
  const TpRoot* owner = event.Parent;
  for (int step = 0; owner && step < kMaxDeclarationChain; ++step, owner = owner->AncestorLink) {
    const auto* object = dynamic_cast<const TpObject*>(owner);
    if (!object || object->Declaration.empty()) continue;
    if (searchDeclaration(scanner, object->Declaration, name, header, lines) != DeclarationSearch::NotHere) break;
  }
  return lines;
}

std::string eventBody(const TpEvent& event) {
  std::string body = event.Text;
  if (body.size() >= 5 && asciiLower(std::string_view(body).substr(0, 5)) == "call ") {
    const std::size_t semicolon = body.find(';');
    if (semicolon != npos) body.insert(semicolon + 1, kLineEnd);
  }
  return body;
}

std::string caretReport(int row, int column, int rowOffset) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4d:%.4d", row - rowOffset + 1, column + 1);
  return text;
}

}  // namespace tavimor
