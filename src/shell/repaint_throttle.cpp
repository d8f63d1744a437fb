#include "shell/repaint_throttle.h"

namespace tavimor {

RepaintThrottle::RepaintThrottle(int intervalMs, std::function<void()> action, QObject* parent)
    : QObject(parent), intervalMs_(intervalMs), action_(std::move(action)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &RepaintThrottle::run);
}

void RepaintThrottle::request(bool defer) {
  const qint64 waited = sinceRun_.isValid() ? sinceRun_.elapsed() : intervalMs_;
  if (!defer || waited >= intervalMs_) {
    run();
  } else if (!timer_.isActive()) {
    timer_.start(static_cast<int>(intervalMs_ - waited));
  }
}

void RepaintThrottle::run() {
  timer_.stop();
  sinceRun_.start();
  action_();
}

}  // namespace tavimor
