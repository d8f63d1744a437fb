/*
 * Checks the help texts from parsing up to the shipped pages: contents lines become a tree of
 * entries, HTML becomes pages with a title, keywords and text, and an index built from such pages
 * answers keyword and word searches. The first four tests work on literals; the last reads the
 * real help directory below TAVIMOR_SOURCE_DIR and fails when pages, contents and resource list no
 * longer agree. Page numbers in index results are positions in the vector handed to the
 * constructor.
 */
#include "integration/help_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tavimor {
namespace {

TEST(HelpContents, IndentedLinesGiveTheTree) {
  const std::vector<HelpContentsEntry> entries = parseHelpContents(
      "index.html\tTavimor Help\r\n"
      "  panes.html\tThe panes\n"
      "    classes-pane.html\tClasses pane\n"
      "\n"
      "a line without a tab\n"
      "        too-deep.html\tToo deep\n"
      "  commands.html\tCommands  \n");
  // Seven lines give five entries: the empty line and the one without a tab are dropped without
  // ending the parse.
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].page, "index.html");
  EXPECT_EQ(entries[0].title, "Tavimor Help");
  EXPECT_EQ(entries[2].depth, 2);
  // Two spaces make one level, so eight would be depth 4; the entry before has depth 2, which caps
  // this one at 3.
  EXPECT_EQ(entries[3].depth, 3);  // never more than one level below the entry before it
  EXPECT_EQ(entries[4].depth, 1);
  EXPECT_EQ(entries[4].title, "Commands");
}

TEST(HelpPage, TitleKeywordsAndTextComeFromTheHtml) {
  const HelpPage page = parseHelpPage("script-pane.html",
                                      "<html><head><TITLE>Script &amp; Hierarchy</TITLE>\n"
                                      "<META NAME=\"Keywords\" CONTENT=\"Script pane; Ctrl+G;  GoTo Line ;;\">\n"
                                      "<style>p { color: red }</style></head>\n"
                                      "<body><h1>The  Script\npane</h1><p>Shows &lt;the&gt; script&#33; &#x263A;"
                                      "&bogus; &#;</p><script>alert(1)</script></body></html>");
  EXPECT_EQ(page.title, "Script & Hierarchy");
  // Keywords are split at semicolons and trimmed, and the empty parts left by ";;" are dropped.
  EXPECT_EQ(page.keywords, (std::vector<std::string>{"Script pane", "Ctrl+G", "GoTo Line"}));
  // Title, style and script contents stay out of the text, and runs of white space, line breaks
  // included, become one space. Numeric references are decoded in decimal and hex, while an
  // unknown name or a reference without digits stays as written.
  EXPECT_EQ(page.text, "The Script pane Shows <the> script! \u263A&bogus; &#;");
  // Without a title element the file name stands in, which the shipped pages' title check below
  // relies on.
  EXPECT_EQ(parseHelpPage("bare.html", "<p>text").title, "bare.html");
}

TEST(HelpIndex, KeywordsAreMergedSortedAndFoundByPrefix) {
  const HelpIndex index({parseHelpPage("a.html", "<meta name=keywords content=\"Zoom Pane; ancestor events\">"),
                         parseHelpPage("b.html", "<meta name='keywords' content='Ancestor Events; Busy'>")});
  ASSERT_EQ(index.keywords().size(), 3u);
  EXPECT_EQ(index.keywords()[0].keyword, "ancestor events");
  // The two spellings differ only in case, so they share one entry that keeps the first page's
  // spelling and lists both pages.
  EXPECT_EQ(index.keywords()[0].pages, (std::vector<size_t>{0, 1}));
  // Sorting ignores case; by character code "Busy" would come before "ancestor events".
  EXPECT_EQ(index.keywords()[1].keyword, "Busy");
  EXPECT_EQ(index.keywordAtPrefix("ZO"), 2u);
  EXPECT_EQ(index.keywordAtPrefix("b"), 1u);
  EXPECT_EQ(index.keywordAtPrefix("c"), 2u);  // where it would stand
  // Nothing sorts at or after "zz", so there is no position to give.
  EXPECT_EQ(index.keywordAtPrefix("zz"), HelpIndex::npos);
  EXPECT_EQ(index.pageOf("B.HTML"), 1u);
}

TEST(HelpIndex, SearchFindsPagesWithEveryWordBestFirst) {
  const HelpIndex index({parseHelpPage("text.html", "<title>Printing</title><p>The script pane prints the script"),
                         parseHelpPage("title.html", "<title>Script pane</title><p>Shows a script"),
                         parseHelpPage("other.html", "<title>Classes</title><p>The class tree")});
  // Both pages contain both words, but page 1 has them in its title and so precedes page 0, whose
  // text repeats "script".
  EXPECT_EQ(index.search("SCRIPT pane"), (std::vector<size_t>{1, 0}));
  // Each word occurs somewhere, but no single page has both.
  EXPECT_EQ(index.search("script tree"), (std::vector<size_t>{}));
  EXPECT_TRUE(index.search("  ").empty());
}

// The pages shipped with the program: every page of the contents exists and has a title and
// keywords, every page is in the contents once, and every link between pages leads to one.
TEST(ShippedHelp, ContentsPagesAndLinksAgree) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(TAVIMOR_SOURCE_DIR) / "resources" / "help";
  auto read = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string contentsText = read(dir / "contents.txt");
  const std::vector<HelpContentsEntry> contents = parseHelpContents(contentsText);
  ASSERT_FALSE(contents.empty());
  std::istringstream lines(contentsText);
  size_t nonEmptyLines = 0;
  // A line the parser drops, such as one without a tab, is still counted here, so the comparison
  // below exposes it.
  for (std::string line; std::getline(lines, line);)
    nonEmptyLines += line.find_first_not_of(" \r") != std::string::npos;
  EXPECT_EQ(contents.size(), nonEmptyLines) << "every line of the contents is an entry";
  EXPECT_EQ(contents.front().page, "index.html");
  std::set<std::string> listed;
  for (const HelpContentsEntry& entry : contents) {
    EXPECT_TRUE(listed.insert(entry.page).second) << entry.page << " is in the contents twice";
    EXPECT_TRUE(fs::is_regular_file(dir / entry.page)) << entry.page;
  }
  const std::string qrc = read(dir / "help.qrc");
  for (const auto& file : fs::directory_iterator(dir)) {
    const std::string name = file.path().filename().string();
    if (file.path().extension() != ".html") continue;
    EXPECT_TRUE(listed.count(name)) << name << " is not in the contents";
    EXPECT_NE(qrc.find("<file>" + name + "</file>"), std::string::npos) << name << " is not in help.qrc";
    const std::string html = read(file.path());
    const HelpPage page = parseHelpPage(name, html);
    // A title equal to the file name means the parser found none and fell back.
    EXPECT_NE(page.title, name) << name << " has no title";
    EXPECT_FALSE(page.keywords.empty()) << name << " has no keywords";
    // The step of 6 is the length of href=" and puts the next search past this match.
    for (size_t at = html.find("href=\""); at != std::string::npos; at = html.find("href=\"", at + 6)) {
      const size_t from = at + 6;
      std::string target = html.substr(from, html.find('"', from) - from);
      if (target.find(':') != std::string::npos) continue;  // another scheme
      // "panes.html#top" is checked as "panes.html"; a bare "#top" leaves nothing to check, since
      // it points into the same page.
      target = target.substr(0, target.find('#'));
      if (!target.empty()) {
        EXPECT_TRUE(fs::is_regular_file(dir / target)) << name << " links to " << target;
      }
    }
  }
}

}  // namespace
}  // namespace tavimor
