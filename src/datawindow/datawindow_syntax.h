#pragma once
// The generic syntax of DataWindow source and of the painter's PBSELECT text: a sequence of
// entries, each a value or "key = value", where a value is a word, a quoted string (tilde
// escapes decoded), a parenthesized list of entries, or a word with such a list
// ("table(...)", "char(10)"). Commas and semicolons only separate.
//
// Entries are kept flat, one node each in the order of the text, with a list's entries right
// after the node of its list: reading makes no allocation per entry, and a reader that takes
// one top-level entry at a time keeps only that entry's nodes.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datawindow/datawindow_model.h"

namespace tavimor {

// Whether text is the lower-case word `lower`, ASCII letter case ignored. Keys and words are
// compared by the thousand in a source, so this stays inline.
inline bool equalsLower(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != lower[i] && (c < 'A' || c > 'Z' || static_cast<char>(c - 'A' + 'a') != lower[i])) return false;
  }
  return true;
}

struct SyntaxNode;

// The entries of one list (or of the top level): a range of nodes, stepped through by the
// size of each entry's subtree.
class SyntaxList {
 public:
  class Iterator {
   public:
    explicit Iterator(const SyntaxNode* node) : node_(node) {}
    const SyntaxNode& operator*() const { return *node_; }
    const SyntaxNode* operator->() const { return node_; }
    Iterator& operator++();
    bool operator!=(const Iterator& other) const { return node_ != other.node_; }

   private:
    const SyntaxNode* node_;
  };

  SyntaxList() = default;
  SyntaxList(const SyntaxNode* first, const SyntaxNode* last) : first_(first), last_(last) {}

  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(last_); }
  bool empty() const { return first_ == last_; }

  // The entry at `index`, or null when the list is shorter.
  const SyntaxNode* at(size_t index) const;
  // The first entry whose key is `lower` (a lower-case name, letter case ignored), or null.
  const SyntaxNode* find(std::string_view lower) const;
  // The text of that entry's value, empty when there is none.
  std::string text(std::string_view lower) const;

 private:
  const SyntaxNode* first_ = nullptr;
  const SyntaxNode* last_ = nullptr;
};

// One entry: its key and its value. A value refers to the text read, which must outlive it;
// a string is decoded only when its text is asked for, since most values of a source are
// never looked at.
struct SyntaxNode {
  std::string_view key;  // as written; empty for a value without a key
  std::string_view raw;  // a word as written, a string's characters between its quotes; empty for a bare list
  size_t begin = 0;      // the value's span in the text read
  size_t end = 0;
  size_t span = 1;  // this node and the nodes of its list's entries
  bool quoted = false;
  bool hasList = false;  // a list follows the word (or stands alone)

  // The entries of the value's list; empty when it has none.
  SyntaxList list() const { return SyntaxList(this + 1, this + span); }
  // The word as written, or the string with its tilde escapes decoded.
  std::string text() const;
  // Whether the text is `lower` (a lower-case text), ASCII letter case ignored.
  bool textIs(std::string_view lower) const;
  // Whether it is the word `lower` (a lower-case word), letter case ignored.
  bool isWord(std::string_view lower) const { return !quoted && equalsLower(raw, lower); }
  // Whether the key is `lower` (a lower-case name), letter case ignored.
  bool hasKey(std::string_view lower) const { return equalsLower(key, lower); }
};

inline SyntaxList::Iterator& SyntaxList::Iterator::operator++() {
  node_ += node_->span;
  return *this;
}

// A fixed set of lower-case keys, looked up together: for each key the first entry of a list
// that has it, in one pass over the list, each entry compared only with the keys of its
// length. Lists of real sources hold many entries that no one asks for.
template <size_t N>
class KeySet {
 public:
  using Found = std::array<const SyntaxNode*, N>;

  constexpr explicit KeySet(const std::array<std::string_view, N>& keys) : keys_(keys) {
    size_t next = 0;
    for (size_t length = 0; length <= kLongest; ++length) {
      firstOfLength_[length] = next;
      for (size_t key = 0; key < N; ++key)
        if (keys_[key].size() == length) byLength_[next++] = key;
    }
    firstOfLength_[kLongest + 1] = next;
  }

  // Indexed as the keys were given; null where the list has no entry with the key.
  Found find(SyntaxList list) const {
    Found found = {};
    for (const SyntaxNode& entry : list) {
      const size_t length = entry.key.size();
      if (length == 0 || length > kLongest) continue;
      for (size_t i = firstOfLength_[length]; i < firstOfLength_[length + 1]; ++i) {
        const size_t key = byLength_[i];
        if (!found[key] && entry.hasKey(keys_[key])) {
          found[key] = &entry;
          break;
        }
      }
    }
    return found;
  }

 private:
  static constexpr size_t kLongest = 32;  // longer keys are never asked for
  std::array<std::string_view, N> keys_;
  std::array<size_t, N> byLength_ = {};
  std::array<size_t, kLongest + 2> firstOfLength_ = {};
};

// Reads entries from text[start...], one top-level entry at a time. A fault names its line
// and column, counted from firstLine at start. Time and memory are linear in the text; lists
// nest at most 200 deep.
class SyntaxReader {
 public:
  SyntaxReader(std::string_view text, size_t start = 0, int firstLine = 1);

  // Appends the nodes of the next top-level entry to `nodes`; false at the end of the text or
  // at a fault, and then `nodes` is as it was.
  bool readEntry(std::vector<SyntaxNode>& nodes);
  // The fault that ended the reading, if one did.
  std::optional<DataWindowReadError> error() const;

 private:
  struct OpenList {
    size_t node;
    size_t open;        // where its '(' is
    bool firstOfEntry;  // no key precedes it, so an '=' after it is a fault
  };

  bool readEntries(std::vector<SyntaxNode>& nodes);
  bool readValue(std::vector<SyntaxNode>& nodes);
  bool openList(std::vector<SyntaxNode>& nodes, bool firstOfEntry);
  bool refuseKey();
  bool fail(size_t position, std::string message);
  bool failNoValue();

  std::string_view text_;
  size_t start_;
  int firstLine_;
  size_t pos_;
  std::vector<OpenList> open_;
  std::optional<size_t> faultAt_;
  std::string faultMessage_;
};

struct SyntaxReadResult {
  std::vector<SyntaxNode> nodes;  // with an error: the entries read completely before it
  std::optional<DataWindowReadError> error;

  SyntaxList entries() const { return SyntaxList(nodes.data(), nodes.data() + nodes.size()); }
};

// Reads every entry of text[start...] (see SyntaxReader).
SyntaxReadResult readSyntax(std::string_view text, size_t start = 0, int firstLine = 1);

}  // namespace tavimor
