// tavimor-report run as a process, with no display and no Qt platform given: each pane's
// report of a small application written as a PDF (its pages and texts read back with
// poppler's pdfinfo and pdftotext, where they are installed), and the exit statuses of a
// usage error, of a load that goes back to application selection, of a class or item that
// does not exist and of a PDF that cannot be written, none of which leaves a file behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pbini_application.h"
#include "platform/child_process.h"
#include "support/demo_solution.h"

namespace tavimor::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::string kBase = classWithMembersSource("w_base", "window", {}, {"protected integer ii_count"},
                                                 {"public function integer of_save (integer ai_mode)"});
const std::string kChild = classWithMembersSource("w_child", "w_base", {}, {"boolean ib_done"}, {});
const std::string kDate = "12/24/2026 at 02:05 PM";

// What a poppler tool prints for the file; nothing when the tool is not installed.
std::optional<std::string> popplerOutput(const std::string& tool, std::vector<std::string> arguments) {
  const std::optional<std::string> program = findProgram(tool);
  if (!program) return std::nullopt;
  arguments.insert(arguments.begin(), *program);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  const std::optional<ProgramOutput> run = runProgramOutput(arguments, {}, deadline);
  if (!run || run->exitStatus != 0) return std::string();
  return run->output;
}

// The "Pages:" figure of pdfinfo, or -1 when pdfinfo says none.
int pageCount(const std::string& info) {
  const size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// The text of each page, as pdftotext separates them with form feeds.
std::vector<std::string> pageTexts(const std::string& text) {
  std::vector<std::string> pages;
  size_t start = 0;
  for (size_t feed = text.find('\f'); feed != std::string::npos; feed = text.find('\f', start)) {
    pages.push_back(text.substr(start, feed - start));
    start = feed + 1;
  }
  return pages;
}

// The tool must choose the offscreen platform itself: the runs see neither a platform nor a
// display.
class ScopedNoDisplay {
 public:
  ScopedNoDisplay() {
    for (const char* name : kNames) {
      const char* value = getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  ~ScopedNoDisplay() {
    for (size_t i = 0; i < saved_.size(); ++i)
      if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
  }
  ScopedNoDisplay(const ScopedNoDisplay&) = delete;
  ScopedNoDisplay& operator=(const ScopedNoDisplay&) = delete;

 private:
  static constexpr const char* kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::optional<std::string>> saved_;
};

class ReportToolTest : public PbIniApplicationTest {
 protected:
  void SetUp() override {
    writeApplication("demo.pbl", {sourceEntry("w_base.srw", kBase), sourceEntry("w_child.srw", kChild),
                                  sourceEntry("f_calc.srf", functionSource("f_calc"))});
  }
  ProcessResult report(const std::vector<std::string>& options) {
    std::vector<std::string> args = {"--pbini",  dir.file("PB.INI"), "--app",  "demo",
                                     "--applib", library_,           "--date", "2026-12-24 14:05"};
    args.insert(args.end(), options.begin(), options.end());
    return runTool("tavimor-report", args);
  }
  // The scratch folder's entries other than the application's own files.
  std::vector<std::string> newFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name != "PB.INI" && name != "demo.pbl" && entry.is_regular_file()) names.push_back(name);
    }
    return names;
  }

  ScopedNoDisplay noDisplay_;
};

TEST_F(ReportToolTest, EachPaneIsWrittenAsAPdfOfItsReport) {
  struct Case {
    std::vector<std::string> options;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {{"--pane", "classes"}, {"PBL: n/a", "Class Hierarchy", "w_base", "w_child"}},
      {{"--select", "w_child", "--pane", "variables"}, {"Variables available to w_child", "ii_count {w_base}"}},
      {{"--select", "w_child", "--pane", "functions"}, {"Functions Available to w_child", "w_base.of_save"}},
      {{"--select", "w_child", "--pane", "hierarchy"}, {"Component Hierarchy for w_child", "w_base"}},
      {{"--select", "w_base", "--item", "of_save", "--pane", "script"}, {"of_save", "return 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.back());
    const std::string pdf = dir.file(c.options.back() + ".pdf");
    std::vector<std::string> options = c.options;
    options.insert(options.end(), {"--pdf", pdf});
    const ProcessResult run = report(options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(ScratchDir::read(pdf), StartsWith("%PDF-"));

    const std::optional<std::string> info = popplerOutput("pdfinfo", {pdf});
    if (info) {
      EXPECT_EQ(pageCount(*info), 1) << *info;
    }
    const std::optional<std::string> text = popplerOutput("pdftotext", {"-layout", pdf, "-"});
    if (!text) continue;
    EXPECT_THAT(*text, HasSubstr("Application: " + library_ + "(demo)"));
    for (const std::string& expected : c.texts) EXPECT_THAT(*text, HasSubstr(expected));
    EXPECT_THAT(*text, HasSubstr("Page 1"));
    EXPECT_THAT(*text, HasSubstr(kDate));
  }
  if (!findProgram("pdfinfo") || !findProgram("pdftotext"))
    GTEST_SKIP() << "pdfinfo or pdftotext (poppler-utils) is not installed: pages and texts were not read back";
}

TEST_F(ReportToolTest, AReportLongerThanAPageHasAPageWithItsFooterForEachPage) {
  std::vector<PblWriterEntry> entries;
  for (int i = 0; i < 150; ++i) {
    const std::string name = "w_window_" + std::to_string(1000 + i);
    entries.push_back(sourceEntry(name + ".srw", classSource(name, "window")));
  }
  writeApplication("demo.pbl", entries);
  const std::string pdf = dir.file("classes.pdf");
  const ProcessResult run = report({"--pane", "classes", "--pdf", pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::optional<std::string> info = popplerOutput("pdfinfo", {pdf});
  const std::optional<std::string> text = popplerOutput("pdftotext", {"-layout", pdf, "-"});
  if (!info || !text) GTEST_SKIP() << "pdfinfo or pdftotext (poppler-utils) is not installed";
  const std::vector<std::string> pages = pageTexts(*text);
  ASSERT_GT(pages.size(), 1u);
  EXPECT_EQ(pageCount(*info), static_cast<int>(pages.size()));
  for (size_t page = 0; page < pages.size(); ++page) {
    EXPECT_THAT(pages[page], HasSubstr("Class Hierarchy")) << "page " << page + 1;
    EXPECT_THAT(pages[page], HasSubstr("Page " + std::to_string(page + 1))) << "page " << page + 1;
  }
  EXPECT_THAT(pages.front(), HasSubstr("w_window_1000"));
  EXPECT_THAT(pages.back(), HasSubstr("w_window_1149"));
}

TEST_F(ReportToolTest, UsageErrorsUnknownNamesAndABackToSelectionWriteNothing) {
  const std::string pdf = dir.file("out.pdf");
  struct Case {
    std::vector<std::string> options;
    int exitCode;
    std::string message;
  };
  const Case cases[] = {
      {{"--pdf", pdf}, 2, "--pane and --pdf are needed"},
      {{"--pane", "classes"}, 2, "--pane and --pdf are needed"},
      {{"--pane", "object-info", "--pdf", pdf}, 2, "unknown pane object-info"},
      {{"--pane", "classes", "--pdf", pdf, "--date", "2026-13-01 10:00"}, 2, "--date needs a date and time"},
      {{"--item", "open", "--pane", "script", "--pdf", pdf}, 2, "--item needs --select"},
      {{"--pane", "classes", "--pdf", pdf, "--bogus"}, 2, "unknown option --bogus"},
      {{"--code-page", "42", "--pane", "classes", "--pdf", pdf}, 2, "--code-page needs a code page number"},
      {{"--app", "other", "--pane", "classes", "--pdf", pdf}, 3, "PB.INI Cleanup Confirmation: "},
      {{"--select", "w_nothing", "--pane", "hierarchy", "--pdf", pdf},
       4,
       "tavimor-report: the application has no entry w_nothing"},
      {{"--select", "w_child", "--item", "ue_nothing", "--pane", "script", "--pdf", pdf},
       4,
       "tavimor-report: w_child has no item ue_nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const ProcessResult run = report(c.options);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_THAT(run.err, HasSubstr(c.message));
    if (c.exitCode == 2) {
      EXPECT_THAT(run.err, HasSubstr("usage: tavimor-report "));
    }
    EXPECT_THAT(newFiles(), ::testing::IsEmpty());
  }
  const ProcessResult help = runTool("tavimor-report", {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out, StartsWith("usage: tavimor-report "));
  EXPECT_THAT(help.out, HasSubstr("--pane classes|variables|functions|hierarchy|script --pdf FILE"));
}

TEST_F(ReportToolTest, ASolutionGivesTheReportOfItsDefaultProject) {
  const DemoSolution demo = writeDemoSolution(dir.file("sln"));
  const std::string pdf = dir.file("solution.pdf");
  const ProcessResult run =
      runTool("tavimor-report", {"--target", demo.solution, "--select", "w_customer_report", "--pane", "hierarchy",
                                 "--pdf", pdf, "--date", "2026-12-24 14:05"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(ScratchDir::read(pdf), StartsWith("%PDF-"));
  if (const std::optional<std::string> text = popplerOutput("pdftotext", {"-layout", pdf, "-"})) {
    EXPECT_THAT(*text, HasSubstr("Component Hierarchy for w_customer_report"));
  }
}

TEST_F(ReportToolTest, APdfThatCannotBeWrittenFailsAndLeavesNothingBehind) {
  std::filesystem::create_directory(dir.file("read-only"));
  std::filesystem::permissions(dir.file("read-only"),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const std::string existing = dir.write("kept.pdf", "the old file");
  std::filesystem::permissions(existing, std::filesystem::perms::owner_read);
  struct Case {
    std::string pdf;
    std::string reason;
  };
  const Case cases[] = {
      {dir.file("missing/out.pdf"), "No such file or directory"},
      {dir.file("read-only/out.pdf"), "the directory is read-only"},
      {existing, "the file is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pdf);
    const ProcessResult run = report({"--pane", "classes", "--pdf", c.pdf});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("tavimor-report: Unable to write " + c.pdf + ": " + c.reason));
    EXPECT_THAT(newFiles(), ::testing::ElementsAre("kept.pdf"));
  }
  EXPECT_EQ(ScratchDir::read(existing), "the old file");
}

}  // namespace
}  // namespace tavimor::testing
