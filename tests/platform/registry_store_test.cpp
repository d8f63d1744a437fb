#include "platform/registry_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/safe_file.h"
#include "support/fake_wine_server.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {
namespace fs = std::filesystem;

// A system.reg as Wine writes it: escaped paths, a default value, hex data continued over
// two lines, a dword, #time lines and a 64-bit prefix's Wow6432Node.
const char kSystemReg[] =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\Machine\n"
    "\n"
    "#arch=win64\n"
    "\n"
    "[Software\\\\Classes\\\\.pbl] 1700000000\n"
    "#time=1da1b2c3d4e5f60\n"
    "@=\"PowerBuilder.Library\"\n"
    "\n"
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\pb60.exe] 1700000000\n"
    "#time=1da1b2c3d4e5f61\n"
    "@=\"C:\\\\PB6\\\\PB60.EXE\"\n"
    "\"Blob\"=hex:01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\n"
    "  16,17,18\n"
    "\"Count\"=dword:00000010\n"
    "\"Path\"=\"C:\\\\PB6;\"\n"
    "\n"
    "[Software\\\\Wow6432Node\\\\Sybase\\\\PowerBuilder\\\\6.0] 1700000000\n"
    "#time=1da1b2c3d4e5f62\n"
    "\"Caf\\xe9\"=\"Quote \\\" and\\nline \\x00e9a\"\n"
    "\"Expand\"=str(2):\"%SystemRoot%\\\\x\"\n";

class RegistryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root.empty());
    fs::create_directories(root + "/prefix");
    fs::create_directories(root + "/tmp");
  }
  // A test may leave the prefix read-only; the scratch directory must still go.
  void TearDown() override { fs::permissions(root + "/prefix", fs::perms::owner_all, fs::perm_options::add); }

  void writeReg(const std::string& text) { std::ofstream(regPath(), std::ios::binary) << text; }
  std::string readReg() const {
    std::ifstream in(regPath(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string regPath() const { return root + "/prefix/system.reg"; }
  RegistryStore store() const { return RegistryStore(WinePrefix(root + "/prefix"), root + "/tmp"); }

  testing::ScratchDir scratch;
  std::string root = scratch.path();
};

TEST_F(RegistryStoreTest, ReadsStringValuesAsWineWritesThem) {
  writeReg(kSystemReg);
  RegistryStore reg = store();
  const std::string appPaths = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
  EXPECT_EQ(reg.readString(RegistryRoot::LocalMachine, appPaths + "pb60.exe", ""), "C:\\PB6\\PB60.EXE");
  EXPECT_EQ(reg.readString(RegistryRoot::LocalMachine,
                           "SOFTWARE\\microsoft\\Windows\\CurrentVersion\\App Paths\\PB60.EXE", "path"),
            "C:\\PB6;");
  EXPECT_EQ(reg.readString(RegistryRoot::ClassesRoot, ".PBL", ""), "PowerBuilder.Library");
  // Found under Wow6432Node; Wine's escapes decoded (\xe9 and \x00e9 before a hex digit).
  EXPECT_EQ(reg.readString(RegistryRoot::LocalMachine, "Software\\Sybase\\PowerBuilder\\6.0", "caf\xC3\xA9"),
            "Quote \" and\nline \xC3\xA9"
            "a");
  EXPECT_EQ(reg.readString(RegistryRoot::LocalMachine, "Software\\Sybase\\PowerBuilder\\6.0", "Expand"),
            "%SystemRoot%\\x");

  EXPECT_FALSE(reg.readString(RegistryRoot::LocalMachine, appPaths + "pb60.exe", "Count"));  // dword
  EXPECT_FALSE(reg.readString(RegistryRoot::LocalMachine, appPaths + "pb60.exe", "Blob"));   // hex
  EXPECT_FALSE(reg.readString(RegistryRoot::LocalMachine, appPaths + "pb050.exe", ""));
  EXPECT_FALSE(reg.readString(RegistryRoot::LocalMachine, appPaths + "pb60.exe", "Missing"));
  EXPECT_FALSE(reg.readString(RegistryRoot::LocalMachine, "Software\\Sybase\\PowerBuilder\\6.0", ""));
}

TEST_F(RegistryStoreTest, KeysWithOnlySubkeysExist) {
  writeReg(kSystemReg);
  RegistryStore reg = store();
  ASSERT_TRUE(reg.openKey(RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows"));
  EXPECT_EQ(reg.openKey(RegistryRoot::LocalMachine, "software\\sybase")->path, "Software\\Wow6432Node\\Sybase");
  EXPECT_EQ(reg.openKey(RegistryRoot::ClassesRoot, "")->path, "Software\\Classes");
  EXPECT_FALSE(reg.openKey(RegistryRoot::LocalMachine, "Software\\Micro"));  // not a prefix match
  EXPECT_FALSE(reg.openKey(RegistryRoot::ClassesRoot, "CLSID"));
}

TEST_F(RegistryStoreTest, AbsentFileIsAnEmptyRegistryAndIsCreatedOnWrite) {
  RegistryStore reg = store();
  EXPECT_FALSE(reg.openKey(RegistryRoot::LocalMachine, "Software"));
  EXPECT_FALSE(reg.readString(RegistryRoot::ClassesRoot, ".pbl", ""));

  RegistryKey key;
  ASSERT_TRUE(reg.createKey(RegistryRoot::ClassesRoot, "Tavimor6\\CLSID", &key));
  EXPECT_EQ(key.path, "Software\\Classes\\Tavimor6\\CLSID");
  ASSERT_TRUE(reg.writeString(key, "", "{1234}"));
  EXPECT_EQ(reg.readString(RegistryRoot::ClassesRoot, "tavimor6\\clsid", ""), "{1234}");
  std::string text = readReg();
  EXPECT_TRUE(text.starts_with("WINE REGISTRY Version 2\n")) << text;
  EXPECT_NE(text.find("\n[Software\\\\Classes\\\\Tavimor6\\\\CLSID] "), std::string::npos) << text;
  EXPECT_NE(text.find("\n@=\"{1234}\"\n"), std::string::npos) << text;
}

TEST_F(RegistryStoreTest, WritesKeepEveryOtherByte) {
  writeReg(kSystemReg);
  RegistryStore reg = store();
  RegistryKey key =
      *reg.openKey(RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\pb60.exe");
  std::string expected = kSystemReg;

  // Replacing an existing value changes its one line.
  ASSERT_TRUE(reg.writeString(key, "PATH", "D:\\New;"));
  std::string oldLine = "\"Path\"=\"C:\\\\PB6;\"\n";
  expected.replace(expected.find(oldLine), oldLine.size(), "\"Path\"=\"D:\\\\New;\"\n");
  EXPECT_EQ(readReg(), expected);

  // A new value goes after the section's last line, before the blank line.
  ASSERT_TRUE(reg.writeString(key, "New", "v"));
  expected.insert(expected.find("\n\n[Software\\\\Wow6432Node") + 1, "\"New\"=\"v\"\n");
  EXPECT_EQ(readReg(), expected);

  // Replacing a hex value replaces its continuation lines too.
  ASSERT_TRUE(reg.writeString(key, "blob", "text"));
  size_t from = expected.find("\"Blob\"=hex");
  size_t to = expected.find("\"Count\"");
  expected.replace(from, to - from, "\"Blob\"=\"text\"\n");
  EXPECT_EQ(readReg(), expected);
  EXPECT_EQ(reg.readString(key, "Count"), std::nullopt);
  EXPECT_NE(readReg().find("\"Count\"=dword:00000010\n"), std::string::npos);
}

TEST_F(RegistryStoreTest, WriteIntoAKeyWithoutSectionAddsOne) {
  writeReg(kSystemReg);
  RegistryStore reg = store();
  RegistryKey key = *reg.openKey(RegistryRoot::LocalMachine, "Software\\Microsoft");
  ASSERT_TRUE(reg.writeString(key, "", "ms"));
  std::string text = readReg();
  EXPECT_TRUE(text.starts_with(kSystemReg));
  EXPECT_NE(text.find("\n\n[Software\\\\Microsoft] "), std::string::npos) << text;
  EXPECT_EQ(reg.readString(RegistryRoot::LocalMachine, "software\\microsoft", ""), "ms");
}

TEST_F(RegistryStoreTest, StringsRoundTripThroughWinesEscapes) {
  const std::string values[] = {
      "plain",
      "back\\slash \"quoted\"",
      "tab\tcr\rlf\n",
      "\x01\x1b"
      "7bell\a",
      "caf\xC3\xA9",
      "\xC3\xA9"
      "f",
      "\xF0\x9F\x98\x80 emoji",
      "",
  };
  RegistryStore reg = store();
  RegistryKey key;
  ASSERT_TRUE(reg.createKey(RegistryRoot::LocalMachine, "Software\\Test [x]", &key));
  for (size_t i = 0; i < std::size(values); ++i) {
    std::string name = "v" + std::to_string(i) + " \"\\\xC3\xA9";
    ASSERT_TRUE(reg.writeString(key, name, values[i]));
    EXPECT_EQ(reg.readString(RegistryRoot::LocalMachine, "Software\\Test [x]", name), values[i]) << i;
  }
  std::string text = readReg();
  for (unsigned char c : text) EXPECT_TRUE(c < 0x80) << "non-ASCII byte written";
  EXPECT_NE(text.find("[Software\\\\Test \\[x\\]] "), std::string::npos) << text;
}

TEST(RegistryEscapes, MatchWhatWineWrites) {
  struct Case {
    std::string text;
    char delimiter;
    std::string escaped;
  } cases[] = {
      {"a\\b\"c", '"', "a\\\\b\\\"c"},
      {"Key\\[1]", ']', "Key\\\\\\[1\\]"},
      {"\n\t\x1b", '"', "\\n\\t\\e"},
      {std::string("\x01"
                   "7\x02x",
                   4),
       '"', "\\0017\\2x"},
      {"\xC3\xA9z\xC3\xA9"
       "1",
       '"', "\\xe9z\\x00e91"},
      {"\xF0\x9F\x98\x80", '"', "\\xd83d\\xde00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(escapeRegistryString(c.text, c.delimiter), c.escaped);
    size_t end = 0;
    std::string quoted = c.escaped + c.delimiter + "rest";
    EXPECT_EQ(unescapeRegistryString(quoted, 0, c.delimiter, &end), c.text);
    EXPECT_EQ(end, c.escaped.size() + 1);
  }
  size_t end = 0;
  EXPECT_EQ(unescapeRegistryString("unterminated\\", 0, '"', &end), "unterminated");
  EXPECT_EQ(end, std::string::npos);
  EXPECT_EQ(unescapeRegistryString("caf\xE9\"", 0, '"', &end), "caf\xC3\xA9");  // a Latin-1 byte
}

TEST_F(RegistryStoreTest, DeleteKeyRemovesItsSubtreeOnly) {
  writeReg(kSystemReg);
  RegistryStore reg = store();
  ASSERT_TRUE(reg.deleteKey(RegistryRoot::LocalMachine, "software\\microsoft\\windows"));
  std::string expected = kSystemReg;
  size_t from = expected.find("[Software\\\\Microsoft");
  size_t to = expected.find("[Software\\\\Wow6432Node");
  expected.erase(from, to - from);
  EXPECT_EQ(readReg(), expected);

  ASSERT_TRUE(reg.deleteKey(RegistryRoot::LocalMachine, "Software\\Sybase"));  // through Wow6432Node
  EXPECT_FALSE(reg.openKey(RegistryRoot::LocalMachine, "Software\\Sybase"));
  EXPECT_TRUE(reg.openKey(RegistryRoot::ClassesRoot, ".pbl"));
  EXPECT_FALSE(reg.deleteKey(RegistryRoot::LocalMachine, "Software\\Sybase"));
  EXPECT_FALSE(reg.deleteKey(RegistryRoot::LocalMachine, ""));
}

TEST_F(RegistryStoreTest, WritesAreRefusedWhileAWineServerRuns) {
  writeReg(kSystemReg);
  struct stat st {};
  ASSERT_EQ(stat((root + "/prefix").c_str(), &st), 0);
  char dir[256];
  std::snprintf(dir, sizeof dir, "%s/tmp/.wine-%u/server-%llx-%llx", root.c_str(), static_cast<unsigned>(getuid()),
                static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino));
  fs::create_directories(dir);
  RegistryStore reg = store();
  EXPECT_FALSE(reg.serverRunning());
  std::ofstream(std::string(dir) + "/socket") << "";  // a plain file is not a server's socket
  EXPECT_FALSE(reg.serverRunning());
  fs::remove(std::string(dir) + "/socket");

  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::string socketPath = std::string(dir) + "/socket";
  ASSERT_LT(socketPath.size(), sizeof addr.sun_path);
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  EXPECT_TRUE(reg.serverRunning());

  RegistryKey key = *reg.openKey(RegistryRoot::ClassesRoot, ".pbl");
  RegistryStatus status = reg.writeString(key, "", "changed");
  EXPECT_FALSE(status);
  EXPECT_NE(status.error.find("Wine server"), std::string::npos) << status.error;
  EXPECT_FALSE(reg.createKey(RegistryRoot::ClassesRoot, "New"));
  EXPECT_FALSE(reg.deleteKey(RegistryRoot::ClassesRoot, ".pbl"));
  EXPECT_EQ(readReg(), kSystemReg);
  EXPECT_EQ(reg.readString(key, ""), "PowerBuilder.Library");  // reading still works
  close(fd);
}

// Debian's Wine keeps the server in a directory of a made-up name, which the prefix's
// "wineserver" file gives; a name that is not one plain directory name is not followed.
TEST_F(RegistryStoreTest, TheServerIsFoundWhereTheWineserverFileSaysToo) {
  writeReg(kSystemReg);
  testing::FakeWineServer server(root + "/prefix", root + "/tmp", "wine-Ab3xYz");
  ASSERT_TRUE(server.listening());
  RegistryStore reg = store();
  EXPECT_FALSE(reg.serverRunning()) << "no wineserver file";
  std::ofstream(root + "/prefix/wineserver") << "wine-Ab3xYz";
  EXPECT_TRUE(reg.serverRunning());
  EXPECT_FALSE(reg.writeString(*reg.openKey(RegistryRoot::ClassesRoot, ".pbl"), "", "changed"));
  std::ofstream(root + "/prefix/wineserver") << "../tmp/wine-Ab3xYz";
  EXPECT_FALSE(reg.serverRunning());
}

TEST_F(RegistryStoreTest, ReadOnlyFileIsARefusedWrite) {
  writeReg(kSystemReg);
  fs::permissions(regPath(), fs::perms::owner_read);
  RegistryStore reg = store();
  RegistryKey key = *reg.openKey(RegistryRoot::ClassesRoot, ".pbl");
  RegistryStatus status = reg.writeString(key, "", "changed");
  EXPECT_FALSE(status);
  EXPECT_NE(status.error.find(regPath()), std::string::npos) << status.error;
  EXPECT_EQ(readReg(), kSystemReg);
}

TEST_F(RegistryStoreTest, AnUnreadableFileIsNeverReplaced) {
  fs::create_directories(regPath());  // exists, but cannot be read as a file
  RegistryStore reg = store();
  EXPECT_FALSE(reg.openKey(RegistryRoot::LocalMachine, "Software"));
  EXPECT_FALSE(reg.createKey(RegistryRoot::LocalMachine, "Software\\New"));
  EXPECT_TRUE(fs::is_directory(regPath()));
}

TEST_F(RegistryStoreTest, WriteFollowsALinkAndKeepsTheMode) {
  fs::create_directories(root + "/real");
  std::string real = root + "/real/system.reg";
  std::ofstream(real, std::ios::binary) << kSystemReg;
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(real, regPath());
  RegistryStore reg = store();
  ASSERT_TRUE(reg.writeString(*reg.openKey(RegistryRoot::ClassesRoot, ".pbl"), "", "x"));
  EXPECT_TRUE(fs::is_symlink(regPath()));
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(reg.readString(RegistryRoot::ClassesRoot, ".pbl", ""), "x");
}

TEST_F(RegistryStoreTest, AWriteWaitsForAnotherProgramsEditAndKeepsIt) {
  writeReg(kSystemReg);
  FileUpdateLock other;  // another program in the middle of its read-edit-write
  ASSERT_TRUE(other.acquire(regPath()));
  RegistryStore reg = store();
  const RegistryKey key = *reg.openKey(RegistryRoot::ClassesRoot, ".pbl");
  std::thread writer([&] { EXPECT_TRUE(reg.writeString(key, "", "ours")); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(replaceFileContents(regPath(), kSystemReg + std::string("\n[Software\\\\Theirs] 1700000000\n")));
  other.release();
  writer.join();
  EXPECT_EQ(reg.readString(RegistryRoot::ClassesRoot, ".pbl", ""), "ours");
  EXPECT_TRUE(reg.openKey(RegistryRoot::LocalMachine, "Software\\Theirs"));
}

}  // namespace
}  // namespace tavimor
