#pragma once
// TwSearchResults: the "Search Results" window of Find in Application, a floating window of
// the pane family. The hits are grouped by class; Enter or a double-click on a hit opens it
// (OpenSearchHit), and the next and previous hit can be opened from any window. Each hit
// shows the kind icon of its item, its line number and its line with the match emphasised.

#include <QTreeWidget>
#include <vector>

#include "browser/application_search.h"
#include "panes/pane_base.h"

namespace tavimor {

class TwSearchResults : public TwSheet {
  Q_OBJECT

 public:
  explicit TwSearchResults(PaneHost& host);

  // Fills the window with the hits, pumping messages as it goes: Cancel stops it with the
  // hits added so far shown. A pump may close the window.
  void showHits(std::vector<SearchHit> hits);
  // Opens the hit `step` places after the current one (before it when negative).
  void openNeighbour(int step);
  QTreeWidget* tree() const { return tree_; }

 private:
  void openItem(QTreeWidgetItem* item);
  // The kind icons of a class's group, as the model knows them now.

  QTreeWidget* tree_ = nullptr;
  std::vector<SearchHit> hits_;
  std::vector<QTreeWidgetItem*> hitItems_;  // one per hit, in hit order
  bool filling_ = false;                    // hit items not in the tree yet open nothing
};

}  // namespace tavimor
