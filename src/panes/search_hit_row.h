#pragma once
// The rows of hits in the Search Results and References windows: the tree they stand in, and
// one hit's row, with the item the hit lies in beside its kind icon, its line in the Script
// pane, and its line text with every match marked for SearchHitDelegate.

#include "browser/application_search.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace tavimor {

inline constexpr int kHitItemColumn = 0;  // the kind icon and the item
inline constexpr int kHitLineColumn = 1;  // the line in the Script pane, when a script shows it
inline constexpr int kHitTextColumn = 2;  // the line text

// Three columns without a header, the text column drawn by SearchHitDelegate.
void setUpHitTree(QTreeWidget& tree);

// Fills the columns of one hit's row (the kind icon is left to the window).
void setHitRow(QTreeWidgetItem& row, const SearchHit& hit);

}  // namespace tavimor
