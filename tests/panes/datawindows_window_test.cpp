// The DataWindows window on the offscreen platform over a loaded application: the tool button
// opens it with every DataWindow listed, the filter hides the others, the tabs show the selected
// one, Used by opens the class, and the Hierarchy pane's DataWindow control opens its object.

#include "panes/datawindows_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include "loaded_application_fixture.h"
#include "panes/datawindow_layout_view.h"
#include "panes/hierarchy_pane.h"
#include "platform/command_names.h"

namespace tavimor::testing {
namespace {

// A window with one DataWindow control, dw_1, whose dataobject property names d_items. This link
// is what Used by and the Hierarchy pane are tested on.
const std::string kWindow =
    "forward\r\nglobal type w_items from window\r\nend type\r\ntype dw_1 from datawindow within w_items\r\n"
    "end type\r\nend forward\r\n\r\nglobal type w_items from window\r\ndw_1 dw_1\r\nend type\r\n"
    "global w_items w_items\r\n\r\non w_items.create\r\nthis.dw_1=create dw_1\r\nend on\r\n\r\n"
    "type dw_1 from datawindow within w_items\r\nstring dataobject = \"d_items\"\r\nend type\r\n";

// Holds one column, two bands of known height and a PBSELECT statement with ~" for the inner
// quotes, so that the columns, the SQL, the source and the layout height can each be compared with
// exact values.
const std::string kItems =
    "release 9;\r\ndatawindow(units=1 )\r\nheader(height=20 )\r\ndetail(height=30 )\r\n"
    "table(column=(type=char(10) key=yes name=code dbname=\"item.code\" )\r\n"
    " retrieve=\"PBSELECT( VERSION(400) TABLE(NAME=~\"item~\" ) COLUMN(NAME=~\"item.code~\")) \" )\r\n"
    "text(band=header text=\"Code\" x=\"4\" y=\"2\" height=\"16\" width=\"80\" name=t_code )\r\n"
    "column(band=detail id=1 x=\"4\" y=\"2\" height=\"24\" width=\"80\" name=code )\r\n";

class DataWindowsWindow : public LoadedApplicationTest {
 protected:
  void SetUp() override {
    // The window is loaded with two DataWindows, so the list has two rows and not three. The
    // comment "something else" gives the filter a text that no name contains.
    load({sourceEntry("w_items.srw", kWindow), sourceEntry("d_items.srd", kItems, "the items"),
          sourceEntry("d_other.srd", "release 9;\r\ndetail(height=30 )\r\n", "something else")});
    trigger(command::tbDataWindowsBtn);
    settle();
    window = form->findChild<TwDataWindows*>();
    ASSERT_NE(window, nullptr);
  }

  // The filter hides rows and does not remove them, so topLevelItemCount() stays at 2 and the
  // hidden flag has to be counted.
  int visibleRows() const {
    int rows = 0;
    for (int i = 0; i < window->list()->topLevelItemCount(); ++i) rows += !window->list()->topLevelItem(i)->isHidden();
    return rows;
  }

  TwDataWindows* window = nullptr;
};

TEST_F(DataWindowsWindow, ListsFiltersAndShowsTheSelectedDataWindowInItsTabs) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("DataWindows (2)"));
  ASSERT_EQ(window->list()->topLevelItemCount(), 2);
  EXPECT_EQ(window->list()->topLevelItem(0)->text(0), QStringLiteral("d_items"));
  EXPECT_EQ(window->list()->topLevelItem(0)->text(2), QStringLiteral("the items"));
  // Matches the comment of d_other without regard to case, which leaves d_items hidden for the
  // next step.
  window->findChild<QLineEdit*>()->setText(QStringLiteral("ELSE"));
  EXPECT_EQ(visibleRows(), 1);

  ASSERT_TRUE(window->showDataWindow("D_ITEMS"));
  EXPECT_EQ(visibleRows(), 2) << "showing a DataWindow the filter hides clears the filter";
  ASSERT_EQ(window->columnsTable()->topLevelItemCount(), 1);
  EXPECT_EQ(window->columnsTable()->topLevelItem(0)->text(0), QStringLiteral("code"));
  // The SQL is built from the PBSELECT text: its TABLE name becomes the FROM part and its COLUMN
  // name the SELECT list.
  EXPECT_EQ(window->sqlText()->toPlainText(), QStringLiteral("SELECT item.code\nFROM item"));
  // The source has CRLF line ends; the text widget returns plain line feeds.
  EXPECT_TRUE(window->sourceText()->toPlainText().startsWith(QStringLiteral("release 9;\ndatawindow(units=1 )\n")));
  // Units of pixels at 100%: the bands and their bars, the objects as wide as their source says.
  EXPECT_EQ(window->layoutView()->sizeHint().height(), 20 + 30 + 2 * 14 + 20);
  EXPECT_FALSE(window->showDataWindow("d_none"));
}

TEST_F(DataWindowsWindow, UsedByOpensTheClassAndTheHierarchyPaneOpensTheControlsDataWindow) {
  ASSERT_TRUE(window->showDataWindow("d_items"));
  window->tabs()->setCurrentWidget(window->usersTable());
  settle();
  ASSERT_EQ(window->usersTable()->topLevelItemCount(), 1);
  EXPECT_EQ(window->usersTable()->topLevelItem(0)->text(0), QStringLiteral("w_items"));
  // The signal is emitted directly because it depends on the platform style whether one click or
  // two activate an item.
  emit window->usersTable()->itemActivated(window->usersTable()->topLevelItem(0), 0);
  settle();
  EXPECT_EQ(controller().state.CurrentClassName, "w_items");

  auto* hierarchy = form->findChild<TwHierarchy*>();
  ASSERT_NE(hierarchy, nullptr);
  // Opening the class from Used by also leads to the control: the Hierarchy pane has dw_1
  // selected, the node that refers to d_items.
  EXPECT_EQ(hierarchy->selectedDataObject(), "d_items");
  const QModelIndex selected = hierarchy->tree()->currentIndex();
  EXPECT_EQ(selected.data(Qt::ToolTipRole).toString(), QStringLiteral("DataWindow object d_items"));
  EXPECT_EQ(selected.data(Qt::DisplayRole).toString(), QStringLiteral("dw_1")) << "the node keeps its text";

  // Moves the window to the other DataWindow first. Otherwise d_items would still be current from
  // the start of the test and the last check would pass without the command doing anything.
  window->showDataWindow("d_other");
  // The command works on the current pane, so the Hierarchy pane is made current before it is
  // triggered.
  form->setCurrentPane(hierarchy);
  trigger(command::OpenDataWindowObject1);
  settle();
  EXPECT_EQ(window->list()->currentItem()->text(0), QStringLiteral("d_items"));
}

}  // namespace
}  // namespace tavimor::testing
