#pragma once
// The rows of hits in the Search Results and References windows: the tree they stand in, and
// one hit's row, with the item the hit lies in beside its kind icon, its line in the Script
// pane, and its line text with every match marked for SearchHitDelegate.

#include <QtCore/qnamespace.h>

#include <vector>

#include "browser/application_search.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace tavimor {

class KindImageList;
class TController;

inline constexpr int kHitRole = Qt::UserRole + 1;        // of a row: the index of its hit
inline constexpr int kKindStageRole = Qt::UserRole + 3;  // of a group: the stage its kinds were shown at

inline constexpr int kHitItemColumn = 0;  // the kind icon and the item
inline constexpr int kHitLineColumn = 1;  // the line in the Script pane, when a script shows it
inline constexpr int kHitTextColumn = 2;  // the line text

// Three columns without a header, the text column drawn by SearchHitDelegate.
void setUpHitTree(QTreeWidget& tree);

// Fills the columns of one hit's row (the kind icon is left to the window).
void setHitRow(QTreeWidgetItem& row, const SearchHit& hit);

// Gives a group's rows, and the group its class's own, the kind icons the model knows now
// (rows carry their index into `hits` under kHitRole), and records the model's stage.
void showHitKinds(QTreeWidgetItem& group, const std::vector<SearchHit>& hits, const TController& controller,
                  const KindImageList& images);

// Shows the kinds again of the groups whose class the model has completed since.
void refreshHitKinds(QTreeWidget& tree, const std::vector<SearchHit>& hits, const TController& controller,
                     const KindImageList& images);

}  // namespace tavimor
