#include "browser/source_items.h"

#include <algorithm>

#include "parser/parser.h"
#include "parser/scanner.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The words of a type line, separated by spaces (prototypes are often laid out with tabs
// as well as blanks).
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  words.reserve(8);  // a type line or a prototype has a few
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && isBlank(line[at])) ++at;
    if (at == line.size()) break;
    std::size_t end = at;
    while (end < line.size() && !isBlank(line[end])) ++end;
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

bool isFunctionSection(SectionCode code) {
  switch (code) {
    case SectionCode::GlobalFunction:
    case SectionCode::PublicFunction:
    case SectionCode::ProtectedFunction:
    case SectionCode::PrivateFunction: return true;
    default: return false;
  }
}

bool isSubroutineSection(SectionCode code) {
  switch (code) {
    case SectionCode::GlobalSubroutine:
    case SectionCode::PublicSubroutine:
    case SectionCode::ProtectedSubroutine:
    case SectionCode::PrivateSubroutine: return true;
    default: return false;
  }
}

bool isVariablesSection(SectionCode code) {
  return code == SectionCode::GlobalVariables || code == SectionCode::GlobalLine ||
         code == SectionCode::SharedVariables || code == SectionCode::TypeVariables;
}

// The name of a function from its prototype ("integer of_x (string as_a);"): the word
// after the return type, or the first word of a subroutine, ending at a space or "(".
std::string functionName(std::string_view prototype, bool hasReturnType) {
  prototype = prototype.substr(0, prototype.find('('));
  std::vector<std::string_view> words = wordsOf(prototype);
  const std::size_t index = hasReturnType ? 1 : 0;
  return index < words.size() ? std::string(words[index]) : std::string();
}

// The item of a type section: the class's own declaration, a control, or a structure.
// currentControl follows the parser's current object: the events after a control's type
// section are that control's.
void typeItem(SourceItem& item, std::string_view body, std::size_t bodyAt, bool global, std::string& currentControl) {
  const std::size_t lineEnd = body.find("\r\n");
  if (lineEnd == npos) return;
  const std::vector<std::string_view> words = wordsOf(body.substr(0, lineEnd));
  const std::size_t declarationAt = bodyAt + lineEnd + 2;
  if (words.size() == 3 && words[1] == "from" && words[2] == "structure") {
    item.Kind = SourceItemKind::Structure;
    item.ItemName = std::string(words[0]);
    item.MemoStart = bodyAt;  // a structure shows its type line as well
    return;
  }
  if (global && words.size() == 3 && words[2] != "function_object") {
    item.MemoStart = declarationAt;  // the class's own declaration
    return;
  }
  if (!global && words.size() == 5 && words[1] == "from" && words[3] == "within" && !words[0].starts_with("m_-")) {
    item.Kind = SourceItemKind::Control;
    item.ControlName = std::string(words[0]);
    item.ControlType = std::string(words[2]);
    item.MemoStart = declarationAt;
    currentControl = item.ControlName;
  }
}

void eventItem(SourceItem& item, std::string_view body, std::size_t bodyAt, std::string& currentControl) {
  const EventHeader header = eventHeaderOf(body);
  // Headers with a "." name another object's event, which no pane shows.
  if (header.text.find('.') != npos && header.text.find("::") == npos) return;
  std::string_view eventName = header.text;
  if (const std::size_t at = header.text.find("::"); at != npos) {
    currentControl = std::string(header.text.substr(0, at));
    eventName = header.text.substr(at + 2);
  }
  item.Kind = SourceItemKind::Event;
  item.ControlName = currentControl;
  item.ItemName = std::string(bareEventName(eventName));
  item.MemoStart = bodyAt + header.scriptStart;
  const std::string_view script = body.substr(std::min(header.scriptStart, body.size()));
  // The Script pane puts the call of the ancestor's script on a line of its own and counts
  // the lines after it from 1.
  if (asciiLower(script.substr(0, 5)) == "call ") {
    if (const std::size_t semicolon = script.find(';'); semicolon != npos)
      item.BreakAfter = item.MemoStart + semicolon + 1;
  }
  if (script.starts_with("call")) item.RowOffset = 1;
}

bool isPrototypeAccess(std::string_view word) {
  return sameName(word, "public") || sameName(word, "protected") || sameName(word, "private") ||
         sameName(word, "global");
}

// A function item for each prototype of a prototypes section ("forward prototypes" or the
// external functions of "type prototypes"): the text no memo shows, but whose function the
// Hierarchy pane has a node for. A prototype may continue over lines ending in "&".
void addPrototypeItems(std::string_view body, std::size_t bodyAt, std::vector<SourceItem>& items) {
  std::size_t at = 0;
  while (at < body.size()) {
    std::size_t end = statementEnd(body.substr(at));
    end = end == npos ? body.size() : at + end;
    std::string_view prototype = body.substr(at, end - at);
    std::vector<std::string_view> words = wordsOf(prototype.substr(0, prototype.find('(')));
    std::size_t keyword = 0;
    if (!words.empty() && isPrototypeAccess(words[0])) keyword = 1;
    if (keyword < words.size() && (sameName(words[keyword], "function") || sameName(words[keyword], "subroutine"))) {
      const std::size_t keywordEnd =
          static_cast<std::size_t>(words[keyword].data() + words[keyword].size() - prototype.data());
      SourceItem item;
      item.Kind = SourceItemKind::Function;
      item.ItemName = functionName(prototype.substr(keywordEnd), sameName(words[keyword], "function"));
      item.Start = bodyAt + at;
      item.End = std::min(bodyAt + end + 2, bodyAt + body.size());
      item.MemoStart = item.MemoEnd = item.End;
      if (!item.ItemName.empty()) items.push_back(std::move(item));
    }
    at = end + 2;
  }
}

}  // namespace

std::vector<SourceItem> sourceItems(std::string_view text) {
  std::vector<SourceItem> items;
  items.reserve(text.size() / 256 + 8);  // about as many as exported sources have: few moves as it grows
  std::string currentControl;
  std::size_t cursor = 0;
  while (cursor < text.size()) {
    SourceSection section;
    cursor = skipLineEnds(text, cursor, text.size());
    const std::size_t start = cursor;
    if (findSection(text, cursor, section) != SectionFind::Found) break;
    const std::size_t bodyAt = skipLineEnds(text, section.BodyStart, section.BodyEnd);
    const std::string_view body = text.substr(bodyAt, section.BodyEnd - std::min(bodyAt, section.BodyEnd));
    cursor = section.Next;

    if (section.Code == SectionCode::ForwardPrototypes || section.Code == SectionCode::TypePrototypes) {
      addPrototypeItems(body, bodyAt, items);
      continue;
    }
    SourceItem item;
    item.Start = start;
    item.End = section.Next;
    item.MemoStart = npos;
    if (section.Code == SectionCode::GlobalType || section.Code == SectionCode::Type) {
      typeItem(item, body, bodyAt, section.Code == SectionCode::GlobalType, currentControl);
    } else if (section.Code == SectionCode::Event) {
      eventItem(item, body, bodyAt, currentControl);
    } else if (isFunctionSection(section.Code) || isSubroutineSection(section.Code)) {
      item.Kind = SourceItemKind::Function;
      item.ItemName = functionName(body, isFunctionSection(section.Code));
      if (const std::size_t semicolon = body.find(';'); semicolon != npos) item.MemoStart = bodyAt + semicolon + 1;
    } else if (isVariablesSection(section.Code)) {
      item.Kind = SourceItemKind::Variables;
    }
    if (item.MemoStart == npos || item.MemoStart > section.BodyEnd) item.MemoStart = section.BodyEnd;
    item.MemoEnd = section.BodyEnd;
    if (item.Kind != SourceItemKind::Class || item.MemoStart < item.MemoEnd) items.push_back(std::move(item));
  }
  return items;
}

const SourceItem* itemAt(const std::vector<SourceItem>& items, std::size_t position) {
  auto after = std::upper_bound(items.begin(), items.end(), position,
                                [](std::size_t at, const SourceItem& item) { return at < item.Start; });
  if (after == items.begin()) return nullptr;
  const SourceItem& item = *std::prev(after);
  return position < item.End ? &item : nullptr;
}

ScriptPosition scriptPosition(const SourceItem& item, std::size_t position, std::size_t lineOfPosition,
                              std::size_t lineOfMemoStart) {
  ScriptPosition where;
  if (position < item.MemoStart || position >= item.MemoEnd) return where;
  where.InScript = true;
  int row = static_cast<int>(lineOfPosition - lineOfMemoStart);
  if (item.BreakAfter != npos && position >= item.BreakAfter) ++row;
  where.Line = row - item.RowOffset + 1;
  return where;
}

std::string itemLocator(SourceItemKind kind, const std::string& controlName, const std::string& itemName) {
  switch (kind) {
    case SourceItemKind::Event:
    case SourceItemKind::Function: return controlName.empty() ? itemName : controlName + "." + itemName;
    case SourceItemKind::Control: return controlName;
    case SourceItemKind::Structure: return itemName;
    case SourceItemKind::Class:
    case SourceItemKind::Variables: return {};
  }
  return {};
}

}  // namespace tavimor
