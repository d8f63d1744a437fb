// The main window's memo commands on the offscreen platform, over a plain QPlainTextEdit as
// the Script pane's memo: the edit commands on the focused memo, Find and Replace through
// their dialogs, GoTo Line through TwGoTo, Save As and Jump to Class. Messages are checked
// through the recorded message boxes.

#include "shell/text_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <functional>

#include "browser/step_dispatcher.h"
#include "panes/classes_pane.h"
#include "platform/command_names.h"
#include "shell/goto_dialog.h"
#include "shell/main_commands.h"
#include "shell/text_search_dialog.h"
#include "support/qt/main_window_fixture.h"
#include "support/qt/test_script_pane.h"
#include "support/recording_ui_host.h"

namespace tavimor {
namespace {

using testing::MainWindowFixture;
using testing::TestScriptPane;
using testing::TestSecureMemo;

// Runs `act` on the modal dialog that the next call opens, once it is on screen.
void answerModal(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      poll->stop();
      poll->deleteLater();
      act(modal);
    }
  });
  poll->start(5);
}

class TextCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.start();
    pane = new TestScriptPane(w(), memo);
    pane->showPane();
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
  }

  TMainForm& w() { return *f.window; }
  TextCommands& commands() { return w().textCommands(); }
  void trigger(const char* name) {
    QAction* action = w().commands().action(name);
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
  }
  void setMemo(const QString& text, int start, int length = 0) {
    memo->setPlainText(text);
    QTextCursor cursor(memo->document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
  }
  void focusMemo() {
    memo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return memo->hasFocus(); }));
  }
  QString selected() const { return memo->textCursor().selectedText(); }
  std::vector<std::string> messages() const {
    std::vector<std::string> lines;
    for (const auto& box : f.boxes) lines.push_back(box.caption + ": " + box.text);
    return lines;
  }

  MainWindowFixture f;
  TestSecureMemo* memo = new TestSecureMemo;  // owned by the pane
  QPointer<TestScriptPane> pane;
};

TEST_F(TextCommandsTest, EditCommandsWorkOnTheFocusedMemoAndCutAndCopyHonourSecure) {
  setMemo("hello world", 0, 5);
  focusMemo();
  QGuiApplication::clipboard()->setText("before");
  trigger(command::Copy1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello");

  memo->secure = true;
  setMemo("hello world", 6, 5);
  trigger(command::Copy1);
  trigger(command::Cut1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello") << "a secure memo gives nothing away";
  EXPECT_EQ(memo->toPlainText(), "hello world");
  trigger(command::Paste1);
  EXPECT_EQ(memo->toPlainText(), "hello hello") << "paste still works";
  trigger(command::Undo1);
  EXPECT_EQ(memo->toPlainText(), "hello world");

  memo->secure = false;
  setMemo("hello world", 5);
  trigger(command::Clear1);
  EXPECT_EQ(memo->toPlainText(), "helloworld") << "the one character after the caret";
  setMemo("hello", 5);
  trigger(command::Clear1);
  EXPECT_EQ(memo->toPlainText(), "hello") << "nothing after the caret at the end";
  trigger(command::SelectAll1);
  EXPECT_EQ(selected(), "hello");
  trigger(command::Cut1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello");
  EXPECT_EQ(memo->toPlainText(), "");
}

TEST_F(TextCommandsTest, EditCommandsDoNothingWhenTheFocusIsNotInAMemo) {
  auto* classes = new TwClasses(w());
  classes->showPane();
  classes->FillTree("window\r\n\tw_main\r\n");
  setMemo("hello world", 0, 5);
  classes->tree()->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return classes->tree()->hasFocus(); }));
  QGuiApplication::clipboard()->setText("before");

  // The main window's shortcuts reach their commands in a tree too; they find no memo there.
  QSignalSpy selectAll(w().commands().action(command::SelectAll1), &QAction::triggered);
  QSignalSpy copy(w().commands().action(command::Copy1), &QAction::triggered);
  QTest::keyClick(classes->tree(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(classes->tree(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(selectAll.count(), 1);
  EXPECT_EQ(copy.count(), 1);
  trigger(command::Clear1);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "the tree copied nothing either";
  EXPECT_EQ(memo->toPlainText(), "hello world");
  EXPECT_EQ(selected(), "hello");
}

TEST_F(TextCommandsTest, FindNextWalksTheMatchesAndEachDialogsBoxChoosesTheCase) {
  setMemo(QString::fromUtf8("// ä😀 OPEN\nopen(w_main)\nOpen"), 0);
  trigger(command::FindText1);
  TextSearchDialog* find = commands().findDialog();
  ASSERT_TRUE(find->isVisible());
  EXPECT_TRUE(find->findEdit()->text().isEmpty());
  EXPECT_FALSE(find->findNextButton()->isEnabled()) << "nothing to search for yet";
  QTest::keyClicks(find->findEdit(), "open");
  find->findNextButton()->click();
  EXPECT_EQ(selected(), "OPEN");
  EXPECT_EQ(memo->textCursor().selectionStart(), 7) << "ä takes one position, 😀 two";
  find->findNextButton()->click();
  EXPECT_EQ(selected(), "open");
  EXPECT_EQ(memo->textCursor().blockNumber(), 1);
  find->findNextButton()->click();
  EXPECT_EQ(selected(), "Open");
  find->findNextButton()->click();
  EXPECT_EQ(selected(), "Open") << "no wrap to the start";
  EXPECT_EQ(messages(), std::vector<std::string>{"Information: Text search complete."});

  // The replace dialog's own box: ticked there, the search finds only "open".
  trigger(command::ReplaceText1);
  TextSearchDialog* replace = commands().replaceDialog();
  EXPECT_EQ(replace->findEdit()->text(), "open") << "pre-filled with the last find text";
  replace->matchCaseBox()->setChecked(true);
  memo->moveCursor(QTextCursor::Start);
  replace->findNextButton()->click();
  EXPECT_EQ(selected(), "open");
  EXPECT_EQ(memo->textCursor().blockNumber(), 1);
  memo->moveCursor(QTextCursor::Start);
  find->findNextButton()->click();
  EXPECT_EQ(selected(), "OPEN") << "the find dialog's box is not ticked";

  QTest::keyClick(find->findEdit(), Qt::Key_Escape);
  EXPECT_FALSE(find->isVisible()) << "Escape closes it as Cancel does";
  trigger(command::FindText1);
  EXPECT_EQ(commands().findDialog(), find) << "reused";
  EXPECT_TRUE(find->isVisible());
  EXPECT_EQ(find->findEdit()->text(), "open");
  find->cancelButton()->click();
  EXPECT_FALSE(find->isVisible());
}

TEST_F(TextCommandsTest, AFirstSearchWithoutAMatchSaysTextNotFound) {
  setMemo("open", 0);
  trigger(command::FindText1);
  TextSearchDialog* find = commands().findDialog();
  QTest::keyClicks(find->findEdit(), "close");
  QTest::keyClick(find->findEdit(), Qt::Key_Return);  // Find Next is the default button
  EXPECT_EQ(messages(), std::vector<std::string>{"Information: Text not found."});
  EXPECT_EQ(memo->textCursor().position(), 0);
}

TEST_F(TextCommandsTest, ReplaceAllOfALetterByItselfDoubledReplacesEachOnce) {
  setMemo("a b a\nban", 0);
  trigger(command::ReplaceText1);
  TextSearchDialog* replace = commands().replaceDialog();
  EXPECT_FALSE(replace->replaceAllButton()->isEnabled());
  QTest::keyClicks(replace->findEdit(), "a");
  QTest::keyClicks(replace->replaceEdit(), "aa");
  replace->replaceAllButton()->click();
  EXPECT_EQ(memo->toPlainText(), "aa b aa\nbaan");
  EXPECT_EQ(messages(), std::vector<std::string>{"Information: Text search complete."});

  f.boxes.clear();
  setMemo("x = a", 0);
  replace->replaceButton()->click();  // a single Replace: moves to the match and replaces it
  EXPECT_EQ(memo->toPlainText(), "x = aa");
  EXPECT_TRUE(f.boxes.empty());

  trigger(command::ReplaceText1);
  EXPECT_EQ(replace->replaceEdit()->text(), "aa") << "pre-filled with the last replacement";
}

TEST_F(TextCommandsTest, GoToLineAddsTheRowOffsetAndLineZeroGoesToTheCaretsLine) {
  struct Case {
    int16_t rowOffset;
    const char* typed;
    int caret;  // where the caret ends: a line's start, or where it was after a beep
  };
  // Lines start at 0, 17 and 23; the caret starts at 20, in "first".
  for (const Case& c : {Case{0, "1", 0}, Case{1, "1", 17}, Case{0, "3", 23}, Case{0, "0", 17}, Case{1, "0", 0},
                        Case{1, "3", 20}, Case{0, "12", 20}}) {
    pane->rowOffset = c.rowOffset;
    setMemo("call super::open\nfirst\nsecond", 20);
    answerModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<TwGoTo*>(modal);
      ASSERT_NE(dialog, nullptr);
      QTest::keyClicks(dialog->MaskEdit1, c.typed);
      QTest::keyClick(dialog->MaskEdit1, Qt::Key_Return);
    });
    trigger(command::GoToLine1);
    EXPECT_EQ(memo->textCursor().position(), c.caret) << c.typed << "+" << c.rowOffset;
    EXPECT_FALSE(memo->textCursor().hasSelection());
  }

  setMemo("one\ntwo", 5);
  answerModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  trigger(command::GoToLine1);
  EXPECT_EQ(memo->textCursor().position(), 5) << "cancelled";
}

TEST_F(TextCommandsTest, SaveAsWritesTheScriptLinesWithCrLfThroughItsDialog) {
  std::vector<SaveDialogRequest> requests;
  QString answer = QString::fromStdString(f.dir.file("out.scr"));
  commands().setSaveFileNameFunction([&](const SaveDialogRequest& r) {
    requests.push_back(r);
    return answer;
  });
  w().controller().state.CurrentLibraryPath = f.dir.file("orders.pbl");
  setMemo("open(w_main)\nreturn", 0);
  trigger(command::SaveAs1);
  EXPECT_EQ(testing::ScratchDir::read(f.dir.file("out.scr")), "open(w_main)\r\nreturn\r\n");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].title, "Save Script Pane Contents As");
  EXPECT_EQ(requests[0].filter, "Script file (*.scr)");
  EXPECT_EQ(requests[0].defaultSuffix, "scr");
  EXPECT_EQ(requests[0].directory.toStdString(), f.dir.path());

  setMemo("second", 0);
  trigger(command::SaveAs2);  // the pop-up's item, over the existing file
  EXPECT_EQ(testing::ScratchDir::read(f.dir.file("out.scr")), "second\r\n");

  answer.clear();  // cancelled
  setMemo("third", 0);
  trigger(command::SaveAs1);
  EXPECT_EQ(testing::ScratchDir::read(f.dir.file("out.scr")), "second\r\n");

  std::filesystem::create_directory(f.dir.file("ro"));
  ASSERT_EQ(::chmod(f.dir.file("ro").c_str(), 0555), 0);
  answer = QString::fromStdString(f.dir.file("ro/out.scr"));
  trigger(command::SaveAs1);
  ::chmod(f.dir.file("ro").c_str(), 0755);
  EXPECT_EQ(messages(), std::vector<std::string>{"Save As Failed: Unable to save the script to " +
                                                 f.dir.file("ro/out.scr") + ": the directory is read-only."});
  EXPECT_FALSE(std::filesystem::exists(f.dir.file("ro/out.scr")));
}

TEST_F(TextCommandsTest, JumpToClassTakesTheWordOfTheFocusedScriptMemoElseTheScriptsClass) {
  std::vector<std::string> selected;
  w().dispatcher().SelectClass = [&](TController&, const std::string& name) { selected.push_back(name); };
  w().controller().state.CurrentClassName = "w_frame";
  pane->className = "w_sheet";
  setMemo("w_main.open()", 3);
  focusMemo();
  trigger(command::JumptoClass2);
  memo->clearFocus();
  trigger(command::JumptoClass2);
  EXPECT_EQ(selected, (std::vector<std::string>{"w_main", "w_sheet"}));
}

TEST_F(TextCommandsTest, WithoutAScriptPaneTheSearchCommandsDoNothing) {
  pane->closePane();
  QCoreApplication::processEvents();
  EXPECT_FALSE(w().commands().action(command::FindText1)->isEnabled());
  commands().FindText1Click();
  commands().ReplaceText1Click();
  bool dialogShown = false;
  answerModal([&](QWidget* modal) {
    dialogShown = true;
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  commands().GoToLine1Click();
  commands().SaveAs1Click();
  QTest::qWait(20);
  EXPECT_FALSE(dialogShown);
  EXPECT_FALSE(commands().findDialog()->isVisible());
  EXPECT_FALSE(commands().replaceDialog()->isVisible());
}

TEST(GoToDialog, OkFollowsTheTextAndANonNumberBeepsAndStays) {
  testing::guiApplication();
  testing::RecordingUiHost host;
  TwGoTo dialog(nullptr, host);
  EXPECT_EQ(dialog.windowTitle(), "GoTo Line");
  EXPECT_EQ(dialog.size(), QSize(211, 107));
  dialog.show();
  EXPECT_FALSE(dialog.cbOK->isEnabled());
  QTest::keyClicks(dialog.MaskEdit1, "x1y23456");
  EXPECT_EQ(dialog.MaskEdit1->text(), "12345") << "five digits at the most";
  EXPECT_TRUE(dialog.cbOK->isEnabled());
  dialog.MaskEdit1->clear();
  EXPECT_TRUE(dialog.cbOK->isEnabled()) << "emptying the text leaves OK as it was";
  dialog.cbOK->click();
  EXPECT_FALSE(dialog.cbOK->isEnabled());
  EXPECT_TRUE(dialog.isVisible());

  dialog.MaskEdit1->setText("1 2");  // what a masked edit with blanks could hold
  dialog.cbOK->click();
  EXPECT_EQ(host.beeps, 1);
  EXPECT_TRUE(dialog.isVisible());

  dialog.MaskEdit1->setText("42");
  QTest::keyClick(dialog.MaskEdit1, Qt::Key_Enter);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.GoToLineNumber, 42);
}

}  // namespace
}  // namespace tavimor
