#pragma once
// TwCompare: the "Compare" window, a floating window of the pane family. The objects that
// differ between the application being browsed and another one stand in a tree ("<" only in
// the browsed one, ">" only in the other, "~" changed), each changed object with its changed
// items; a selected item shows both texts side by side with the changed lines marked.

#include <vector>

#include "exchange/application_compare.h"
#include "panes/pane_base.h"

class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavimor {

class TwCompare : public TwSheet {
  Q_OBJECT

 public:
  explicit TwCompare(PaneHost& host);

  // Shows the differences; `leftName` and `rightName` say what the two sides are.
  void showDifferences(std::vector<ObjectDifference> differences, const std::string& leftName,
                       const std::string& rightName);

  QTreeWidget* tree() const { return tree_; }
  QPlainTextEdit* leftText() const { return left_; }
  QPlainTextEdit* rightText() const { return right_; }

 private:
  void showItem(QTreeWidgetItem* item);

  std::vector<ObjectDifference> differences_;
  QTreeWidget* tree_ = nullptr;
  QLabel* leftLabel_ = nullptr;
  QLabel* rightLabel_ = nullptr;
  QPlainTextEdit* left_ = nullptr;
  QPlainTextEdit* right_ = nullptr;
};

}  // namespace tavimor
