#include "datawindow/datawindow_syntax.h"

#include <algorithm>

#include "datawindow/tilde_escapes.h"

namespace tavimor {
namespace {

constexpr size_t kMaxDepth = 200;

// What each character is to the syntax, as a table: the reader looks at every character.
enum CharClass : unsigned char { kWord, kSpace, kSeparator, kOpen, kClose, kEquals, kQuote };

struct CharClasses {
  CharClass table[256] = {};
  constexpr CharClasses() {
    for (char c : {' ', '\t', '\r', '\n', '\f', '\v'}) table[static_cast<unsigned char>(c)] = kSpace;
    table[static_cast<unsigned char>(',')] = kSeparator;
    table[static_cast<unsigned char>(';')] = kSeparator;
    table[static_cast<unsigned char>('(')] = kOpen;
    table[static_cast<unsigned char>(')')] = kClose;
    table[static_cast<unsigned char>('=')] = kEquals;
    table[static_cast<unsigned char>('"')] = kQuote;
  }
};
constexpr CharClasses kClasses;
CharClass classOf(char c) { return kClasses.table[static_cast<unsigned char>(c)]; }

// The end of the blanks at pos, and where they only separate, of the commas and semicolons.
size_t skipBlanks(const char* text, size_t size, size_t pos, bool separators) {
  if (separators)
    while (pos < size && (classOf(text[pos]) == kSpace || classOf(text[pos]) == kSeparator)) ++pos;
  else
    while (pos < size && classOf(text[pos]) == kSpace) ++pos;
  return pos;
}

// The end of the word at pos.
size_t wordEnd(const char* text, size_t size, size_t pos) {
  while (pos < size && classOf(text[pos]) == kWord) ++pos;
  return pos;
}

// The closing quote of the string whose characters start at pos (a tilde takes the next
// character along), or a position at or past the end when it is not closed.
size_t stringEnd(const char* text, size_t size, size_t pos) {
  while (pos < size && text[pos] != '"') pos += text[pos] == '~' ? 2 : 1;
  return pos;
}

// Line and column (in characters) of position, counting from firstLine at start.
DataWindowReadError errorAt(std::string_view text, size_t start, int firstLine, size_t position, std::string message) {
  DataWindowReadError error;
  error.line = firstLine;
  error.column = 1;
  const size_t end = position < text.size() ? position : text.size();
  for (size_t i = start; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++error.line;
      error.column = 1;
    } else if ((c & 0xC0) != 0x80 && c != '\r') {
      ++error.column;
    }
  }
  error.message = std::move(message);
  return error;
}

}  // namespace

const SyntaxNode* SyntaxList::at(size_t index) const {
  for (const SyntaxNode& node : *this)
    if (index-- == 0) return &node;
  return nullptr;
}

const SyntaxNode* SyntaxList::find(std::string_view lower) const {
  for (const SyntaxNode& node : *this)
    if (node.hasKey(lower)) return &node;
  return nullptr;
}

std::string SyntaxList::text(std::string_view lower) const {
  const SyntaxNode* node = find(lower);
  return node ? node->text() : std::string();
}

std::string SyntaxNode::text() const { return quoted ? decodeTildeEscapes(raw) : std::string(raw); }

bool SyntaxNode::textIs(std::string_view lower) const {
  // An escape can only make the text shorter; without one the characters as written will do.
  if (raw.size() < lower.size()) return false;
  if (!quoted || raw.find('~') == std::string_view::npos) return equalsLower(raw, lower);
  return equalsLower(text(), lower);
}

SyntaxReader::SyntaxReader(std::string_view text, size_t start, int firstLine)
    : text_(text), start_(start), firstLine_(firstLine), pos_(start) {
  open_.reserve(16);
}

std::optional<DataWindowReadError> SyntaxReader::error() const {
  if (!faultAt_) return std::nullopt;
  return errorAt(text_, start_, firstLine_, *faultAt_, faultMessage_);
}

bool SyntaxReader::fail(size_t position, std::string message) {
  if (!faultAt_) {
    faultAt_ = position;
    faultMessage_ = std::move(message);
  }
  return false;
}

// Out of the way of the reading, which runs through every character: the fault of a value
// that is due at pos_.
[[gnu::noinline]] bool SyntaxReader::failNoValue() {
  if (pos_ >= text_.size()) return fail(pos_, "the text ends where a value is due");
  return fail(pos_, std::string("a value is due before '") + text_[pos_] + "'");
}

// Reads the value of the last node (and, for a name followed by '=', the key before it). A
// list is left open, its entries to follow.
inline bool SyntaxReader::readValue(std::vector<SyntaxNode>& nodes) {
  const char* const text = text_.data();
  const size_t size = text_.size();
  SyntaxNode& value = nodes.back();
  bool firstOfEntry = true;
  for (;;) {
    size_t pos = pos_;
    if (pos >= size) return failNoValue();
    value.begin = pos;
    switch (classOf(text[pos])) {
      case kQuote: {
        const size_t close = stringEnd(text, size, pos + 1);
        if (close >= size) return fail(pos, "the string opened here is not closed");
        value.raw = std::string_view(text + pos + 1, close - pos - 1);
        value.quoted = true;
        pos_ = close + 1;
        value.end = pos_;
        return !firstOfEntry || refuseKey();
      }
      case kOpen: return openList(nodes, firstOfEntry);
      case kClose:
      case kEquals:
      case kSeparator: return failNoValue();
      default: break;
    }
    pos = wordEnd(text, size, pos);
    value.raw = std::string_view(text + value.begin, pos - value.begin);
    value.end = pos;
    // A list right after the word (blanks between allowed) belongs to it: "table(", "char(10)".
    const size_t after = skipBlanks(text, size, pos, false);
    if (after < size && text[after] == '(') {
      pos_ = after;
      return openList(nodes, firstOfEntry);
    }
    // What follows is read from past the blanks.
    pos_ = after;
    if (!firstOfEntry || after >= size || text[after] != '=') return true;
    // The word was the entry's key; its value follows.
    value.key = value.raw;
    value.raw = {};
    pos_ = skipBlanks(text, size, after + 1, false);
    firstOfEntry = false;
  }
}

bool SyntaxReader::readEntry(std::vector<SyntaxNode>& nodes) {
  if (faultAt_) return false;
  pos_ = skipBlanks(text_.data(), text_.size(), pos_, true);
  if (pos_ >= text_.size()) return false;
  if (text_[pos_] == ')') return fail(pos_, "')' closes no '('");
  const size_t first = nodes.size();
  open_.clear();
  if (readEntries(nodes)) return true;
  nodes.resize(first);
  return false;
}

// Each turn reads one entry, then closes the lists that end after it; the top-level entry is
// complete when no list is left open.
bool SyntaxReader::readEntries(std::vector<SyntaxNode>& nodes) {
  const char* const text = text_.data();
  const size_t size = text_.size();
  for (;;) {
    nodes.emplace_back();
    if (!readValue(nodes)) return false;
    for (;;) {
      if (open_.empty()) return true;
      pos_ = skipBlanks(text, size, pos_, true);
      if (pos_ >= size) return fail(open_.back().open, "the '(' here is not closed");
      if (text[pos_] != ')') break;
      ++pos_;
      const OpenList list = open_.back();
      open_.pop_back();
      SyntaxNode& node = nodes[list.node];
      node.end = pos_;
      node.span = nodes.size() - list.node;
      if (list.firstOfEntry && !refuseKey()) return false;
    }
  }
}

bool SyntaxReader::openList(std::vector<SyntaxNode>& nodes, bool firstOfEntry) {
  const size_t open = pos_++;
  if (open_.size() + 1 > kMaxDepth) return fail(open, "lists nest too deeply here");
  nodes.back().hasList = true;
  open_.push_back({nodes.size() - 1, open, firstOfEntry});
  return true;
}

// After the first value of an entry that is no name: an '=' cannot follow it.
bool SyntaxReader::refuseKey() {
  pos_ = skipBlanks(text_.data(), text_.size(), pos_, false);
  if (pos_ < text_.size() && text_[pos_] == '=') return fail(pos_, "'=' follows no name");
  return true;
}

SyntaxReadResult readSyntax(std::string_view text, size_t start, int firstLine) {
  SyntaxReadResult result;
  // Real texts hold about one entry in every eight characters.
  result.nodes.reserve(std::min<size_t>(text.size() / 8, 4096));
  SyntaxReader reader(text, start, firstLine);
  while (reader.readEntry(result.nodes)) {
  }
  result.error = reader.error();
  return result;
}

}  // namespace tavimor
