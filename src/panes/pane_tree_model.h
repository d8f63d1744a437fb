#pragma once
// PaneTreeModel: the one item model of the pane trees (Classes, Functions, Hierarchy, and any
// tree window after them). It stands over a node list the core computed, where each node has
// a caption, a kind icon and the position of its parent, and reads a node's caption and icon
// only when a view asks for them, so a tree of thousands of classes builds no item objects.

#include <QAbstractItemModel>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tavimor {

class KindImageList;

class PaneTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  // How the model reads node i of the list: its caption, its kind (the icon's image index) and
  // its parent's position, -1 for a root. A parent comes before its children.
  struct Nodes {
    size_t count = 0;
    std::function<std::string(size_t)> text;
    std::function<int(size_t)> image;
    std::function<int(size_t)> parent;
    // Its tool tip and status hint; none when empty or not given.
    std::function<std::string(size_t)> tip;
  };

  PaneTreeModel(const KindImageList& images, QObject* parent);

  // Shows these nodes instead of the ones before (views hear of one reset); the functions
  // must stay valid until the next setNodes or clear.
  void setNodes(Nodes nodes);
  void clear();

  size_t nodeCount() const { return parents_.size(); }
  // The node list's position of an index, -1 for none; the index of a position, invalid
  // outside the list.
  int positionOf(const QModelIndex& index) const;
  QModelIndex indexAt(int position) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // The children of a node, or the roots for -1.
  const std::vector<int>& childrenOf(int position) const;

  const KindImageList& images_;
  Nodes nodes_;
  std::vector<int> parents_;                // each node's parent, -1 for a root
  std::vector<int> rows_;                   // each node's row among its parent's children
  std::vector<std::vector<int>> children_;  // each node's children, in list order
  std::vector<int> roots_;
};

}  // namespace tavimor
