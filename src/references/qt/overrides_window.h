#pragma once
// TwOverrides: the "Overrides" window of Show Overrides, a floating window of the pane
// family. It lists the descendants of a class that override, extend or inherit one of its
// events or functions (and, for an item the class only inherits, the ancestor that scripts
// it), each with its class's kind icon, its depth below the class and what it does with the
// item; Enter or a double-click opens that class at the item.

#include <QTreeWidget>
#include <string>
#include <vector>

#include "panes/pane_base.h"
#include "references/overrides.h"

namespace tavimor {

class TwOverrides : public TwSheet {
  Q_OBJECT

 public:
  explicit TwOverrides(PaneHost& host);

  // Shows the rows for the item ("EVENT", "CONTROL.EVENT" or "FUNCTION") of the class.
  void showOverrides(std::vector<OverrideRow> rows, const std::string& className, const std::string& item);
  QTreeWidget* tree() const { return tree_; }

 private:
  void openItem(QTreeWidgetItem* item);

  QTreeWidget* tree_ = nullptr;
  std::vector<OverrideRow> rows_;
  std::string item_;
};

// "Overrides of CLASS.ITEM : n classes"
std::string overridesCaption(const std::string& className, const std::string& item, std::size_t rows);

}  // namespace tavimor
