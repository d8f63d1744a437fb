#include "panes/script_pane.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

#include "browser/controller.h"
#include "browser/script_view.h"
#include "panes/pane_tree.h"
#include "panes/powerscript_highlighter.h"
#include "platform/command_names.h"
#include "printing/qt/pane_printing.h"
#include "window/pane_host.h"

namespace tavimor {
namespace {

// What the pane switches on while it exists: they all act on its script memo.
constexpr const char* kEditCommands[] = {command::Undo1,     command::Cut1,         command::Copy1,    command::Paste1,
                                         command::Clear1,    command::SelectAll1,   command::SaveAs1,  command::SaveAs2,
                                         command::FindText1, command::ReplaceText1, command::GoToLine1};

constexpr int kSplitBarHeight = 4;
constexpr int kDesignedHeaderHeight = 23;
// One tab stop every 6 dialog units; a dialog unit is a quarter of the average character width.
constexpr double kTabStopDialogUnits = 6;

// The memo's lines: CR LF becomes a line break of the editor.
QString memoText(const std::string& text) {
  QString memo = QString::fromStdString(text);
  memo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return memo;
}

}  // namespace

TwScript::TwScript(PaneHost& host) : TwSheet(host, "TwScript") {
  setWindowTitle(QStringLiteral("Script"));

  Memo2 = new TSecureMemo(this);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Memo2->document()->setDocumentMargin(2);
  QPalette header = Memo2->palette();
  header.setColor(QPalette::Text, QColor(0, 0, 128));
  Memo2->setPalette(header);

  Memo1 = new TSecureMemo(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setTabChangesFocus(false);
  TwSheet::keepSelectionVisible(Memo1);
  Memo1->setHScrollDependent(Memo2);

  Panel1 = new QSplitter(Qt::Vertical, this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setHandleWidth(kSplitBarHeight);
  Panel1->setChildrenCollapsible(false);
  Panel1->addWidget(Memo2);
  Panel1->addWidget(Memo1);
  Panel1->setStretchFactor(0, 0);
  Panel1->setStretchFactor(1, 1);
  Memo2->setMinimumHeight(1);
  Panel1->setSizes({kDesignedHeaderHeight, std::max(1, height() - kDesignedHeaderHeight)});

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Panel1);

  attachPaneMenu(Memo1);
  attachPaneMenu(Memo2);
  Memo1->installEventFilter(this);
  Memo1->viewport()->installEventFilter(this);

  setSyntaxHighlight(this->host().controller().settings.SyntaxHighlight);
  enableEditCommands(true);
}

QPlainTextEdit* TwScript::scriptMemo() const { return Memo1; }

TwScript::~TwScript() = default;

void TwScript::enableEditCommands(bool enable) {
  for (const char* name : kEditCommands) host().uiHost().setCommandEnabled(name, enable);
}

void TwScript::setSyntaxHighlight(bool on) {
  if (on && !Highlighter) {
    Highlighter = new PowerScriptHighlighter(Memo1->document());
  } else if (!on && Highlighter) {
    delete Highlighter;  // the document's formats go with it
    Highlighter = nullptr;
  }
}

void TwScript::selectScriptText(int line, int column, int length) {
  const QTextBlock block = Memo1->document()->findBlockByNumber(std::max(0, line + RowOffset - 1));
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, std::min(column, block.length() - 1));
  cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, length);
  Memo1->setTextCursor(cursor);
  Memo1->ensureCursorVisible();
  Memo1->setFocus();
}

void TwScript::ShowScript(TpRoot* object) {
  ScriptClassName.clear();
  if (!object) {
    Memo2->clear();
    Memo1->clear();
    return;
  }
  TController& controller = host().controller();
  const ScriptContent content = ScriptPaneContent(controller, *object);
  HeaderLines = content.HeaderLines;
  RowOffset = content.RowOffset;
  ReportTitle = content.ReportTitle;
  ReportLibrary = content.ReportLibrary;
  ScriptClassName = content.ScriptClassName;
  // The header's last line end would start an empty line below the ones it was sized for.
  QString header = memoText(content.Header);
  if (header.endsWith(QLatin1Char('\n'))) header.chop(1);
  Memo2->setPlainText(header);
  Memo1->setPlainText(memoText(content.Body));
  sizeHeaderMemo();
}

// The line height of the pane's font size, times the lines, and the memo's frame and
// margins; a font taller than the table's line gets the height it needs.
void TwScript::sizeHeaderMemo() {
  if (HeaderLines <= 0) return;
  const bool smallFonts = host().controller().state.SmallFontsDisplay;
  const int line = std::max(lineHeightFor(font().pointSize(), smallFonts), Memo2->fontMetrics().lineSpacing());
  const int height = line * HeaderLines + 6;
  const QList<int> sizes = Panel1->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  Panel1->setSizes({height, std::max(1, total - height)});
}

void TwScript::setTabStops() {
  Memo1->setTabStopDistance(kTabStopDialogUnits * QFontMetricsF(Memo1->font()).averageCharWidth() / 4);
}

void TwScript::showEvent(QShowEvent* event) {
  TwSheet::showEvent(event);
  setTabStops();
}

void TwScript::changeEvent(QEvent* event) {
  TwSheet::changeEvent(event);
  if (event->type() == QEvent::FontChange) setTabStops();
}

void TwScript::reportCaret() {
  TController& controller = host().controller();
  if (controller.state.Busy) return;
  host().guarded([&] { controller.ShowStatus(caretReport(Memo1->Row(), Memo1->Col(), RowOffset)); });
}

// A click, a released key or the focus in the script memo reports where the caret is.
bool TwScript::eventFilter(QObject* watched, QEvent* event) {
  const bool memo = watched == Memo1 || watched == Memo1->viewport();
  if (memo) {
    switch (event->type()) {
      case QEvent::MouseButtonRelease:
      case QEvent::KeyRelease:
      case QEvent::FocusIn: reportCaret(); break;
      default: break;
    }
  }
  return TwSheet::eventFilter(watched, event);
}

void TwScript::closeEvent(QCloseEvent* event) {
  TwSheet::closeEvent(event);
  if (event->isAccepted()) enableEditCommands(false);
}

void TwScript::PrintPane() {
  ScriptContent content;
  content.Header = Memo2->toPlainText().toStdString();
  if (!content.Header.empty() && !content.Header.ends_with('\n')) content.Header += "\r\n";
  content.Body = Memo1->toPlainText().toStdString();
  content.ReportTitle = ReportTitle;
  content.ReportLibrary = ReportLibrary;
  printing::runPaneReport(host(), [this, &content](const printing::ReportLayout& layout) {
    return printing::scriptReport(host().controller(), content, layout);
  });
  TwSheet::PrintPane();
}

}  // namespace tavimor
