#include "panes/pane_tree_model.h"

#include <QIcon>
#include <QString>

#include "window/kind_icons.h"

namespace tavimor {

PaneTreeModel::PaneTreeModel(const KindImageList& images, QObject* parent)
    : QAbstractItemModel(parent), images_(images) {}

void PaneTreeModel::setNodes(Nodes nodes) {
  beginResetModel();
  nodes_ = std::move(nodes);
  parents_.assign(nodes_.count, -1);
  rows_.assign(nodes_.count, 0);
  children_.assign(nodes_.count, {});
  roots_.clear();
  for (size_t i = 0; i < nodes_.count; ++i) {
    const int parent = nodes_.parent(i);
    // A parent that does not come before its child would make a loop: the node is a root.
    const bool known = parent >= 0 && static_cast<size_t>(parent) < i;
    std::vector<int>& siblings = known ? children_[parent] : roots_;
    parents_[i] = known ? parent : -1;
    rows_[i] = static_cast<int>(siblings.size());
    siblings.push_back(static_cast<int>(i));
  }
  endResetModel();
}

void PaneTreeModel::clear() { setNodes({}); }

const std::vector<int>& PaneTreeModel::childrenOf(int position) const {
  return position < 0 ? roots_ : children_[position];
}

int PaneTreeModel::positionOf(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != this) return -1;
  const auto position = static_cast<size_t>(index.internalId());
  return position < parents_.size() ? static_cast<int>(position) : -1;
}

QModelIndex PaneTreeModel::indexAt(int position) const {
  if (position < 0 || static_cast<size_t>(position) >= parents_.size()) return {};
  return createIndex(rows_[position], 0, static_cast<quintptr>(position));
}

QModelIndex PaneTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  if (parent.isValid() && positionOf(parent) < 0) return {};
  const std::vector<int>& children = childrenOf(positionOf(parent));
  if (static_cast<size_t>(row) >= children.size()) return {};
  return createIndex(row, 0, static_cast<quintptr>(children[row]));
}

QModelIndex PaneTreeModel::parent(const QModelIndex& child) const {
  const int position = positionOf(child);
  return position < 0 ? QModelIndex() : indexAt(parents_[position]);
}

int PaneTreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() && (parent.column() != 0 || positionOf(parent) < 0)) return 0;
  return static_cast<int>(childrenOf(positionOf(parent)).size());
}

int PaneTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant PaneTreeModel::data(const QModelIndex& index, int role) const {
  const int position = positionOf(index);
  if (position < 0) return {};
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(nodes_.text(position));
    case Qt::DecorationRole: return images_.icon(nodes_.image(position));
    case Qt::ToolTipRole:
    case Qt::StatusTipRole: {
      const std::string tip = nodes_.tip ? nodes_.tip(position) : std::string();
      return tip.empty() ? QVariant() : QVariant(QString::fromStdString(tip));
    }
    default: return {};
  }
}

Qt::ItemFlags PaneTreeModel::flags(const QModelIndex& index) const {
  return positionOf(index) < 0 ? Qt::NoItemFlags : Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

}  // namespace tavimor
