#pragma once
// The bracket around filling a results window with many rows (the hits of Find in
// Application): an operation of its own, so Busy is set and Cancel is enabled while it runs,
// and pending messages run every so many rows, so that the windows repaint and Cancel is
// seen. Cancel stops the fill; the rows added so far stay.

#include <cstddef>

namespace tavimor {

class TController;

class ResultsFill {
 public:
  // Rows added between two pumps: pumping costs far more than a row.
  static constexpr std::size_t kRowsPerPump = 512;

  // Begins the operation; inside one already running (Busy) the fill is part of that one
  // and neither pumps nor ends it.
  explicit ResultsFill(TController& controller);
  ~ResultsFill();
  ResultsFill(const ResultsFill&) = delete;
  ResultsFill& operator=(const ResultsFill&) = delete;

  // Whether row `index` is to be added (rows come in order from 0): before every
  // kRowsPerPump-th row pending messages run; after Cancel (or a close of the main window
  // that asked for it) the answer is no, for this row and every later one. A pump may close
  // the window being filled: its caller checks that it still exists.
  bool next(std::size_t index);

  // Ends the operation, as a cancelled one ("Operation Cancelled") when Cancel stopped the
  // fill; pending messages run then. Nothing of the window may be touched after it.
  void finish();

 private:
  TController& controller_;
  bool ownOperation_ = false;
  bool stopped_ = false;
  bool finished_ = false;
};

}  // namespace tavimor
