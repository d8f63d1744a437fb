#include "references/source_indexer.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "browser/source_items.h"
#include "browser/source_rows.h"
#include "model/kind_table.h"
#include "parser/parser.h"
#include "parser/source_tokens.h"
#include "platform/text/names.h"
#include "platform/text/utf.h"
#include "references/member_lookup.h"
#include "references/reference_index.h"
#include "references/scope_lookup.h"

namespace tavimor {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// A hash of strings that looks up a string_view as it is.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Reserved words that may stand before the type of a declaration.
bool isDeclarationModifier(std::string_view lower) {
  static const std::vector<std::string_view> kModifiers = {
      "constant",       "public",     "protected",   "private", "privateread", "privatewrite", "protectedread",
      "protectedwrite", "systemread", "systemwrite", "shared",  "global",      "ref",          "readonly"};
  return std::find(kModifiers.begin(), kModifiers.end(), lower) != kModifiers.end();
}

// Keywords after which the name that follows still belongs to the receiver before them:
// "x.event ue_y", "x.dynamic of_y", "x.post event ue_y".
bool carriesReceiver(std::string_view lower) {
  return lower == "event" || lower == "trigger" || lower == "post" || lower == "dynamic" || lower == "static" ||
         lower == "function";
}

// What a part of the source is read as.
enum class Mode { Skip, TypeBlock, Declarations, Prototypes, Script };

struct Section {
  std::size_t BodyStart = 0;
  std::size_t ScriptStart = npos;  // where the script of an event or function begins
  std::size_t End = 0;
  Mode BodyMode = Mode::Skip;
};

Mode modeOf(SectionCode code) {
  switch (code) {
    case SectionCode::GlobalType:
    case SectionCode::Type: return Mode::TypeBlock;
    case SectionCode::GlobalVariables:
    case SectionCode::SharedVariables:
    case SectionCode::TypeVariables: return Mode::Declarations;
    case SectionCode::TypePrototypes:
    case SectionCode::ForwardPrototypes: return Mode::Prototypes;
    case SectionCode::Event:
    case SectionCode::GlobalFunction:
    case SectionCode::GlobalSubroutine:
    case SectionCode::PublicSubroutine:
    case SectionCode::ProtectedSubroutine:
    case SectionCode::PrivateSubroutine:
    case SectionCode::PublicFunction:
    case SectionCode::ProtectedFunction:
    case SectionCode::PrivateFunction: return Mode::Script;
    case SectionCode::Forward:
    case SectionCode::GlobalLine: return Mode::Skip;
  }
  return Mode::Skip;
}

std::vector<Section> sectionsOf(std::string_view text) {
  std::vector<Section> sections;
  std::size_t cursor = 0;
  while (cursor < text.size()) {
    SourceSection found;
    cursor = skipLineEnds(text, cursor, text.size());
    if (findSection(text, cursor, found) != SectionFind::Found) break;
    Section section;
    section.BodyStart = found.BodyStart;
    section.End = found.BodyEnd;
    section.BodyMode = modeOf(found.Code);
    if (section.BodyMode == Mode::Script) {
      // An event's script starts after its header line, a function's after the ";" of its prototype.
      const std::string_view body = text.substr(found.BodyStart, found.BodyEnd - found.BodyStart);
      std::size_t scriptStart = body.size();
      if (found.Code == SectionCode::Event)
        scriptStart = eventHeaderOf(body).scriptStart;
      else if (const std::size_t semicolon = body.find(';'); semicolon != npos)
        scriptStart = semicolon + 1;
      section.ScriptStart = found.BodyStart + std::min(scriptStart, body.size());
    }
    sections.push_back(section);
    cursor = found.Next;
  }
  return sections;
}

class SourceIndexer {
 public:
  SourceIndexer(ReferenceIndex& index, std::uint32_t cls, std::string_view source)
      : index_(index),
        lookup_(index),
        cls_(cls),
        source_(source),
        lower_(asciiLower(source)),
        items_(sourceItems(source)),
        rows_(source, items_) {
    LineCounter counter(source);
    for (const SourceItem& item : items_) memoLines_.push_back(counter.linesBefore(item.MemoStart));
    for (const SourceItem& item : items_)
      itemIds_.push_back(index.internItem(itemLocator(item.Kind, item.ControlName, item.ItemName)));
    classItem_ = index.internItem({});
    self_.Class = cls;
  }

  void run();

 private:
  // The line being read.
  std::string_view lineText(std::size_t k) const { return line_.substr(tokens_[k].Offset, tokens_[k].Length); }
  std::string_view lowerWord(std::size_t k) const { return lowerText(tokens_[k].Offset, tokens_[k].Length); }
  // The lower case of a part of the line.
  std::string_view lowerText(std::size_t offset, std::size_t length) const {
    return std::string_view(lower_).substr(lineStart_ + offset, length);
  }
  const Scope& receiverOf(std::size_t k) const {
    static const Scope kNone;
    for (const auto& [token, receiver] : receivers_)
      if (token == k) return receiver;
    return kNone;
  }
  bool isKind(std::size_t k, ScriptTokenKind kind) const { return k < tokens_.size() && tokens_[k].Kind == kind; }
  // The text between token k - 1 (or the line's start) and token k.
  std::string_view gapBefore(std::size_t k) const {
    const std::size_t from = k == 0 ? 0 : tokens_[k - 1].Offset + tokens_[k - 1].Length;
    return line_.substr(from, tokens_[k].Offset - from);
  }
  std::string_view gapAfter(std::size_t k) const {
    const std::size_t from = tokens_[k].Offset + tokens_[k].Length;
    const std::size_t to = k + 1 < tokens_.size() ? tokens_[k + 1].Offset : line_.size();
    return line_.substr(from, to - from);
  }
  static bool isSpace(char c) { return c == ' ' || c == '\t'; }
  static char lastSignificant(std::string_view gap) {
    for (std::size_t at = gap.size(); at-- > 0;)
      if (!isSpace(gap[at])) return gap[at];
    return '\0';
  }
  static char firstSignificant(std::string_view gap) {
    for (char c : gap)
      if (!isSpace(c)) return c;
    return '\0';
  }
  static bool blank(std::string_view gap) { return firstSignificant(gap) == '\0'; }

  void readLine(std::size_t lineStart, std::size_t lineNumber);
  void startSection(const Section& section);
  void readTypeLine(std::size_t k);
  void readToken(std::size_t k, Mode mode);
  void readString(std::size_t k);
  void readAncestorCall(std::size_t k);
  void readIdentifier(std::size_t k, Mode mode);
  void readHeaderName(std::size_t k);
  int callArguments(std::size_t k) const;
  void trackGap(std::string_view gap);

  std::uint32_t classNamed(std::string_view lower) const { return index_.findClass(lower); }
  // A reference to target (or a name reference) by the name at offset in the line.
  void addReference(std::size_t offset, std::size_t length, std::uint32_t target);

  ReferenceIndex& index_;
  ScopeLookup lookup_;
  const std::uint32_t cls_;
  const std::string_view source_;
  const std::string lower_;  // the source in lower case, for names without a copy each
  const std::vector<SourceItem> items_;
  const SourceRows rows_;
  std::vector<std::size_t> memoLines_;
  std::vector<std::uint32_t> itemIds_;
  SourceRows::Row row_{0, 0, 0};
  std::uint32_t classItem_ = 0;

  // The line.
  std::string_view line_;
  std::size_t lineStart_ = 0;
  std::size_t lineNumber_ = 0;
  std::vector<SourceToken> tokens_;
  // The receiver each identifier of the line was read with (by token), for TriggerEvent("...").
  std::vector<std::pair<std::size_t, Scope>> receivers_;

  // The section.
  const Section* section_ = nullptr;
  Scope self_;  // the class, and the control whose event is read (lower case)
  // Local variables and arguments → their type's class.
  std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> locals_;

  // The statement.
  bool statementStart_ = true;
  bool continued_ = false;  // the last line ended in "&"
  enum class Declaring { No, Name, AfterName, Initializer } declaring_ = Declaring::No;
  std::string declaredType_;
  int depth_ = 0;
  Scope last_;     // what the last name gave, for a "." after it
  Scope carried_;  // the receiver kept over "event", "dynamic", ... or given by an ancestor call
  bool hasCarried_ = false;
  bool viaAncestor_ = false;
  bool eventNext_ = false;
  // Header arguments: 0 outside the parentheses, 1 expecting a type, 2 expecting the name.
  int headerArgument_ = 0;
  std::string headerType_;
};

void SourceIndexer::addReference(std::size_t offset, std::size_t length, std::uint32_t target) {
  const std::size_t at = lineStart_ + offset;
  Reference reference;
  reference.User = cls_;
  reference.Target = target;
  reference.Name = index_.internName(lowerText(offset, length));
  reference.SourceLine = static_cast<std::int32_t>(lineNumber_) + 1;
  reference.Position = static_cast<std::uint32_t>(at);
  // The row of the last reference serves the next one on it.
  if (at < row_.Start || at >= row_.Next) row_ = rows_.rowAt(at);
  reference.Column = static_cast<std::int32_t>(utf8Length(source_.substr(row_.Start, at - row_.Start))) + 1;
  reference.Length = static_cast<std::int32_t>(utf8Length(source_.substr(at, length)));
  reference.Item = classItem_;
  if (const SourceItem* item = itemAt(items_, at)) {
    const std::size_t i = static_cast<std::size_t>(item - items_.data());
    reference.Item = itemIds_[i];
    const ScriptPosition where = scriptPosition(*item, at, lineNumber_, memoLines_[i]);
    reference.InScript = where.InScript;
    reference.Line = where.Line;
  }
  index_.References.push_back(reference);
}

void SourceIndexer::run() {
  const std::vector<Section> sections = sectionsOf(source_);
  SourceTokenReader reader;
  std::size_t next = 0;  // the first section that does not end before the line
  std::size_t lineNumber = 0;
  for (std::size_t lineStart = 0; lineStart < source_.size(); ++lineNumber) {
    std::size_t lineEnd = source_.find('\n', lineStart);
    const std::size_t following = lineEnd == npos ? source_.size() : lineEnd + 1;
    if (lineEnd == npos) lineEnd = source_.size();
    if (lineEnd > lineStart && source_[lineEnd - 1] == '\r') --lineEnd;
    while (next < sections.size() && sections[next].End <= lineStart) ++next;
    if (next < sections.size() && sections[next].BodyStart < lineEnd) {
      if (section_ != &sections[next]) {
        section_ = &sections[next];
        startSection(*section_);
        reader.reset();
      }
      if (section_->BodyMode != Mode::Skip) {  // the forward section is not even read into tokens
        line_ = source_.substr(lineStart, lineEnd - lineStart);
        lineStart_ = lineStart;
        lineNumber_ = lineNumber;
        tokens_.clear();
        reader.readLine(line_, tokens_);
        readLine(lineStart, lineNumber);
      }
    }
    lineStart = following;
  }
}

void SourceIndexer::startSection(const Section& section) {
  locals_.clear();
  self_.Class = cls_;
  self_.Control.clear();
  if (const SourceItem* item = itemAt(items_, section.BodyStart)) self_.Control = asciiLower(item->ControlName);
  headerArgument_ = 0;
  continued_ = false;
}

void SourceIndexer::readLine(std::size_t lineStart, std::size_t) {
  receivers_.clear();
  if (!continued_) {
    statementStart_ = true;
    declaring_ = Declaring::No;
    depth_ = 0;
    last_ = Scope();
    hasCarried_ = eventNext_ = viaAncestor_ = false;
  }
  const bool typeLine = section_->BodyMode == Mode::TypeBlock && lineStart <= section_->BodyStart;
  for (std::size_t k = 0; k < tokens_.size(); ++k) {
    const std::size_t at = lineStart + tokens_[k].Offset;
    if (at < section_->BodyStart || at >= section_->End) continue;
    trackGap(gapBefore(k));
    if (typeLine) {
      readTypeLine(k);
    } else if (section_->BodyMode == Mode::Script && at < section_->ScriptStart) {
      readHeaderName(k);
    } else {
      readToken(k, section_->BodyMode == Mode::TypeBlock ? Mode::Declarations : section_->BodyMode);
    }
  }
  const std::string_view rest = tokens_.empty() ? line_ : gapAfter(tokens_.size() - 1);
  trackGap(rest);
  continued_ = lastSignificant(rest) == '&';
}

// The punctuation between two tokens: statement ends, brackets and the commas of a
// declaration list.
void SourceIndexer::trackGap(std::string_view gap) {
  for (char c : gap) {
    if (isSpace(c)) continue;  // most of every gap
    if (c == ';') {
      statementStart_ = true;
      declaring_ = Declaring::No;
      depth_ = 0;
      continue;
    }
    statementStart_ = false;
    if (c == '(' || c == '[') {
      ++depth_;
    } else if (c == ')' || c == ']') {
      if (depth_ > 0) --depth_;
    } else if (c == ',' && depth_ == 0 && declaring_ != Declaring::No) {
      declaring_ = Declaring::Name;
    } else if (c == '=' && declaring_ == Declaring::AfterName) {
      declaring_ = Declaring::Initializer;
    }
  }
}

// "w_x from w_base", "cb_ok from commandbutton within w_x", "cb_ok from w_base`cb_ok within w_x":
// the ancestor, the control's type and the class it lies within, where they are library
// classes other than the class itself.
void SourceIndexer::readTypeLine(std::size_t k) {
  if (!isKind(k, ScriptTokenKind::Identifier) || k == 0 || lastSignificant(gapBefore(k)) == '`') return;
  if (!isKind(k - 1, ScriptTokenKind::Keyword)) return;
  const std::string_view before = lowerWord(k - 1);
  if (before != "from" && before != "within") return;
  const std::uint32_t target = classNamed(lowerWord(k));
  if (target != kNoIndex && target != cls_)
    addReference(tokens_[k].Offset, tokens_[k].Length, index_.Classes[target].Symbol);
}

// The header of an event or a function: its arguments become local names of the script.
void SourceIndexer::readHeaderName(std::size_t k) {
  const std::string_view gap = gapBefore(k);
  if (gap.find('(') != npos || gap.find(',') != npos) headerArgument_ = 1;
  if (gap.find(')') != npos) headerArgument_ = 0;
  if (headerArgument_ == 0 || !isKind(k, ScriptTokenKind::Identifier)) return;
  if (headerArgument_ == 1) {
    headerType_ = lowerWord(k);
    headerArgument_ = 2;
  } else {
    locals_.insert_or_assign(std::string(lowerWord(k)), classNamed(headerType_));
    headerArgument_ = 3;  // bounds or nothing until the next comma
  }
}

void SourceIndexer::readToken(std::size_t k, Mode mode) {
  const SourceToken& token = tokens_[k];
  switch (token.Kind) {
    case ScriptTokenKind::Comment:
    case ScriptTokenKind::Number: return;
    case ScriptTokenKind::String:
      if (mode != Mode::Prototypes) readString(k);
      last_ = Scope();
      return;
    case ScriptTokenKind::AncestorCall:
      if (mode == Mode::Script) readAncestorCall(k);
      return;
    case ScriptTokenKind::Identifier: readIdentifier(k, mode); return;
    case ScriptTokenKind::Keyword: break;
  }
  const std::string_view word = lowerWord(k);
  const bool afterDot = lastSignificant(gapBefore(k)) == '.';
  if (statementStart_ && isDeclarationModifier(word)) {
    statementStart_ = true;
    return;
  }
  // A type block's "event ue_x ( )" declares the event; the rest of its line names nothing.
  if (mode == Mode::Declarations && statementStart_ && word == "event") {
    declaring_ = Declaring::No;
    statementStart_ = false;
    eventNext_ = false;
    tokens_.resize(k + 1);
    return;
  }
  statementStart_ = false;
  if (word == "this") {
    last_ = self_;
  } else if (word == "parent") {
    last_ = Scope();
    if (!self_.Control.empty()) last_.Class = cls_;
  } else if (carriesReceiver(word)) {
    if (afterDot) {
      carried_ = last_;
      hasCarried_ = true;
    }
    if (word == "event") eventNext_ = true;
    return;
  } else {
    last_ = Scope();
    hasCarried_ = viaAncestor_ = eventNext_ = false;
  }
}

// "super::", "w_base::", "w_base`cb_ok::": the class named (a reference of its own) and the
// scope the name after it is looked up in.
void SourceIndexer::readAncestorCall(std::size_t k) {
  statementStart_ = false;
  const std::string_view text = lineText(k);
  const std::string_view qualifier = text.substr(0, text.size() - 2);
  const std::size_t mark = qualifier.find('`');
  const std::string_view className = lowerText(tokens_[k].Offset, std::min(mark, qualifier.size()));
  Scope scope;
  if (className == "super") {
    const std::uint32_t ancestor = index_.Classes[cls_].Ancestor;
    if (self_.Control.empty()) {
      scope.Class = ancestor;
    } else if (ancestor != kNoIndex && hasControl(index_, ancestor, self_.Control)) {
      scope.Class = ancestor;
      scope.Control = self_.Control;
    } else {
      scope.Class = controlClass(index_, cls_, self_.Control);
    }
  } else {
    scope.Class = classNamed(className);
    if (scope.Class != kNoIndex)
      addReference(tokens_[k].Offset, className.size(), index_.Classes[scope.Class].Symbol);
    else
      addReference(tokens_[k].Offset, className.size(), kNoIndex);
    if (mark != npos) scope.Control = lowerText(tokens_[k].Offset + mark + 1, qualifier.size() - mark - 1);
  }
  carried_ = scope;
  hasCarried_ = true;
  viaAncestor_ = true;
}

// The number of arguments of the call whose name is token k, or -1 when the call does not
// close on this line.
int SourceIndexer::callArguments(std::size_t k) const {
  int depth = 0;
  int commas = 0;
  bool any = false;
  for (std::size_t j = k; j < tokens_.size(); ++j) {
    if (j > k && depth > 0) any = true;
    for (char c : gapAfter(j)) {
      if (c == '(') {
        ++depth;
      } else if (c == ')') {
        if (--depth == 0) return any ? commas + 1 : 0;
      } else if (c == ',' && depth == 1) {
        ++commas;
        any = true;
      } else if (c != ' ' && c != '\t' && depth > 0) {
        any = true;
      }
    }
  }
  return -1;
}

void SourceIndexer::readIdentifier(std::size_t k, Mode mode) {
  const std::string_view name = lowerWord(k);
  const std::string_view before = gapBefore(k);
  const std::string_view after = gapAfter(k);
  const char next = firstSignificant(after);
  const bool afterDot = lastSignificant(before) == '.';
  const bool wasStatementStart = statementStart_;
  statementStart_ = false;
  if (next == '!') return;  // an enumerated value
  if (!afterDot && !hasCarried_ && lastSignificant(before) == '`') return;

  if (mode == Mode::Prototypes) {
    const std::uint32_t target = classNamed(name);
    if (target != kNoIndex && target != cls_)
      addReference(tokens_[k].Offset, tokens_[k].Length, index_.Classes[target].Symbol);
    return;
  }

  // A declaration: a type followed by the names it declares.
  if (declaring_ == Declaring::Name) {
    if (mode == Mode::Script) locals_.insert_or_assign(std::string(name), classNamed(declaredType_));
    declaring_ = Declaring::AfterName;
    last_ = Scope();
    return;
  }
  // Every statement of a declaration section declares; in a script the first word must be a type.
  if (wasStatementStart && !afterDot && isKind(k + 1, ScriptTokenKind::Identifier) && blank(after) &&
      (mode == Mode::Declarations || isSystemType(name) || classNamed(name) != kNoIndex) && !locals_.contains(name)) {
    const std::uint32_t type = classNamed(name);
    if (type != kNoIndex && (mode == Mode::Script || type != cls_))
      addReference(tokens_[k].Offset, tokens_[k].Length, index_.Classes[type].Symbol);
    declaring_ = Declaring::Name;
    declaredType_ = name;
    return;
  }

  const bool isCall = next == '(';
  const int arguments = isCall ? callArguments(k) : -1;
  // "call super::ue_x" names the ancestor's event; "super::of_x()" a function, else an event.
  const bool isEvent = eventNext_ || (viaAncestor_ && !isCall);
  eventNext_ = false;
  if (afterDot || hasCarried_) {
    const Scope receiver = hasCarried_ ? carried_ : last_;
    hasCarried_ = false;
    viaAncestor_ = false;
    receivers_.emplace_back(k, receiver);
    if (!receiver.known()) {
      addReference(tokens_[k].Offset, tokens_[k].Length, kNoIndex);
      last_ = Scope();
      return;
    }
    const Meaning& member = lookup_.memberOf(receiver, name, isCall, isEvent, arguments);
    if (member.Symbol != kNoIndex || !member.Result.known())
      addReference(tokens_[k].Offset, tokens_[k].Length, member.Symbol);
    last_ = member.Result;
    return;
  }

  receivers_.emplace_back(k, self_);
  if (auto local = locals_.find(name); local != locals_.end()) {
    last_ = Scope();
    last_.Class = local->second;
    return;
  }
  const Meaning& meaning = lookup_.nameIn(self_, name, isCall, isEvent, arguments);
  if (meaning.SystemType) {
    last_ = Scope();
    return;
  }
  if (meaning.Symbol != kNoIndex || !meaning.Result.known())
    addReference(tokens_[k].Offset, tokens_[k].Length, meaning.Symbol);
  last_ = meaning.Result;
}

// A string in one of the places where its text names something.
void SourceIndexer::readString(std::size_t k) {
  const std::string_view quoted = lineText(k);
  if (quoted.size() < 2 || quoted.back() != quoted.front()) return;
  const std::string_view content = quoted.substr(1, quoted.size() - 2);
  if (content.empty() || std::any_of(content.begin(), content.end(), [](char c) { return isSpace(c) || c == '~'; }))
    return;
  const std::string_view lower = lowerText(tokens_[k].Offset + 1, content.size());
  auto classReference = [&] {
    const std::uint32_t target = classNamed(lower);
    addReference(tokens_[k].Offset + 1, content.size(), target == kNoIndex ? kNoIndex : index_.Classes[target].Symbol);
  };
  if (k == 0) return;
  const std::string_view before = gapBefore(k);
  // DataObject = "d_x", in a script or a type block.
  if (lastSignificant(before) == '=' && isKind(k - 1, ScriptTokenKind::Identifier) &&
      lowerWord(k - 1) == "dataobject" && before.find_first_not_of(" \t=") == npos) {
    classReference();
    return;
  }
  // create using "n_x"
  if (blank(before) && isKind(k - 1, ScriptTokenKind::Keyword) && lowerWord(k - 1) == "using" && k >= 2 &&
      lowerWord(k - 2) == "create") {
    classReference();
    return;
  }
  // The argument of a call: find the call's "(" and count the commas before the string.
  int depth = 0;
  int argument = 0;
  for (std::size_t j = k; j-- > 0;) {
    const std::string_view gap = gapAfter(j);
    for (std::size_t c = gap.size(); c-- > 0;) {
      const char ch = gap[c];
      if (ch == ')' || ch == ']') ++depth;
      if (ch == ',' && depth == 0) ++argument;
      if (ch == '(' || ch == '[') {
        if (depth == 0) {
          if (ch != '(' || !blank(gap.substr(0, c))) return;
          const std::string_view callee = lowerWord(j);
          if ((callee == "triggerevent" || callee == "postevent") && argument == 0) {
            // The receiver the call was read with: the caller's own scope without one; one of
            // unknown type leaves a name reference, never the caller's own event of that name.
            const Meaning& event = lookup_.memberOf(receiverOf(j), lower, false, true, -1);
            addReference(tokens_[k].Offset + 1, content.size(), event.Symbol);
          } else if (((callee == "open" || callee == "opensheet") && argument == 1) ||
                     ((callee == "openwithparm" || callee == "opensheetwithparm") && argument == 2)) {
            classReference();
          }
          return;
        }
        --depth;
      }
    }
  }
}

}  // namespace

void indexClassSource(ReferenceIndex& index, std::uint32_t cls, std::string_view source) {
  SourceIndexer(index, cls, source).run();
}

}  // namespace tavimor
