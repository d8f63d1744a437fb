// Find References in the main window on the offscreen platform over a loaded application:
// the pop-up item opens the References window for the node selected in the Classes tree or
// the Hierarchy, Functions or Variables pane, its rows grouped by class with the name
// marked for emphasis, and a row opens its class with the name selected in the Script pane.
// Show Overrides lists the descendants that override, extend or inherit the selected event
// or function, and a row opens its class at that item. Unused Code lists the candidates
// for removal by kind, and a row opens its class.

#include "references/qt/references_window.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTextCursor>
#include <QTreeView>
#include <QTreeWidget>

#include "panes/classes_pane.h"
#include "panes/functions_pane.h"
#include "panes/hierarchy_pane.h"
#include "panes/loaded_application_fixture.h"
#include "panes/script_pane.h"
#include "panes/search_hit_delegate.h"
#include "panes/search_hit_row.h"
#include "panes/variables_list.h"
#include "panes/variables_pane.h"
#include "platform/command_names.h"
#include "references/qt/overrides_window.h"
#include "references/qt/reference_commands.h"
#include "references/qt/unused_code_window.h"

namespace tavimor::testing {
namespace {

// The ancestor whose event and function are looked up. Its own prototype and definition of
// of_total must not count as references, so the one hit the tests expect is the call in w_main.
const std::string kBase =
    "forward\r\nglobal type w_base from window\r\nend type\r\nend forward\r\n\r\n"
    "global type w_base from window\r\nend type\r\nglobal w_base w_base\r\n\r\n"
    "type variables\r\ninteger ii_base\r\nend variables\r\n\r\n"
    "forward prototypes\r\npublic function integer of_total ()\r\nend prototypes\r\n\r\n"
    "public function integer of_total ();return ii_base\r\nend function\r\n\r\n"
    "event open;ii_base = 1\r\nend event\r\n";

// The expected rows hang on this text. The call to super::open makes the open event an extension,
// of_total is called unqualified and so has to be found through w_base, and ii_hit is assigned in
// two scripts, one of the window and one of its button cb_ok, which gives two hits in one class.
const std::string kMain =
    "forward\r\nglobal type w_main from w_base\r\nend type\r\ntype cb_ok from commandbutton within w_main\r\n"
    "end type\r\nend forward\r\n\r\nglobal type w_main from w_base\r\ncb_ok cb_ok\r\nend type\r\n"
    "global w_main w_main\r\n\r\ntype variables\r\ninteger ii_hit\r\nend variables\r\n\r\n"
    "event open;call super::open;\r\n\tii_hit = of_total() + f_used()\r\nend event\r\n\r\n"
    "type cb_ok from commandbutton within w_main\r\nend type\r\n\r\n"
    "event clicked;ii_hit = 0\r\nend event\r\n";

class ReferencesWindow : public LoadedApplicationTest {
 protected:
  // Only w_main's open calls f_used and nothing calls f_unused, so just the second is a candidate
  // for removal. No source refers to w_main from another class either, which makes it the one
  // unused window.
  void SetUp() override {
    load({sourceEntry("w_base.srw", kBase), sourceEntry("w_main.srw", kMain),
          sourceEntry("f_used.srf", functionSource("f_used")),
          sourceEntry("f_unused.srf", functionSource("f_unused"))});
  }

  // Selects the class, then in the pane the node whose text contains `node` (the class
  // itself for the Classes pane), and makes that pane current.
  void selectIn(const std::string& paneClass, const std::string& className, const QString& node) {
    // A failed ASSERT leaves only this helper, not the test that called it, so callers still check
    // the window for null themselves. The class is selected and settled first because the rows
    // searched below are those of the selected class.
    ASSERT_TRUE(form->pane<TwClasses>()->SelectNode(className));
    settle();
    TwSheet* pane = form->findPane(paneClass);
    ASSERT_NE(pane, nullptr) << paneClass;
    // The cast decides which widget holds the rows. For the Classes pane the node text plays no
    // part, as selecting the class above was the whole selection, so its case passes an empty
    // string.
    if (auto* functions = qobject_cast<TwFunctions*>(pane)) selectRow(*functions->tree(), node);
    if (auto* hierarchy = qobject_cast<TwHierarchy*>(pane)) selectRow(*hierarchy->tree(), node);
    if (auto* variables = qobject_cast<TwVariables*>(pane)) selectRow(*variables->list(), node);
    settle();
    // Made current last, so that the command triggered next finds both the pane and its selected
    // row in place.
    form->setCurrentPane(pane);
  }

  // Takes the first row at any depth whose text contains the given text, ignoring case, so a node
  // name must be distinct enough not to match an earlier row.
  static void selectRow(QAbstractItemView& view, const QString& text) {
    const QModelIndexList found = view.model()->match(view.model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                      Qt::MatchContains | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << text.toStdString();
    view.setCurrentIndex(found.front());
  }

  // The rows shown, as "class: line" with the marked part in brackets.
  std::vector<std::string> rowsShown() const {
    std::vector<std::string> rows;
    QTreeWidget* tree = window()->tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
      QTreeWidgetItem* group = tree->topLevelItem(i);
      for (int j = 0; j < group->childCount(); ++j) {
        const QTreeWidgetItem* row = group->child(j);
        QString text = row->text(kHitTextColumn);
        const QVariantList matches = row->data(kHitTextColumn, SearchHitDelegate::kMatchRole).toList();
        // Each match is a point holding start and length, and the list is taken to run in
        // ascending order. Working from the last match back keeps the earlier offsets valid, and
        // the closing bracket goes in before the opening one for the same reason. For of_total in
        // "ii_hit = of_total() + f_used()" the start is 9 and the length 8, so "]" goes in at 17
        // and then "[" at 9.
        for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
          const QPoint at = match->toPoint();
          text.insert(at.x() + at.y(), QLatin1Char(']')).insert(at.x(), QLatin1Char('['));
        }
        rows.push_back(group->text(0).toStdString() + ": " + text.toStdString());
      }
    }
    return rows;
  }

  // May be null until the command has run. rowsShown() uses it unchecked, so a test must assert it
  // is not null first.
  TwReferences* window() const { return form->referenceCommands().references(); }
};

TEST_F(ReferencesWindow, FindReferencesShowsWhereTheSelectedNodeIsUsed) {
  struct Case {
    const char* pane;
    const char* className;
    const char* node;
    const char* caption;
    std::vector<std::string> rows;
  };
  // The w_base case expects one row although w_main names its ancestor in both the forward block
  // and the definition. The Functions case selects of_total under w_main, which only inherits it,
  // yet the caption names w_base, the class that declares it.
  const Case cases[] = {
      {"TwClasses",
       "w_base",
       "",
       "References to w_base : 1 in 1 classes",
       {"w_main: global type w_main from [w_base]"}},
      {"TwHierarchy",
       "w_base",
       "of_total",
       "References to w_base.of_total : 1 in 1 classes",
       {"w_main: ii_hit = [of_total]() + f_used()"}},
      {"TwFunctions",
       "w_main",
       "of_total",
       "References to w_base.of_total : 1 in 1 classes",
       {"w_main: ii_hit = [of_total]() + f_used()"}},
      {"TwVariables",
       "w_main",
       "ii_hit",
       "References to w_main.ii_hit : 2 in 1 classes",
       {"w_main: [ii_hit] = of_total() + f_used()", "w_main: [ii_hit] = 0"}},
  };
  // The cases share one form, so each after the first also checks that the window drops the
  // previous target's rows and caption.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pane);
    selectIn(c.pane, c.className, QString::fromLatin1(c.node));
    trigger(command::FindReferences1);
    settle();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->windowTitle().toStdString(), c.caption);
    EXPECT_EQ(rowsShown(), c.rows);
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
  }
}

TEST_F(ReferencesWindow, ARowOpensItsClassWithTheNameSelectedInTheScript) {
  selectIn("TwHierarchy", "w_base", QStringLiteral("of_total"));
  trigger(command::FindReferences1);
  settle();
  ASSERT_NE(window(), nullptr);
  QTreeWidget* tree = window()->tree();
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* row = tree->topLevelItem(0)->child(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text(kHitItemColumn), QStringLiteral("open"));  // the item it lies in
  EXPECT_EQ(row->text(kHitLineColumn), QStringLiteral("2"));     // its line in the Script pane
  // Emitting the signal stands in for a double click or the Enter key on the row.
  emit tree->itemActivated(row, 1);
  settle();
  // w_base was the selected class before, so this shows that the row changed it.
  EXPECT_EQ(controller().state.CurrentClassName, "w_main");
  TwScript* script = form->pane<TwScript>();
  ASSERT_NE(script, nullptr);
  // In the source the line begins with a tab that the row's text leaves out, so an offset taken
  // from the row would select one character too early.
  EXPECT_EQ(script->Memo1->textCursor().selectedText(), QStringLiteral("of_total"));
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

TEST_F(ReferencesWindow, ShowOverridesListsTheDescendantsAndOpensOne) {
  struct Case {
    const char* pane;
    const char* node;
    const char* caption;
    std::vector<std::string> rows;
  };
  // w_main has its own open script that calls the ancestor's, hence "extends", and no of_total of
  // its own, hence "inherits". The 1 is its distance in generations from w_base.
  const Case cases[] = {
      {"TwHierarchy", "open", "Overrides of w_base.open : 1 classes", {"w_main 1 extends"}},
      {"TwFunctions", "of_total", "Overrides of w_base.of_total : 1 classes", {"w_main 1 inherits"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pane);
    selectIn(c.pane, "w_base", QString::fromLatin1(c.node));
    trigger(command::ShowOverrides1);
    settle();
    TwOverrides* overrides = form->referenceCommands().overrides();
    ASSERT_NE(overrides, nullptr);
    EXPECT_TRUE(overrides->isVisible());
    EXPECT_EQ(overrides->windowTitle().toStdString(), c.caption);
    std::vector<std::string> rows;
    QTreeWidget* tree = overrides->tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = tree->topLevelItem(i);
      rows.push_back((row->text(0) + " " + row->text(1) + " " + row->text(2)).toStdString());
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
  }
  // A row opens its class at the item.
  selectIn("TwHierarchy", "w_base", QStringLiteral("open"));
  // The loop ended with the list for of_total, so the command has to run again for open.
  trigger(command::ShowOverrides1);
  settle();
  QTreeWidget* tree = form->referenceCommands().overrides()->tree();
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  emit tree->itemActivated(tree->topLevelItem(0), 0);
  settle();
  EXPECT_EQ(controller().state.CurrentClassName, "w_main");
  TwHierarchy* hierarchy = form->pane<TwHierarchy>();
  ASSERT_NE(hierarchy, nullptr);
  // The Hierarchy pane already stood on an "open" row of w_base, so this check means something
  // only together with the class check above.
  EXPECT_EQ(hierarchy->tree()->currentIndex().data().toString(), QStringLiteral("open"));
}

TEST_F(ReferencesWindow, UnusedCodeListsTheCandidatesByKindAndOpensTheirClass) {
  trigger(command::UnusedCode1);
  settle();
  TwUnusedCode* unused = form->referenceCommands().unusedCode();
  ASSERT_NE(unused, nullptr);
  EXPECT_TRUE(unused->isVisible());
  std::vector<std::string> rows;
  // Kept while the rows are gathered, because the row to open is found by its name and not by a
  // fixed position in the groups.
  QTreeWidgetItem* mainRow = nullptr;
  QTreeWidget* tree = unused->tree();
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* group = tree->topLevelItem(i);
    for (int j = 0; j < group->childCount(); ++j) {
      QTreeWidgetItem* row = group->child(j);
      rows.push_back((group->text(0) + ": " + row->text(0)).toStdString());
      if (row->text(0) == QStringLiteral("w_main")) mainRow = row;
    }
  }
  // w_base is absent because w_main inherits from it, and f_used because w_main calls it. The
  // comparison also fixes the order of the groups, windows before global functions.
  EXPECT_EQ(rows, (std::vector<std::string>{"window: w_main", "global function: f_unused"}));
  EXPECT_EQ(unused->windowTitle().toStdString(), "Unused Code : " + std::to_string(rows.size()) + " candidates");
  ASSERT_NE(mainRow, nullptr);
  emit tree->itemActivated(mainRow, 0);
  settle();
  EXPECT_EQ(controller().state.CurrentClassName, "w_main");
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

TEST_F(ReferencesWindow, TheItemsAreOfferedOnTheBrowsingPanesOnly) {
  // Show Overrides is expected just where events and functions can be selected, so Classes and
  // Variables offer only Find References. No row is selected here, which leaves the current pane
  // as the one thing that differs between cases.
  const struct {
    const char* pane;
    bool references;
    bool overrides;
  } cases[] = {{"TwClasses", true, false},
               {"TwHierarchy", true, true},
               {"TwFunctions", true, true},
               {"TwVariables", true, false},
               {"TwScript", false, false}};
  QMenu* menu = form->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
  ASSERT_NE(menu, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pane);
    TwSheet* pane = form->findPane(c.pane);
    ASSERT_NE(pane, nullptr);
    form->setCurrentPane(pane);
    // Runs what is connected to the opening of the menu without putting it on screen. isVisible()
    // on an action reads the action's own flag, so the checks work while the menu stays closed.
    emit menu->aboutToShow();
    EXPECT_EQ(form->commands().action(command::FindReferences1)->isVisible(), c.references);
    EXPECT_EQ(form->commands().action(command::ShowOverrides1)->isVisible(), c.overrides);
  }
}

}  // namespace
}  // namespace tavimor::testing
