// The Search Results window on the offscreen platform over a loaded application: each hit
// shows its item's kind icon and its line with the match marked for emphasis, the icons
// follow the model once a hit's class is opened, and the Find in Application dialog offers
// the texts of the settings file and keeps the new one there.

#include "panes/search_results_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPointer>
#include <QTest>
#include <QTextCursor>

#include "browser/results_fill.h"
#include "loaded_application_fixture.h"
#include "panes/script_pane.h"
#include "panes/search_hit_delegate.h"
#include "panes/search_hit_row.h"
#include "platform/command_names.h"
#include "platform/profile_file.h"

namespace tavimor::testing {
namespace {

const std::string kWindow =
    "forward\r\nglobal type w_main from w_base\r\nend type\r\ntype cb_ok from commandbutton within w_main\r\n"
    "end type\r\nend forward\r\n\r\nglobal type w_main from w_base\r\ncb_ok cb_ok\r\nend type\r\n"
    "global w_main w_main\r\n\r\ntype variables\r\ninteger ii_hit\r\nend variables\r\n\r\n"
    "event open;call super::open;\r\n\tif true then\r\n\t\tii_hit = 2\r\n\tend if\r\nend event\r\n\r\n"
    "type cb_ok from commandbutton within w_main\r\nend type\r\n\r\n"
    "event clicked;x = ii_hit + ii_hit\r\nend event\r\n";

class SearchResultsWindow : public LoadedApplicationTest {
 protected:
  void SetUp() override {
    load({sourceEntry("w_root.srw", classSource("w_root", "window", "ii_root")),
          sourceEntry("w_base.srw", classSource("w_base", "w_root", "ii_base")), sourceEntry("w_main.srw", kWindow)});
  }

  // Runs Find in Application for text; offered receives the texts the dialog offered.
  void find(const QString& text, QStringList* offered = nullptr) {
    form->setDialogFunction([&](QDialog& dialog) {
      auto* combo = dialog.findChild<QComboBox*>();
      if (offered)
        for (int i = 0; i < combo->count(); ++i) *offered << combo->itemText(i);
      combo->setEditText(text);
      return static_cast<int>(QDialog::Accepted);
    });
    trigger(command::FindInApplication1);
    settle();
    results = form->findChild<TwSearchResults*>();
    ASSERT_NE(results, nullptr);
  }

  // The hit rows of a class, in order.
  std::vector<QTreeWidgetItem*> rowsOf(const QString& className) const {
    std::vector<QTreeWidgetItem*> rows;
    QTreeWidget* tree = results->tree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
      if (tree->topLevelItem(i)->text(0) == className)
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) rows.push_back(tree->topLevelItem(i)->child(j));
    return rows;
  }

  bool showsKind(const QTreeWidgetItem& item, ObjectKind kind) const {
    return item.icon(0).pixmap(16, 15).toImage() == form->kindImages().pixmap(kind).toImage();
  }

  TwSearchResults* results = nullptr;
};

TEST_F(SearchResultsWindow, EachHitShowsItsItemsKindAndItsLineWithTheMatchMarked) {
  find(QStringLiteral("ii_"));
  const std::vector<QTreeWidgetItem*> rows = rowsOf(QStringLiteral("w_main"));
  ASSERT_EQ(rows.size(), 3u);
  struct Expected {
    ObjectKind kind;
    QString item;
    QString line;
    QString text;
    QVariantList matches;
  };
  // The class is not opened yet: its event has the plain script kind.
  const Expected expected[] = {
      {kKindVariable, QStringLiteral("variables"), QString(), QStringLiteral("integer ii_hit"), {QPoint(8, 3)}},
      // its two indenting tabs left out
      {kKindEventNew, QStringLiteral("open"), QStringLiteral("3"), QStringLiteral("ii_hit = 2"), {QPoint(0, 3)}},
      {kKindEventNew,
       QStringLiteral("cb_ok.clicked"),
       QStringLiteral("1"),
       QStringLiteral("x = ii_hit + ii_hit"),
       {QPoint(4, 3), QPoint(13, 3)}},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(showsKind(*rows[i], expected[i].kind));
    EXPECT_EQ(rows[i]->text(kHitItemColumn), expected[i].item);
    EXPECT_EQ(rows[i]->text(kHitLineColumn), expected[i].line);
    EXPECT_EQ(rows[i]->text(kHitTextColumn), expected[i].text);
    EXPECT_EQ(rows[i]->data(kHitTextColumn, SearchHitDelegate::kMatchRole).toList(), expected[i].matches);
  }
  EXPECT_TRUE(showsKind(*rows[0]->parent(), kKindWindow));
  EXPECT_FALSE(results->tree()->grab().isNull());  // draws the rows through the delegate

  const std::vector<QTreeWidgetItem*> ancestorRows = rowsOf(QStringLiteral("w_base"));
  ASSERT_EQ(ancestorRows.size(), 2u);
  EXPECT_TRUE(showsKind(*ancestorRows[1], kKindEventNew));

  // Opening a hit completes the class and its ancestors: the extended event now shows as
  // extended, and the ancestor's event, which overrides its own ancestor's, as overriding.
  results->tree()->setCurrentItem(rows[1]);
  emit results->tree()->itemActivated(rows[1], 1);
  settle();
  EXPECT_EQ(controller().state.CurrentClassName, "w_main");
  EXPECT_TRUE(showsKind(*rows[1], kKindEventExtend));
  EXPECT_TRUE(showsKind(*rows[2], kKindEventNew));  // the control's own event
  EXPECT_TRUE(showsKind(*ancestorRows[1], kKindEventOverride));
  EXPECT_EQ(controller().state.LastStatusText.rfind("Objects = ", 0), 0u) << controller().state.LastStatusText;
}

// The fill pumps messages: a Cancel that comes while it runs stops it with the hits added
// before it shown and counted in the caption, as a cancelled operation ends; a close of the
// window while it fills ends the fill.
TEST_F(SearchResultsWindow, ACancelDuringTheFillStopsItWithTheHitsAddedSoFar) {
  find(QStringLiteral("ii_hit"));
  auto manyHits = [] {
    std::vector<SearchHit> hits(3 * ResultsFill::kRowsPerPump);
    for (std::size_t i = 0; i < hits.size(); ++i) {
      hits[i].EntryName = i < 10 ? "w_base" : "w_main";
      hits[i].Text = "ii_hit = " + std::to_string(i);
      hits[i].Column = 1;
      hits[i].MatchLength = 6;
    }
    return hits;
  };
  QMetaObject::invokeMethod(
      form.get(), [this] { trigger(command::Cancel1); }, Qt::QueuedConnection);
  results->showHits(manyHits());
  EXPECT_EQ(rowsOf(QStringLiteral("w_base")).size(), 10u);
  EXPECT_EQ(rowsOf(QStringLiteral("w_main")).size(), ResultsFill::kRowsPerPump - 10);
  EXPECT_EQ(results->windowTitle(), QStringLiteral("Search Results : 512 hits in 2 classes"));
  EXPECT_FALSE(controller().state.Busy);
  EXPECT_FALSE(form->commands().action(command::Cancel1)->isEnabled());
  EXPECT_EQ(form->statusCell(0)->text(), QStringLiteral("Operation Cancelled"));

  const QPointer<TwSearchResults> window(results);
  QMetaObject::invokeMethod(
      form.get(), [window] { window->closePane(); }, Qt::QueuedConnection);
  results->showHits(manyHits());
  settle();
  EXPECT_TRUE(window.isNull());
  EXPECT_FALSE(controller().state.Busy);
}

TEST_F(SearchResultsWindow, TheDialogOffersTheTextsOfTheSettingsFileAndKeepsTheNewOneThere) {
  dir.write("tavimor.ini", "[TwSearchResults]\r\nx=40\r\nFind1=\"  ii_hit \"\r\nFind2=\"a=b\"\r\n");
  QStringList offered;
  find(QStringLiteral("clicked"), &offered);
  EXPECT_EQ(offered, (QStringList{QStringLiteral("  ii_hit "), QStringLiteral("a=b")}));
  const ProfileDocument doc = ProfileDocument::load(dir.file("tavimor.ini"));
  EXPECT_EQ(doc.value("TwSearchResults", "Find1"), "clicked");
  EXPECT_EQ(doc.value("TwSearchResults", "Find2"), "  ii_hit ");
  EXPECT_EQ(doc.value("TwSearchResults", "Find3"), "a=b");
  EXPECT_EQ(doc.readInt("TwSearchResults", "x", 0), 40);

  offered.clear();
  find(QStringLiteral("ii_hit"), &offered);
  EXPECT_EQ(offered, (QStringList{QStringLiteral("clicked"), QStringLiteral("  ii_hit "), QStringLiteral("a=b")}));
}

TEST_F(SearchResultsWindow, TheDialogStartsWithTheWordAtTheCaretOfTheFocusedScript) {
  TwScript* script = form->pane<TwScript>();
  ASSERT_NE(script, nullptr);
  script->Memo1->setPlainText(QStringLiteral("ii_count = of_total(ll_row)"));
  QTextCursor caret = script->Memo1->textCursor();
  caret.setPosition(16);  // inside "of_total"
  script->Memo1->setTextCursor(caret);
  form->activateWindow();
  script->Memo1->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == script->Memo1; }));

  QString offered;
  form->setDialogFunction([&](QDialog& dialog) {
    offered = dialog.findChild<QComboBox*>()->currentText();
    return static_cast<int>(QDialog::Rejected);
  });
  trigger(command::FindInApplication1);
  EXPECT_EQ(offered, QStringLiteral("of_total"));
}

}  // namespace
}  // namespace tavimor::testing
