#pragma once
// WM_STEP as a Qt event: posted to the main window (never sent), carrying the step number.

#include <QEvent>

namespace tavimor {

class StepEvent : public QEvent {
 public:
  // WM_USER + 101 of the original message numbering.
  static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 101);

  explicit StepEvent(int step) : QEvent(kType), step_(step) {}
  int step() const { return step_; }

 private:
  int step_;
};

}  // namespace tavimor
