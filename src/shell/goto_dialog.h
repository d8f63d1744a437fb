#pragma once
// TwGoTo: the small modal dialog of GoTo Line. The line number takes up to five digits; OK
// is enabled once something is typed, Enter acts as OK, Escape as Cancel. OK with an empty
// text disables OK again and stays; a text that is not a number beeps and stays.

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace tavimor {

class UiHost;

class TwGoTo : public QDialog {
  Q_OBJECT

 public:
  TwGoTo(QWidget* owner, UiHost& host);

  // The line number accepted with OK.
  int32_t GoToLineNumber = 0;

  QLineEdit* MaskEdit1 = nullptr;
  QPushButton* cbOK = nullptr;
  QPushButton* cbCancel = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MaskEdit1Change();
  void cbOKClick();

  UiHost& host_;
};

}  // namespace tavimor
