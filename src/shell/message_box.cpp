#include "shell/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

}  // namespace

std::unique_ptr<QMessageBox> buildMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                                             MsgButtons buttons, MsgIcon icon, MsgAnswer defaultButton) {
  auto box = std::make_unique<QMessageBox>(standardIcon(icon), toQString(caption), toQString(text),
                                           standardButtons(buttons), parent);
  box->setTextFormat(Qt::PlainText);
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
