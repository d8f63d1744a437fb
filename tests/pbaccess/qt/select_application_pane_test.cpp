#include "pbaccess/qt/select_application_pane.h"

#include <QContextMenuEvent>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "panes/pane_base.h"
#include "support/qt/pane_fixture.h"

namespace tavimor {
namespace {

class SelectApplicationPane : public testing::PaneTest {
 protected:
  SelectApplicationPane() {
    pbl = dir.write("sales.pbl", "");
    other = dir.write("orders.pbl", "");
    controller().state.PbIniPath =
        dir.write("pb.ini", "[Application]\r\nAppName=Sales\r\n$" + pbl + "(Sales)=" + pbl + "\r\n$" + other +
                                "(Orders)=" + other + "\r\n$nolibrary=x\r\n$" + other + "(Archive)=" + other + "\r\n");
  }

  void rememberLastApplication(const std::string& name, const std::string& library) {
    dir.write("tavimor.ini", "[StartUp]\r\nAppName=" + name + "\r\nAppLib=" + library + "\r\n");
  }

  TwSelapp& open() {
    form->openSelectApplicationPane();
    settle();  // the pane fills on its own step
    auto* pane = dynamic_cast<TwSelapp*>(form->findPane("TwSelapp"));
    EXPECT_NE(pane, nullptr);
    return *pane;
  }

  static QStringList texts(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
      out << list->item(i)->text() + "\t" + list->item(i)->data(SelectAppItemDelegate::kPathRole).toString();
    return out;
  }

  std::string pbl;
  std::string other;
};

TEST_F(SelectApplicationPane, ListsTheApplicationsSortedAndPreselectsTheLastOneBrowsed) {
  rememberLastApplication("ORDERS", other);  // compared without regard to case
  TwSelapp& pane = open();
  QListWidget* list = pane.list();

  const QString o = QString::fromStdString(other);
  const QString s = QString::fromStdString(pbl);
  EXPECT_EQ(texts(list),
            (QStringList{"archive\t" + o + "(archive)", "orders\t" + o + "(orders)", "sales\t" + s + "(sales)"}));
  ASSERT_NE(list->currentItem(), nullptr);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_TRUE(list->currentItem()->isSelected());
  EXPECT_EQ(controller().state.LastStatusText, "Select Application");
  EXPECT_EQ(pane.windowTitle(), "Select Application");
  EXPECT_TRUE(messages.empty());
}

TEST_F(SelectApplicationPane, ThePreselectedItemIsScrolledToTheTop) {
  std::string ini = "[Application]\r\n";
  for (int i = 0; i < 100; ++i) ini += "$" + other + "(app" + std::to_string(100 + i) + ")=" + other + "\r\n";
  controller().state.PbIniPath = dir.write("many.ini", ini);
  rememberLastApplication("app150", other);
  TwSelapp& pane = open();
  QListWidget* list = pane.list();
  ASSERT_EQ(list->count(), 100);
  EXPECT_EQ(list->currentRow(), 50);
  EXPECT_EQ(list->itemAt(QPoint(5, 1)), list->item(50));
}

TEST_F(SelectApplicationPane, RowsHaveTheLineHeightOfThePaneFontAndTheMdiPaneFillsThePaneArea) {
  TwSelapp& pane = open();
  const int expected = lineHeightFor(pane.Placement.FontSize, controller().state.SmallFontsDisplay) + 2;
  EXPECT_EQ(pane.itemHeight(), expected);
  EXPECT_EQ(pane.list()->visualItemRect(pane.list()->item(0)).height(), expected);
  ASSERT_NE(pane.subWindow(), nullptr);
  EXPECT_EQ(pane.subWindow()->geometry(), QRect(0, 0, form->paneAreaWidth(), form->paneAreaHeight()));
}

TEST_F(SelectApplicationPane, EnterOpensTheSelectedApplicationAndClosesThePane) {
  rememberLastApplication("sales", pbl);
  TwSelapp& pane = open();
  QTest::keyClick(pane.list(), Qt::Key_Return);

  EXPECT_EQ(controller().state.CurrentAppName, "sales");
  EXPECT_EQ(controller().state.CurrentAppLibrary, pbl);
  EXPECT_EQ(controller().Libraries, (std::vector<std::string>{pbl, pbl}));
  EXPECT_FALSE(form->selectApplicationPaneOpen());
}

TEST_F(SelectApplicationPane, DoubleClickOpensTheApplicationUnderTheMouse) {
  TwSelapp& pane = open();
  QListWidget* list = pane.list();
  EXPECT_EQ(list->currentItem(), nullptr);  // nothing browsed before: no preselection
  const QPoint at = list->visualItemRect(list->item(0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);

  EXPECT_EQ(controller().state.CurrentAppName, "archive");
  EXPECT_EQ(controller().state.CurrentAppLibrary, other);
  EXPECT_FALSE(form->selectApplicationPaneOpen());
}

TEST_F(SelectApplicationPane, ARightClickOpensThePaneMenuWithoutChoosingOrMovingTheSelection) {
  rememberLastApplication("sales", pbl);
  TwSelapp& pane = open();
  QListWidget* list = pane.list();
  QListWidgetItem* preselected = list->currentItem();
  ASSERT_NE(preselected, nullptr);
  QListWidgetItem* another = list->item(list->row(preselected) == 0 ? 1 : 0);
  const QPoint at = list->visualItemRect(another).center();
  QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::RightButton, {}, at);
  // The window system follows a right press with a context-menu event; QTest does not.
  QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
  QCoreApplication::sendEvent(list->viewport(), &menuRequest);
  EXPECT_EQ(list->currentItem(), preselected);
  EXPECT_TRUE(controller().state.CurrentAppName.empty());
  EXPECT_TRUE(form->selectApplicationPaneOpen());
  EXPECT_TRUE(form->paneMenu()->isVisible());
  form->paneMenu()->hide();
}

TEST_F(SelectApplicationPane, EnterWithoutASelectionDoesNothing) {
  TwSelapp& pane = open();
  QTest::keyClick(pane.list(), Qt::Key_Enter);
  EXPECT_TRUE(controller().state.CurrentAppName.empty());
  EXPECT_TRUE(form->selectApplicationPaneOpen());
}

TEST_F(SelectApplicationPane, AMissingPbIniIsReportedAndThePaneStaysOpenAndEmpty) {
  controller().state.PbIniPath = dir.file("nowhere/pb.ini");
  TwSelapp& pane = open();
  EXPECT_EQ(messages,
            std::vector<std::string>{"PB.INI File Error: The specified PB.INI file - " + controller().state.PbIniPath +
                                     " was not found. Please correct your preferences."});
  EXPECT_EQ(pane.list()->count(), 0);
  EXPECT_TRUE(form->selectApplicationPaneOpen());
  EXPECT_EQ(dialogs, std::vector<std::string>{"TwPreferences"});  // so that the user can correct it
}

}  // namespace
}  // namespace tavimor
