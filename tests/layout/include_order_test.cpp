// The include order of src/: the real tree keeps it, and fixture trees with includes against it
// are caught with the file, the line and the rule.

#include "layout/include_order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace tavimor::layout {
namespace {

using ::testing::ElementsAre;
using testing::ScratchDir;
using ::testing::UnorderedElementsAreArray;

const std::string kPlatformRule = "platform may include only platform";
const std::string kOrcaRule = "orca may include only platform, orca";
const std::string kSettingsRule = "settings may include only platform, settings";
const std::string kModelRule = "model may include only platform, model";
const std::string kParserRule = "parser may include only platform, settings, model, parser";
const std::string kHierarchyRule = "hierarchy may include only platform, model, hierarchy";
const std::string kPbaccessRule = "pbaccess may include only platform, settings, model, pbaccess, orca/orca_api.h";
const std::string kBrowserRule =
    "browser may include only platform, settings, model, parser, hierarchy, pbaccess, browser, orca/orca_api.h";
const std::string kPrintingRule =
    "printing may include only platform, settings, model, parser, hierarchy, pbaccess, browser, printing, "
    "orca/orca_api.h";
const std::string kIntegrationRule =
    "integration may include only platform, settings, model, parser, hierarchy, pbaccess, browser, integration, "
    "orca/orca_api.h";
const std::string kNoQt = "core files may not include Qt";
const std::string kNoWindowLayer = "core files may not include the window layer";

// The message of an include against the order.
std::string breach(const std::string& file, int line, const std::string& written, const std::string& rule) {
  return "src/" + file + ":" + std::to_string(line) + ": includes " + written + "; " + rule;
}

struct FixtureFile {
  std::string path;  // below src/
  std::string text;
  std::vector<std::string> breaches;
};

// Writes the files into a src/ tree that has every folder of the order and expects exactly the
// files' breaches to be reported.
void expectBreaches(const std::vector<FixtureFile>& files) {
  ScratchDir root;
  const std::filesystem::path src = root.file("src");
  for (const char* folder : {"platform", "orca", "settings", "model", "parser", "hierarchy", "pbaccess", "browser",
                             "printing", "integration", "shell", "panes"})
    std::filesystem::create_directories(src / folder);
  std::vector<std::string> expected;
  for (const FixtureFile& file : files) {
    std::filesystem::create_directories((src / file.path).parent_path());
    root.write("src/" + file.path, file.text);
    expected.insert(expected.end(), file.breaches.begin(), file.breaches.end());
  }
  EXPECT_THAT(includeOrderViolations(root.path()), UnorderedElementsAreArray(expected));
}

TEST(IncludeOrder, SourceTreeFollowsTheOrder) {
  const std::vector<std::string> violations = includeOrderViolations(TAVIMOR_SOURCE_DIR);
  std::string listed;
  for (const std::string& violation : violations) listed += "\n  " + violation;
  EXPECT_TRUE(violations.empty()) << violations.size() << " breaches of the include order:" << listed;
}

TEST(IncludeOrder, CoreFilesIncludeOnlyWhatTheirFoldersRowAllows) {
  expectBreaches({
      {"platform/profile_file.h",
       "#pragma once\n#include <string>\n#include \"platform/text/names.h\"\n#include \"settings/uini.h\"\n",
       {breach("platform/profile_file.h", 4, "\"settings/uini.h\"", kPlatformRule)}},
      {"orca/session.cpp",
       "#include \"orca/session.h\"\n#include \"platform/library_loader.h\"\n#include \"pbaccess/pborca.h\"\n",
       {breach("orca/session.cpp", 3, "\"pbaccess/pborca.h\"", kOrcaRule)}},
      // A commented-out include is no include.
      {"settings/uini.h",
       "// The settings store.\n#pragma once\n\n#include \"platform/profile_file.h\"\n"
       "// #include \"browser/controller.h\"\n#include \"browser/controller.h\"\n",
       {breach("settings/uini.h", 6, "\"browser/controller.h\"", kSettingsRule)}},
      {"model/upbobj.h",
       "#include \"parser/uparser.h\"\n",
       {breach("model/upbobj.h", 1, "\"parser/uparser.h\"", kModelRule)}},
      {"parser/uparser.cpp",
       "#include \"model/upbobj.h\"\n#include \"settings/uini.h\"\n#include \"platform/ui_host.h\"\n"
       "#include \"scanner.h\"\n#include \"hierarchy/uanalyse.h\"\n",
       {breach("parser/uparser.cpp", 5, "\"hierarchy/uanalyse.h\"", kParserRule)}},
      {"hierarchy/uanalyse.cpp",
       "#include \"model/upbobj.h\"\n#include \"settings/uini.h\"\n",
       {breach("hierarchy/uanalyse.cpp", 2, "\"settings/uini.h\"", kHierarchyRule)}},
      // From orca only its C interface, however the path is written.
      {"pbaccess/pborca.cpp",
       "#include \"orca/orca_api.h\"\n#include \"settings/uini.h\"\n#include \"orca/session.h\"\n"
       "#include \"../orca/library.h\"\n",
       {breach("pbaccess/pborca.cpp", 3, "\"orca/session.h\"", kPbaccessRule),
        breach("pbaccess/pborca.cpp", 4, "\"../orca/library.h\"", kPbaccessRule)}},
      {"browser/controller.cpp",
       "#include \"pbaccess/pborca.h\"\n#include \"hierarchy/uanalyse.h\"\n#include \"orca/orca_api.h\"\n"
       "#include \"printing/pane_report.h\"\n#include \"orca/session.h\"\n",
       {breach("browser/controller.cpp", 4, "\"printing/pane_report.h\"", kBrowserRule),
        breach("browser/controller.cpp", 5, "\"orca/session.h\"", kBrowserRule)}},
      {"printing/pane_report.cpp",
       "#include \"browser/controller.h\"\n#include \"parser/uparser.h\"\n#include \"integration/help.h\"\n",
       {breach("printing/pane_report.cpp", 3, "\"integration/help.h\"", kPrintingRule)}},
      {"integration/painter_jump.cpp",
       "#include \"browser/controller.h\"\n#include \"shell/mdiframe.h\"\n",
       {breach("integration/painter_jump.cpp", 2, "\"shell/mdiframe.h\"", kIntegrationRule)}},
  });
}

TEST(IncludeOrder, TheWindowLayerIncludesAnythingAndTheCoreNeitherQtNorTheWindowLayer) {
  expectBreaches({
      {"shell/mdiframe.cpp",
       "#include <QMainWindow>\n#include \"browser/controller.h\"\n#include \"panes/uclas.h\"\n"
       "#include \"printing/qt/preview.h\"\n#include \"orca/session.h\"\n",
       {}},
      {"panes/uclas.cpp", "#include <QTreeWidget>\n#include \"shell/mdiframe.h\"\n", {}},
      {"pbaccess/qt/uselapp.cpp", "#include <QDialog>\n#include \"QString\"\n#include \"shell/mdiframe.h\"\n", {}},
      {"settings/qt/upref.cpp", "#include \"shell/kind_icons.h\"\n#include \"browser/controller.h\"\n", {}},
      {"printing/qt/preview.cpp", "#include <QPrinter>\n#include \"panes/usheet.h\"\n", {}},
      {"model/kind_table.cpp",
       "#include <QString>\n  #  include <QtCore/QHash>\n#include \"QDebug\"\n#include <vector>\n",
       {breach("model/kind_table.cpp", 1, "<QString>", kNoQt),
        breach("model/kind_table.cpp", 2, "<QtCore/QHash>", kNoQt),
        breach("model/kind_table.cpp", 3, "\"QDebug\"", kNoQt)}},
      {"orca/pbl_library.cpp", "#include <QFile>\n", {breach("orca/pbl_library.cpp", 1, "<QFile>", kNoQt)}},
      {"pbaccess/select_app_items.cpp",
       "#include \"pbaccess/qt/uselapp.h\"\n",
       {breach("pbaccess/select_app_items.cpp", 1, "\"pbaccess/qt/uselapp.h\"", kNoWindowLayer)}},
      {"browser/start_steps.cpp",
       "#include \"settings/qt/upref.h\"\n#include \"shell/mdiframe.h\"\n",
       {breach("browser/start_steps.cpp", 1, "\"settings/qt/upref.h\"", kNoWindowLayer),
        breach("browser/start_steps.cpp", 2, "\"shell/mdiframe.h\"", kBrowserRule)}},
  });
}

TEST(IncludeOrder, FilesOutsideTheRowsAreReportedAndHeadersNotOursAreLeftAlone) {
  expectBreaches({
      // A folder needs a row before its files' includes mean anything.
      {"analysis/controller.h",
       "#include \"shell/mdiframe.h\"\n",
       {"src/analysis/controller.h: folder analysis has no place in the include order"}},
      {"tools/qt/window.cpp",
       "#include <QWidget>\n",
       {"src/tools/qt/window.cpp: folder tools has no place in the include order"}},
      {"main.cpp", "int main() {}\n", {"src/main.cpp: a file directly in src has no place in the include order"}},
      {"CMakeLists.txt", "#include \"browser/controller.h\"\n", {}},
      {"settings/notes.txt", "#include \"browser/controller.h\"\n", {}},
      // Without a folder a name is the file's own folder's; a first part that is no folder of
      // src/ is a third-party header; angle brackets are the system's. A folder of src/ without
      // a row is still ours.
      {"settings/uini.cpp",
       "#include \"uini.h\"\n#include \"iconv.h\"\n#include \"gtest/gtest.h\"\n#include <browser/controller.h>\n"
       "#include \"analysis/controller.h\"\n",
       {breach("settings/uini.cpp", 5, "\"analysis/controller.h\"", kSettingsRule)}},
      {"orca/writer/pbl_writer.cpp",
       "#include \"pbl_writer.h\"\n#include \"../session.h\"\n#include \"./pbl_writer.h\"\n"
       "#include \"../../pbaccess/pborca.h\"\n",
       {breach("orca/writer/pbl_writer.cpp", 4, "\"../../pbaccess/pborca.h\"", kOrcaRule)}},
  });
}

// Else a wrong root would pass as a tree without breaches.
TEST(IncludeOrder, AMissingSourceFolderIsABreach) {
  ScratchDir root;
  EXPECT_THAT(includeOrderViolations(root.path()), ElementsAre(root.file("src") + ": no such folder"));
}

}  // namespace
}  // namespace tavimor::layout
