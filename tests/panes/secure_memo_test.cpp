// The memo of the Script pane: caret row and column with their clamping, the refused
// clipboard of a secure memo, the sideways scroll it passes on, and the PowerScript colours
// that change nothing of its text.

#include "panes/secure_memo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "panes/powerscript_highlighter.h"
#include "support/qt/gui_app.h"

namespace tavimor {
namespace {

// Exposes what the memo hands to the primary selection and to a drag.
class ProbedMemo : public TSecureMemo {
 public:
  using TSecureMemo::createMimeDataFromSelection;
};

void selectAll(QPlainTextEdit& memo) {
  QTextCursor cursor = memo.textCursor();
  cursor.select(QTextCursor::Document);
  memo.setTextCursor(cursor);
}

TEST(SecureMemo, RowColAndPosnFollowTheCaretAndClampAsTheyShould) {
  TSecureMemo memo;
  memo.setPlainText("0123456789\nab\n\nlast line");  // lines of 10, 2, 0 and 9 characters
  QSignalSpy moves(&memo, &TSecureMemo::OnPosChange);
  struct Case {
    const char* what;
    std::function<void()> write;
    int row, col;
  } cases[] = {
      {"Col within the line", [&] { memo.setCol(4); }, 0, 4},
      {"Col = 100 on a line of 10 characters: the line's end", [&] { memo.setCol(100); }, 0, 10},
      {"Col below 0: the line's start", [&] { memo.setCol(-3); }, 0, 0},
      {"Row keeps the column where the line is long enough", [&] { memo.setCol(7), memo.setRow(3); }, 3, 7},
      {"Row clamps the kept column to a shorter line", [&] { memo.setRow(1); }, 1, 2},
      {"Row onto an empty line", [&] { memo.setRow(2); }, 2, 0},
      {"Row beyond the last line: the last line", [&] { memo.setCol(0), memo.setRow(99); }, 3, 0},
      {"Posn within a line", [&] { memo.setPosn((1 << 16) | 1); }, 1, 1},
      // Posn is not clamped to its line: 11 past the start of line 0 is line 1, column 0.
      {"Posn past the line's end runs on", [&] { memo.setPosn(11); }, 1, 0},
  };
  for (const Case& c : cases) {
    moves.clear();
    c.write();
    EXPECT_EQ(memo.Row(), c.row) << c.what;
    EXPECT_EQ(memo.Col(), c.col) << c.what;
    EXPECT_EQ(memo.Posn(), (c.row << 16) | c.col) << c.what;
    EXPECT_GE(moves.count(), 1) << c.what;
  }
  // Row and Col are those of the selection's start.
  QTextCursor cursor = memo.textCursor();
  cursor.setPosition(15);
  cursor.setPosition(3, QTextCursor::KeepAnchor);
  memo.setTextCursor(cursor);
  EXPECT_EQ(memo.Row(), 0);
  EXPECT_EQ(memo.Col(), 3);
}

TEST(SecureMemo, WhileSecureCutAndCopyLeaveTheClipboardAloneAndPasteWorks) {
  ProbedMemo memo;
  memo.show();
  memo.setFocus();
  QClipboard* clipboard = QApplication::clipboard();
  memo.setPlainText("secret");

  memo.setSecure(true);
  clipboard->setText("before");
  selectAll(memo);
  QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(&memo, Qt::Key_Insert, Qt::ControlModifier);
  QTest::keyClick(&memo, Qt::Key_Delete, Qt::ShiftModifier);
  memo.copy();
  memo.cut();
  EXPECT_EQ(clipboard->text(), "before");
  EXPECT_EQ(memo.toPlainText(), "secret");
  std::unique_ptr<QMimeData> given(memo.createMimeDataFromSelection());
  EXPECT_FALSE(given->hasText()) << "nothing for the primary selection or a drag";

  QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo.toPlainText(), "secretbefore");

  memo.setSecure(false);
  selectAll(memo);
  memo.copy();
  EXPECT_EQ(clipboard->text(), "secretbefore");
  std::unique_ptr<QMimeData> open(memo.createMimeDataFromSelection());
  EXPECT_EQ(open->text(), "secretbefore");
}

TEST(SecureMemo, ScrollingSidewaysTakesTheDependentMemoAlong) {
  TSecureMemo header, script;
  for (QPlainTextEdit* memo : {&header, &script}) {
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->resize(120, 60);
    memo->setPlainText(QString(400, QLatin1Char('x')));
    memo->show();
  }
  script.setHScrollDependent(&header);
  script.horizontalScrollBar()->setValue(57);
  EXPECT_EQ(header.horizontalScrollBar()->value(), 57);
  header.horizontalScrollBar()->setValue(3);
  EXPECT_EQ(script.horizontalScrollBar()->value(), 57) << "only one way";
}

// The format the highlighter gave the character at a position of a line.
QColor colourAt(const QTextDocument& document, int line, int column) {
  const QTextBlock block = document.findBlockByNumber(line);
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    if (column >= range.start && column < range.start + range.length) return range.format.foreground().color();
  return {};
}

TEST(PowerScriptColours, ColourTheTokensAndLeaveTheTextAsItWas) {
  TSecureMemo memo;
  const QString text = QStringLiteral("/* a\nstill */ call super::open\nls_a-1 = \"x // y\" // note");
  auto* highlighter = new PowerScriptHighlighter(memo.document());
  memo.setPlainText(text);
  const QColor comment = highlighter->format(ScriptTokenKind::Comment).foreground().color();
  const QColor keyword = highlighter->format(ScriptTokenKind::Keyword).foreground().color();
  const QColor ancestor = highlighter->format(ScriptTokenKind::AncestorCall).foreground().color();
  const QColor string = highlighter->format(ScriptTokenKind::String).foreground().color();
  EXPECT_EQ(colourAt(*memo.document(), 0, 2), comment);
  EXPECT_EQ(colourAt(*memo.document(), 1, 0), comment) << "the block comment goes on";
  EXPECT_EQ(colourAt(*memo.document(), 1, 9), keyword);
  EXPECT_EQ(colourAt(*memo.document(), 1, 14), ancestor);
  EXPECT_FALSE(colourAt(*memo.document(), 2, 5).isValid()) << "ls_a-1 is one name";
  EXPECT_EQ(colourAt(*memo.document(), 2, 11), string);
  EXPECT_EQ(colourAt(*memo.document(), 2, 19), comment);
  EXPECT_EQ(memo.toPlainText(), text);
  memo.setRow(1);
  memo.setCol(15);
  EXPECT_EQ(memo.Posn(), (1 << 16) | 15);

  // Closing the comment on its first line recolours the lines after it.
  QTextCursor cursor(memo.document()->findBlockByNumber(0));
  cursor.movePosition(QTextCursor::EndOfBlock);
  cursor.insertText(" */");
  EXPECT_FALSE(colourAt(*memo.document(), 1, 0).isValid());

  delete highlighter;
  EXPECT_FALSE(colourAt(*memo.document(), 1, 9).isValid()) << "no colours without the highlighter";
}

// A long script is on screen with its first lines coloured; the others follow from the event
// loop a slice at a time, a comment open across a slice's end included.
TEST(PowerScriptColours, ALongScriptIsColouredASliceAtATime) {
  TSecureMemo memo;
  auto* highlighter = new PowerScriptHighlighter(memo.document());
  const int slice = PowerScriptHighlighter::kLinesPerSlice;
  QStringList lines;
  for (int i = 0; i < 2 * slice + 500; ++i) lines << QStringLiteral("if x then return 1");
  lines[slice - 1] = QStringLiteral("/* opened here");
  lines[slice] = QStringLiteral("if still a comment");
  lines[slice + 1] = QStringLiteral("closed */ if");
  memo.setPlainText(lines.join(QLatin1Char('\n')));
  const QColor keyword = highlighter->format(ScriptTokenKind::Keyword).foreground().color();
  const QColor comment = highlighter->format(ScriptTokenKind::Comment).foreground().color();
  EXPECT_EQ(colourAt(*memo.document(), 0, 0), keyword);
  EXPECT_EQ(colourAt(*memo.document(), slice - 2, 0), keyword);
  EXPECT_FALSE(colourAt(*memo.document(), slice + 10, 0).isValid()) << "not yet";
  EXPECT_TRUE(highlighter->colouring());

  ASSERT_TRUE(testing::processEventsUntil([&] { return !highlighter->colouring(); }));
  EXPECT_EQ(colourAt(*memo.document(), slice, 0), comment);
  EXPECT_EQ(colourAt(*memo.document(), slice + 1, 10), keyword);
  EXPECT_EQ(colourAt(*memo.document(), 2 * slice + 499, 0), keyword);
  EXPECT_EQ(memo.toPlainText(), lines.join(QLatin1Char('\n')));
}

// The lines the later slices colour carry the very formats that the lines coloured at once
// carry: the same lines, in the same place in a comment, get the same ranges, neighbouring
// tokens of one kind in one range, across the slices' ends.
TEST(PowerScriptColours, LinesOfTheLaterSlicesGetTheFormatsOfTheFirst) {
  TSecureMemo memo;
  auto* highlighter = new PowerScriptHighlighter(memo.document());
  const QStringList pattern = {
      QStringLiteral("call super::ue_open /* a *//* b */// c"),
      QStringLiteral("ls_a = \"x\"'y' + 1.5e2 + w_base`cb_ok::clicked"),
      QStringLiteral("/* open"),
      QStringLiteral("if still in the comment"),
      QStringLiteral("*/ ELSEIF li_x-1 then return 1st"),
      QString(),
      QStringLiteral("\t\u03c4\u03b9 = this.Title // \u03c4\u03b9"),
  };
  QStringList lines;
  for (int i = 0; i < 3 * PowerScriptHighlighter::kLinesPerSlice; ++i) lines << pattern[i % pattern.size()];
  memo.setPlainText(lines.join(QLatin1Char('\n')));
  ASSERT_TRUE(testing::processEventsUntil([&] { return !highlighter->colouring(); }));

  const QTextDocument& document = *memo.document();
  for (int line = static_cast<int>(pattern.size()); line < lines.size(); ++line) {
    const QTextBlock block = document.findBlockByNumber(line);
    const QTextBlock first = document.findBlockByNumber(line % static_cast<int>(pattern.size()));
    ASSERT_EQ(block.layout()->formats(), first.layout()->formats()) << line;
    ASSERT_EQ(block.userState(), first.userState()) << line;
  }
  EXPECT_EQ(document.findBlockByNumber(0).layout()->formats().size(), 3) << "keyword, ancestor call, one comment";
}

// Syntax highlighting switched on over a script already shown colours it too, the lines past
// the first slice from the event loop.
TEST(PowerScriptColours, AHighlighterPutOnAShownScriptColoursIt) {
  TSecureMemo memo;
  QStringList lines;
  for (int i = 0; i < PowerScriptHighlighter::kLinesPerSlice + 10; ++i) lines << QStringLiteral("return 1");
  memo.setPlainText(lines.join(QLatin1Char('\n')));
  auto* highlighter = new PowerScriptHighlighter(memo.document());
  const QColor keyword = highlighter->format(ScriptTokenKind::Keyword).foreground().color();
  ASSERT_TRUE(testing::processEventsUntil([&] { return !highlighter->colouring(); }));
  EXPECT_EQ(colourAt(*memo.document(), 0, 0), keyword);
  EXPECT_EQ(colourAt(*memo.document(), PowerScriptHighlighter::kLinesPerSlice + 9, 0), keyword);
  delete highlighter;
  EXPECT_FALSE(colourAt(*memo.document(), PowerScriptHighlighter::kLinesPerSlice + 9, 0).isValid());
}

// Text being composed by an input method keeps its own format, and the tokens after it
// keep their colours, moved along by its length.
TEST(PowerScriptColours, TextBeingComposedKeepsItsFormatAndMovesTheColoursAfterIt) {
  TSecureMemo memo;
  auto* highlighter = new PowerScriptHighlighter(memo.document());
  memo.setPlainText(QStringLiteral("if x then"));
  memo.show();
  memo.setFocus();
  QTextCursor cursor = memo.textCursor();
  cursor.setPosition(3);
  memo.setTextCursor(cursor);
  QTextCharFormat underlined;
  underlined.setFontUnderline(true);
  QInputMethodEvent composing(QStringLiteral("ab"), {{QInputMethodEvent::TextFormat, 0, 2, underlined}});
  QCoreApplication::sendEvent(&memo, &composing);

  const QTextBlock block = memo.document()->firstBlock();
  ASSERT_EQ(block.layout()->preeditAreaText(), QStringLiteral("ab"));
  const QColor keyword = highlighter->format(ScriptTokenKind::Keyword).foreground().color();
  EXPECT_EQ(colourAt(*memo.document(), 0, 0), keyword);
  EXPECT_EQ(colourAt(*memo.document(), 0, 7), keyword) << "then, after the composed text";
  EXPECT_FALSE(colourAt(*memo.document(), 0, 6).isValid());
  bool composedUnderlined = false;
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    composedUnderlined |= range.start == 3 && range.length == 2 && range.format.fontUnderline();
  EXPECT_TRUE(composedUnderlined);
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("if x then")) << "composed text is not yet in the line";
}

}  // namespace
}  // namespace tavimor
