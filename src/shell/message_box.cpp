#include "shell/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>

namespace tavimor {

namespace {

QMessageBox::StandardButton standardButton(MsgAnswer answer) {
  switch (answer) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    case MsgAnswer::Retry: return QMessageBox::Retry;
    case MsgAnswer::Abort: return QMessageBox::Abort;
    case MsgAnswer::Ignore: return QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButtons standardButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

MsgAnswer answerOf(int button) {
  switch (button) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Abort: return MsgAnswer::Abort;
    case QMessageBox::Ignore: return MsgAnswer::Ignore;
    default: return MsgAnswer::Cancel;
  }
}

// What a box answers when it is closed without a button (Escape, the title-bar close).
MsgAnswer escapeAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    default: return MsgAnswer::Cancel;
  }
}

// Above this many lines or characters a text is shown in a scrolling area.
constexpr int kLongTextLines = 25;
constexpr int kLongTextChars = 2000;

bool isLongText(const std::string& text) {
  return text.size() > kLongTextChars || std::count(text.begin(), text.end(), '\n') > kLongTextLines;
}

// Moves the box's text label into a scrolling area no taller than half the screen, so that a
// long text (a damaged source quoted by the parser) leaves the buttons on the screen. The
// box's text stays the whole text.
void scrollText(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!grid || !label) return;
  const int index = grid->indexOf(label);
  if (index < 0) return;
  int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
  grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
  grid->removeWidget(label);
  auto* area = new QScrollArea(&box);
  area->setObjectName(QStringLiteral("messageTextArea"));
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  area->setWidget(label);
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QSize available = screen->availableGeometry().size();
    area->setMinimumSize(std::min(available.width() / 2, 600), std::min(available.height() / 2, 400));
    area->setMaximumHeight(available.height() / 2);
  }
  grid->addWidget(area, row, column, rowSpan, columnSpan);
}

}  // namespace

std::unique_ptr<QMessageBox> buildMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                                             MsgButtons buttons, MsgIcon icon, MsgAnswer defaultButton) {
  auto box = std::make_unique<QMessageBox>(standardIcon(icon), toQString(caption), toQString(text),
                                           standardButtons(buttons), parent);
  box->setTextFormat(Qt::PlainText);
  if (isLongText(text)) scrollText(*box);
  if (QAbstractButton* preferred = box->button(standardButton(defaultButton))) {
    box->setDefaultButton(static_cast<QPushButton*>(preferred));
  }
  box->setEscapeButton(box->button(standardButton(escapeAnswer(buttons))));
  return box;
}

MsgAnswer runMessageBox(QWidget* parent, const std::string& text, const std::string& caption, MsgButtons buttons,
                        MsgIcon icon, MsgAnswer defaultButton) {
  auto box = buildMessageBox(parent, text, caption, buttons, icon, defaultButton);
  box->exec();
  QAbstractButton* clicked = box->clickedButton();
  if (!clicked) return escapeAnswer(buttons);
  return answerOf(box->standardButton(clicked));
}

void MessageBoxHost::beep() { QApplication::beep(); }

}  // namespace tavimor
