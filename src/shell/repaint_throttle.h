#pragma once
// Shows a burst of changes once per frame: the action runs at once when deferring is not
// wanted or the interval has passed since it last ran, and otherwise once, from a timer, at
// the end of the interval. A load writes a status text per entry and pumps after each;
// painting every one of them would cost several times the load itself.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace tavimor {

class RepaintThrottle : public QObject {
  Q_OBJECT

 public:
  RepaintThrottle(int intervalMs, std::function<void()> action, QObject* parent);

  // The changes are to be shown; `defer` lets them wait for the end of the interval.
  void request(bool defer);

 private:
  void run();

  int intervalMs_;
  std::function<void()> action_;
  QTimer timer_;
  QElapsedTimer sinceRun_;
};

}  // namespace tavimor
