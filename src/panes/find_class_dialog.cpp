#include "panes/find_class_dialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

#include "browser/find_class.h"
#include "panes/name_list_model.h"
#include "window/qt_font.h"

namespace tavimor {
namespace {

// Every row of the list has the same fixed height.
class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

// Turns whatever is typed or pasted into lower case as it arrives.
class LowerCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = input.toLower();
    return Acceptable;
  }
};

}  // namespace

TwFind::TwFind(std::vector<std::string> names, const std::string& currentClassName, const FontRecord& font,
               QWidget* owner)
    : QDialog(owner) {
  setObjectName(QStringLiteral("TwFind"));
  // Above the information windows, which stay on top of the others.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  const QString caption = QString::fromStdString(findClassCaption(names.size()));
  setWindowTitle(caption);
  setFont(toQFont(font));

  allNames_ = std::move(names);
  names_ = new NameListModel(allNames_, this);
  ListBox1 = new QListView(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setModel(names_);
  ListBox1->setUniformItemSizes(true);
  ListBox1->setItemDelegate(new FixedHeightDelegate(toQFont(font).pointSize() + 7, ListBox1));
  ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setValidator(new LowerCaseValidator(Edit1));

  SelectBtn = new QPushButton(QStringLiteral("Select"), this);
  SelectBtn->setObjectName(QStringLiteral("SelectBtn"));
  SelectBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(SelectBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ListBox1);
  layout->addWidget(Edit1);
  layout->addLayout(buttons);

  connect(Edit1, &QLineEdit::textChanged, this, &TwFind::Edit1Change);
  connect(SelectBtn, &QPushButton::clicked, this, &TwFind::SelectBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);  // Escape rejects as well
  connect(ListBox1, &QListView::doubleClicked, this, &TwFind::ListBox1DblClick);

  if (const std::optional<size_t> row = firstNameNotLess(names_->names(), currentClassName)) selectRow(*row);
  Edit1->setFocus();

  // Centred on the screen; where it stood last is not kept. Wide enough for the whole caption
  // beside the title bar's buttons.
  resize(std::max(260, QFontMetrics(QGuiApplication::font()).horizontalAdvance(caption) + 140), 340);
  if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

int TwFind::selectedRow() const {
  const QModelIndexList rows = ListBox1->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void TwFind::selectRow(size_t row) {
  const QModelIndex index = names_->index(static_cast<int>(row));
  ListBox1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  ListBox1->scrollTo(index);
}

// The list shows the classes the text matches, those beginning with it first. A text that no
// class contains shows them all, and one greater than every name leaves the selection where it
// was.
void TwFind::Edit1Change(const QString& text) {
  const std::string typed = text.toStdString();
  const int before = selectedRow();
  const std::string selected = before < 0 ? std::string() : names_->names()[static_cast<size_t>(before)];
  std::vector<std::string> shown = filteredClassNames(allNames_, typed);
  const bool filtered = shown.size() != allNames_.size();
  names_->setNames(std::move(shown));
  const std::vector<std::string>& names = names_->names();
  // A filtered list starts with the best match; the whole list takes the type-ahead's choice.
  std::optional<size_t> row = filtered ? std::optional<size_t>(0) : firstNameNotLess(names, typed);
  if (!row && !selected.empty()) {
    if (auto kept = std::find(names.begin(), names.end(), selected); kept != names.end())
      row = static_cast<size_t>(kept - names.begin());
  }
  if (row) selectRow(*row);
}

void TwFind::SelectBtnClick() {
  const int row = selectedRow();
  if (row < 0) {
    reject();
    return;
  }
  chosenName_ = names_->names()[static_cast<size_t>(row)];
  accept();
}

void TwFind::ListBox1DblClick(const QModelIndex& index) {
  if (index.isValid()) SelectBtnClick();
}

}  // namespace tavimor
