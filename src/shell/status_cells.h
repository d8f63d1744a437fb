#pragma once
// The three cells of the main window's status bar: their proportional widths, the
// maximised-cell state and which cell a mouse press hit. Pure arithmetic, so the rules are
// tested without a window.

#include <array>
#include <cstdint>

namespace tavimor {

using CellWidths = std::array<int32_t, 3>;

// The pane area's extent as the main window keeps it: a signed 16-bit value.
int16_t toPaneAreaExtent(int value);

// Cell 0 gets 2/11 and cell 1 4/11 of the width (whole elevenths), cell 2 the rest.
CellWidths proportionalCellWidths(int16_t paneAreaWidth);

class StatusCellState {
 public:
  // On every resize: the proportional widths are recomputed and saved; they are shown only
  // while no cell is maximised.
  void resize(int16_t paneAreaWidth);
  // A mouse press at x records the cell under it (by the widths shown).
  void press(int x);
  // Maximize Cell: the clicked cell takes the whole pane area, the others width 0.
  void maximize();
  // Restore Cell: the widths of the last resize come back.
  void restore();

  bool cellMaximized() const { return cellMaximized_; }
  int clickedCell() const { return clickedCell_; }
  const CellWidths& shown() const { return shown_; }
  const CellWidths& saved() const { return saved_; }

 private:
  bool cellMaximized_ = false;
  int clickedCell_ = 0;
  int16_t paneAreaWidth_ = 0;
  CellWidths shown_{125, 250, 50};  // design widths until the first resize
  CellWidths saved_{125, 250, 50};
};

}  // namespace tavimor
