#include "shell/status_cells.h"

namespace tavimor {

int16_t toPaneAreaExtent(int value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }

CellWidths proportionalCellWidths(int16_t paneAreaWidth) {
  const int32_t eleventh = paneAreaWidth / 11;
  const int32_t first = eleventh * 2;
  const int32_t second = eleventh * 4;
  return {first, second, paneAreaWidth - first - second};
}

void StatusCellState::resize(int16_t paneAreaWidth) {
  paneAreaWidth_ = paneAreaWidth;
  saved_ = proportionalCellWidths(paneAreaWidth);
  if (!cellMaximized_) shown_ = saved_;
}

void StatusCellState::press(int x) {
  if (x < shown_[0]) {
    clickedCell_ = 0;
  } else if (x < shown_[0] + shown_[1]) {
    clickedCell_ = 1;
  } else {
    clickedCell_ = 2;
  }
}

void StatusCellState::maximize() {
  if (cellMaximized_) return;
  shown_ = {0, 0, 0};
  shown_[clickedCell_] = paneAreaWidth_;
  cellMaximized_ = true;
}

void StatusCellState::restore() {
  shown_ = saved_;
  cellMaximized_ = false;
}

}  // namespace tavimor
