#include "panes/info_window.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "browser/controller.h"
#include "browser/info_window_commands.h"
#include "window/pane_host.h"

namespace tavimor {

TwInfoWindow::TwInfoWindow(PaneHost& host, std::string className, BrowserHost::InfoWindow kind)
    : TwSheet(host, std::move(className), PaneStyle::Floating), kind_(kind) {
  // Opening one beside the panes leaves the keyboard where the user is.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  this->host().guarded([this] { InfoWindowCreated(this->host().controller(), kind_); });
}

void TwInfoWindow::installTextView(QPlainTextEdit* view) {
  textView_ = view;
  view->setObjectName(QStringLiteral("Memo1"));
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout()->addWidget(view);
}

void TwInfoWindow::setLines(const std::vector<std::string>& lines) {
  QStringList text;
  text.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) text.push_back(QString::fromStdString(line));
  textView_->setPlainText(text.join(QLatin1Char('\n')));
}

void TwInfoWindow::closeEvent(QCloseEvent* event) {
  TwSheet::closeEvent(event);
  if (!event->isAccepted()) return;
  host().guarded([this] { InfoWindowDestroyed(host().controller(), kind_); });
}

}  // namespace tavimor
