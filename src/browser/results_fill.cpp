#include "browser/results_fill.h"

#include "browser/controller.h"
#include "browser/operation.h"

namespace tavimor {

ResultsFill::ResultsFill(TController& controller) : controller_(controller), ownOperation_(!controller.state.Busy) {
  if (ownOperation_) BeginOperation(controller_);
}

ResultsFill::~ResultsFill() { finish(); }

bool ResultsFill::next(std::size_t index) {
  if (stopped_) return false;
  if (ownOperation_ && index % kRowsPerPump == 0 && index > 0) {
    controller_.host().pumpMessages();
    stopped_ = controller_.state.CancelRequested;
  }
  return !stopped_;
}

void ResultsFill::finish() {
  if (finished_ || !ownOperation_) return;
  finished_ = true;
  if (stopped_)
    CancelOperation(controller_);
  else
    EndOperation(controller_);
}

}  // namespace tavimor
