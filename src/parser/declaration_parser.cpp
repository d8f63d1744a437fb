// The declaration sections of an entry's source: the forward section, type blocks of the
// entry, its controls and structures, external prototypes, variables and functions.

#include <algorithm>

#include "parser/parser.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// Keyword comparison without regard to (ASCII) letter case.
bool sameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

bool isAccessWord(std::string_view word) {
  return sameWord(word, "public") || sameWord(word, "private") || sameWord(word, "protected");
}

bool isBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return kWhiteSpace.contains(c); });
}

std::string spacesForTabs(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '\t', ' ');
  return out;
}

}  // namespace

// What one variable declaration line says about the names it declares.
struct TParser::Declaration {
  TpLibObject* target = nullptr;
  bool recordable = true;
  std::string typeWord;
  std::string access;
  std::string_view scope;
  bool isConstant = false;
  bool protectedRead = false;
  bool protectedWrite = false;
  bool privateRead = false;
  bool privateWrite = false;

  bool setModifier(std::string_view word) {
    if (sameWord(word, "protectedread")) return protectedRead = true;
    if (sameWord(word, "privateread")) return privateRead = true;
    if (sameWord(word, "protectedwrite")) return protectedWrite = true;
    if (sameWord(word, "privatewrite")) return privateWrite = true;
    return false;
  }
};

int TParser::ParseForward(std::string_view text, TpLibObject& entry) {
  if (entry.EntryType != 0) {
    constexpr std::string_view kGlobalType = "global type ";
    const std::size_t at = text.find(kGlobalType);
    if (at == npos) {
      message("Missing Global Type", "ParseForward()");
      return -1;
    }
    const std::size_t lineStart = at + kGlobalType.size();
    const std::size_t lineEnd = text.find("\r\n", lineStart);
    if (lineEnd == npos) {
      message("ParseForward()", "Missing CrLf");
      return -1;
    }
    if (GetTokens(text.substr(lineStart, lineEnd - lineStart), tokens_) != 2) {
      message("Expecting 3 tokens", "ParseForward()");
      return -1;
    }
    entry.AncestorName = asciiLower(tokens_[2]);
    return 0;
  }

  // The application's forward section declares the built-in globals on "global " lines.
  std::size_t cursor = 0;
  for (;;) {
    while (cursor + 2 <= text.size() && text[cursor] == '\r' && text[cursor + 1] == '\n') cursor += 2;
    if (cursor >= text.size()) break;  // only blank lines were left
    SourceSection section;
    if (Parser(text, cursor, section) != 0) break;
    if (section.Code == SectionCode::GlobalLine)
      ParseVariables(text.substr(section.BodyStart, section.BodyEnd - section.BodyStart), entry, true, "global");
    cursor = section.Next;
  }
  return 0;
}

int TParser::ParseGlobalType(std::string_view text, TpLibObject& entry) {
  const std::size_t lineEnd = text.find("\r\n");
  if (lineEnd == npos) {
    message("GetTokens()", "Missing CrLf");
    return -1;
  }
  // A first line that names no ancestor records nothing.
  if (GetTokens(text.substr(0, lineEnd), tokens_) < 2) return 0;
  const std::string ancestor = tokens_[2];
  if (ancestor == "structure") {
    if (TpLibObject* globals = context_.globals) {
      TpObject* unchanged = nullptr;
      return ParseType(text, *globals, unchanged);
    }
    return 0;
  }
  if (ancestor != "function_object") {
    entry.AncestorName = asciiLower(ancestor);
    entry.Declaration = std::string(text.substr(lineEnd + 2));
  }
  return 0;
}

int TParser::ParseType(std::string_view text, TpLibObject& target, TpObject*& currentObject) {
  const std::size_t lineEnd = text.find("\r\n");
  if (lineEnd == npos) {
    message("GetTokens()", "Missing CrLf");
    return -1;
  }
  const int count = GetTokens(text.substr(0, lineEnd), tokens_) + 1;
  if (count == 3 && tokens_[1] == "from" && tokens_[2] == "structure") {
    auto structure = objects().NewStructure();
    structure->Name = tokens_[0];
    structure->Parent = &target;
    structure->AncestorName = "structure";
    structure->Kind = kKindStructure;
    structure->Text = std::string(text);
    structure->Scope = target.Name == "globals" ? "global" : "instance";
    structure->Access = "public";
    target.Structures.add(std::move(structure));  // a second structure of that name is dropped
    return 0;
  }
  if (count == 5 && tokens_[1] == "from" && tokens_[3] == "within") {
    if (tokens_[0].starts_with("m_-")) return 0;  // menu separators
    auto control = objects().NewControl();
    control->Name = tokens_[0];
    if (TpControl* existing = target.Controls.find(control->Name)) {
      currentObject = existing;  // declared twice: the first declaration stays
      return 0;
    }
    control->AncestorName = tokens_[2];
    control->Parent = &target;
    control->Declaration = std::string(text.substr(lineEnd + 2));
    currentObject = target.Controls.add(std::move(control));
    return 0;
  }
  if (count == 3 || count == 5) {
    message("ParseType", "tokens unknown");
    return -1;
  }
  message("Expecting 3 or 5 tokens", "ParseType()");
  return -1;
}

int TParser::ParseTypePrototypes(std::string_view text, TpLibObject& entry) {
  ReadingScope reading(*this, text);
  std::string_view cursor = text;
  for (;;) {
    while (cursor.starts_with("\r\n")) cursor.remove_prefix(2);
    if (cursor.size() < 3) break;
    bool endOfLine = false;
    std::string word = GetToken(cursor, endOfLine);
    if (isBlank(word)) continue;  // a comment line (an indented one gives its blanks)
    std::string access = "(public)";
    if (isAccessWord(word)) {
      access = word;
      word = GetToken(cursor, endOfLine);
    }
    if (sameWord(word, "function") || sameWord(word, "subroutine")) {
      const std::size_t lineEnd = statementEnd(cursor);
      if (lineEnd == npos) {
        message("ParseTypePrototypes()", "Missing CrLf");
        return -1;
      }
      ParseFunction(cursor.substr(0, lineEnd + 2), entry, access,
                    entry.EntryType == 0 ? "global external" : "local external", asciiLower(word));
      cursor.remove_prefix(lineEnd + 2);
    } else {
      cursor.remove_prefix(std::min<std::size_t>(2, cursor.size()));
    }
  }
  return 0;
}

int TParser::ParseFunction(std::string_view text, TpLibObject& entry, std::string_view access, std::string_view scope,
                           std::string_view kind) {
  TpLibObject* target = &entry;
  if ((scope == "global" && entry.EntryType == 2) || (scope == "global external" && entry.EntryType == 0)) {
    target = context_.globals;
    if (!target || !context_.settings.ExportGlobals) return 0;
  }
  const std::size_t open = text.find('(');
  if (open == npos) {
    message("ParseFunction()... missing OpenParen", target->Name);
    return 0;
  }
  std::string_view cursor = text;
  bool endOfLine = false;
  std::string returnType = "(none)";
  if (kind == "function") returnType = GetToken(cursor, endOfLine);
  std::string name = GetToken(cursor, endOfLine);

  auto function = objects().NewFunction();
  function->Name = name;
  function->Parent = target;
  function->AncestorName = "function_object";
  function->ReturnType = returnType;
  function->Scope = scope;
  std::string accessText = access.empty() ? "public" : std::string(access);
  function->Access = scope == "global" ? "(" + accessText + ")" : accessText;
  TpFunction* stored = target->Functions.add(std::move(function));

  const std::size_t close = text.find(')', open + 1);
  if (close == npos) {
    message("No CloseParen found in ParseFunction().", target->Name);
    return 0;
  }
  stored->Arguments = std::string(text.substr(open + 1, close - open - 1));
  stored->Text = std::string(text);
  return 0;
}

int TParser::ParseVariables(std::string_view text, TpLibObject& entry, bool recordGlobals, std::string_view scope) {
  const bool instance = scope == "instance";
  const bool global = scope == "global";
  const char* const textEnd = text.data() + text.size();
  std::string sectionLabel;
  ReadingScope reading(*this, text);
  std::string_view cursor = text;
  while (!cursor.empty()) {
    Declaration declaration;
    declaration.scope = scope;
    declaration.recordable = !global || recordGlobals;
    declaration.target = global ? context_.globals : &entry;
    bool lineEnded = false;
    auto nextWord = [&] {
      bool endOfLine = false;
      std::string word = GetToken(cursor, endOfLine);
      lineEnded = lineEnded || endOfLine;
      return word;
    };

    std::string word = nextWord();
    if (sameWord(word, "constant")) {
      declaration.isConstant = true;
      word = nextWord();
    }
    if (instance) {
      if (isAccessWord(word)) {
        sectionLabel.clear();
        declaration.access = word;
        word = nextWord();
        if (word.starts_with(':')) {  // "public:" opens a labelled part of the section
          sectionLabel = declaration.access;
          continue;
        }
      } else {
        declaration.access = "(public)";
      }
      while (word.size() >= 2 && (word[0] == 'p' || word[0] == 'P') && (word[1] == 'r' || word[1] == 'R') &&
             declaration.setModifier(word))
        word = nextWord();
      // "private constant string VER" writes the access before "constant".
      if (!declaration.isConstant && sameWord(word, "constant")) {
        declaration.isConstant = true;
        word = nextWord();
      }
    } else {
      declaration.access = global ? "(public)" : "(private)";
    }
    if (!sectionLabel.empty()) declaration.access = sectionLabel;
    declaration.typeWord = word;
    if (lineEnded) continue;  // a line of fewer words declares nothing

    if (sameWord(word, "declare")) {
      const std::size_t semicolon = cursor.find(';');
      if (semicolon == npos) break;  // an unterminated statement declares nothing
      const char* const statementEndAt = cursor.data() + semicolon;
      // Name and type are read within the statement: reading on past its ";" would look
      // through text that the next statement reads again.
      std::string_view statement = cursor.substr(0, semicolon);
      bool endOfLine = false;
      std::string name = GetToken(statement, endOfLine);
      declaration.typeWord = GetToken(statement, endOfLine);
      const std::string value(statement);
      CreateVariable(declaration, name, &value);
      cursor = std::string_view(statementEndAt + 1, static_cast<std::size_t>(textEnd - statementEndAt - 1));
    } else {
      bool endOfStatement = false;
      while (!endOfStatement && !cursor.empty()) {
        const std::string item = GetItemList(cursor, endOfStatement);
        if (item.empty()) continue;
        std::string_view itemCursor = item;
        bool endOfLine = false;
        std::string name = GetToken(itemCursor, endOfLine);
        const std::string rest = spacesForTabs(itemCursor);
        std::string_view restView = rest;
        SkipWhite(restView);
        const std::size_t equals = restView.find('=');
        if (equals != npos) {
          // Array bounds written between the name and "=" stay part of the name.
          name += restView.substr(0, equals);
          const std::string value(restView.substr(equals + 1));
          CreateVariable(declaration, name, &value);
        } else {
          name += restView;
          CreateVariable(declaration, name, nullptr);
        }
        SkipWhite(cursor);
      }
    }
    SkipWhite(cursor);
  }
  return 0;
}

void TParser::CreateVariable(const Declaration& declaration, std::string_view name, const std::string* initialValue) {
  if (!declaration.recordable || !declaration.target) return;
  if (isBlank(name)) return;  // an empty or white-space-only name declares nothing
  auto variable = objects().NewVariable();
  variable->Name = name;
  variable->Parent = declaration.target;
  variable->Kind = kKindVariable;
  variable->DataType = declaration.typeWord;
  if (initialValue) variable->InitialValue = *initialValue;
  variable->Scope = declaration.scope;
  variable->Access = declaration.access;
  variable->IsConstant = declaration.isConstant;
  variable->ProtectedRead = declaration.protectedRead;
  variable->ProtectedWrite = declaration.protectedWrite;
  variable->PrivateRead = declaration.privateRead;
  variable->PrivateWrite = declaration.privateWrite;
  if (!declaration.target->Variables.add(std::move(variable))) message("Duplicate Variable name", "Parse Error");
}

}  // namespace tavimor
