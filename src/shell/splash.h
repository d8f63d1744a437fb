#pragma once
// TwSplash: the start-up splash (closes itself after 4 seconds) and, in about mode, the
// modal About box with its OK button.

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

namespace tavimor {

class TwSplash : public QDialog {
  Q_OBJECT

 public:
  // As the splash (aboutMode false) the window has no owner and stays on top; as the About
  // box it is owned by `owner` and shown modally by the caller.
  TwSplash(QWidget* owner, bool aboutMode);
  ~TwSplash() override;

  // The splash or About window that exists, or none.
  static TwSplash* current();

  // "Version " and the program's file version ("Version 6.0.0.0").
  static QString versionText();

  bool aboutMode() const { return aboutMode_; }
  QPushButton* okButton() const { return Button1; }
  QTimer& closeTimer() { return Timer1; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool aboutMode_;
  QLabel* Splash1 = nullptr;
  QLabel* st_version = nullptr;
  QPushButton* Button1 = nullptr;
  QTimer Timer1;
};

}  // namespace tavimor
