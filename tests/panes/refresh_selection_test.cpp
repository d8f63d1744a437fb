// Refresh Application on the offscreen platform: the refreshed application selects the class
// again, and in its panes the variable, function or Hierarchy node that was selected, with the
// caret back where it was in the script; an item the libraries no longer hold is left out.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>

#include "loaded_application_fixture.h"
#include "panes/classes_pane.h"
#include "panes/functions_pane.h"
#include "panes/hierarchy_pane.h"
#include "panes/pane_row_path.h"
#include "panes/script_pane.h"
#include "panes/variables_pane.h"

namespace tavimor::testing {
namespace {

std::string windowSource(bool withSecondFunction) {
  std::vector<std::string> functions = {"public function integer of_one ()"};
  if (withSecondFunction) functions.push_back("public subroutine of_two ()");
  return classWithMembersSource("w_main", "window", {}, {"integer ii_first", "integer ii_second"}, functions);
}

class RefreshSelection : public LoadedApplicationTest {
 protected:
  void SetUp() override { load({sourceEntry("w_main.srw", windowSource(true))}); }

  // Selects the class, then the row of the pane whose caption contains `text`, as a click does.
  void select(TwSheet& pane, const QString& text) {
    ASSERT_TRUE(form->pane<TwClasses>()->SelectNode("w_main"));
    settle();
    QAbstractItemView& view = *pane.rowView();
    const QModelIndexList found = view.model()->match(view.model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                      Qt::MatchContains | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    pane.selectRowAgain(found.front());
    settle();
    form->setCurrentPane(&pane);
  }

  QString selectedCaption(TwSheet& pane) const {
    return selectedRowOf(*pane.rowView()).data(Qt::DisplayRole).toString();
  }

  // Refresh Application, as its menu item runs it.
  void refresh() {
    form->RefreshApplication1Click();
    settle();
    ASSERT_EQ(controller().state.CurrentClassName, "w_main");
  }

  TwScript& script() const { return *form->pane<TwScript>(); }
  std::string header() const { return script().Memo2->toPlainText().toStdString(); }
};

TEST_F(RefreshSelection, TheSelectedRowOfEachPaneIsSelectedAgainAndShown) {
  struct Case {
    const char* pane;
    QString row;
  } cases[] = {{"TwFunctions", QStringLiteral("of_two")},
               {"TwVariables", QStringLiteral("ii_second")},
               {"TwHierarchy", QStringLiteral("of_one")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pane);
    TwSheet* pane = form->findPane(c.pane);
    ASSERT_NE(pane, nullptr);
    select(*pane, c.row);
    const QString before = selectedCaption(*pane);
    ASSERT_TRUE(before.contains(c.row));
    const std::string shown = header();
    refresh();
    pane = form->findPane(c.pane);  // the panes were closed and opened again
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(selectedCaption(*pane), before);
    EXPECT_EQ(header(), shown) << "the Script pane shows the item again";
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
  }
}

TEST_F(RefreshSelection, TheCaretGoesBackIntoTheSameScriptAndAGoneItemIsLeftOut) {
  select(*form->pane<TwFunctions>(), QStringLiteral("of_two"));
  QTextCursor caret(script().Memo1->document()->firstBlock());
  caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
  script().Memo1->setTextCursor(caret);
  refresh();
  EXPECT_EQ(script().Memo1->textCursor().blockNumber(), 0);
  EXPECT_EQ(script().Memo1->textCursor().positionInBlock(), 3);

  // The libraries changed: of_two is gone, so nothing is selected in the Functions pane.
  writeFixture(dir, "demo.pbl",
               {sourceEntry("demo.sra", applicationSource("demo")), sourceEntry("w_main.srw", windowSource(false))},
               ansiLibrary());
  refresh();
  EXPECT_FALSE(selectedRowOf(*form->pane<TwFunctions>()->rowView()).isValid());
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

}  // namespace
}  // namespace tavimor::testing
