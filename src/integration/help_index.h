#pragma once
// The browser's own help as a set of HTML pages: the contents tree (a text file of
// indented "page TAB title" lines), each page's title, index keywords and plain text, the
// keyword index and the full-text search of the help window.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

struct HelpContentsEntry {
  int depth = 0;  // two spaces of indentation per level
  std::string page;
  std::string title;
};

// One entry per line that has a page and a title separated by a TAB; other lines are
// skipped. An entry is never more than one level below the one before it.
std::vector<HelpContentsEntry> parseHelpContents(std::string_view text);

struct HelpPage {
  std::string file;
  std::string title;                  // of <title>, else the file name
  std::vector<std::string> keywords;  // of <meta name="keywords" content="a; b">
  std::string text;                   // the body's text: tags removed, entities decoded, runs of white space as one
};

HelpPage parseHelpPage(std::string file, std::string_view html);

class HelpIndex {
 public:
  struct Keyword {
    std::string keyword;
    std::vector<size_t> pages;  // indexes into pages(), in page order
  };

  explicit HelpIndex(std::vector<HelpPage> pages);

  const std::vector<HelpPage>& pages() const { return pages_; }
  // Every keyword once (pages that share a keyword are listed together), sorted without
  // regard to case.
  const std::vector<Keyword>& keywords() const { return keywords_; }
  // The index of the page of that file name, or npos.
  size_t pageOf(std::string_view file) const;

  // The first keyword that begins with `prefix` without regard to case, else the first
  // keyword after where the prefix would stand; npos when there is none (or no keywords).
  size_t keywordAtPrefix(std::string_view prefix) const;

  // Pages holding every word of the query (case ignored) in their title, keywords or text,
  // best first: a word in the title counts most, then in the keywords, then each time it is
  // in the text. Empty for a query without words.
  std::vector<size_t> search(std::string_view query) const;

  static constexpr size_t npos = static_cast<size_t>(-1);

 private:
  std::vector<HelpPage> pages_;
  std::vector<Keyword> keywords_;
  std::vector<std::string> foldedText_;  // per page: title, keywords and text, lower case
};

}  // namespace tavimor
