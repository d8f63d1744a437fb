// The Wine integration end to end: a throwaway Wine prefix, Xvfb on a free display, and our
// Windows stand-in for PowerBuilder (fake_powerbuilder.exe) run under Wine; the browser's
// window list reads it through the Wine helper, Jump to PB Object selects what its painters
// show, and Switch to PowerBuilder restores a minimised frame. Skipped where Wine, Xvfb or
// the MinGW-w64 builds are absent.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <thread>

#include "browser/navigation_fixture.h"
#include "integration/powerbuilder_commands.h"
#include "integration/wine_helper.h"
#include "pbaccess/registry_writer.h"
#include "platform/child_process.h"
#include "platform/registry_store.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using namespace std::chrono_literals;

const std::string kHelperDirectory = TAVIMOR_BIN_DIR;
const std::string kFakePowerBuilder = std::string(TAVIMOR_BIN_DIR) + "/wine-test/fake_powerbuilder.exe";

// The Windows path of a local file, through Wine's drive Z: (the root).
std::string windowsPath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

bool waitForFile(const std::string& path, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

// Xvfb on a display it chooses itself (-displayfd), so parallel runs never collide.
class VirtualDisplay {
 public:
  bool start(const std::string& xvfb) {
    process_ = ChildProcess::start({xvfb, "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
    if (!process_) return false;
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    std::string digit;
    while (process_->read(1, digit, deadline) && digit != "\n") number_ += digit;
    return !number_.empty() && digit == "\n";
  }
  std::string name() const { return ":" + number_; }

 private:
  std::optional<ChildProcess> process_;  // stopped by its destructor
  std::string number_;
};

// Wine and a fresh prefix on a virtual display; the environment variables of this process
// point there (the browser's helper runs inherit them), and are restored at the end.
class WineSession {
 public:
  ~WineSession() {
    fakes_.clear();
    // Ends every Wine process of the prefix and waits for its server, before the prefix goes.
    if (wineserver_ && !saved_.empty()) {
      runProgram({*wineserver_, "-k"}, environment());
      runProgram({*wineserver_, "-w"}, environment());
    }
    for (const auto& [name, value] : saved_)
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
  }

  // Empty when everything is ready, else why the test cannot run.
  std::string start(const std::string& arch) {
    wine_ = findProgram("wine");
    wineserver_ = findProgram("wineserver");
    std::optional<std::string> wineboot = findProgram("wineboot");
    std::optional<std::string> xvfb = findProgram("Xvfb");
    if (!wine_ || !wineserver_ || !wineboot) return "Wine is not installed";
    if (!xvfb) return "Xvfb is not installed";
    if (!display_.start(*xvfb)) return "Xvfb did not start";
    for (const char* name : {"WINEPREFIX", "WINEARCH", "WINEDLLOVERRIDES", "WINEDEBUG", "DISPLAY"}) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const auto& [name, value] : environment()) setenv(name.c_str(), value->c_str(), 1);
    setenv("WINEARCH", arch.c_str(), 1);
    // No installer asks anything: Mono and Gecko are switched off. Its exit status says
    // nothing (a 64-bit-only Wine fails on the 32-bit half of a 64-bit prefix); the
    // Windows directory says whether the prefix was made. The server writes the registry when it
    // ends.
    runProgram({*wineboot, "-i"});
    runProgram({*wineserver_, "-w"});
    if (!std::filesystem::exists(prefix.directory() + "/drive_c/windows/system32/kernel32.dll"))
      return "wineboot could not make a " + arch + " prefix" +
             (arch == "win32" ? ": Wine's 32-bit half (Debian's wine32:i386) is missing, which scripts/bootstrap "
                                "--test installs where the i386 packages can be had"
                              : "");
    unsetenv("WINEARCH");
    return {};
  }

  // Starts the stand-in for PowerBuilder with these arguments and waits for its windows.
  bool startFake(std::vector<std::string> arguments) {
    const std::string ready = dir.file("ready-" + std::to_string(fakes_.size()));
    std::vector<std::string> command{*wine_, kFakePowerBuilder, "--ready-file", windowsPath(ready)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Its arguments reach it as UTF-8 whatever the locale of the test.
    std::optional<ChildProcess> fake = ChildProcess::start(command, {{"LC_ALL", std::string("C.UTF-8")}});
    if (!fake) return false;
    fakes_.push_back(std::move(*fake));
    return waitForFile(ready, 30s);
  }

  testing::ScratchDir dir;
  WinePrefix prefix{dir.file("prefix")};

 private:
  EnvironmentChanges environment() const {
    return {{"WINEPREFIX", prefix.directory()},
            {"WINEDLLOVERRIDES", std::string("mscoree,mshtml=")},
            {"WINEDEBUG", std::string("-all")},
            {"DISPLAY", display_.name()}};
  }

  VirtualDisplay display_;
  std::optional<std::string> wine_;
  std::optional<std::string> wineserver_;
  std::vector<ChildProcess> fakes_;  // killed by their destructors, before wineserver -k
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class WineIntegrationTest : public testing::NavigationTest {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kHelperDirectory + "/win64/tavimor-wine-helper.exe") ||
        !std::filesystem::exists(kFakePowerBuilder))
      GTEST_SKIP() << "the 64-bit MinGW-w64 builds are absent (x86_64-w64-mingw32-g++ not installed)";
    if (std::string why = session.start("win64"); !why.empty()) GTEST_SKIP() << why;
    load(
        {{"w_main.srw", testing::entrySource("w_main", "window", {{"cb_ok", "commandbutton", {{"clicked", "beep(1)"}}}},
                                             {{"open", "beep(2)"}})}});
  }

  WineSession session;
};

// The captions of the windows below `parent`, topmost first, with their classes.
std::vector<std::pair<std::string, std::string>> children(WindowList& windows, WindowHandle parent) {
  std::vector<std::pair<std::string, std::string>> result;
  for (std::optional<WindowHandle> child = windows.firstChild(parent); child; child = windows.nextWindow(*child))
    result.emplace_back(windows.className(*child).value_or("?"), windows.caption(*child).text);
  return result;
}

TEST_F(WineIntegrationTest, JumpAndSwitchFollowTheFakePowerBuilderUnderWine) {
  // A tab in a caption becomes a space: it would break the listing's line.
  ASSERT_TRUE(session.startFake({"--title", "PowerBuilder - \u00f6rdentry \u20ac", "--front",
                                 "Script - clicked for cb_ok returns long", "--behind",
                                 "Window - w_main\tinherited from window"}));
  // A PowerBuilder 5 frame, minimised, for Switch to PowerBuilder.
  const std::string restored = session.dir.file("restored");
  ASSERT_TRUE(session.startFake({"--frame-class", "PBFRAME050", "--title", "PowerBuilder - five", "--minimized",
                                 "--restored-file", windowsPath(restored)}));

  WineWindowList windows(session.prefix, kHelperDirectory);
  std::optional<WindowHandle> frame = windows.findTopLevelWindow("PBFRAME60");
  ASSERT_TRUE(frame);
  EXPECT_EQ(windows.caption(*frame).text, "PowerBuilder - \u00f6rdentry \u20ac");
  std::optional<WindowHandle> client;
  for (std::optional<WindowHandle> child = windows.firstChild(*frame); child; child = windows.nextWindow(*child))
    if (windows.className(*child) == "MDIClient") client = child;
  ASSERT_TRUE(client);
  const std::vector<std::pair<std::string, std::string>> expected{
      {"FakePainter", "Script - clicked for cb_ok returns long"},
      {"FakePainter", "Window - w_main inherited from window"}};
  EXPECT_EQ(children(windows, *client), expected);

  controller.settings.PBVersion = '6';
  JumptoPBObject1Click(controller, windows);
  EXPECT_EQ(controller.state.CurrentClassName, "w_main");
  ASSERT_GE(host.panes.hierarchy.selected, 0);
  EXPECT_EQ(host.panes.hierarchy.nodes[host.panes.hierarchy.selected].Name, "clicked");
  ASSERT_EQ(host.panes.hierarchy.locators.size(), 1u);
  EXPECT_EQ(host.panes.hierarchy.locators[0].ObjectName, "cb_ok");
  EXPECT_TRUE(host.messages.empty());

  controller.settings.PBVersion = '5';
  SwitchtoPowerBuilder1Click(controller, windows);
  EXPECT_TRUE(waitForFile(restored, 10s)) << "the minimised PowerBuilder 5 frame was not restored";

  // The helper refuses what it cannot do, and that is no answer.
  std::optional<WineHelper> helper = WineHelper::locate(session.prefix, kHelperDirectory);
  ASSERT_TRUE(helper);
  EXPECT_EQ(helper->run({"activate", "12g4"}), std::nullopt);
  EXPECT_EQ(helper->run({"activate", "1"}), std::nullopt) << "no such window";
  EXPECT_EQ(helper->run({"help", "pbhlp60.hlp", "index"}), std::nullopt);
  EXPECT_EQ(helper->run({"windows"}), std::nullopt);

  // A help request reaches Wine's help viewer, which says itself that it cannot open the file.
  WineHelpEngine help(session.prefix, kHelperDirectory);
  EXPECT_TRUE(help.showFinder("C:\\PB6\\pbhlp60.hlp"));
  EXPECT_TRUE(windows.findTopLevelWindow("MS_WINHELP")) << "Wine's help viewer is not open";
}

// Registry Update while PowerBuilder runs: its Wine server owns the registry, so the store
// refuses to write system.reg and the writes go through Wine's own tools instead, into the
// registry the server keeps.
TEST_F(WineIntegrationTest, RegistryWritesGoThroughWineWhileItsServerRuns) {
  ASSERT_TRUE(session.startFake({}));
  RegistryStore registry(session.prefix);
  ASSERT_TRUE(registry.serverRunning());
  EXPECT_FALSE(registry.createKey(RegistryRoot::LocalMachine, "Software\\Tavimor Test"));
  std::unique_ptr<RegistryWriter> writer = makeRegistryWriter(registry, session.prefix);
  ASSERT_NE(dynamic_cast<WineRegistryWriter*>(writer.get()), nullptr);
  EXPECT_TRUE(writer->writeString("Software\\Tavimor Test", "path", "C:\\Program Files\\Tavimor;"));
  const std::string regFile = session.dir.write(
      "import.reg",
      "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Tavimor Test\\Imported]\r\n\"name\"=\"a value\"\r\n");
  EXPECT_TRUE(writer->importFile(regFile));

  const std::optional<std::string> wine = findProgram("wine");
  ASSERT_TRUE(wine);
  const std::optional<ProgramOutput> query = runProgramOutput(
      {*wine, "reg", "query", "HKLM\\Software\\Tavimor Test", "/s"}, {}, std::chrono::steady_clock::now() + 30s);
  ASSERT_TRUE(query);
  EXPECT_NE(query->output.find("C:\\Program Files\\Tavimor;"), std::string::npos) << query->output;
  EXPECT_NE(query->output.find("a value"), std::string::npos) << query->output;
}

TEST(WineIntegration32Bit, TheHelperRunsInA32BitPrefix) {
  if (!std::filesystem::exists(kHelperDirectory + "/win32/tavimor-wine-helper.exe"))
    GTEST_SKIP() << "the 32-bit MinGW-w64 build is absent (i686-w64-mingw32-g++ not installed)";
  WineSession session;
  if (std::string why = session.start("win32"); !why.empty()) GTEST_SKIP() << why;
  std::optional<WineHelper> helper = WineHelper::locate(session.prefix, kHelperDirectory);
  ASSERT_TRUE(helper);
  EXPECT_EQ(helper->helperPath(), kHelperDirectory + "/win32/tavimor-wine-helper.exe");
  EXPECT_EQ(helper->run({"windows", "PBFRAME60"}), "");
}

}  // namespace
}  // namespace tavimor
