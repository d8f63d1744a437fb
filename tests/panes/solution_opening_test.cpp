// The demo converted into a PowerBuilder 2025 solution, opened through File > Open Target or
// Workspace... in the main window: its project is offered and loads into the same class
// tree as the demo's PBLs opened the same way.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QTreeView>
#include <algorithm>
#include <string>
#include <vector>

#include "browser/application_selection.h"
#include "browser/start_steps.h"
#include "panes/classes_pane.h"
#include "shell/main_commands.h"
#include "support/demo_solution.h"
#include "support/qt/pane_fixture.h"

namespace tavimor::testing {
namespace {

// The tree's rows, one a line, indented by one tab per level.
void treeLines(const QAbstractItemModel& model, const QModelIndex& parent, int depth, std::vector<std::string>& out) {
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    out.push_back(std::string(depth, '\t') + model.data(index).toString().toStdString());
    treeLines(model, index, depth + 1, out);
  }
}

class SolutionOpeningTest : public PaneTest {
 protected:
  void SetUp() override {
    pbls = demoLibraries();
    if (pbls.empty()) GTEST_SKIP() << "the demo libraries are not packed";
    connectStartSteps(form->dispatcher());
    controller().settings.OrcaName = kDefaultOrcaName;
    ASSERT_TRUE(bindLibraryAccess(controller()));
    controller().state.LibraryAccessReady = true;
  }

  // Opens the file as the menu command does, choosing the preselected item of the Select
  // Application pane when one is offered, and gives the class tree.
  std::vector<std::string> openThroughTheMenu(const std::string& file) {
    form->setTargetFileChooser([file](const QString&) { return QString::fromStdString(file); });
    form->commands().action("OpenTargetOrWorkspace1")->trigger();
    settle();
    if (!form->classesPaneExists()) {
      const SelectAppFill fill = fillSelectApplication(controller());
      EXPECT_TRUE(fill.ok && fill.selected >= 0) << file;
      if (!fill.ok || fill.selected < 0) return {};
      EXPECT_TRUE(chooseSelectAppItem(controller(), fill.items[fill.selected]));
      settle();
    }
    std::vector<std::string> lines;
    EXPECT_TRUE(form->classesPaneExists()) << file << ::testing::PrintToString(messages);
    if (TwClasses* classes = form->findChild<TwClasses*>()) treeLines(*classes->tree()->model(), {}, 0, lines);
    return lines;
  }

  std::vector<std::string> pbls;
};

TEST_F(SolutionOpeningTest, TheSolutionShowsTheClassTreeOfThePbls) {
  std::string list;
  for (const std::string& pbl : pbls) list += (list.empty() ? "" : ";") + pbl;
  const std::vector<std::string> expected = openThroughTheMenu(list);
  ASSERT_NE(std::find(expected.begin(), expected.end(), "\t\t\t\tw_customer_report"), expected.end())
      << ::testing::PrintToString(expected);
  form->closeClassesPane();
  settle();

  const DemoSolution demo = writeDemoSolution(dir.file("sln"));
  EXPECT_EQ(openThroughTheMenu(demo.solution), expected);
  EXPECT_EQ(controller().state.CurrentAppName, kDemoApplication);
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

}  // namespace
}  // namespace tavimor::testing
