#include "browser/application_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/kept_texts.h"
#include "browser/operation.h"
#include "browser/script_view.h"
#include "browser/source_rows.h"
#include "load_fixture.h"

namespace tavimor {
namespace {

// A window as a library exports it, with a line holding "target" in every kind of item.
const std::string kWindowSource =
    "forward\r\n"
    "global type w_main from window\r\n"
    "end type\r\n"
    "type cb_ok from commandbutton within w_main\r\n"
    "end type\r\n"
    "end forward\r\n"
    "\r\n"
    "shared variables\r\n"
    "string ss_shared_target\r\n"
    "end variables\r\n"
    "\r\n"
    "global type w_main from window\r\n"
    "integer width = 100\r\n"
    "string title = \"target title\"\r\n"
    "cb_ok cb_ok\r\n"
    "end type\r\n"
    "global w_main w_main\r\n"
    "\r\n"
    "type prototypes\r\n"
    "function long GetTarget (long h) library \"user32.dll\"\r\n"
    "end prototypes\r\n"
    "\r\n"
    "type variables\r\n"
    "integer ii_target\r\n"
    "end variables\r\n"
    "\r\n"
    "forward prototypes\r\n"
    "public function integer of_target (string as_a)\r\n"
    "end prototypes\r\n"
    "\r\n"
    "public function integer of_target (string as_a);integer li_x\r\n"
    "li_x = 1 // target\r\n"
    "return li_x\r\n"
    "end function\r\n"
    "\r\n"
    "event open;call super::open;target_open()\r\n"
    "x = target\r\n"
    "end event\r\n"
    "\r\n"
    "type cb_ok from commandbutton within w_main\r\n"
    "string text = \"target ok\"\r\n"
    "end type\r\n"
    "\r\n"
    "event clicked;// first line\r\n"
    "target_click()\r\n"
    "end event\r\n"
    "\r\n"
    "type s_target from structure\r\n"
    "\tinteger target_field\r\n"
    "end type\r\n";

struct ExpectedHit {
  SourceItemKind kind;
  std::string locator;
  bool inScript;
  int line;
  int column;
  std::string text;
};

std::vector<SearchHit> searchText(const std::string& source, const std::string& pattern, SearchOptions options = {}) {
  std::string error;
  std::optional<SearchPattern> compiled = SearchPattern::compile(pattern, options, error);
  EXPECT_TRUE(compiled) << error;
  std::vector<SearchHit> hits;
  if (compiled) searchSource(source, *compiled, hits, options.CodeOnly);
  return hits;
}

void expectHits(const std::vector<SearchHit>& hits, const std::vector<ExpectedHit>& expected) {
  ASSERT_EQ(hits.size(), expected.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    SCOPED_TRACE("hit " + std::to_string(i) + ": " + hits[i].Text);
    EXPECT_EQ(hits[i].ItemKind, expected[i].kind);
    EXPECT_EQ(hitLocator(hits[i]), expected[i].locator);
    EXPECT_EQ(hits[i].InScript, expected[i].inScript);
    if (expected[i].inScript) {
      EXPECT_EQ(hits[i].Line, expected[i].line);
    }
    EXPECT_EQ(hits[i].Column, expected[i].column);
    EXPECT_EQ(hits[i].Text, expected[i].text);
  }
}

using K = SourceItemKind;

// The counter takes many bytes at a time: asked going forward, by small steps and by long
// ones, it gives the line ends before each place as counting them one by one does.
TEST(LineCounter, CountsTheLineEndsBeforeEachPlace) {
  std::string text;
  for (int i = 0; i < 700; ++i) text += std::string(static_cast<size_t>(i % 23), 'x') + (i % 5 ? "\r\n" : "\n");
  for (const size_t step : {1, 7, 16, 300, 5000}) {
    LineCounter counter(text);
    for (size_t at = 0;; at = std::min(at + step, text.size())) {
      ASSERT_EQ(counter.linesBefore(at), static_cast<size_t>(std::count(text.begin(), text.begin() + at, '\n')))
          << "step " << step << " at " << at;
      if (at == text.size()) break;
    }
  }
}

TEST(SearchSource, EachHitHasItsItemAndItsLineAsTheScriptPaneCountsIt) {
  expectHits(searchText(kWindowSource, "target"),
             {
                 {K::Variables, "", false, 0, 18, "string ss_shared_target"},
                 {K::Class, "", true, 2, 17, "string title = \"target title\""},
                 // A prototype belongs to the function it declares, which no memo shows.
                 {K::Function, "GetTarget", false, 0, 18, "function long GetTarget (long h) library \"user32.dll\""},
                 {K::Variables, "", false, 0, 12, "integer ii_target"},
                 {K::Function, "of_target", false, 0, 28, "public function integer of_target (string as_a)"},
                 {K::Function, "of_target", false, 0, 28, "public function integer of_target (string as_a);"},
                 {K::Function, "of_target", true, 2, 13, "li_x = 1 // target"},
                 // The call of the ancestor's script stands on a line of its own, counted 0.
                 {K::Event, "open", true, 1, 1, "target_open()"},
                 {K::Event, "open", true, 2, 5, "x = target"},
                 {K::Control, "cb_ok", true, 1, 16, "string text = \"target ok\""},
                 // The events after a control's type section are that control's.
                 {K::Event, "cb_ok.clicked", true, 2, 1, "target_click()"},
                 // A structure's script shows its type line without "type ".
                 {K::Structure, "s_target", true, 1, 3, "s_target from structure"},
                 {K::Structure, "s_target", true, 2, 10, "\tinteger target_field"},
             });
}

TEST(SearchSource, DeclarationsAndAncestorCallsAreFoundWhereTheyStand) {
  expectHits(searchText(kWindowSource, "cb_ok from commandbutton"),
             {
                 {K::Class, "", false, 0, 6, "type cb_ok from commandbutton within w_main"},
                 {K::Control, "cb_ok", false, 0, 6, "type cb_ok from commandbutton within w_main"},
             });
  expectHits(searchText(kWindowSource, "super::open"), {{K::Event, "open", true, 0, 6, "call super::open;"}});
}

TEST(SearchSource, EachPrototypeBelongsToTheFunctionItDeclares) {
  const std::string source =
      "type prototypes\r\n"
      "private function ulong GetTick () library \"kernel32.dll\"\r\n"
      "subroutine Sleep (ulong ms) library \"kernel32.dll\"\r\n"
      "// a comment about lib\r\n"
      "function long Shell (ulong h, &\r\n"
      "\tstring file) library \"shell32.dll\"\r\n"
      "\tFunction double\t  Calc(string\tas_expr) Library \"calc.dll\"\r\n"
      "end prototypes\r\n"
      "\r\n"
      "forward prototypes\r\n"
      "global function string f_lib (decimal a)\r\n"
      "end prototypes\r\n";
  expectHits(searchText(source, "lib|prototypes", {false, false, true}),
             {
                 {K::Class, "", false, 0, 6, "type prototypes"},
                 {K::Function, "GetTick", false, 0, 35, "private function ulong GetTick () library \"kernel32.dll\""},
                 {K::Function, "Sleep", false, 0, 29, "subroutine Sleep (ulong ms) library \"kernel32.dll\""},
                 {K::Class, "", false, 0, 20, "// a comment about lib"},
                 // A prototype continued after "&" is one function over both lines.
                 {K::Function, "Shell", false, 0, 15, "\tstring file) library \"shell32.dll\""},
                 // Laid out with tabs, a prototype is still its function's.
                 {K::Function, "Calc", false, 0, 41, "\tFunction double\t  Calc(string\tas_expr) Library \"calc.dll\""},
                 {K::Class, "", false, 0, 5, "end prototypes"},
                 {K::Class, "", false, 0, 9, "forward prototypes"},
                 {K::Function, "f_lib", false, 0, 26, "global function string f_lib (decimal a)"},
                 {K::Class, "", false, 0, 5, "end prototypes"},
             });
}

TEST(SearchSource, OneHitPerLineAtItsFirstMatchWithColumnsInCharacters) {
  const std::string source = "event open;\xc3\xa9t\xc3\xa9 = x + x\r\nend event\r\n";
  const std::vector<SearchHit> hits = searchText(source, "x");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Line, 1);
  EXPECT_EQ(hits[0].Column, 7);
  EXPECT_EQ(hits[0].MatchLength, 1);
  EXPECT_EQ(hits[0].SourceLine, 1);
}

// The line's further matches, for a literal and for a regular expression, left to right and
// in characters; with codeOnly none in a comment or a string.
TEST(SearchSource, AHitKnowsEveryFurtherMatchOfItsLine) {
  const std::string source = "event open;\xc3\xa9 = x + \"x\" + x // x\r\nend event\r\n";
  SearchOptions expression;
  expression.RegularExpression = true;
  SearchOptions codeOnly;
  codeOnly.CodeOnly = true;
  struct Case {
    const char* pattern;
    SearchOptions options;
    std::vector<LineMatch> more;
  } cases[] = {
      {"x", {}, {{10, 1}, {15, 1}, {20, 1}}},
      {"[x]", expression, {{10, 1}, {15, 1}, {20, 1}}},
      {"x", codeOnly, {{15, 1}}},
      {"x|$", expression, {{10, 1}, {15, 1}, {20, 1}}},  // the empty match at the end marks nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    const std::vector<SearchHit> hits = searchText(source, c.pattern, c.options);
    const auto hit = std::find_if(hits.begin(), hits.end(), [](const SearchHit& h) { return h.Column == 5; });
    ASSERT_NE(hit, hits.end());
    EXPECT_EQ(hit->MoreMatches, c.more);
  }
  EXPECT_EQ(searchText(source, "x")[0].Column, 5);
}

TEST(SearchSource, TextTheMarkersCannotDelimitBelongsToTheClass) {
  const std::string source = "forward\r\nend forward\r\n\r\nevent open;x = 1\r\n";  // no "end event"
  expectHits(searchText(source, "x = 1"), {{K::Class, "", false, 0, 12, "event open;x = 1"}});
}

TEST(SearchSource, CodeOnlyPassesOverCommentsAndStrings) {
  SearchOptions codeOnly;
  codeOnly.CodeOnly = true;
  std::vector<std::string> all;
  for (const SearchHit& hit : searchText(kWindowSource, "target")) all.push_back(hit.Text);
  std::vector<std::string> code;
  for (const SearchHit& hit : searchText(kWindowSource, "target", codeOnly)) code.push_back(hit.Text);
  std::vector<std::string> expected;
  for (const std::string& text : all)
    if (text != "li_x = 1 // target" && text != "string title = \"target title\"" &&
        text != "string text = \"target ok\"")
      expected.push_back(text);
  EXPECT_EQ(code, expected);

  // On a line with the name in a string, in code and in a comment, the hit is the code's; a
  // block comment runs on over lines; regular expressions skip the same way.
  const std::string source =
      "event open;ls = \"target\" + target // target\r\n/* target\r\ntarget */ x = 1\r\nend event\r\n";
  expectHits(searchText(source, "target", codeOnly),
             {{K::Event, "open", true, 1, 17, "ls = \"target\" + target // target"}});
  SearchOptions expression = codeOnly;
  expression.RegularExpression = true;
  expectHits(searchText(source, "tar.et", expression),
             {{K::Event, "open", true, 1, 17, "ls = \"target\" + target // target"}});
}

// A loaded application with the window above, searched through the library access.
class ApplicationSearchTest : public testing::LoadTest {
 protected:
  void loadWindow() {
    const std::string lib = library(
        "search", {testing::sourceEntry("app.sra", testing::applicationSource("app")),
                   testing::sourceEntry("w_main.srw", kWindowSource),
                   testing::sourceEntry("w_other.srw", testing::classSource("w_other", "window", "ii_target"))});
    useApplication("app", {lib});
    load();
    ASSERT_EQ(object("w_main") != nullptr, true) << ::testing::PrintToString(host.messageLines());
  }
};

TEST_F(ApplicationSearchTest, HitsCarryTheirEntryAndLibraryAndMatchTheScriptPaneLines) {
  loadWindow();
  std::vector<SearchHit> hits;
  ASSERT_EQ(SearchApplication(controller, "target", {}, hits), SearchOutcome::Completed);
  EXPECT_FALSE(controller.state.Busy);
  ASSERT_EQ(hits.size(), 15u);
  EXPECT_EQ(hits.front().EntryName, "w_main");
  EXPECT_EQ(hits.back().EntryName, "w_other");
  EXPECT_EQ(hits.back().Library, controller.Libraries[1]);
  EXPECT_NE(std::find(host.statusHistory.begin(), host.statusHistory.end(), "Searching... 100%"),
            host.statusHistory.end());

  // Every hit the script memo shows is the memo's line at that row, as the pane builds it.
  TpLibObject& window = *object("w_main");
  EnsureParsed(controller, window);
  for (const SearchHit& hit : hits) {
    if (hit.EntryName != "w_main" || !hit.InScript) continue;
    SCOPED_TRACE(hit.Text);
    const TpRoot* shown = &window;
    TpObject* owner = hit.ControlName.empty() ? static_cast<TpObject*>(&window) : window.Controls.find(hit.ControlName);
    ASSERT_NE(owner, nullptr);
    if (hit.ItemKind == K::Control) shown = owner;
    if (hit.ItemKind == K::Event) shown = owner->Events.find(hit.ItemName);
    if (hit.ItemKind == K::Function) shown = window.Functions.find(hit.ItemName);
    if (hit.ItemKind == K::Structure) shown = window.Structures.find(hit.ItemName);
    ASSERT_NE(shown, nullptr);
    const ScriptContent content = ScriptPaneContent(controller, *shown);
    std::vector<std::string> rows;
    std::size_t at = 0;
    for (std::size_t end; (end = content.Body.find("\r\n", at)) != std::string::npos; at = end + 2)
      rows.push_back(content.Body.substr(at, end - at));
    rows.push_back(content.Body.substr(at));
    const std::size_t row = static_cast<std::size_t>(hit.Line + content.RowOffset - 1);
    ASSERT_LT(row, rows.size());
    EXPECT_EQ(rows[row], hit.Text);
  }
}

// Each entry's hits reach the sink before the next entry is read (the status names the
// entry being read), in one batch per entry that has hits, the same hits as the list gets.
TEST_F(ApplicationSearchTest, HandsEachEntrysHitsOverBeforeTheNextEntryIsRead) {
  loadWindow();
  std::vector<SearchHit> all;
  ASSERT_EQ(SearchApplication(controller, "target", {}, all), SearchOutcome::Completed);
  struct Batch {
    std::vector<std::string> entries;
    std::string statusWhenHanded;
  };
  std::vector<Batch> batches;
  std::vector<SearchHit> handed;
  ASSERT_EQ(SearchApplication(controller, "target", {},
                              [&](std::vector<SearchHit>& hits) {
                                Batch batch{{}, host.statusHistory.back()};
                                for (SearchHit& hit : hits) {
                                  batch.entries.push_back(hit.EntryName);
                                  handed.push_back(std::move(hit));
                                }
                                batches.push_back(batch);
                              }),
            SearchOutcome::Completed);
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].entries, std::vector<std::string>(13, "w_main"));
  EXPECT_EQ(batches[0].statusWhenHanded, "Searching... 75%");  // app, globals, w_main, w_other
  EXPECT_EQ(batches[1].entries, std::vector<std::string>(2, "w_other"));
  EXPECT_EQ(batches[1].statusWhenHanded, "Searching... 100%");
  ASSERT_EQ(handed.size(), all.size());
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(handed[i].Text, all[i].Text);
}

TEST_F(ApplicationSearchTest, AnInvalidPatternIsReportedAndSearchesNothing) {
  loadWindow();
  host.statusHistory.clear();
  std::vector<SearchHit> hits;
  EXPECT_EQ(SearchApplication(controller, "(", {false, false, true}, hits), SearchOutcome::InvalidPattern);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(host.messageLines(),
            std::vector<std::string>{"Find in Application: The regular expression is not valid: missing ): (."});
  EXPECT_TRUE(host.statusHistory.empty());
}

TEST_F(ApplicationSearchTest, AnExportThatFailsIsReportedAndEndsTheSearchAsCancelDoes) {
  loadWindow();
  std::filesystem::remove(controller.Libraries[1]);  // the library went away after the load
  host.messages.clear();
  std::vector<SearchHit> hits;
  EXPECT_EQ(SearchApplication(controller, "target", {}, hits), SearchOutcome::Cancelled);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(host.messages.size(), 1u) << ::testing::PrintToString(host.messageLines());
  EXPECT_FALSE(controller.state.Busy);
  EXPECT_FALSE(controller.state.CancelRequested);
}

// A caller given each source as the load reads it may search it there (the command line's
// grep): the search asks it for each entry in order and reads none it answers for, so it
// completes although a library went away since the load.
TEST_F(ApplicationSearchTest, EntriesTheCallerSearchedAsTheLoadReadThemAreNotReadAgain) {
  std::vector<std::string> read;
  controller.EntrySourceRead = [&](const std::string& name, std::string_view source) {
    if (!source.empty()) read.push_back(name);
  };
  loadWindow();
  EXPECT_EQ(read, (std::vector<std::string>{"app", "w_main", "w_other"}));
  std::filesystem::remove(controller.Libraries[1]);
  host.messages.clear();
  std::vector<std::string> asked;
  std::vector<SearchHit> hits;
  const SearchHitSink keep = [&](std::vector<SearchHit>& entryHits) {
    hits.insert(hits.end(), entryHits.begin(), entryHits.end());
  };
  EXPECT_EQ(SearchApplication(controller, "target", {}, keep,
                              [&](const std::string& name) {
                                asked.push_back(name);
                                return true;
                              }),
            SearchOutcome::Completed);
  EXPECT_EQ(asked, (std::vector<std::string>{"app", "w_main", "w_other"}));
  EXPECT_TRUE(hits.empty());
  EXPECT_TRUE(host.messages.empty());

  // An entry the caller has not searched is read as it is now.
  EXPECT_EQ(SearchApplication(controller, "target", {}, keep, [](const std::string& name) { return name == "app"; }),
            SearchOutcome::Cancelled);
  EXPECT_EQ(host.messages.size(), 1u);
}

// Kept texts stay as they were while more are kept after them (in further blocks), each is
// taken once, and nothing past the budget is kept.
TEST(KeptTexts, KeepsEachTextOnceWithinTheBudget) {
  KeptTexts kept;
  const std::string large(5u << 20, 'x');  // larger than a block
  ASSERT_TRUE(kept.keep("w_a", "w_a\t\t1\t1\tend event\n"));
  ASSERT_TRUE(kept.keep("w_b", large));
  ASSERT_TRUE(kept.keep("w_c", ""));
  EXPECT_EQ(kept.take("w_a"), std::optional<std::string_view>("w_a\t\t1\t1\tend event\n"));
  EXPECT_EQ(kept.take("w_b"), std::optional<std::string_view>(large));
  EXPECT_EQ(kept.take("w_a"), std::nullopt);
  EXPECT_EQ(kept.size(), 1u);
  EXPECT_FALSE(kept.keep("w_d", std::string(KeptTexts::kBudget, 'd')));
  EXPECT_EQ(kept.take("w_d"), std::nullopt);
  EXPECT_EQ(kept.take("w_c"), std::optional<std::string_view>(""));
  EXPECT_TRUE(kept.empty());
}

TEST_F(ApplicationSearchTest, IsRefusedWhileBusy) {
  loadWindow();
  BeginOperation(controller);
  std::vector<SearchHit> hits;
  EXPECT_FALSE(FindInApplicationAvailable(controller)) << "the dialog does not open either";
  EXPECT_EQ(SearchApplication(controller, "target", {}, hits), SearchOutcome::Refused);
  EXPECT_TRUE(hits.empty());
  EXPECT_TRUE(controller.state.Busy);
  EndOperation(controller);
  EXPECT_TRUE(FindInApplicationAvailable(controller));
}

TEST_F(ApplicationSearchTest, TheDialogWaitsForAnApplication) {
  EXPECT_FALSE(FindInApplicationAvailable(controller));
  loadWindow();
  EXPECT_TRUE(FindInApplicationAvailable(controller));
}

TEST_F(ApplicationSearchTest, CancelStopsTheSearchAndKeepsTheHitsFoundSoFar) {
  loadWindow();
  // Entries are sorted: app, w_main, w_other (and globals). Cancel comes while w_other is
  // about to be read.
  host.onPump = [this] {
    if (!host.statusHistory.empty() && host.statusHistory.back() == "Searching... 75%")
      controller.state.CancelRequested = true;
  };
  host.hints.clear();
  std::vector<SearchHit> hits;
  ASSERT_EQ(SearchApplication(controller, "target", {}, hits), SearchOutcome::Cancelled);
  ASSERT_EQ(hits.size(), 13u);
  EXPECT_EQ(hits.back().EntryName, "w_main");
  EXPECT_FALSE(controller.state.Busy);
  EXPECT_FALSE(host.commandEnabled["Cancel1"]);
  EXPECT_EQ(host.hints, std::vector<std::string>{"Operation Cancelled"});
  EXPECT_EQ(host.progress.back(), -1);
}

TEST_F(ApplicationSearchTest, EveryEndOfTheSearchPutsBackTheStatusItFound) {
  enum class End { Completed, Cancelled, ExportFailed };
  for (End how : {End::Completed, End::Cancelled, End::ExportFailed}) {
    SCOPED_TRACE(static_cast<int>(how));
    loadWindow();
    const std::string before = host.statusCells[0];
    ASSERT_EQ(before.rfind("Objects = ", 0), 0u) << before;
    host.onPump = [this, how] {
      if (how == End::Cancelled && !host.statusHistory.empty() && host.statusHistory.back() == "Searching... 75%")
        controller.state.CancelRequested = true;
    };
    if (how == End::ExportFailed) std::filesystem::remove(controller.Libraries[1]);
    host.statusHistory.clear();
    std::vector<SearchHit> hits;
    SearchApplication(controller, "target", {}, hits);
    host.onPump = nullptr;
    EXPECT_FALSE(host.statusHistory.empty());
    EXPECT_EQ(host.statusCells[0], before);
    EXPECT_EQ(controller.state.LastStatusText, before);
  }
}

}  // namespace
}  // namespace tavimor
