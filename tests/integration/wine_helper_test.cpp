// The Wine helper's runner over a fake `wine` on $PATH: which helper build it picks, that it
// never starts Wine on a missing prefix or one Wine has not set up, nor looks for windows
// while no Wine server runs, how it passes arguments and the prefix, and that a run past its
// deadline gives no answer.

#include "integration/wine_helper.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "support/fake_wine_server.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using namespace std::chrono_literals;

// A scratch tree with a fake `wine` script in bin/, helper builds below helpers/, and a
// prefix; $PATH is the fake's directory (then the system's) while the test runs.
class WineHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    savedPath_ = path ? path : "";
    std::filesystem::create_directories(dir.file("bin"));
    std::filesystem::create_directories(dir.file("prefix/drive_c/windows/system32"));
    setenv("PATH", (dir.file("bin") + ":/usr/bin:/bin").c_str(), 1);
  }
  void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

  // A Wine server's socket for the prefix below tmp/, where the window list is told to look.
  void startServer() {
    server_ = std::make_unique<testing::FakeWineServer>(prefix.directory(), dir.file("tmp"));
    ASSERT_TRUE(server_->listening());
  }
  WineWindowList windowList() { return WineWindowList(prefix, dir.file("helpers"), dir.file("tmp")); }

  // The fake wine: logs its environment and arguments (one a line) to calls, then runs `body`.
  void writeWine(const std::string& body) {
    const std::string script = dir.write("bin/wine",
                                         "#!/bin/sh\n"
                                         "printf '%s\\n' \"WINEPREFIX=$WINEPREFIX WINEDEBUG=$WINEDEBUG\" \"$@\" >> " +
                                             dir.file("calls") + "\n" + body + "\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  void writeHelper(const std::string& arch) {
    std::filesystem::create_directories(dir.file("helpers/" + arch));
    dir.write("helpers/" + arch + "/tavimor-wine-helper.exe", "MZ");
  }
  void writeSystemReg(const std::string& head) {
    dir.write("prefix/system.reg", "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n" + head +
                                       "\n[Software\\\\Wine] 1\n#arch=win64\n");
  }
  std::string calls() const { return testing::ScratchDir::read(dir.file("calls")); }
  std::optional<WineHelper> locate() const { return WineHelper::locate(prefix, dir.file("helpers")); }
  // What locate() finds missing, asked twice from different starting values so that an
  // answer left unset shows.
  std::optional<HelperMissing> missing() const {
    HelperMissing first = HelperMissing::Wine;
    HelperMissing second = HelperMissing::Build;
    EXPECT_FALSE(WineHelper::locate(prefix, dir.file("helpers"), &first));
    EXPECT_FALSE(WineHelper::locate(prefix, dir.file("helpers"), &second));
    if (first != second) return std::nullopt;
    return first;
  }

  testing::ScratchDir dir;
  WinePrefix prefix{dir.file("prefix")};

 private:
  std::string savedPath_;
  std::unique_ptr<testing::FakeWineServer> server_;
};

TEST_F(WineHelperTest, PicksTheHelperBuildByThePrefixArchitecture) {
  writeWine("");
  writeHelper("win32");
  writeHelper("win64");
  struct Case {
    std::string head;  // the lines of system.reg before its first key
    std::optional<std::string> arch;
  };
  const Case cases[] = {
      {"#arch=win64", "win64"},
      {"#arch=win32", "win32"},
      {"#arch=win64\r", "win64"},
      // Older Wine wrote no architecture: those prefixes are 32-bit. The "#arch=win64" below
      // the first key is not the header's.
      {"", "win32"},
      {"#arch=arm64", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    writeSystemReg(c.head);
    std::optional<WineHelper> helper = locate();
    ASSERT_EQ(helper.has_value(), c.arch.has_value());
    if (!helper) continue;
    EXPECT_EQ(helper->helperPath(), dir.file("helpers/" + *c.arch + "/tavimor-wine-helper.exe"));
    EXPECT_EQ(helper->wineProgram(), dir.file("bin/wine"));
  }
}

TEST_F(WineHelperTest, FindsNothingWithoutWineThePrefixOrTheFittingBuild) {
  writeHelper("win64");
  writeSystemReg("#arch=win64");
  setenv("PATH", dir.file("bin").c_str(), 1);
  EXPECT_FALSE(locate()) << "no wine on $PATH";
  EXPECT_EQ(missing(), HelperMissing::Wine);

  writeWine("");
  EXPECT_TRUE(locate());
  writeSystemReg("#arch=win32");
  EXPECT_FALSE(locate()) << "a 32-bit prefix and only the 64-bit build";
  EXPECT_EQ(missing(), HelperMissing::Build);

  writeSystemReg("#arch=win64");
  std::filesystem::remove_all(dir.file("prefix/drive_c/windows"));
  EXPECT_FALSE(locate()) << "a directory with a system.reg that Wine has not set up";
  EXPECT_EQ(missing(), HelperMissing::Prefix);
  std::filesystem::create_directories(dir.file("prefix/drive_c/Windows/System32"));
  EXPECT_TRUE(locate()) << "names of a prefix are matched without regard to case";

  std::filesystem::remove(dir.file("prefix/system.reg"));
  EXPECT_FALSE(locate()) << "no prefix";
  // Neither the listing, nor activation, nor help start Wine on it.
  startServer();
  WineWindowList windows = windowList();
  WineHelpEngine help(prefix, dir.file("helpers"));
  EXPECT_EQ(windows.findTopLevelWindow("PBFRAME60"), std::nullopt);
  windows.activate(0x20044);
  EXPECT_FALSE(help.showFinder("pbhlp60.hlp"));
  EXPECT_EQ(help.notShownText(), "PowerBuilder's help files open in Wine's help viewer, and " + prefix.directory() +
                                     " is not a Wine prefix. Set WINEPREFIX to PowerBuilder's Wine prefix.");
  EXPECT_FALSE(std::filesystem::exists(dir.file("calls")));
}

TEST_F(WineHelperTest, RunsTheHelperInThePrefixWithEachArgumentWhole) {
  writeWine("printf 'out:%s' \"$3\"; [ \"$2\" = fail ] && exit 1; exit 0");
  writeHelper("win64");
  writeSystemReg("#arch=win64");
  std::optional<WineHelper> helper = locate();
  ASSERT_TRUE(helper);
  EXPECT_EQ(helper->run({"windows", "a b; $(touch x)"}), "out:a b; $(touch x)");
  EXPECT_EQ(helper->run({"fail", "x"}), std::nullopt) << "a non-zero exit status is no answer";
  EXPECT_EQ(calls(), "WINEPREFIX=" + prefix.directory() + " WINEDEBUG=-all\n" + helper->helperPath() +
                         "\nwindows\na b; $(touch x)\n"
                         "WINEPREFIX=" +
                         prefix.directory() + " WINEDEBUG=-all\n" + helper->helperPath() + "\nfail\nx\n");
}

TEST_F(WineHelperTest, ARunPastTheDeadlineIsStoppedAndGivesNoAnswer) {
  EXPECT_EQ(WineHelper::kDeadline, 10s);
  writeWine("echo partial; exec sleep 30");
  writeHelper("win64");
  writeSystemReg("#arch=win64");
  std::optional<WineHelper> helper = locate();
  ASSERT_TRUE(helper);
  helper->setDeadline(300ms);
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(helper->run({"windows", "PBFRAME60"}), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
}

TEST_F(WineHelperTest, TheWindowListAnswersFromTheListingAndActivatesByHexHandle) {
  writeWine(
      "[ \"$2\" = windows ] && printf '0\\t20044\\tPBFRAME60\\tok\\tPowerBuilder - demo\\n"
      "1\\t10052\\tMDIClient\\tempty\\t\\n2\\t1005a\\tPBPAINTER\\tok\\tWindow - w_main\\n'; exit 0");
  writeHelper("win64");
  writeSystemReg("#arch=win64");
  WineWindowList windows = windowList();
  // No Wine server for the prefix: PowerBuilder cannot be running there, and Wine is not started.
  EXPECT_EQ(windows.findTopLevelWindow("PBFRAME60"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(dir.file("calls")));

  startServer();
  ASSERT_EQ(windows.findTopLevelWindow("PBFRAME60"), 0x20044u);
  EXPECT_EQ(windows.firstChild(0x20044), 0x10052u);
  EXPECT_EQ(windows.className(0x10052), "MDIClient");
  EXPECT_EQ(windows.firstChild(0x10052), 0x1005au);
  EXPECT_EQ(windows.caption(0x1005a).text, "Window - w_main");
  windows.activate(0x1005a);
  EXPECT_NE(calls().find("\nactivate\n1005a\n"), std::string::npos) << calls();

  // A later listing that fails leaves no windows of the earlier one behind.
  writeWine("exit 1");
  EXPECT_EQ(windows.findTopLevelWindow("PBFRAME60"), std::nullopt);
  EXPECT_EQ(windows.firstChild(0x20044), std::nullopt);
}

TEST_F(WineHelperTest, HelpRequestsPassTheFileAsGiven) {
  writeWine("exit 0");
  writeHelper("win32");
  writeSystemReg("");
  WineHelpEngine help(prefix, dir.file("helpers"));
  EXPECT_TRUE(help.showContents("pbhlp040.hlp"));
  EXPECT_TRUE(help.showFinder("C:\\PB6\\Help\\pbhlp60.hlp"));
  EXPECT_TRUE(help.showPartialKey("pbpfc60.hlp", "of_setfocus"));
  const std::string log = calls();
  EXPECT_NE(log.find("\nhelp\npbhlp040.hlp\ncontents\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\nhelp\nC:\\PB6\\Help\\pbhlp60.hlp\nfinder\n"), std::string::npos) << log;
  EXPECT_NE(log.find("\nhelp\npbpfc60.hlp\npartialkey\nof_setfocus\n"), std::string::npos) << log;
}

}  // namespace
}  // namespace tavimor
