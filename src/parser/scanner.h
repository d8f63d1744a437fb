#pragma once
// The lexical operations the parser cuts exported PowerBuilder source with: lines into
// tokens, declaration lists into items, items into words. A cursor is a view of the unread
// text; reading from it leaves the view on the unread remainder, which is always a suffix
// of the text it was on, so nothing is copied and nothing the source holds is cut except
// where the item and word limits say so.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui_host.h"

namespace tavimor {

// A set of characters as a lookup table.
class CharSet {
 public:
  constexpr explicit CharSet(std::string_view members) : table_{} {
    for (char c : members) table_[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool contains(char c) const { return table_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> table_;
};

inline constexpr CharSet kItemBreaks{"\r\"'/,{[(&"};
inline constexpr CharSet kWordSeparators{" ;,=\r\n\t"};
inline constexpr CharSet kWordEnds{" ;(:=\r\n\t"};
inline constexpr CharSet kWhiteSpace{"\t\n\r "};

inline constexpr size_t kMaxItemChars = 2048;

// Number of leading characters of the text that belong to the set; 0 when every character
// of the text belongs to it (an all-separator text is then not skipped).
size_t SpanOf(std::string_view text, const CharSet& set);

// Position of the first character of the text that belongs to the set, or npos.
size_t ScanForAny(std::string_view text, const CharSet& set);

// Moves the cursor past TAB, LF, CR and space characters.
void SkipWhite(std::string_view& cursor);

// Splits one line (without its line end) at spaces. Returns the index of the last token
// stored (count minus one), or -1 and nothing stored when the line holds no space after its
// leading spaces. Only the space separates tokens; spaces at the end give a last, empty token.
int GetTokens(std::string_view line, std::vector<std::string>& tokens);

// The first CR LF of the text that does not continue the line: one not preceded by "&"
// (blanks between the "&" and the line end do not matter), or npos.
std::size_t statementEnd(std::string_view text);

class TScanner {
  // The text a ReadingScope is open over, and where its trailing run of word separators is
  // known to begin (null while unknown).
  struct ScopeText {
    const char* begin = nullptr;
    const char* end = nullptr;
    const char* separatorsFrom = nullptr;
  };

 public:
  explicit TScanner(UiHost& host) : host_(host) {}

  // Shortens `piece` so that builtSoFar plus piece holds at most `limit` characters; when it
  // has to, shows "String Length too long" first.
  void CheckLength(std::string_view& piece, std::string_view builtSoFar, size_t limit);

  // The next item of a declaration list: the text up to the next comma, line end or comment
  // that is not inside quotes or brackets, "&" continuations joined, at most 2048 characters.
  // endOfStatement is set when the item ended the statement (line end, comment, end of text).
  std::string GetItemList(std::string_view& cursor, bool& endOfStatement);

  // The next word, whole; endOfLine is set when the word ended at a CR, at a comment or at
  // the end of the text.
  std::string GetToken(std::string_view& cursor, bool& endOfLine);

  // The characters that reading items and words has looked at so far: the work done, which
  // grows with the text read, never with its square.
  size_t charactersScanned() const { return scanned_; }

 protected:
  // Open while a loop reads words from `text` to its end; the text must not change meanwhile.
  // A remainder made only of separators is read a character at a time, and telling that it
  // is one means looking to its end: inside the scope GetToken remembers where the text's
  // trailing run of separators begins, so that the run is looked through once.
  class ReadingScope {
   public:
    ReadingScope(TScanner& scanner, std::string_view text) : scanner_(scanner), previous_(scanner.scope_) {
      scanner.scope_ = {text.data(), text.data() + text.size(), nullptr};
    }
    ~ReadingScope() { scanner_.scope_ = previous_; }
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;

   private:
    TScanner& scanner_;
    ScopeText previous_;
  };

  // Open while one entry is parsed, so that damaged source cannot raise box after box: of
  // the boxes of one caption only the first kShownPerCaption are shown, and finish() says in
  // one more box of that caption how many were not.
  class EntryMessages {
   public:
    static constexpr long kShownPerCaption = 10;

    explicit EntryMessages(TScanner& scanner) : scanner_(scanner), previous_(scanner.entryMessages_) {
      scanner.entryMessages_ = this;
    }
    ~EntryMessages() { scanner_.entryMessages_ = previous_; }
    EntryMessages(const EntryMessages&) = delete;
    EntryMessages& operator=(const EntryMessages&) = delete;

    // Whether a box of that caption is still to be shown (counting it either way).
    bool admit(const std::string& caption);
    // Shows "<n> more messages like this were not shown for <entry>." for each caption of
    // which boxes were held back, in the order their first box came.
    void finish(const std::string& entryName);

   private:
    struct Caption {
      std::string caption;
      long shown = 0;
      long held = 0;
    };
    TScanner& scanner_;
    EntryMessages* previous_;
    std::vector<Caption> captions_;
  };

  // Every message box of the parser goes through here, with its exact text and caption.
  void report(const std::string& text, const std::string& caption);

  UiHost& host_;

 private:
  // CheckLength for a text built so far of that many bytes and characters.
  void cutToFit(std::string_view& piece, size_t builtBytes, size_t builtChars, size_t limit);
  // The leading separators GetToken skips, as SpanOf counts them.
  size_t leadingSeparators(std::string_view text);
  // Position of the first character at or after `from` that belongs to the set, or npos.
  size_t scanFor(std::string_view text, size_t from, const CharSet& set);
  // text.find(what, from), counted.
  size_t findFrom(std::string_view text, size_t from, std::string_view what);
  // The text after the next CR (and its LF) at or after `from`, or nothing.
  std::string_view afterNextLine(std::string_view text, size_t from);
  // The text after the next "*/" at or after `from`, or nothing.
  std::string_view afterBlockComment(std::string_view text, size_t from);

  ScopeText scope_;
  size_t scanned_ = 0;
  EntryMessages* entryMessages_ = nullptr;
};

}  // namespace tavimor
