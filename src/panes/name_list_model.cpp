#include "panes/name_list_model.h"

namespace tavimor {

NameListModel::NameListModel(std::vector<std::string> names, QObject* parent)
    : QAbstractListModel(parent), names_(std::move(names)) {}

void NameListModel::setNames(std::vector<std::string> names) {
  if (names == names_) return;
  beginResetModel();
  names_ = std::move(names);
  endResetModel();
}

int NameListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  if (role != Qt::DisplayRole) return {};
  return QString::fromStdString(names_[static_cast<size_t>(index.row())]);
}

}  // namespace tavimor
