#pragma once
// WM_STEP as a Qt event: posted to the main window (never sent), carrying the step number.

#include <QEvent>

namespace tavimor {

class StepEvent : public QEvent {
 public:
  // One user event type of its own, so no other posted event is taken for a step.
  static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 101);

  explicit StepEvent(int step) : QEvent(kType), step_(step) {}
  int step() const { return step_; }

 private:
  int step_;
};

}  // namespace tavimor
