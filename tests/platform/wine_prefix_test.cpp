#include "platform/wine_prefix.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/scratch_dir.h"

namespace tavimor {
namespace {
namespace fs = std::filesystem;

// A fake prefix in a fresh temporary directory, with drive_c/Windows in unusual case.
class WinePrefixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root.empty());
    fs::create_directories(root + "/drive_c/WINDOWS/System32");
    fs::create_directories(root + "/drive_c/PB6/Apps");
    fs::create_directories(root + "/dosdevices");
    fs::create_directories(root + "/elsewhere/Data");
    fs::create_directory_symlink("../drive_c", root + "/dosdevices/c:");
    fs::create_directory_symlink(root + "/elsewhere", root + "/dosdevices/e:");
    fs::create_directories(root + "/drive_d/Lib");
    touch(root + "/drive_c/PB6/Apps/Main.PBL");
  }

  static void touch(const std::string& path) { std::ofstream(path) << "x"; }

  testing::ScratchDir scratch;
  std::string root = scratch.path();
};

TEST_F(WinePrefixTest, FindsWindowsDirectoryAndDrivesIgnoringCase) {
  WinePrefix prefix(root + "/");
  EXPECT_EQ(prefix.directory(), root);
  EXPECT_EQ(prefix.windowsDirectory(), root + "/drive_c/WINDOWS");
  EXPECT_EQ(prefix.driveRoot('C'), root + "/dosdevices/c:");
  EXPECT_EQ(prefix.driveRoot('e'), root + "/dosdevices/e:");
  EXPECT_EQ(prefix.driveRoot('d'), root + "/drive_d");        // no link: drive_d
  EXPECT_EQ(prefix.driveRoot('q'), root + "/dosdevices/q:");  // unknown: where Wine would look
}

TEST_F(WinePrefixTest, ResolvesWindowsPathsComponentByComponent) {
  WinePrefix prefix(root);
  std::string c = root + "/dosdevices/c:";
  struct Case {
    std::string windows;
    std::string local;
  } cases[] = {
      {"C:\\PB6\\Apps\\Main.PBL", c + "/PB6/Apps/Main.PBL"},
      {"c:\\pb6\\apps\\main.pbl", c + "/PB6/Apps/Main.PBL"},
      {"c:/pb6//APPS/main.pbl", c + "/PB6/Apps/Main.PBL"},
      {"\\pb6\\apps\\main.pbl", c + "/PB6/Apps/Main.PBL"},  // rooted: drive C:
      {"C:pb6\\apps\\main.pbl", c + "/PB6/Apps/Main.PBL"},
      {"C:\\pb6\\missing\\Sub\\x.pbl", c + "/PB6/missing/Sub/x.pbl"},  // the rest as given
      {"e:\\data", root + "/dosdevices/e:/Data"},
      {"D:\\lib\\", root + "/drive_d/Lib"},
      {"/home/user/My.PBL", "/home/user/My.PBL"},  // POSIX unchanged
  };
  for (const Case& k : cases) EXPECT_EQ(prefix.toLocalPath(k.windows), k.local) << k.windows;
  EXPECT_TRUE(fs::exists(prefix.toLocalPath("C:\\PB6\\APPS\\MAIN.PBL")));
}

TEST_F(WinePrefixTest, PrefersTheExactNameOverACaseVariant) {
  fs::create_directories(root + "/drive_c/pb6");
  WinePrefix prefix(root);
  EXPECT_EQ(prefix.toLocalPath("C:\\pb6"), root + "/dosdevices/c:/pb6");
  EXPECT_EQ(prefix.toLocalPath("C:\\PB6"), root + "/dosdevices/c:/PB6");
}

TEST_F(WinePrefixTest, RelativePathsResolveFromTheCurrentDirectory) {
  std::string saved = fs::current_path();
  fs::current_path(root + "/drive_c/PB6");
  EXPECT_EQ(WinePrefix(root).toLocalPath("apps\\main.pbl"), "Apps/Main.PBL");
  fs::current_path(saved);
}

TEST_F(WinePrefixTest, RelativePathsResolveBelowAGivenDirectory) {
  const std::string pb6 = root + "/drive_c/PB6";
  EXPECT_EQ(resolveRelativePath(pb6, "apps\\main.pbl"), pb6 + "/Apps/Main.PBL");
  EXPECT_EQ(resolveRelativePath(pb6, "..\\pb6\\APPS/Main.pbl"), pb6 + "/../PB6/Apps/Main.PBL");
  EXPECT_EQ(resolveRelativePath(pb6, "Apps\\New\\x.pbl"), pb6 + "/Apps/New/x.pbl");  // the rest as given
}

TEST_F(WinePrefixTest, FromEnvironmentUsesWineprefixElseHome) {
  std::string savedPrefix = getenv("WINEPREFIX") ? getenv("WINEPREFIX") : "";
  std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
  setenv("WINEPREFIX", root.c_str(), 1);
  EXPECT_EQ(WinePrefix::fromEnvironment().directory(), root);
  unsetenv("WINEPREFIX");
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(WinePrefix::fromEnvironment().directory(), "/home/someone/.wine");
  setenv("HOME", savedHome.c_str(), 1);
  if (!savedPrefix.empty()) setenv("WINEPREFIX", savedPrefix.c_str(), 1);
}

TEST_F(WinePrefixTest, BareNameSearchOrder) {
  std::string savedPath = getenv("PATH") ? getenv("PATH") : "";
  std::string savedCwd = fs::current_path();
  fs::create_directories(root + "/cwd");
  fs::create_directories(root + "/onpath");
  fs::current_path(root + "/cwd");
  setenv("PATH", (root + "/nothing:" + root + "/onpath").c_str(), 1);
  WinePrefix prefix(root);

  std::vector<std::string> dirs = prefix.searchDirectories();
  ASSERT_GE(dirs.size(), 6u);
  EXPECT_EQ(dirs[0], root + "/cwd");
  EXPECT_EQ(dirs[2], root + "/drive_c/WINDOWS");
  EXPECT_EQ(dirs[3], root + "/drive_c/WINDOWS/System32");
  EXPECT_EQ(dirs[dirs.size() - 1], root + "/onpath");

  EXPECT_FALSE(prefix.findFile("pb.ini"));
  touch(root + "/onpath/PB.INI");
  EXPECT_EQ(prefix.findFile("pb.ini"), root + "/onpath/PB.INI");
  touch(root + "/drive_c/WINDOWS/System32/pb.ini");
  EXPECT_EQ(prefix.findFile("pb.ini"), root + "/drive_c/WINDOWS/System32/pb.ini");
  touch(root + "/drive_c/WINDOWS/Pb.Ini");
  EXPECT_EQ(prefix.findFile("PB.ini"), root + "/drive_c/WINDOWS/Pb.Ini");
  touch(root + "/cwd/pb.ini");
  EXPECT_EQ(prefix.findFile("pb.ini"), root + "/cwd/pb.ini");
  fs::create_directories(root + "/cwd/sub.ini");  // a directory is not a match
  EXPECT_FALSE(prefix.findFile("sub.ini"));
  EXPECT_FALSE(prefix.findFile("cwd/pb.ini"));  // only bare names are searched

  fs::current_path(savedCwd);
  setenv("PATH", savedPath.c_str(), 1);
}

}  // namespace
}  // namespace tavimor
