#include "shell/goto_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

#include "browser/go_to_line.h"
#include "platform/ui_host.h"
#include "shell/message_box.h"

namespace tavimor {

TwGoTo::TwGoTo(QWidget* owner, UiHost& host)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      host_(host) {
  setObjectName(QStringLiteral("TwGoTo"));
  setWindowTitle(QStringLiteral("GoTo Line"));
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(13);
  setFont(arial);
  setFixedSize(211, 107);

  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
  MaskEdit1->setGeometry(109, 25, 59, 22);
  MaskEdit1->setMaxLength(5);
  MaskEdit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), this));
  MaskEdit1->installEventFilter(this);
  auto* label = new QLabel(QStringLiteral("&Line Number:"), this);
  label->move(26, 28);
  label->setBuddy(MaskEdit1);

  cbOK = new QPushButton(QStringLiteral("OK"), this);
  cbOK->setObjectName(QStringLiteral("cbOK"));
  cbOK->setGeometry(25, 70, 75, 24);
  cbOK->setDefault(true);
  cbOK->setEnabled(false);
  cbCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cbCancel->setObjectName(QStringLiteral("cbCancel"));
  cbCancel->setGeometry(111, 70, 75, 24);

  connect(MaskEdit1, &QLineEdit::textChanged, this, &TwGoTo::MaskEdit1Change);
  connect(cbOK, &QPushButton::clicked, this, &TwGoTo::cbOKClick);
  connect(cbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Centred on the screen.
void TwGoTo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  MaskEdit1->setFocus();
}

// Emptying the text again leaves OK enabled; OK itself then finds the text empty.
void TwGoTo::MaskEdit1Change() {
  if (!MaskEdit1->text().isEmpty()) cbOK->setEnabled(true);
}

// Enter acts as OK, whether or not OK is enabled.
bool TwGoTo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MaskEdit1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cbOKClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TwGoTo::cbOKClick() {
  const LineNumberText entered = readLineNumber(fromQString(MaskEdit1->text()));
  switch (entered.kind) {
    case LineNumberText::Empty:
      cbOK->setEnabled(false);
      MaskEdit1->setFocus();
      return;
    case LineNumberText::NotANumber:
      host_.beep();
      MaskEdit1->setFocus();
      return;
    case LineNumberText::Number:
      GoToLineNumber = entered.number;
      accept();
      return;
  }
}

}  // namespace tavimor
