// The Variables pane on the offscreen platform over a loaded application: it follows the
// class selection and the Ancestor Variables toggle, draws ancestor rows in fuchsia, shows a
// clicked variable's declaration, and lets the user drag its column boundary.

#include "panes/variables_pane.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "browser/class_selection.h"
#include "loaded_application_fixture.h"
#include "panes/functions_pane.h"
#include "panes/variables_list.h"
#include "platform/command_names.h"

namespace tavimor::testing {
namespace {

const std::vector<PblWriterEntry> kFamily = {
    sourceEntry("w_base.srw",
                classWithMembersSource("w_base", "window", {"string ss_name"}, {"protected integer ii_count"}, {})),
    sourceEntry("w_child.srw",
                classWithMembersSource("w_child", "w_base", {}, {"long ii_count", "boolean ib_done"}, {})),
};

class VariablesPane : public LoadedApplicationTest {
 protected:
  void SetUp() override {
    load(kFamily);
    pane = form->pane<TwVariables>();
    ASSERT_NE(pane, nullptr);
    list = pane->list();
  }

  QStringList rowTexts() const {
    QStringList texts;
    for (int r = 0; r < list->model()->rowCount(); ++r) texts << list->model()->index(r, 0).data().toString();
    return texts;
  }

  QRect rowRect(int row) const { return list->visualRect(list->model()->index(row, 0)); }

  // Whether the row is drawn with fuchsia text: smoothed on a white row it keeps full red
  // and blue, where black text turns grey.
  bool drawnInFuchsia(int row) const {
    const QImage image = list->viewport()->grab().toImage();
    const QRect rect = rowRect(row);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() >= 250 && c.blue() >= 250 && c.green() < 160) return true;
      }
    }
    return false;
  }

  void click(int row) { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowRect(row).center()); }

  void mouse(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF at(x, rowRect(0).center().y());
    QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &event);
  }

  TwVariables* pane = nullptr;
  VariablesListBox* list = nullptr;
};

TEST_F(VariablesPane, FollowsTheClassAndTheToggleAndDrawsInheritedRowsInFuchsia) {
  EXPECT_EQ(list->model()->rowCount(), 0);
  SelectClass(controller(), "w_child");
  ASSERT_EQ(rowTexts(), (QStringList{"[i] boolean\tib_done/0", "[i] long\tii_count/0", "[pi] integer\tii_count/1",
                                     "[g] transaction\tsqlca/2", "[s] string\tss_name/1"}));
  const bool fuchsia[] = {false, false, true, true, true};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(drawnInFuchsia(row), fuchsia[row]) << row;
  // A selected row is drawn in the highlight colours, whatever its depth.
  click(2);
  EXPECT_FALSE(drawnInFuchsia(2));

  trigger(command::tbAncestorVariablesBtn);
  EXPECT_FALSE(controller().settings.AncestorVariables);
  EXPECT_EQ(rowTexts(), (QStringList{"[i] boolean\tib_done/0", "[i] long\tii_count/0"}));
  trigger(command::tbAncestorVariablesBtn);
  EXPECT_EQ(rowTexts().size(), 5);

  SelectClass(controller(), "");  // a root of the Classes tree
  EXPECT_EQ(list->model()->rowCount(), 0);
}

TEST_F(VariablesPane, AClickedRowOrAKeyShowsItsVariableAndComingBackShowsItAgain) {
  SelectClass(controller(), "w_child");
  TpVariable* inherited = list->rows()[2].Variable;
  ASSERT_EQ(inherited->Name, "ii_count");
  click(2);
  EXPECT_EQ(controller().CurrentScriptObject, inherited);
  EXPECT_EQ(controller().RecentClasses, std::vector<std::string>{"w_child"});
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor is gone after the click";

  // A click below the rows shows nothing.
  controller().CurrentScriptObject = nullptr;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, rowRect(4).bottom() + 20));
  EXPECT_EQ(controller().CurrentScriptObject, nullptr);

  // The keyboard moving the selection shows the variable it lands on.
  click(0);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(controller().CurrentScriptObject, list->rows()[1].Variable);

  controller().CurrentScriptObject = nullptr;
  activate(*form->pane<TwFunctions>());
  activate(*pane);
  EXPECT_EQ(controller().CurrentScriptObject, list->rows()[1].Variable);
}

TEST_F(VariablesPane, RowsAreALineOfThePaneFontHighAndTheBoundaryFollowsTheMouse) {
  SelectClass(controller(), "w_child");
  EXPECT_EQ(rowRect(0).height(), lineHeightFor(pane->font().pointSize(), controller().state.SmallFontsDisplay) + 2);
  EXPECT_EQ(list->columnSplit(), list->width() / 3 * 2) << "two thirds of the list when shown";
  pane->subWindow()->resize(pane->subWindow()->width() + 60, pane->subWindow()->height());
  EXPECT_EQ(list->columnSplit(), pane->width() / 2) << "half of the pane when resized";

  const int split = list->columnSplit();
  mouse(QEvent::MouseMove, split + 2, Qt::NoButton, {});
  EXPECT_TRUE(list->overSplitter());
  EXPECT_EQ(list->viewport()->cursor().shape(), Qt::SplitHCursor);
  mouse(QEvent::MouseMove, split + 3, Qt::NoButton, {});
  EXPECT_FALSE(list->overSplitter());
  EXPECT_EQ(list->viewport()->cursor().shape(), Qt::ArrowCursor);

  click(4);
  mouse(QEvent::MouseMove, split - 1, Qt::NoButton, {});
  mouse(QEvent::MouseButtonPress, split - 1, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseMove, 60, Qt::NoButton, Qt::LeftButton);
  EXPECT_TRUE(list->draggingSplit());
  EXPECT_EQ(list->columnSplit(), 60);
  EXPECT_EQ(list->namesColumn(), split) << "the names move when the button is released";
  mouse(QEvent::MouseButtonRelease, 60, Qt::LeftButton, {});
  EXPECT_FALSE(list->draggingSplit());
  EXPECT_FALSE(list->overSplitter());
  EXPECT_EQ(list->namesColumn(), 60);
  EXPECT_EQ(list->currentIndex().row(), 4) << "dragging the boundary selects no row";
}

TEST_F(VariablesPane, BothPanesOpenThePaneMenuOnARightClickAndKeepTheirSelection) {
  SelectClass(controller(), "w_child");
  click(1);
  TwFunctions* functions = form->pane<TwFunctions>();
  for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{list, functions->tree()}) {
    const QModelIndex before = view->currentIndex();
    const QPoint at(10, 5);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &menuRequest);
    EXPECT_TRUE(form->paneMenu()->isVisible());
    EXPECT_EQ(view->currentIndex(), before);
    form->paneMenu()->hide();
  }
}

}  // namespace
}  // namespace tavimor::testing
