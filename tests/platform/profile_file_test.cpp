#include "platform/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/file_update_lock.h"
#include "platform/safe_file.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using testing::ScratchDir;

// A file as people and PowerBuilder leave them: CR LF, mixed case, blanks, quotes,
// comments, a repeated section and lines that are not keys.
const std::string kMessy =
    "; settings\r\n"
    "[StartUp]\r\n"
    "Globals=1\r\n"
    "  IniPath  =   c:\\pb 6   \r\n"
    "Quoted=\"  a b  \"\r\n"
    "Lone=\"\r\n"
    "Empty=\r\n"
    ";Hidden=1\r\n"
    "not a key line\r\n"
    "Greek=\xCE\xB1\xCE\xB2\xCE\xB3\r\n"
    "\r\n"
    "[ tmainform ]\r\n"
    "x=10\r\n"
    "[STARTUP]\r\n"
    "Second=yes\r\n";

TEST(ProfileRead, StringsFollowWindowsRules) {
  ProfileDocument doc(kMessy);
  struct Case {
    const char* section;
    const char* key;
    std::string expected;
  } cases[] = {
      {"startup", "GLOBALS", "1"},         // names ignore letter case
      {"StartUp", "IniPath", "c:\\pb 6"},  // blanks around key and value trimmed
      {"StartUp", "Quoted", "  a b  "},    // enclosing quotes removed, inner blanks kept
      {"StartUp", "Lone", "\""},           // one quote is not a pair
      {"StartUp", "Empty", ""},            // present but empty is not the default
      {"StartUp", "Hidden", "dflt"},       // comment lines are not keys
      {"StartUp", ";Hidden", "dflt"},
      {"StartUp", "not a key line", "dflt"},  // lines without "=" are not keys
      {"StartUp", "Missing", "dflt"},
      {"StartUp", "Second", "dflt"},  // only the first section of a name counts
      {"TMainForm", "X", "10"},       // blanks inside the brackets ignored
      {"NoSuchSection", "Globals", "dflt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(doc.readString(c.section, c.key, "dflt"), c.expected) << c.section << "/" << c.key;
}

TEST(ProfileRead, KeysBeforeAnySectionAreNotInOneAndTheFirstOfRepeatedKeysWins) {
  ProfileDocument doc(
      "AppName=stray\r\n"
      "[Application]\r\n"
      "AppName=first\r\n"
      "appname=second\r\n"
      "Single='c:\\pb6'\r\n"
      "Mixed=\"a'\r\n"
      "Inner=a \"b\" c\r\n");
  struct Case {
    const char* section;
    const char* key;
    std::string expected;
  } cases[] = {
      {"Application", "AppName", "first"},   {"", "AppName", "dflt"},
      {"Application", "Single", "c:\\pb6"},  // single quotes enclose too
      {"Application", "Mixed", "\"a'"},      // quotes of two kinds are no pair
      {"Application", "Inner", "a \"b\" c"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(doc.readString(c.section, c.key, "dflt"), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(doc.sectionKeys("Application"), (std::vector<std::string>{"AppName", "Single", "Mixed", "Inner"}));

  doc.writeString("application", "APPNAME", "new");  // the first of the repeated keys
  EXPECT_EQ(doc.text().rfind("AppName=stray\r\n[Application]\r\nAppName=new\r\nappname=second\r\n", 0), 0u)
      << doc.text();
}

TEST(ProfileRead, ValuesAreCutToTheCallersCapacityInCharacters) {
  ProfileDocument doc(kMessy);
  EXPECT_EQ(doc.readString("StartUp", "Greek", "", 2), "\xCE\xB1\xCE\xB2");
  EXPECT_EQ(doc.readString("StartUp", "IniPath", "", 4), "c:\\p");
  EXPECT_EQ(doc.readString("StartUp", "Missing", "default", 3), "def");
}

TEST(ProfileRead, IntegersAreDecimalOrHexAndJunkGivesTheDefault) {
  struct Case {
    const char* text;
    int32_t expected;
  } cases[] = {
      {"12", 12},
      {"-5", -5},
      {"+7", 7},
      {"0x1F", 31},
      {"0X1f", 31},
      {"0xFFFFFFFF", -1},
      {"0x7fffffff", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"2147483648", -99},
      {"0x100000000", -99},
      {"12abc", -99},
      {"abc", -99},
      {"", -99},
      {"0x", -99},
      {"0x1G", -99},
      {"1.5", -99},
      {"-0x10", -99},
      {"-", -99},
      {"\"42\"", 42},
  };
  for (const auto& c : cases) {
    ProfileDocument doc("[S]\nk=" + std::string(c.text) + "\n");
    EXPECT_EQ(doc.readInt("S", "k", -99), c.expected) << c.text;
  }
  ProfileDocument doc("[S]\r\nyes=2\r\nno=0\r\njunk=x\r\n");
  EXPECT_TRUE(doc.readBool("S", "yes", false));
  EXPECT_FALSE(doc.readBool("S", "no", true));
  EXPECT_TRUE(doc.readBool("S", "junk", true));
  EXPECT_FALSE(doc.readBool("S", "junk", false));
  EXPECT_TRUE(doc.readBool("S", "missing", true));
}

TEST(ProfileRead, ListsKeysAndSectionsOnceInFileOrder) {
  ProfileDocument doc(kMessy + "[Other]\r\nb=1\r\nB=2\r\na=3\r\n");
  EXPECT_EQ(doc.sectionNames(), (std::vector<std::string>{"StartUp", "tmainform", "Other"}));
  EXPECT_EQ(doc.sectionKeys("startup"),
            (std::vector<std::string>{"Globals", "IniPath", "Quoted", "Lone", "Empty", "Greek"}));
  EXPECT_EQ(doc.sectionKeys("OTHER"), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(doc.sectionKeys("none").empty());
}

TEST(ProfileDocumentText, RoundTripsEveryByte) {
  const std::string texts[] = {
      kMessy,
      "\xEF\xBB\xBF[S]\nk=v\n",              // byte-order mark, LF
      "[S]\r\nk=v",                          // no final line end
      "stray line\n\n[S]\n\tk\t=\tv\t\r\n",  // text before any section, tabs
      "",
  };
  for (const std::string& text : texts) EXPECT_EQ(ProfileDocument(text).text(), text);
  EXPECT_EQ(ProfileDocument("\xEF\xBB\xBF[S]\nk=v\n").readString("S", "k", ""), "v");
}

TEST(ProfileWrite, EditsOnlyWhatChangesAndKeepsCrLf) {
  const std::string original =
      "[StartUp]\r\n"
      "Globals = 1   \r\n"
      "Quoted=\"old\"\r\n"
      "; trailing comment\r\n"
      "\r\n"
      "[Empty]\r\n"
      "[Fonts]\r\n"
      "FontName=Arial\r\n";
  ProfileDocument doc(original);
  doc.writeString("startup", "GLOBALS", "0");   // in place, spacing kept
  doc.writeString("StartUp", "Quoted", "new");  // quotes replaced with the value
  doc.writeString("StartUp", "Added", "x");     // after the last key line
  doc.writeString("EMPTY", "First", "1");       // right after a bare header
  doc.writeString("New", "k", "v");             // new section at the end
  EXPECT_EQ(doc.text(),
            "[StartUp]\r\n"
            "Globals = 0   \r\n"
            "Quoted=new\r\n"
            "Added=x\r\n"
            "; trailing comment\r\n"
            "\r\n"
            "[Empty]\r\n"
            "First=1\r\n"
            "[Fonts]\r\n"
            "FontName=Arial\r\n"
            "[New]\r\n"
            "k=v\r\n");
  EXPECT_EQ(doc.readString("StartUp", "Globals", ""), "0");
  EXPECT_EQ(doc.readString("New", "K", ""), "v");
}

TEST(ProfileWrite, UsesTheFilesLineEndAndEndsAnUnfinishedLastLine) {
  ProfileDocument lf("[S]\na=1");
  lf.writeString("S", "b", "2");
  lf.writeString("T", "c", "3");
  EXPECT_EQ(lf.text(), "[S]\na=1\nb=2\n[T]\nc=3\n");

  ProfileDocument crlf("[S]\r\na=1");
  crlf.writeString("T", "c", "3");
  EXPECT_EQ(crlf.text(), "[S]\r\na=1\r\n[T]\r\nc=3\r\n");

  ProfileDocument empty;
  empty.writeInt("StartUp", "MaxObjectSize", 250000);
  empty.writeBool("StartUp", "Flat", false);
  EXPECT_EQ(empty.text(), "[StartUp]\r\nMaxObjectSize=250000\r\nFlat=0\r\n");
}

TEST(ProfileWrite, LineBreaksInAValueCannotAddEntries) {
  ProfileDocument doc("[S]\r\nk=old\r\n");
  doc.writeString("S", "k", "a\r\n[Evil]\r\nx=1");
  EXPECT_EQ(doc.sectionNames(), std::vector<std::string>{"S"});
  EXPECT_EQ(doc.readString("S", "k", ""), "a  [Evil]  x=1");
}

TEST(ProfileWrite, DeleteRemovesEveryLineOfTheKeyInItsSection) {
  ProfileDocument doc("[A]\r\nk=1\r\nj=2\r\nK=3\r\n[B]\r\nk=4\r\n");
  EXPECT_TRUE(doc.deleteKey("a", "K"));
  EXPECT_EQ(doc.text(), "[A]\r\nj=2\r\n[B]\r\nk=4\r\n");
  EXPECT_FALSE(doc.deleteKey("A", "k"));
  EXPECT_FALSE(doc.deleteKey("None", "k"));
}

TEST(ProfileCodePage, NamesAndValuesAreDecodedAndWritesEncodedLeavingOtherBytesAlone) {
  // Code page 1253: section "Εφ", key "κλ" = value "μν"; byte 0xAA (undefined there) in a comment.
  const std::string text = "; \xAA\r\n[\xC5\xF6]\r\n\xEA\xEB=\xEC\xED\r\nother=\xE1\r\n";
  ProfileDocument doc(text);
  doc.setCodePage(1253);
  EXPECT_EQ(doc.sectionNames(), std::vector<std::string>{"\u0395\u03c6"});
  EXPECT_EQ(doc.sectionKeys("\u0395\u03c6"), (std::vector<std::string>{"\u03ba\u03bb", "other"}));
  EXPECT_EQ(doc.readString("\u0395\u03c6", "\u03ba\u03bb", ""), "\u03bc\u03bd");

  doc.writeString("\u0395\u03c6", "other", "\u03b2");
  doc.writeString("\u0395\u03c6", "\u03bd\u03ad\u03bf", "x");
  EXPECT_TRUE(doc.deleteKey("\u0395\u03c6", "\u03ba\u03bb"));
  EXPECT_EQ(doc.text(), "; \xAA\r\n[\xC5\xF6]\r\nother=\xE2\r\n\xED\xDD\xEF=x\r\n");
}

TEST(ProfileFile, MissingFileReadsAsDefaultsAndReadsCreateNothing) {
  ScratchDir dir;
  std::string path = dir.file("none.ini");
  EXPECT_EQ(readProfileString(path, "S", "k", "dflt"), "dflt");
  EXPECT_EQ(readProfileInt(path, "S", "k", 7), 7);
  EXPECT_TRUE(readProfileBool(path, "S", "k", true));
  EXPECT_TRUE(readProfileSectionKeys(path, "S").empty());
  EXPECT_TRUE(readProfileSectionNames(path).empty());
  EXPECT_TRUE(deleteProfileKey(path, "S", "k"));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ProfileFile, WritesGoToTheFileAndKeepTheRest) {
  ScratchDir dir;
  std::string path = dir.write("pb.ini", "[Application]\r\nAppName=old\r\nAppLib=c:\\a.pbl\r\n");
  std::string error;
  ASSERT_TRUE(writeProfileString(path, "application", "appname", "new", &error)) << error;
  EXPECT_EQ(ScratchDir::read(path), "[Application]\r\nAppName=new\r\nAppLib=c:\\a.pbl\r\n");
  ASSERT_TRUE(deleteProfileKey(path, "Application", "AppLib", &error)) << error;
  EXPECT_EQ(ScratchDir::read(path), "[Application]\r\nAppName=new\r\n");
  EXPECT_EQ(readProfileString(path, "APPLICATION", "APPNAME", ""), "new");

  std::string fresh = dir.file("fresh.ini");
  ASSERT_TRUE(writeProfileString(fresh, "StartUp", "Globals", "1", &error)) << error;
  EXPECT_EQ(ScratchDir::read(fresh), "[StartUp]\r\nGlobals=1\r\n");
}

TEST(ProfileFile, RefusedWritesReturnAnErrorNamingTheFile) {
  ScratchDir dir;
  std::string path = dir.write("ro.ini", "[S]\r\nk=1\r\n");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  std::string missingDir = dir.file("no/such.ini");
  for (const std::string& target : {path, missingDir}) {
    std::string error;
    EXPECT_FALSE(writeProfileString(target, "S", "k", "2", &error)) << target;
    EXPECT_NE(error.find(target), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(deleteProfileKey(path, "S", "k", &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_EQ(ScratchDir::read(path), "[S]\r\nk=1\r\n");
}

TEST(ProfileFile, AnUnreadableFileIsNeverReplaced) {
  ScratchDir dir;
  std::string path = dir.file("dir.ini");  // a directory where a file is expected
  std::filesystem::create_directory(path);
  EXPECT_EQ(readProfileString(path, "S", "k", "dflt"), "dflt");
  std::string error;
  EXPECT_FALSE(updateProfileFile(
      path, [](ProfileDocument& doc) { doc.writeString("S", "k", "v"); }, &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(ProfileFile, AFileOverSixteenMiBIsNotReadAndNeverReplaced) {
  ScratchDir dir;
  std::string path = dir.write("huge.ini", "[StartUp]\r\nAppName=kept\r\n");
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kLargestTextFile) + 1), 0);
  std::string error;
  const ProfileDocument doc = ProfileDocument::load(path, &error);
  EXPECT_EQ(error, "Unable to read " + path + ": the file is larger than 16 MiB");
  EXPECT_EQ(doc.readString("StartUp", "AppName", "dflt"), "dflt");
  EXPECT_FALSE(doc.save(path));
  EXPECT_FALSE(writeProfileString(path, "StartUp", "AppName", "new"));
  EXPECT_EQ(std::filesystem::file_size(path), kLargestTextFile + 1);
  EXPECT_EQ(ScratchDir::read(path).substr(0, 9), "[StartUp]");

  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kLargestTextFile)), 0);  // at the bound: read
  EXPECT_EQ(readProfileString(path, "StartUp", "AppName", "dflt"), "kept");
}

// Two programs writing keys of one file at the same time: each edit is made under the
// file's lock, so none is lost.
TEST(ProfileFile, TwoWritersAtOnceLoseNoKey) {
  ScratchDir dir;
  const std::string path = dir.file("shared.ini");
  constexpr int kKeys = 150;
  std::vector<pid_t> writers;
  for (const char* section : {"A", "B"}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int i = 0; i < kKeys; ++i) ok = writeProfileString(path, section, "k" + std::to_string(i), "v") && ok;
      ::_exit(ok ? 0 : 1);
    }
    writers.push_back(pid);
  }
  for (pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write was refused";
  }
  EXPECT_EQ(readProfileSectionKeys(path, "A").size(), static_cast<size_t>(kKeys));
  EXPECT_EQ(readProfileSectionKeys(path, "B").size(), static_cast<size_t>(kKeys));
}

TEST(ProfileFile, AWriteWaitsForTheLockAndIsRefusedWhenItDoesNotCome) {
  ScratchDir dir;
  const std::string path = dir.write("a.ini", "[S]\r\nk=1\r\n");
  FileUpdateLock other;
  ASSERT_TRUE(other.acquire(path));
  std::string error;
  FileUpdateLock mine;
  EXPECT_FALSE(mine.acquire(path, &error, std::chrono::milliseconds(50)));
  EXPECT_EQ(error, "Unable to write " + path + ": another program is writing it");
  // Released while the write waits: the write goes through.
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    other.release();
  });
  EXPECT_TRUE(writeProfileString(path, "S", "k", "2", &error)) << error;
  releaser.join();
  EXPECT_EQ(ScratchDir::read(path), "[S]\r\nk=2\r\n");
}

}  // namespace
}  // namespace tavimor
