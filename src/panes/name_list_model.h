#pragma once
// A read-only list model over names kept as UTF-8 strings. A view asks only for the rows it
// draws, so a list of tens of thousands of names opens as fast as a short one.

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace tavimor {

class NameListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit NameListModel(std::vector<std::string> names, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const std::vector<std::string>& names() const { return names_; }
  // Shows other names; the views lose their selection unless the names stay the same.
  void setNames(std::vector<std::string> names);

 private:
  std::vector<std::string> names_;
};

}  // namespace tavimor
