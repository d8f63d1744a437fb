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
const std::string kDataWindowRule = "datawindow may include only platform, datawindow";
const std::string kPbaccessRule = "pbaccess may include only platform, settings, model, pbaccess, orca/orca_api.h";
const std::string kBrowserRule =
    "browser may include only platform, settings, model, parser, hierarchy, datawindow, pbaccess, browser, "
    "orca/orca_api.h";
const std::string kPrintingRule =
    "printing may include only platform, settings, model, parser, hierarchy, datawindow, pbaccess, browser, printing, "
    "orca/orca_api.h";
const std::string kIntegrationRule =
    "integration may include only platform, settings, model, parser, hierarchy, datawindow, pbaccess, browser, "
    "integration, "
    "orca/orca_api.h";
const std::string kNoQt = "core files may not include Qt";
const std::string kNoWindowLayer = "core files may not include the window layer";
const std::string kWindowRule = "window may include only the core, Qt and window";
const std::string kMainWindowHeaderRule =
    "only shell includes the main window's header; window parts use window/pane_host.h";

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
  for (const char* folder : {"platform", "orca", "settings", "model", "parser", "hierarchy", "datawindow", "pbaccess",
                             "browser", "printing", "integration", "window", "shell", "panes"})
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
       "#pragma once\n#include <string>\n#include \"platform/text/names.h\"\n#include \"settings/settings_store.h\"\n",
       {breach("platform/profile_file.h", 4, "\"settings/settings_store.h\"", kPlatformRule)}},
      {"orca/session.cpp",
       "#include \"orca/session.h\"\n#include \"platform/library_loader.h\"\n#include \"pbaccess/library_orca.h\"\n",
       {breach("orca/session.cpp", 3, "\"pbaccess/library_orca.h\"", kOrcaRule)}},
      // A commented-out include is no include.
      {"settings/settings_store.h",
       "// The settings store.\n#pragma once\n\n#include \"platform/profile_file.h\"\n"
       "// #include \"browser/controller.h\"\n#include \"browser/controller.h\"\n",
       {breach("settings/settings_store.h", 6, "\"browser/controller.h\"", kSettingsRule)}},
      {"model/object_model.h",
       "#include \"parser/parser.h\"\n",
       {breach("model/object_model.h", 1, "\"parser/parser.h\"", kModelRule)}},
      {"parser/parser.cpp",
       "#include \"model/object_model.h\"\n#include \"settings/settings_store.h\"\n#include \"platform/ui_host.h\"\n"
       "#include \"scanner.h\"\n#include \"hierarchy/hierarchy_analyser.h\"\n",
       {breach("parser/parser.cpp", 5, "\"hierarchy/hierarchy_analyser.h\"", kParserRule)}},
      {"hierarchy/hierarchy_analyser.cpp",
       "#include \"model/object_model.h\"\n#include \"settings/settings_store.h\"\n",
       {breach("hierarchy/hierarchy_analyser.cpp", 2, "\"settings/settings_store.h\"", kHierarchyRule)}},
      {"datawindow/datawindow_reader.cpp",
       "#include \"platform/text/names.h\"\n#include \"model/object_model.h\"\n#include \"browser/controller.h\"\n",
       {breach("datawindow/datawindow_reader.cpp", 2, "\"model/object_model.h\"", kDataWindowRule),
        breach("datawindow/datawindow_reader.cpp", 3, "\"browser/controller.h\"", kDataWindowRule)}},
      // From orca only its C interface, however the path is written.
      {"pbaccess/library_orca.cpp",
       "#include \"orca/orca_api.h\"\n#include \"settings/settings_store.h\"\n#include \"orca/session.h\"\n"
       "#include \"../orca/library.h\"\n",
       {breach("pbaccess/library_orca.cpp", 3, "\"orca/session.h\"", kPbaccessRule),
        breach("pbaccess/library_orca.cpp", 4, "\"../orca/library.h\"", kPbaccessRule)}},
      {"browser/controller.cpp",
       "#include \"pbaccess/library_orca.h\"\n#include \"hierarchy/hierarchy_analyser.h\"\n#include "
       "\"orca/orca_api.h\"\n"
       "#include \"printing/pane_report.h\"\n#include \"orca/session.h\"\n",
       {breach("browser/controller.cpp", 4, "\"printing/pane_report.h\"", kBrowserRule),
        breach("browser/controller.cpp", 5, "\"orca/session.h\"", kBrowserRule)}},
      {"printing/pane_report.cpp",
       "#include \"browser/controller.h\"\n#include \"parser/parser.h\"\n#include \"integration/help.h\"\n",
       {breach("printing/pane_report.cpp", 3, "\"integration/help.h\"", kPrintingRule)}},
      {"integration/painter_jump.cpp",
       "#include \"browser/controller.h\"\n#include \"shell/main_window.h\"\n",
       {breach("integration/painter_jump.cpp", 2, "\"shell/main_window.h\"", kIntegrationRule)}},
  });
}

TEST(IncludeOrder, TheWindowLayerIncludesTheCoreAndQtAndTheCoreNeitherQtNorTheWindowLayer) {
  expectBreaches({
      {"shell/main_window.cpp",
       "#include <QMainWindow>\n#include \"browser/controller.h\"\n#include \"panes/classes_pane.h\"\n"
       "#include \"printing/qt/preview.h\"\n#include \"orca/session.h\"\n#include \"shell/main_window.h\"\n",
       {}},
      {"panes/classes_pane.cpp", "#include <QTreeWidget>\n#include \"window/pane_host.h\"\n", {}},
      {"pbaccess/qt/select_application_pane.cpp",
       "#include <QDialog>\n#include \"QString\"\n#include \"panes/pane_base.h\"\n#include \"window/step_event.h\"\n",
       {}},
      {"settings/qt/preferences_dialog.cpp",
       "#include \"window/kind_icons.h\"\n#include \"browser/controller.h\"\n",
       {}},
      {"printing/qt/preview.cpp", "#include <QPrinter>\n#include \"printing/report_writer.h\"\n", {}},
      {"window/pane_host.h",
       "#include <QWidget>\n#include \"window/kind_icons.h\"\n#include \"settings/settings.h\"\n",
       {}},
      {"model/kind_table.cpp",
       "#include <QString>\n  #  include <QtCore/QHash>\n#include \"QDebug\"\n#include <vector>\n",
       {breach("model/kind_table.cpp", 1, "<QString>", kNoQt),
        breach("model/kind_table.cpp", 2, "<QtCore/QHash>", kNoQt),
        breach("model/kind_table.cpp", 3, "\"QDebug\"", kNoQt)}},
      {"orca/pbl_library.cpp", "#include <QFile>\n", {breach("orca/pbl_library.cpp", 1, "<QFile>", kNoQt)}},
      {"pbaccess/select_app_items.cpp",
       "#include \"pbaccess/qt/select_application_pane.h\"\n",
       {breach("pbaccess/select_app_items.cpp", 1, "\"pbaccess/qt/select_application_pane.h\"", kNoWindowLayer)}},
      {"browser/start_steps.cpp",
       "#include \"settings/qt/preferences_dialog.h\"\n#include \"shell/main_window.h\"\n",
       {breach("browser/start_steps.cpp", 1, "\"settings/qt/preferences_dialog.h\"", kNoWindowLayer),
        breach("browser/start_steps.cpp", 2, "\"shell/main_window.h\"", kBrowserRule)}},
      // A quoted name is looked for beside the including file first, as the compiler does, and a
      // path through a qt folder is window layer whether or not the file is there.
      {"printing/qt/report_renderer.h", "#pragma once\n", {}},
      {"printing/report_writer.cpp",
       "#include \"qt/report_renderer.h\"\n#include \"qt/x.h\"\n",
       {breach("printing/report_writer.cpp", 1, "\"qt/report_renderer.h\"", kNoWindowLayer),
        breach("printing/report_writer.cpp", 2, "\"qt/x.h\"", kNoWindowLayer)}},
  });
}

TEST(IncludeOrder, WindowPartsReachTheMainWindowOnlyThroughTheWindowFolder) {
  expectBreaches({
      // The main window's own files and the main program include its header.
      {"shell/main.cpp", "#include \"shell/main_window.h\"\n", {}},
      {"shell/text_commands.cpp", "#include \"shell/main_window.h\"\n#include \"window/qt_memo_text.h\"\n", {}},
      {"panes/pane_base.cpp",
       "#include \"panes/pane_base.h\"\n#include \"shell/main_window.h\"\n",
       {breach("panes/pane_base.cpp", 2, "\"shell/main_window.h\"", kMainWindowHeaderRule)}},
      {"settings/qt/fonts_page.cpp",
       "#include \"../../shell/main_window.h\"\n",
       {breach("settings/qt/fonts_page.cpp", 1, "\"../../shell/main_window.h\"", kMainWindowHeaderRule)}},
      {"integration/qt/integration_commands.cpp",
       "#include \"shell/main_window.h\"\n",
       {breach("integration/qt/integration_commands.cpp", 1, "\"shell/main_window.h\"", kMainWindowHeaderRule)}},
      // window/ lies below every other window-layer folder.
      {"window/pane_host.h",
       "#include \"window/kind_icons.h\"\n#include \"panes/pane_base.h\"\n#include \"settings/qt/qt_font.h\"\n"
       "#include \"shell/main_window.h\"\n",
       {breach("window/pane_host.h", 2, "\"panes/pane_base.h\"", kWindowRule),
        breach("window/pane_host.h", 3, "\"settings/qt/qt_font.h\"", kWindowRule),
        breach("window/pane_host.h", 4, "\"shell/main_window.h\"", kMainWindowHeaderRule)}},
  });
}

TEST(IncludeOrder, NoTwoFoldersIncludeEachOther) {
  expectBreaches({
      // A qt/ folder is a folder of its own: printing/qt including printing is no loop.
      {"printing/qt/pane_printing.cpp", "#include \"printing/report_writer.h\"\n#include \"panes/pane_base.h\"\n", {}},
      {"panes/functions_pane.cpp",
       "#include \"printing/qt/pane_printing.h\"\n",
       {"folders include each other: panes -> printing/qt -> panes (src/panes/functions_pane.cpp:1 includes "
        "\"printing/qt/pane_printing.h\"; src/printing/qt/pane_printing.cpp:2 includes \"panes/pane_base.h\")"}},
      // A loop through three folders is reported once, from its first folder.
      {"pbaccess/qt/select_application_pane.cpp", "#include \"settings/qt/qt_font.h\"\n", {}},
      {"settings/qt/qt_font.cpp", "#include \"integration/qt/help_window.h\"\n", {}},
      {"integration/qt/help_window.cpp",
       "#include \"pbaccess/qt/select_application_pane.h\"\n",
       {"folders include each other: integration/qt -> pbaccess/qt -> settings/qt -> integration/qt "
        "(src/integration/qt/help_window.cpp:1 includes \"pbaccess/qt/select_application_pane.h\"; "
        "src/pbaccess/qt/select_application_pane.cpp:1 includes \"settings/qt/qt_font.h\"; "
        "src/settings/qt/qt_font.cpp:1 includes \"integration/qt/help_window.h\")"}},
  });
  expectBreaches({
      // The main window includes the window parts; one of its other headers included back is a loop.
      {"shell/main_window.cpp", "#include \"pbaccess/qt/select_application_pane.h\"\n", {}},
      {"pbaccess/qt/select_application_pane.h",
       "#include \"shell/main_commands.h\"\n",
       {"folders include each other: pbaccess/qt -> shell -> pbaccess/qt (src/pbaccess/qt/select_application_pane.h:1 "
        "includes \"shell/main_commands.h\"; src/shell/main_window.cpp:1 includes "
        "\"pbaccess/qt/select_application_pane.h\")"}},
  });
}

TEST(IncludeOrder, FilesOutsideTheRowsAreReportedAndHeadersNotOursAreLeftAlone) {
  expectBreaches({
      // A folder needs a row before its files' includes mean anything.
      {"analysis/controller.h",
       "#include \"shell/main_window.h\"\n",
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
      {"settings/settings_store.cpp",
       "#include \"settings_store.h\"\n#include \"iconv.h\"\n#include \"gtest/gtest.h\"\n#include "
       "<browser/controller.h>\n"
       "#include \"analysis/controller.h\"\n",
       {breach("settings/settings_store.cpp", 5, "\"analysis/controller.h\"", kSettingsRule)}},
      {"orca/writer/pbl_writer.cpp",
       "#include \"pbl_writer.h\"\n#include \"../session.h\"\n#include \"./pbl_writer.h\"\n"
       "#include \"../../pbaccess/library_orca.h\"\n",
       {breach("orca/writer/pbl_writer.cpp", 4, "\"../../pbaccess/library_orca.h\"", kOrcaRule)}},
  });
}

// Else a wrong root would pass as a tree without breaches.
TEST(IncludeOrder, AMissingSourceFolderIsABreach) {
  ScratchDir root;
  EXPECT_THAT(includeOrderViolations(root.path()), ElementsAre(root.file("src") + ": no such folder"));
}

}  // namespace
}  // namespace tavimor::layout
