#pragma once
// TwReferences: the "References" window of Find References, a floating window of the pane
// family. The references are grouped by class, each row with the kind icon of the item it
// lies in, its line number and its line with the name emphasised; Enter or a double-click
// opens the reference at its line, as a hit of Find in Application opens.

#include <QTreeWidget>
#include <string>
#include <vector>

#include "browser/application_search.h"
#include "panes/pane_base.h"

namespace tavimor {

class TwReferences : public TwSheet {
  Q_OBJECT

 public:
  explicit TwReferences(PaneHost& host);

  // Shows the hits under "References to NAME : n in m classes".
  void showReferences(std::vector<SearchHit> hits, const std::string& caption);
  QTreeWidget* tree() const { return tree_; }

 private:
  void openItem(QTreeWidgetItem* item);
  // The kind icons of a class's group, as the model knows them now.

  QTreeWidget* tree_ = nullptr;
  std::vector<SearchHit> hits_;
};

}  // namespace tavimor
