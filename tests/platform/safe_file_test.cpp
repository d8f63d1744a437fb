#include "platform/safe_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using testing::ScratchDir;
namespace fs = std::filesystem;

mode_t modeOf(const std::string& path) {
  struct stat st;
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Only the target itself (and what the test put there) may remain in the directory.
std::vector<std::string> entriesOf(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SafeFile, ReplacesContentsByteForByteAndLeavesNoTemporary) {
  ScratchDir dir;
  std::string path = dir.write("a.ini", "old contents\r\n");
  std::string contents("new\r\n\0binary\xFF\r\n", 15);
  std::string error;
  ASSERT_TRUE(replaceFileContents(path, contents, &error)) << error;
  EXPECT_EQ(ScratchDir::read(path), contents);
  EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"a.ini"});
}

TEST(SafeFile, NewFileGetsDefaultModeLessUmask) {
  ScratchDir dir;
  mode_t previous = ::umask(027);
  std::string path = dir.file("new.ini");
  bool written = replaceFileContents(path, "x");
  ::umask(previous);
  ASSERT_TRUE(written);
  EXPECT_EQ(modeOf(path), 0640u);
  EXPECT_EQ(ScratchDir::read(path), "x");
}

TEST(SafeFile, KeepsTheModeOfTheTarget) {
  ScratchDir dir;
  std::string path = dir.write("a.ini", "old");
  ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
  ASSERT_TRUE(replaceFileContents(path, "new"));
  EXPECT_EQ(modeOf(path), 0604u);
}

TEST(SafeFile, ReadOnlyTargetIsRefusedEvenForAPrivilegedUser) {
  ScratchDir dir;
  std::string path = dir.write("ro.ini", "keep me");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  std::string error;
  EXPECT_FALSE(replaceFileContents(path, "lost", &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_EQ(ScratchDir::read(path), "keep me");
  EXPECT_EQ(modeOf(path), 0444u);
  EXPECT_EQ(entriesOf(dir.path()), std::vector<std::string>{"ro.ini"});
}

TEST(SafeFile, AReadOnlyDirectoryIsRefusedEvenForAPrivilegedUserAndTheReasonIsGivenAlone) {
  ScratchDir dir;
  fs::create_directory(dir.file("ro"));
  std::string kept = dir.write("ro/old.scr", "keep me");
  ASSERT_EQ(::chmod(dir.file("ro").c_str(), 0555), 0);
  for (const std::string& path : {dir.file("ro/new.scr"), kept}) {
    std::string error, reason;
    EXPECT_FALSE(replaceFileContents(path, "lost", &error, &reason)) << path;
    EXPECT_EQ(reason, "the directory is read-only");
    EXPECT_EQ(error, "Unable to write " + path + ": the directory is read-only");
  }
  EXPECT_EQ(ScratchDir::read(kept), "keep me");
  EXPECT_EQ(entriesOf(dir.file("ro")), std::vector<std::string>{"old.scr"});
  ASSERT_EQ(::chmod(dir.file("ro").c_str(), 0755), 0);  // so that the scratch directory can go
}

TEST(SafeFile, ANewFileIsWrittenUnderItsNameAndNothingThatExistsIsFollowedOrTouched) {
  ScratchDir dir;
  std::string error;
  const std::string fresh = dir.file("w_new.srw");
  EXPECT_EQ(writeNewFile(fresh, "text", &error), NewFile::Created) << error;
  EXPECT_EQ(ScratchDir::read(fresh), "text");

  const std::string outside = dir.write("outside.txt", "keep me");
  const std::string link = dir.file("w_link.srw"), dangling = dir.file("w_dangling.srw");
  ASSERT_EQ(::symlink("outside.txt", link.c_str()), 0);
  ASSERT_EQ(::symlink("nowhere.txt", dangling.c_str()), 0);
  fs::create_directory(dir.file("w_folder.srw"));
  for (const std::string& taken : {fresh, link, dangling, dir.file("w_folder.srw")})
    EXPECT_EQ(writeNewFile(taken, "other", &error), NewFile::Exists) << taken;
  EXPECT_EQ(ScratchDir::read(fresh), "text");
  EXPECT_EQ(ScratchDir::read(outside), "keep me");
  EXPECT_FALSE(fs::exists(dir.file("nowhere.txt")));

  fs::create_directory(dir.file("ro"));
  ASSERT_EQ(::chmod(dir.file("ro").c_str(), 0555), 0);
  const std::string refused = dir.file("ro/w_new.srw");
  EXPECT_EQ(writeNewFile(refused, "text", &error), NewFile::Failed);
  EXPECT_EQ(error, "Unable to write " + refused + ": the directory is read-only");
  EXPECT_TRUE(entriesOf(dir.file("ro")).empty());
  ASSERT_EQ(::chmod(dir.file("ro").c_str(), 0755), 0);
  EXPECT_EQ(writeNewFile(dir.file("missing/w_new.srw"), "text", &error), NewFile::Failed);
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

TEST(SafeFile, FollowsSymbolicLinksToTheRealTarget) {
  ScratchDir dir;
  fs::create_directory(dir.file("real"));
  std::string target = dir.write("real/settings.ini", "old");
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  std::string link = dir.file("link.ini");
  ASSERT_EQ(::symlink("real/settings.ini", link.c_str()), 0);  // relative link

  std::string error;
  ASSERT_TRUE(replaceFileContents(link, "new", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ScratchDir::read(target), "new");
  EXPECT_EQ(modeOf(target), 0600u);
  EXPECT_EQ(entriesOf(dir.file("real")), std::vector<std::string>{"settings.ini"});
}

// A second user id owns the links here; only root can give a link to another user.
constexpr uid_t kOtherUser = 65534;  // nobody

TEST(SafeFile, FollowsAnotherUsersLinkOnlyWhereNobodyElseCanWriteTheDirectory) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to create a link owned by another user";
  ScratchDir dir;
  std::string precious = dir.write("precious.txt", "keep me");
  struct Case {
    const char* directory;
    mode_t mode;
    bool followed;
  } cases[] = {
      {"shared", 01777, false},  // like /tmp
      {"group", 0775, false},
      {"own", 0755, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory);
    fs::create_directory(dir.file(c.directory));
    ASSERT_EQ(::chmod(dir.file(c.directory).c_str(), c.mode), 0);
    std::string planted = dir.file(std::string(c.directory) + "/out.pbl");
    ASSERT_EQ(::symlink(precious.c_str(), planted.c_str()), 0);
    ASSERT_EQ(::lchown(planted.c_str(), kOtherUser, kOtherUser), 0);

    std::string error, reason;
    EXPECT_EQ(replaceFileContents(planted, "library", &error, &reason), c.followed) << error;
    EXPECT_EQ(ScratchDir::read(precious), c.followed ? "library" : "keep me");
    if (!c.followed) {
      EXPECT_EQ(error, "Unable to write " + planted + ": " + reason);
      EXPECT_EQ(reason, "it is another user's symbolic link in a directory that others can write");
      EXPECT_TRUE(fs::is_symlink(planted));
      EXPECT_EQ(entriesOf(dir.file(c.directory)), std::vector<std::string>{"out.pbl"});
    }
    dir.write("precious.txt", "keep me");
  }
}

TEST(SafeFile, OwnAndRootsLinksInASharedDirectoryAreFollowedAndEveryHopIsChecked) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to create a link owned by another user";
  ScratchDir dir;
  fs::create_directory(dir.file("shared"));
  ASSERT_EQ(::chmod(dir.file("shared").c_str(), 01777), 0);
  std::string target = dir.write("settings.ini", "old");
  // Our own link (root's, here) to another user's link, which points at the file.
  std::string theirs = dir.file("shared/theirs.ini"), ours = dir.file("shared/ours.ini");
  ASSERT_EQ(::symlink(target.c_str(), theirs.c_str()), 0);
  ASSERT_EQ(::lchown(theirs.c_str(), kOtherUser, kOtherUser), 0);
  ASSERT_EQ(::symlink(theirs.c_str(), ours.c_str()), 0);
  std::string reason;
  EXPECT_FALSE(replaceFileContents(ours, "new", nullptr, &reason));
  EXPECT_EQ(reason, theirs + " is another user's symbolic link in a directory that others can write");
  EXPECT_EQ(ScratchDir::read(target), "old");

  ASSERT_EQ(::unlink(theirs.c_str()), 0);
  ASSERT_EQ(::symlink(target.c_str(), theirs.c_str()), 0);  // now root's own
  std::string error;
  EXPECT_TRUE(replaceFileContents(ours, "new", &error)) << error;
  EXPECT_EQ(ScratchDir::read(target), "new");
}

TEST(SafeFile, RemovesOnlyItsOwnStaleTemporariesOfTheTarget) {
  ScratchDir dir;
  std::string path = dir.write("a.ini", "old");
  // A process id that runs no process: a child that has been reaped.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string goneId = std::to_string(gone);
  struct Case {
    std::string name;
    bool old;  // older than this process
    bool removed;
  } cases[] = {
      {".a.ini.tmp" + goneId + "-17", true, true},
      {".a.ini.tmp" + goneId + "-18", false, false},                      // written since we started
      {".a.ini.tmp" + std::to_string(::getppid()) + "-19", true, false},  // its writer still runs
      {".b.ini.tmp" + goneId + "-20", true, false},                       // another target's
      {".a.ini.tmpx-21", true, false},                                    // not our name
  };
  for (const Case& c : cases) {
    std::string temp = dir.write(c.name, "half a file");
    if (c.old) {
      const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, temp.c_str(), times, 0), 0);
    }
  }
  ASSERT_TRUE(replaceFileContents(path, "new"));
  for (const Case& c : cases) EXPECT_EQ(!fs::exists(dir.file(c.name)), c.removed) << c.name;
  EXPECT_EQ(ScratchDir::read(path), "new");
}

TEST(SafeFile, LeavesAnotherUsersStaleTemporaryAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to create a file owned by another user";
  ScratchDir dir;
  std::string path = dir.write("a.ini", "old");
  std::string temp = dir.write(".a.ini.tmp999999999-1", "theirs");
  const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, temp.c_str(), times, 0), 0);
  ASSERT_EQ(::chown(temp.c_str(), kOtherUser, kOtherUser), 0);
  ASSERT_TRUE(replaceFileContents(path, "new"));
  EXPECT_TRUE(fs::exists(temp));
}

TEST(SafeFile, ALinkToAReadOnlyFileIsRefused) {
  ScratchDir dir;
  std::string target = dir.write("ro.ini", "keep");
  ASSERT_EQ(::chmod(target.c_str(), 0400), 0);
  std::string link = dir.file("link.ini");
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  EXPECT_FALSE(replaceFileContents(link, "lost"));
  EXPECT_EQ(ScratchDir::read(target), "keep");
}

TEST(SafeFile, ADanglingLinkCreatesItsTarget) {
  ScratchDir dir;
  std::string link = dir.file("link.ini");
  ASSERT_EQ(::symlink("made.ini", link.c_str()), 0);
  ASSERT_TRUE(replaceFileContents(link, "made"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ScratchDir::read(dir.file("made.ini")), "made");
}

TEST(SafeFile, UnwritablePlacesFailWithAnErrorNamingTheFile) {
  ScratchDir dir;
  fs::create_directory(dir.file("sub"));
  std::string cases[] = {dir.file("missing/a.ini"), dir.file("sub")};
  for (const std::string& path : cases) {
    std::string error;
    EXPECT_FALSE(replaceFileContents(path, "x", &error)) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  EXPECT_TRUE(fs::is_directory(dir.file("sub")));
}

TEST(SafeFile, ReadWholeFileTellsMissingFromUnreadable) {
  ScratchDir dir;
  std::string contents = "stale";
  EXPECT_EQ(readWholeFile(dir.file("none.ini"), contents), ReadStatus::Missing);
  EXPECT_EQ(contents, "");
  EXPECT_EQ(readWholeFile(dir.file("none/deeper.ini"), contents), ReadStatus::Missing);

  std::string error;
  EXPECT_EQ(readWholeFile(dir.path(), contents, &error), ReadStatus::Failed);
  EXPECT_NE(error.find(dir.path()), std::string::npos) << error;

  std::string bytes("a\0b\r\n", 5);
  std::string path = dir.write("b.bin", bytes);
  EXPECT_EQ(readWholeFile(path, contents), ReadStatus::Ok);
  EXPECT_EQ(contents, bytes);

  // A named pipe with no writer and an endless device are refused, not waited on.
  const std::string pipe = dir.file("pb.ini");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(readWholeFile(pipe, contents, &error), ReadStatus::Failed);
  EXPECT_EQ(error, "Unable to read " + pipe + ": not a regular file");
  EXPECT_EQ(readWholeFile("/dev/zero", contents), ReadStatus::Failed);
}

}  // namespace
}  // namespace tavimor
