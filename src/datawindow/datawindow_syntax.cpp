#include "datawindow/datawindow_syntax.h"

#include "datawindow/tilde_escapes.h"

namespace tavimor {
namespace {

constexpr int kMaxDepth = 200;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool isSeparator(char c) { return c == ',' || c == ';'; }

// The characters that end a word, as a table: words make up most of a source.
struct WordEnds {
  bool table[256] = {};
  constexpr WordEnds() {
    for (char c : {' ', '\t', '\r', '\n', '\f', '\v', ',', ';', '(', ')', '=', '"'})
      table[static_cast<unsigned char>(c)] = true;
  }
};
constexpr WordEnds kWordEnds;
bool endsWord(char c) { return kWordEnds.table[static_cast<unsigned char>(c)]; }

struct Fault {
  size_t position;
  std::string message;
};

class SyntaxReader {
 public:
  SyntaxReader(std::string_view text, size_t start) : text_(text), pos_(start) {}

  // Reads top-level entries until the end; stops at the first fault.
  std::vector<SyntaxEntry> readAll(std::optional<Fault>& fault) {
    std::vector<SyntaxEntry> entries;
    while (!fault_) {
      skipBlanks(true);
      if (pos_ >= text_.size()) break;
      if (text_[pos_] == ')') {
        fail(pos_, "')' closes no '('");
        break;
      }
      SyntaxEntry entry;
      if (!readEntry(entry, 0)) break;
      entries.push_back(std::move(entry));
    }
    fault = std::move(fault_);
    return entries;
  }

 private:
  void skipBlanks(bool separators) {
    while (pos_ < text_.size() && (isSpace(text_[pos_]) || (separators && isSeparator(text_[pos_])))) ++pos_;
  }

  bool fail(size_t position, std::string message) {
    if (!fault_) fault_ = Fault{position, std::move(message)};
    return false;
  }

  bool readEntry(SyntaxEntry& entry, int depth) {
    if (!readValue(entry.value, depth)) return false;
    skipBlanks(false);
    if (pos_ >= text_.size() || text_[pos_] != '=') return true;
    if (entry.value.quoted || entry.value.hasList) return fail(pos_, "'=' follows no name");
    entry.key = entry.value.raw;
    entry.value = SyntaxValue();
    ++pos_;
    skipBlanks(false);
    return readValue(entry.value, depth);
  }

  bool readValue(SyntaxValue& value, int depth) {
    if (pos_ >= text_.size()) return fail(pos_, "the text ends where a value is due");
    value.begin = pos_;
    const char c = text_[pos_];
    if (c == '"') {
      if (!readString(value)) return false;
    } else if (c == '(') {
      if (!readList(value, depth)) return false;
    } else if (c == ')' || c == '=' || isSeparator(c)) {
      return fail(pos_, std::string("a value is due before '") + c + "'");
    } else {
      const size_t start = pos_;
      while (pos_ < text_.size() && !endsWord(text_[pos_])) ++pos_;
      value.raw = text_.substr(start, pos_ - start);
      // A list right after the word (blanks between allowed) belongs to it: "table(", "char(10)".
      size_t after = pos_;
      while (after < text_.size() && isSpace(text_[after])) ++after;
      if (after < text_.size() && text_[after] == '(') {
        pos_ = after;
        if (!readList(value, depth)) return false;
      }
    }
    value.end = pos_;
    return true;
  }

  bool readString(SyntaxValue& value) {
    const size_t open = pos_++;
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '"') pos_ += text_[pos_] == '~' ? 2 : 1;  // ~ takes the next along
    if (pos_ >= text_.size()) return fail(open, "the string opened here is not closed");
    value.raw = text_.substr(start, pos_ - start);
    value.quoted = true;
    ++pos_;
    return true;
  }

  bool readList(SyntaxValue& value, int depth) {
    const size_t open = pos_++;
    if (depth + 1 > kMaxDepth) return fail(open, "lists nest too deeply here");
    value.hasList = true;
    value.list.reserve(8);
    for (;;) {
      skipBlanks(true);
      if (pos_ >= text_.size()) return fail(open, "the '(' here is not closed");
      if (text_[pos_] == ')') {
        ++pos_;
        return true;
      }
      SyntaxEntry entry;
      if (!readEntry(entry, depth + 1)) return false;
      value.list.push_back(std::move(entry));
    }
  }

  std::string_view text_;
  size_t pos_;
  std::optional<Fault> fault_;
};

// Line and column (in characters) of position, counting from firstLine at start.
DataWindowReadError errorAt(std::string_view text, size_t start, int firstLine, const Fault& fault) {
  DataWindowReadError error;
  error.line = firstLine;
  error.column = 1;
  const size_t end = fault.position < text.size() ? fault.position : text.size();
  for (size_t i = start; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++error.line;
      error.column = 1;
    } else if ((c & 0xC0) != 0x80 && c != '\r') {
      ++error.column;
    }
  }
  error.message = fault.message;
  return error;
}

// Whether raw is the lower-case word `lower`, ASCII letter case ignored.
bool equalsLower(std::string_view raw, std::string_view lower) {
  if (raw.size() != lower.size()) return false;
  for (size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower[i]) return false;
  }
  return true;
}

}  // namespace

std::string SyntaxValue::text() const { return quoted ? decodeTildeEscapes(raw) : std::string(raw); }

bool SyntaxValue::isWord(std::string_view lower) const { return !quoted && equalsLower(raw, lower); }

bool SyntaxEntry::hasKey(std::string_view lower) const { return equalsLower(key, lower); }

const SyntaxValue* SyntaxEntry::find(const std::vector<SyntaxEntry>& list, std::string_view key) {
  for (const SyntaxEntry& entry : list)
    if (entry.hasKey(key)) return &entry.value;
  return nullptr;
}

std::string SyntaxEntry::text(const std::vector<SyntaxEntry>& list, std::string_view key) {
  const SyntaxValue* value = find(list, key);
  return value ? value->text() : std::string();
}

SyntaxReadResult readSyntax(std::string_view text, size_t start, int firstLine) {
  SyntaxReadResult result;
  std::optional<Fault> fault;
  SyntaxReader reader(text, start);
  result.entries = reader.readAll(fault);
  if (fault) result.error = errorAt(text, start, firstLine, *fault);
  return result;
}

}  // namespace tavimor
