// Target (.pbt) and workspace (.pbw) files as PowerBuilder writes them, and every kind of
// bad input, read from a scratch directory.

#include "pbaccess/target_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/text/code_page.h"
#include "platform/text/utf.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using testing::ScratchDir;

const std::string kTarget =
    "Save Format v3.0(19990112)\r\n"
    "@begin Projects\r\n"
    " 1058911337 \"appname \\\"p_exe\\\"\" \"p_exe\";\r\n"
    "@end;\r\n"
    "appname \"payroll\";\r\n"
    "applib \"payroll.pbl\";\r\n"
    "LibList \"payroll.pbl;shared\\\\base.pbl;..\\\\common\\\\util.pbd;C:\\\\libs\\\\x.pbl\";\r\n"
    "type \"pb\";\r\n";

const std::string kWorkspace =
    "Save Format v3.0(19990112)\r\n"
    "@begin Unchecked\r\n"
    "@end;\r\n"
    "@begin Targets\r\n"
    " 0 \"payroll\\\\payroll.pbt\";\r\n"
    " 1 \"tools\\\\tools.pbt\";\r\n"
    "@end;\r\n"
    "DefaultTarget \"tools\\\\tools.pbt\";\r\n"
    "DefaultRemoteTarget \"payroll\\\\payroll.pbt\";\r\n";

TEST(TargetFile, ReadsTheApplicationItsLibraryAndTheLibraryListAsWritten) {
  ScratchDir dir;
  TargetFile target;
  ASSERT_EQ(readTargetFile(dir.write("payroll.pbt", kTarget), 1252, target), TargetFileError::None);
  EXPECT_EQ(target.AppName, "payroll");
  EXPECT_EQ(target.AppLib, "payroll.pbl");
  EXPECT_EQ(target.LibList,
            (std::vector<std::string>{"payroll.pbl", "shared\\base.pbl", "..\\common\\util.pbd", "C:\\libs\\x.pbl"}));
}

// UTF-16LE bytes as UTF-16BE.
std::string byteSwapped(std::string bytes) {
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
  return bytes;
}

TEST(TargetFile, KeywordsIgnoreCaseAndTheTextMayBeInAnyOfItsEncodings) {
  const std::string greek = "\u03bc\u03b9\u03c3\u03b8\u03bf\u03af";  // the library's name
  const std::string lower = "appname \"pay\";\r\nliblist \"a.pbl;;" + greek + ".pbl;\";\r\n";
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"UTF-8", lower},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + lower},
      {"UTF-16 with a byte-order mark", "\xFF\xFE" + utf8ToUtf16le(lower)},
      {"UTF-16BE with a byte-order mark", "\xFE\xFF" + byteSwapped(utf8ToUtf16le(lower))},
      {"code page 1253", encodeCodePage(lower, 1253)},
      {"LF line ends", "appname \"pay\";\nLIBLIST \"a.pbl;;" + greek + ".pbl;\";\n"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    TargetFile target;
    ASSERT_EQ(readTargetFile(dir.write("t.pbt", c.bytes), 1253, target), TargetFileError::None) << c.what;
    EXPECT_EQ(target.AppName, "pay") << c.what;
    EXPECT_EQ(target.AppLib, "a.pbl") << c.what;  // no applib: the first library of the list
    EXPECT_EQ(target.LibList, (std::vector<std::string>{"a.pbl", greek + ".pbl"})) << c.what;
  }
}

TEST(WorkspaceFile, ReadsItsTargetsAndTheDefaultTarget) {
  ScratchDir dir;
  WorkspaceFile workspace;
  ASSERT_EQ(readWorkspaceFile(dir.write("all.pbw", kWorkspace), 1252, workspace), TargetFileError::None);
  EXPECT_EQ(workspace.Targets, (std::vector<std::string>{"payroll\\payroll.pbt", "tools\\tools.pbt"}));
  EXPECT_EQ(workspace.DefaultTarget, "tools\\tools.pbt");
}

TEST(TargetFile, BadInputGivesItsErrorAndAClearMessage) {
  ScratchDir dir;
  ASSERT_EQ(::mkfifo(dir.file("pipe.pbt").c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::string path;
    TargetFileError error;
    const char* message;
  } cases[] = {
      {"missing file", dir.file("gone.pbt"), TargetFileError::Missing, "was not found."},
      {"a folder", dir.path(), TargetFileError::Unreadable, "cannot be read."},
      {"a pipe, never opened", dir.file("pipe.pbt"), TargetFileError::Unreadable, "cannot be read."},
      {"binary", dir.write("bin.pbt", std::string("appname \"a\";\r\n\0\x01LibList \"a.pbl\";", 29)),
       TargetFileError::NotText, "is not a text file"},
      {"no appname", dir.write("a.pbt", "LibList \"a.pbl\";\r\n"), TargetFileError::NoAppName, "names no application"},
      {"an unclosed quote", dir.write("q.pbt", "appname \"a;\r\nLibList \"a.pbl\";\r\n"), TargetFileError::NoAppName,
       "(appname)"},
      {"no LibList", dir.write("b.pbt", "appname \"a\";\r\napplib \"a.pbl\";\r\n"), TargetFileError::NoLibList,
       "has no library list (LibList)."},
      {"an empty LibList", dir.write("c.pbt", "appname \"a\";\r\nLibList \";;\";\r\n"), TargetFileError::NoLibList,
       "(LibList)"},
      {"an empty file", dir.write("d.pbt", ""), TargetFileError::NoAppName, "(appname)"},
  };
  for (const Case& c : cases) {
    TargetFile target;
    target.AppName = "stale";
    EXPECT_EQ(readTargetFile(c.path, 1252, target), c.error) << c.what;
    EXPECT_TRUE(target.AppName.empty()) << c.what;
    const std::string text = targetFileErrorText(c.error, c.path);
    EXPECT_EQ(text.rfind("The target file \"" + c.path + "\" ", 0), 0u) << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
  }
}

TEST(WorkspaceFile, BadInputGivesItsErrorAndAClearMessage) {
  ScratchDir dir;
  struct Case {
    const char* what;
    std::string path;
    TargetFileError error;
  } cases[] = {
      {"missing file", dir.file("gone.pbw"), TargetFileError::Missing},
      {"no targets", dir.write("a.pbw", "Save Format v3.0(19990112)\r\n@begin Targets\r\n@end;\r\n"),
       TargetFileError::NoTargets},
      {"a target outside the block", dir.write("b.pbw", " 0 \"x.pbt\";\r\nDefaultTarget \"x.pbt\";\r\n"),
       TargetFileError::NoTargets},
      {"binary",
       dir.write("c.pbw", std::string("\x7F"
                                      "ELF\x02\x01\x01\0\0\0",
                                      10)),
       TargetFileError::NotText},
  };
  for (const Case& c : cases) {
    WorkspaceFile workspace;
    EXPECT_EQ(readWorkspaceFile(c.path, 1252, workspace), c.error) << c.what;
    EXPECT_TRUE(workspace.Targets.empty()) << c.what;
  }
  EXPECT_EQ(targetFileErrorText(TargetFileError::NoTargets, dir.file("a.pbw")),
            "The workspace file \"" + dir.file("a.pbw") + "\" lists no targets.");
}

TEST(TargetFile, KindsOfPathsByTheirExtension) {
  EXPECT_TRUE(isWorkspacePath("/a/All.PBW"));
  EXPECT_TRUE(isTargetPath("app.pbt"));
  EXPECT_FALSE(isTargetPath("app.pbl"));
  EXPECT_FALSE(isWorkspacePath("pbw"));
}

}  // namespace
}  // namespace tavimor
