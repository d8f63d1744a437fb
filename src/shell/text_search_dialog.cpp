#include "shell/text_search_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/message_box.h"

namespace tavimor {

namespace {
// The texts are remembered up to this length, so no more can be typed.
constexpr int kMaxTextLength = 255;
}  // namespace

TextSearchDialog::TextSearchDialog(Kind kind, QWidget* owner) : QDialog(owner) {
  const bool replacing = kind == Kind::Replace;
  setObjectName(replacing ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
  setWindowTitle(replacing ? QStringLiteral("Replace") : QStringLiteral("Find"));
  setModal(false);

  auto* fields = new QGridLayout;
  findEdit_ = addTextRow(*fields, QStringLiteral("Fi&nd what:"), QStringLiteral("FindText"));
  if (replacing) replaceEdit_ = addTextRow(*fields, QStringLiteral("Re&place with:"), QStringLiteral("ReplaceText"));
  matchCase_ = new QCheckBox(QStringLiteral("Match &case"), this);
  matchCase_->setObjectName(QStringLiteral("MatchCase"));
  fields->addWidget(matchCase_, fields->rowCount(), 0, 1, 2);
  fields->setRowStretch(fields->rowCount(), 1);

  auto* buttons = new QVBoxLayout;
  findNext_ = new QPushButton(QStringLiteral("&Find Next"), this);
  findNext_->setDefault(true);
  buttons->addWidget(findNext_);
  connect(findNext_, &QPushButton::clicked, this, &TextSearchDialog::findNext);
  if (replacing) {
    replace_ = new QPushButton(QStringLiteral("&Replace"), this);
    replaceAll_ = new QPushButton(QStringLiteral("Replace &All"), this);
    buttons->addWidget(replace_);
    buttons->addWidget(replaceAll_);
    connect(replace_, &QPushButton::clicked, this, [this] { emit replace(false); });
    connect(replaceAll_, &QPushButton::clicked, this, [this] { emit replace(true); });
  }
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  buttons->addWidget(cancel_);
  buttons->addStretch(1);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(fields, 1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  findEdit_->setMinimumWidth(220);

  connect(findEdit_, &QLineEdit::textChanged, this, &TextSearchDialog::followFindText);
  followFindText();
}

// Nothing can be searched for without a text.
QLineEdit* TextSearchDialog::addTextRow(QGridLayout& fields, const QString& label, const QString& name) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setMaxLength(kMaxTextLength);
  auto* caption = new QLabel(label, this);
  caption->setBuddy(edit);
  const int row = fields.rowCount();
  fields.addWidget(caption, row, 0);
  fields.addWidget(edit, row, 1);
  return edit;
}

void TextSearchDialog::followFindText() {
  const bool any = !findEdit_->text().isEmpty();
  for (QPushButton* button : {findNext_, replace_, replaceAll_}) {
    if (button) button->setEnabled(any);
  }
}

void TextSearchDialog::open(const QString& findText, const QString& replaceText) {
  findEdit_->setText(findText);
  if (replaceEdit_) replaceEdit_->setText(replaceText);
  show();
  raise();
  activateWindow();
  findEdit_->setFocus();
  findEdit_->selectAll();
}

SearchDialogState TextSearchDialog::state() const {
  return {fromQString(findEdit_->text()), replaceEdit_ ? fromQString(replaceEdit_->text()) : std::string(),
          matchCase_->isChecked()};
}

}  // namespace tavimor
