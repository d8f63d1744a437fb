/*
 * Shows a list of differences as a tree beside two read-only text panes. showDifferences takes
 * over the list and builds one row per object with child rows for its items, each row storing
 * positions in that list. Selecting a row emits currentItemChanged, which leads to showItem; it
 * reads the positions back and fills the panes. The list and the tree must therefore be replaced
 * together, or a row would point at the wrong entry.
 */
#include "exchange/qt/compare_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "exchange/line_diff.h"

namespace tavimor {
namespace {

// Both roles are stored on column 0 and hold positions, not pointers: object 2 with item 0 stands
// for differences_[2].Items[0].
constexpr int kObjectRole = Qt::UserRole + 1;
constexpr int kItemRole = Qt::UserRole + 2;  // -1 for an object's own row

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString marker(Difference kind) {
  switch (kind) {
    case Difference::OnlyLeft: return QStringLiteral("<");
    case Difference::OnlyRight: return QStringLiteral(">");
    case Difference::Changed: return QStringLiteral("~");
  }
  return {};
}

// Shows the text with the marked lines on a coloured background.
void showMarkedText(QPlainTextEdit& edit, const std::string& text, const std::vector<bool>& marked,
                    const QColor& colour) {
  edit.setPlainText(fromUtf8(text));
  QList<QTextEdit::ExtraSelection> selections;
  QTextBlock block = edit.document()->firstBlock();
  // QPlainTextEdit makes one block per line, so the block count serves as the index into marked.
  // Blocks beyond the end of marked stay uncoloured instead of reading past it.
  for (std::size_t line = 0; block.isValid(); block = block.next(), ++line) {
    if (line >= marked.size() || !marked[line]) continue;
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(colour);
    // The cursor selects no characters, so without this property no background would be drawn;
    // with it the colour spans the full width, on empty lines as well.
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.cursor = QTextCursor(block);
    selections.append(selection);
  }
  edit.setExtraSelections(selections);
}

QPlainTextEdit* textPane(QWidget* parent) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setReadOnly(true);
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font(QStringLiteral("Monospace"));
  font.setStyleHint(QFont::TypeWriter);
  edit->setFont(font);
  return edit;
}

}  // namespace

TwCompare::TwCompare(PaneHost& host) : TwSheet(host, "TwCompare", PaneStyle::Floating) {
  setWindowTitle(QStringLiteral("Compare"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  tree_ = new QTreeWidget(splitter);
  tree_->setObjectName(QStringLiteral("TreeView1"));
  tree_->setColumnCount(2);
  tree_->setHeaderLabels({QStringLiteral(""), QStringLiteral("Object or item")});
  tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree_->setUniformRowHeights(true);

  auto* texts = new QWidget(splitter);
  auto* grid = new QVBoxLayout(texts);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* labels = new QHBoxLayout;
  leftLabel_ = new QLabel(texts);
  rightLabel_ = new QLabel(texts);
  labels->addWidget(leftLabel_, 1);
  labels->addWidget(rightLabel_, 1);
  grid->addLayout(labels);
  auto* sides = new QSplitter(Qt::Horizontal, texts);
  left_ = textPane(sides);
  right_ = textPane(sides);
  grid->addWidget(sides, 1);
  // Index 1 is the widget with the texts; the tree at index 0 keeps factor 0, so extra width goes
  // to the texts.
  splitter->setStretchFactor(1, 3);
  layout->addWidget(splitter);
  // The signal also comes with a null item when the tree loses its current row, which showItem
  // accepts. Only the new item is taken; the previous one is ignored.
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { showItem(item); });
}

void TwCompare::showDifferences(std::vector<ObjectDifference> differences, const std::string& leftName,
                                const std::string& rightName) {
  // The list is moved in before the rows are made because they index into it. Rows from an earlier
  // call are cleared below and must not outlive the list they were built for.
  differences_ = std::move(differences);
  leftLabel_->setText(fromUtf8(leftName));
  rightLabel_->setText(fromUtf8(rightName));
  tree_->clear();
  left_->clear();
  right_->clear();
  for (std::size_t i = 0; i < differences_.size(); ++i) {
    const ObjectDifference& object = differences_[i];
    // Giving the tree or a row as parent inserts the new row and hands over its ownership, so
    // nothing here deletes rows.
    auto* row =
        new QTreeWidgetItem(tree_, {marker(object.Kind), fromUtf8(object.Name + " (" + object.EntryType + ")")});
    row->setData(0, kObjectRole, static_cast<qulonglong>(i));
    row->setData(0, kItemRole, -1);
    for (std::size_t k = 0; k < object.Items.size(); ++k) {
      auto* item = new QTreeWidgetItem(row, {marker(object.Items[k].Kind), fromUtf8(object.Items[k].Label)});
      item->setData(0, kObjectRole, static_cast<qulonglong>(i));
      item->setData(0, kItemRole, static_cast<int>(k));
    }
  }
  // Making a row current, below, emits the signal that fills the panes, so showItem isn't called
  // directly. With no differences there is no first row and both panes stay empty.
  tree_->expandAll();
  // The first changed item is shown at once.
  if (QTreeWidgetItem* first = tree_->topLevelItem(0))
    tree_->setCurrentItem(first->childCount() > 0 ? first->child(0) : first);
  setWindowTitle(differences_.empty() ? QStringLiteral("Compare : the applications are the same")
                                      : QStringLiteral("Compare : %1 objects differ").arg(differences_.size()));
}

// Both panes are emptied first, so each early return leaves no text of the previous row behind.
// That is also what the own row of a changed object shows: two empty panes, since its texts belong
// to its child rows.
void TwCompare::showItem(QTreeWidgetItem* row) {
  left_->clear();
  right_->clear();
  if (!row) return;
  const ObjectDifference& object = differences_.at(row->data(0, kObjectRole).toULongLong());
  const int index = row->data(0, kItemRole).toInt();
  if (index < 0) {
    // An object on one side only shows its whole source on that side.
    if (object.Kind != Difference::Changed)
      (object.Kind == Difference::OnlyLeft ? left_ : right_)->setPlainText(fromUtf8(object.Text));
    return;
  }
  const ItemDifference& item = object.Items.at(static_cast<std::size_t>(index));
  // The marks are worked out on each selection and not stored, so only the item being looked at
  // costs a line comparison.
  const LineMarks marks = changedLineMarks(splitLines(item.LeftText), splitLines(item.RightText));
  showMarkedText(*left_, item.LeftText, marks.Left, QColor(255, 220, 220));
  showMarkedText(*right_, item.RightText, marks.Right, QColor(210, 245, 210));
}

}  // namespace tavimor
