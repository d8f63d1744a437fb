#include "shell/splash.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "shell/version.h"
#include "window/kind_icons.h"

namespace tavimor {

namespace {
TwSplash* currentSplash = nullptr;

QFont arialPixels(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QLabel* centredText(QWidget* parent, const QString& text, const QFont& font, int top, int height) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(125, top, 280, height);
  return label;
}
}  // namespace

TwSplash::TwSplash(QWidget* owner, bool aboutMode)
    : QDialog(owner, aboutMode ? Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                     Qt::MSWindowsFixedSizeDialogHint
                               : Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      aboutMode_(aboutMode) {
  currentSplash = this;
  setAttribute(Qt::WA_DeleteOnClose, !aboutMode);
  setWindowTitle(QStringLiteral("About Tavimor"));
  setWindowIcon(programIcon());
  setFont(arialPixels(14));
  const int height = aboutMode ? 325 : 256;
  setFixedSize(419, height);

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(5);
  panel->setGeometry(0, 0, 419, height);

  Splash1 = new QLabel(panel);
  Splash1->setGeometry(20, 30, 95, 135);
  Splash1->setAlignment(Qt::AlignCenter);
  Splash1->setPixmap(splashPicture());

  auto* iconImage = new QLabel(panel);
  iconImage->setFrameStyle(QFrame::Box | QFrame::Plain);
  iconImage->setGeometry(364, 20, 36, 36);
  iconImage->setAlignment(Qt::AlignCenter);
  iconImage->setPixmap(programIcon().pixmap(32, 32));

  centredText(panel, QStringLiteral("Tavimor"), arialPixels(23, true), 78, 34);
  centredText(panel, QString::fromUtf8("Supplemental PowerBuilder\xC2\xAE Browser"), arialPixels(14), 122, 22);
  st_version = centredText(panel, versionText(), arialPixels(14), 152, 22);

  Button1 = new QPushButton(QStringLiteral("OK"), panel);
  Button1->setGeometry(152, 251, 93, 26);
  Button1->setVisible(aboutMode);
  // OK is the cancel button: Escape presses it (QDialog's Escape rejects, which closes).
  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

  Timer1.setInterval(4000);
  Timer1.setSingleShot(true);
  connect(&Timer1, &QTimer::timeout, this, &QWidget::close);

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
}

TwSplash::~TwSplash() {
  if (currentSplash == this) currentSplash = nullptr;
}

TwSplash* TwSplash::current() { return currentSplash; }

QString TwSplash::versionText() {
  return QStringLiteral("Version %1.%2.%3.%4")
      .arg(kFileVersion.major)
      .arg(kFileVersion.minor)
      .arg(kFileVersion.release)
      .arg(kFileVersion.build);
}

void TwSplash::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!aboutMode_) Timer1.start();
}

}  // namespace tavimor
