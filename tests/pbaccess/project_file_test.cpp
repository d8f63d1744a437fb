// PowerBuilder 2025's project (.pbproj) and solution (.pbsln) files, read through the same
// calls as targets and workspaces, and every kind of bad XML.

#include "pbaccess/project_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pbaccess/target_file.h"
#include "platform/text/utf.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

using testing::ScratchDir;

const std::string kProject =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
    "<Project>\n"
    "  <Type Name=\"pb\"/>\n"
    "  <Application Name=\"pay&amp;roll\"/>\n"
    "  <Libraries AppEntry=\"app\\payroll.pbl\">\n"
    "    <Library Path=\"app\\payroll.pbl\"/>\n"
    "    <Library Path=\"..\\shared\\base.pbl\"/>\n"
    "    <Library Path=\"\"/>\n"
    "    <Library Path=\"C:\\libs\\x.pbd\"/>\n"
    "  </Libraries>\n"
    "</Project>\n";

const std::string kSolution =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
    "<Solution>\n"
    "  <Projects Default=\"tools\\tools.pbproj\">\n"
    "    <Project Path=\"payroll\\payroll.pbproj\"/>\n"
    "    <Project Path=\"tools\\tools.pbproj\"/>\n"
    "  </Projects>\n"
    "</Solution>\n";

TEST(ProjectFile, ReadsTheApplicationItsEntryLibraryAndTheLibrariesAsWritten) {
  ScratchDir dir;
  TargetFile target;
  ASSERT_EQ(readTargetFile(dir.write("payroll.pbproj", kProject), 1252, target), TargetFileError::None);
  EXPECT_EQ(target.AppName, "pay&roll");
  EXPECT_EQ(target.AppLib, "app\\payroll.pbl");
  EXPECT_EQ(target.LibList, (std::vector<std::string>{"app\\payroll.pbl", "..\\shared\\base.pbl", "C:\\libs\\x.pbd"}));
}

TEST(ProjectFile, EncodingsNamesInAnyCaseAndNoAppEntry) {
  const std::string greek = "\u03bc\u03b9\u03c3\u03b8\u03bf\u03af";
  const std::string body = "<project><application name=\"" + greek + "\"/><LIBRARIES><library PATH=\"" + greek +
                           ".pbl\"/><Library Path=\"b.pbl\"/></LIBRARIES></project>";
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"UTF-8 without a declaration", body},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + body},
      {"UTF-16 with a byte-order mark", "\xFF\xFE" + utf8ToUtf16le(body)},
      {"character references",
       "<Project><Application Name=\"&#x3bc;&#953;&#x3c3;&#x3b8;&#x3bf;&#x3af;\"/>"
       "<Libraries><Library Path=\"" +
           greek +
           ".pbl\"/><Library Path=\"b.pbl\"/>"
           "</Libraries></Project>"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    TargetFile target;
    ASSERT_EQ(readTargetFile(dir.write("p.pbproj", c.bytes), 1253, target), TargetFileError::None) << c.what;
    EXPECT_EQ(target.AppName, greek) << c.what;
    EXPECT_EQ(target.AppLib, greek + ".pbl") << c.what;  // no AppEntry: the first library
    EXPECT_EQ(target.LibList, (std::vector<std::string>{greek + ".pbl", "b.pbl"})) << c.what;
  }
}

TEST(SolutionFile, ReadsItsProjectsAndTheDefaultProject) {
  ScratchDir dir;
  WorkspaceFile solution;
  ASSERT_EQ(readWorkspaceFile(dir.write("all.pbsln", kSolution), 1252, solution), TargetFileError::None);
  EXPECT_EQ(solution.Targets, (std::vector<std::string>{"payroll\\payroll.pbproj", "tools\\tools.pbproj"}));
  EXPECT_EQ(solution.DefaultTarget, "tools\\tools.pbproj");
}

TEST(ProjectFile, BadInputGivesItsErrorAndAMessageNamingTheFileAndTheFirstFault) {
  ScratchDir dir;
  struct Case {
    const char* what;
    std::string path;
    TargetFileError error;
    std::string message;  // after "The project file "PATH" "
  } cases[] = {
      {"missing file", dir.file("gone.pbproj"), TargetFileError::Missing, "was not found."},
      {"a mismatched tag", dir.write("a.pbproj", "<Project>\n  <Application Name=\"a\">\n</Project>\n"),
       TargetFileError::NotXml, "is not a well-formed XML file: line 3, column 3: mismatched tag."},
      {"cut short", dir.write("b.pbproj", "<Project><Application Name=\"a\"/>"), TargetFileError::NotXml,
       "is not a well-formed XML file: line 1, column 33: no element found."},
      {"an empty file", dir.write("c.pbproj", ""), TargetFileError::NotXml,
       "is not a well-formed XML file: line 1, column 1: no element found."},
      {"a document type declaration",
       dir.write("d.pbproj", "<?xml version=\"1.0\"?>\n<!DOCTYPE Project [<!ENTITY a \"b\">]>\n<Project/>"),
       TargetFileError::NotXml,
       "is not a well-formed XML file: line 2, column 19: a document type declaration (DTD) is not allowed."},
      {"an external entity", dir.write("e.pbproj", "<!DOCTYPE p SYSTEM \"file:///etc/passwd\"><Project>&x;</Project>"),
       TargetFileError::NotXml,
       "is not a well-formed XML file: line 1, column 40: a document type declaration (DTD) is not allowed."},
      {"an undeclared entity", dir.write("f.pbproj", "<Project><Application Name=\"&x;\"/></Project>"),
       TargetFileError::NotXml, "is not a well-formed XML file: line 1, column 10: undefined entity."},
      {"no application", dir.write("g.pbproj", "<Project><Libraries><Library Path=\"a.pbl\"/></Libraries></Project>"),
       TargetFileError::NoAppName, "names no application (Application Name)."},
      {"no libraries", dir.write("h.pbproj", "<Project><Application Name=\"a\"/><Libraries/></Project>"),
       TargetFileError::NoLibList, "has no library list (Libraries)."},
      {"a solution in a project's name", dir.write("i.pbproj", kSolution), TargetFileError::NoAppName,
       "names no application (Application Name)."},
  };
  for (const Case& c : cases) {
    TargetFile target;
    target.AppName = "stale";
    std::string fault;
    const TargetFileError error = readTargetFile(c.path, 1252, target, &fault);
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_TRUE(target.AppName.empty()) << c.what;
    EXPECT_EQ(targetFileErrorText(error, c.path, fault), "The project file \"" + c.path + "\" " + c.message) << c.what;
  }
}

TEST(SolutionFile, BadInputGivesItsErrorAndAClearMessage) {
  ScratchDir dir;
  struct Case {
    const char* what;
    std::string path;
    TargetFileError error;
    std::string message;  // after "The solution file "PATH" "
  } cases[] = {
      {"no projects", dir.write("a.pbsln", "<Solution><Projects Default=\"x.pbproj\"/></Solution>"),
       TargetFileError::NoTargets, "lists no projects."},
      {"binary",
       dir.write("b.pbsln", std::string("\x7F"
                                        "ELF\x02\x01\x01\0\0\0",
                                        10)),
       TargetFileError::NotXml, "is not a well-formed XML file: line 1, column 1: not well-formed (invalid token)."},
      {"nested without end", dir.write("c.pbsln", std::string(100000, '<')), TargetFileError::NotXml,
       "is not a well-formed XML file: line 1, column 2: not well-formed (invalid token)."},
  };
  for (const Case& c : cases) {
    WorkspaceFile solution;
    std::string fault;
    const TargetFileError error = readWorkspaceFile(c.path, 1252, solution, &fault);
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_TRUE(solution.Targets.empty()) << c.what;
    EXPECT_EQ(targetFileErrorText(error, c.path, fault), "The solution file \"" + c.path + "\" " + c.message) << c.what;
  }
  EXPECT_EQ(noSuchTargetText("/w/all.pbsln", "pay"),
            "The solution file \"/w/all.pbsln\" has no project named \"pay\".");
}

TEST(ProjectFile, DeepNestingIsRefusedNotFollowed) {
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<a>";
  TargetFile target;
  std::string fault;
  EXPECT_EQ(readProjectXml("<Project>" + deep, target, fault), TargetFileError::NotXml);
  EXPECT_EQ(fault, "line 1, column 775: elements are nested too deeply");
}

TEST(ProjectFile, KindsOfPathsByTheirExtension) {
  EXPECT_TRUE(isTargetPath("/a/App.PBPROJ"));
  EXPECT_TRUE(isProjectPath("app.pbproj"));
  EXPECT_TRUE(isWorkspacePath("all.pbsln"));
  EXPECT_TRUE(isSolutionPath("All.PbSln"));
  EXPECT_FALSE(isWorkspacePath("app.pbproj"));
  EXPECT_FALSE(isTargetPath("all.pbsln"));
}

}  // namespace
}  // namespace tavimor
