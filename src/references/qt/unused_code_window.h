#pragma once
// TwUnusedCode: the "Unused Code" window of Options > Unused Code..., a floating window of
// the pane family. It lists the candidates for removal grouped by kind (classes, global
// functions, object functions, instance variables), each with its owner and why; Enter or a
// double-click opens its class (at the function, for an object function).

#include <QTreeWidget>
#include <vector>

#include "panes/pane_base.h"
#include "references/unused_code.h"

namespace tavimor {

class TwUnusedCode : public TwSheet {
  Q_OBJECT

 public:
  explicit TwUnusedCode(PaneHost& host);

  void showCandidates(std::vector<UnusedCandidate> candidates);
  QTreeWidget* tree() const { return tree_; }

 private:
  void openItem(QTreeWidgetItem* item);

  QTreeWidget* tree_ = nullptr;
  std::vector<UnusedCandidate> candidates_;
};

}  // namespace tavimor
