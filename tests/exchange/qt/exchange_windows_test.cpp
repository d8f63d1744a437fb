// The exchange commands in the main window on the offscreen platform, over a loaded
// application: Export Application writes every object to the folder chosen and says so,
// Lists shows the inventories (filter, Save as CSV as the command line writes it, a
// double-click opening the class), and Compare With shows what differs from another one.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <filesystem>

#include "exchange/inventories.h"
#include "exchange/qt/compare_window.h"
#include "exchange/qt/exchange_commands.h"
#include "exchange/qt/lists_window.h"
#include "panes/loaded_application_fixture.h"
#include "platform/command_names.h"
#include "platform/safe_file.h"

namespace tavimor::testing {
namespace {

namespace fs = std::filesystem;

// Drives the export, lists and compare commands through the main window and checks what the user
// would see, along with the files written. Each test starts from a loaded application with w_main
// inheriting from w_base, replaces the file or folder chooser with a function that returns a path,
// triggers the command and calls settle() before looking at the outcome. Messages shown to the
// user are collected in a list, which the tests check for the expected text or for being empty.
class ExchangeWindows : public LoadedApplicationTest {
 protected:
  void SetUp() override {
    load({sourceEntry("w_base.srw", classSource("w_base", "window", "ii_base")),
          sourceEntry("w_main.srw", classSource("w_main", "w_base", "ii_main"))});
  }
  ExchangeCommands& commands() { return form->exchangeCommands(); }
};

TEST_F(ExchangeWindows, ExportApplicationWritesEveryObjectIntoTheFolderChosen) {
  // The chooser has to be replaced before the command is triggered, since the command asks it for
  // the folder.
  commands().chooseExportFolder = [&] { return QString::fromStdString(dir.file("out")); };
  trigger(command::ExportApplication1);
  settle();
  for (const char* file : {"demo.pbl.src/demo.sra", "demo.pbl.src/w_base.srw", "demo.pbl.src/w_main.srw"})
    EXPECT_TRUE(fs::is_regular_file(dir.file(std::string("out/") + file))) << file;
  // Exactly one message is expected, so an extra warning would fail the test as well. The three
  // files are the application object and the two windows.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Export Application: Exported 3 files to " + dir.file("out") + ".");
  EXPECT_FALSE(controller().state.Busy);

  // A cancelled choice exports nothing.
  messages.clear();
  // An empty string is how a chooser reports that the user cancelled.
  commands().chooseExportFolder = [] { return QString(); };
  trigger(command::ExportApplication1);
  settle();
  EXPECT_TRUE(messages.empty());
}

TEST_F(ExchangeWindows, ListsFilterSaveAsTheCliWritesAndOpenTheClass) {
  trigger(command::Lists1);
  settle();
  TwLists* lists = commands().lists();
  ASSERT_NE(lists, nullptr);
  EXPECT_TRUE(lists->isVisible());
  QTableView* objects = lists->view(InventoryKind::Objects);
  EXPECT_EQ(objects->model()->rowCount(), 3);
  // The view's model is the filtered one, so its row count drops from 3 to 1. w_base does not
  // contain "w_ma" and disappears.
  lists->filter()->setText(QStringLiteral("w_ma"));
  EXPECT_EQ(objects->model()->rowCount(), 1);
  EXPECT_EQ(objects->model()->index(0, 0).data().toString(), QStringLiteral("w_main"));

  // Saved whole, whatever the filter shows.
  lists->chooseCsvFile = [&] { return QString::fromStdString(dir.file("objects.csv")); };
  lists->saveAsCsv();
  std::string saved;
  ASSERT_EQ(readWholeFile(dir.file("objects.csv"), saved), ReadStatus::Ok);
  EXPECT_EQ(saved, csvText(lists->table(InventoryKind::Objects)));
  // The filter still hides w_base at this point, so finding it in the file shows that the whole
  // table was saved.
  EXPECT_NE(saved.find("w_base,window,"), std::string::npos);

  // Emits the signal a double-click would cause. Row 0 is a row of the filtered model, so the
  // window has to map it back to the full list to open w_main.
  emit objects->activated(objects->model()->index(0, 0));
  settle();
  EXPECT_EQ(controller().state.CurrentClassName, "w_main");
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

TEST_F(ExchangeWindows, CompareWithShowsTheChangedItemsSideBySide) {
  // The other application has the same demo object, a w_base with a different variable, and no
  // w_main. That should give one changed object and one found only on the left, the side of the
  // loaded application.
  const std::string other = writeFixture(dir, "other.pbl",
                                         {sourceEntry("demo.sra", applicationSource("demo")),
                                          sourceEntry("w_base.srw", classSource("w_base", "window", "ii_changed"))},
                                         ansiLibrary());
  commands().chooseOtherApplication = [&] { return QString::fromStdString(other); };
  trigger(command::CompareWith1);
  settle();
  TwCompare* compare = commands().compare();
  ASSERT_NE(compare, nullptr);
  QTreeWidget* tree = compare->tree();
  // Identical objects get no row, so demo is absent. The sign "~" marks a changed object and "<"
  // one that exists only on the left.
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("~"));
  EXPECT_EQ(tree->topLevelItem(0)->text(1), QStringLiteral("w_base (window)"));
  EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("<"));
  EXPECT_EQ(tree->topLevelItem(1)->text(1), QStringLiteral("w_main (window)"));
  ASSERT_GT(tree->topLevelItem(0)->childCount(), 0);
  // Selecting a child shows the two texts of that single item; selecting a top-level row that
  // exists on one side only shows its whole source there and leaves the other side empty.
  tree->setCurrentItem(tree->topLevelItem(0)->child(0));
  EXPECT_TRUE(compare->leftText()->toPlainText().contains(QStringLiteral("ii_base")));
  EXPECT_TRUE(compare->rightText()->toPlainText().contains(QStringLiteral("ii_changed")));
  EXPECT_FALSE(compare->leftText()->extraSelections().isEmpty()) << "the changed lines are marked";
  tree->setCurrentItem(tree->topLevelItem(1));
  EXPECT_TRUE(compare->leftText()->toPlainText().contains(QStringLiteral("global type w_main from w_base")));
  EXPECT_TRUE(compare->rightText()->toPlainText().isEmpty());
  // The second application is read for the comparison alone and must not replace the one being
  // browsed.
  EXPECT_EQ(controller().state.CurrentAppName, "demo") << "the browsed application stays";
}

}  // namespace
}  // namespace tavimor::testing
