#include "platform/instance_place.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using testing::ScratchDir;
namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 65534;  // nobody

std::string makeDirectory(const ScratchDir& dir, const std::string& name, mode_t mode) {
  const std::string path = dir.file(name);
  fs::create_directories(path);
  EXPECT_EQ(::chmod(path.c_str(), mode), 0);
  return path;
}

TEST(InstancePlace, TheRuntimeDirectoryWhenItIsTheUsersAloneElseOurOwnUnderTheCache) {
  ScratchDir dir;
  const std::string runtime = makeDirectory(dir, "run", 0700);
  const std::string cache = makeDirectory(dir, "cache", 0755);
  EXPECT_EQ(instanceDirectory(runtime, cache, "/nonexistent"), runtime);

  // Not private (others may enter it), unset, or relative: our own directory in the cache.
  ASSERT_EQ(::chmod(runtime.c_str(), 0755), 0);
  for (const std::string& candidate : {runtime, std::string(), std::string("run")}) {
    EXPECT_EQ(instanceDirectory(candidate, cache, "/nonexistent"), cache + "/tavimor") << candidate;
    struct stat st;
    ASSERT_EQ(::lstat((cache + "/tavimor").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }
  // Without XDG_CACHE_HOME, ~/.cache, made when missing.
  const std::string home = makeDirectory(dir, "home", 0755);
  EXPECT_EQ(instanceDirectory("", "", home), home + "/.cache/tavimor");
}

TEST(InstancePlace, NoPlaceWhenOurDirectoryIsAnotherUsersOrALinkOrOpenToOthers) {
  ScratchDir dir;
  const std::string cache = makeDirectory(dir, "cache", 0755);
  const std::string ours = cache + "/tavimor";
  fs::create_directory(dir.file("elsewhere"));
  ASSERT_EQ(::chmod(dir.file("elsewhere").c_str(), 0700), 0);
  ASSERT_EQ(::symlink(dir.file("elsewhere").c_str(), ours.c_str()), 0);
  EXPECT_EQ(instanceDirectory("", cache, ""), std::nullopt) << "a link to a directory";
  ASSERT_EQ(::unlink(ours.c_str()), 0);
  makeDirectory(dir, "cache/tavimor", 0770);
  EXPECT_EQ(instanceDirectory("", cache, ""), std::nullopt) << "open to the group";
  EXPECT_EQ(instanceDirectory("", "", ""), std::nullopt) << "no cache and no home";
}

TEST(InstancePlace, ADirectoryOfAnotherUserIsNeverUsed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a directory to another user";
  ScratchDir dir;
  const std::string runtime = makeDirectory(dir, "run", 0700);
  ASSERT_EQ(::chown(runtime.c_str(), kOtherUser, kOtherUser), 0);
  const std::string cache = makeDirectory(dir, "cache", 0755);
  EXPECT_EQ(instanceDirectory(runtime, cache, ""), cache + "/tavimor");
  ASSERT_EQ(::chown((cache + "/tavimor").c_str(), kOtherUser, kOtherUser), 0);
  EXPECT_EQ(instanceDirectory(runtime, cache, ""), std::nullopt);
}

TEST(InstancePlace, ALockOrSocketOfAnotherUserIsNotOurs) {
  ScratchDir dir;
  EXPECT_TRUE(absentOrOurs(dir.file("none.lock")));
  const std::string lock = dir.write("a.lock", "123\n");
  EXPECT_TRUE(absentOrOurs(lock));
  EXPECT_FALSE(absentOrOurs(dir.path())) << "a directory is neither";
  ASSERT_EQ(::symlink(lock.c_str(), dir.file("link.lock").c_str()), 0);
  EXPECT_FALSE(absentOrOurs(dir.file("link.lock"))) << "nor is a link";
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  ASSERT_EQ(::chown(lock.c_str(), kOtherUser, kOtherUser), 0);
  EXPECT_FALSE(absentOrOurs(lock));
}

TEST(InstancePlace, EachSettingsLocationHasItsOwnLockAndASocketPathThatFits) {
  const auto a = instancePaths("/run/user/1000", "tavimor", "/home/u/.config/tavimor/tavimor.ini");
  const auto b = instancePaths("/run/user/1000", "tavimor", "/work/demo/settings/tavimor.ini");
  const auto c = instancePaths("/run/user/1000", "other", "/home/u/.config/tavimor/tavimor.ini");
  ASSERT_TRUE(a && b && c);
  EXPECT_TRUE(a->lock.starts_with("/run/user/1000/tavimor.exe-")) << a->lock;
  EXPECT_TRUE(a->lock.ends_with(".lock"));
  EXPECT_EQ(*a, *instancePaths("/run/user/1000", "tavimor", "/home/u/.config/tavimor/tavimor.ini"));
  EXPECT_NE(a->lock, b->lock);
  EXPECT_NE(a->socket, b->socket);
  EXPECT_NE(a->socket, c->socket);

  // A directory of 80 characters still gets a socket; one too long for any gets none.
  const std::string deep = "/" + std::string(79, 'd');
  ASSERT_TRUE(instancePaths(deep, "tavimor", "/s.ini"));
  EXPECT_LT(instancePaths(deep, "tavimor", "/s.ini")->socket.size(), sizeof(sockaddr_un::sun_path));
  EXPECT_EQ(instancePaths("/" + std::string(100, 'd'), "tavimor", "/s.ini"), std::nullopt);
}

}  // namespace
}  // namespace tavimor
