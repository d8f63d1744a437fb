#include "settings/qt/fonts_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "browser/controller.h"
#include "browser/preferences.h"
#include "window/pane_host.h"
#include "window/qt_font.h"

namespace tavimor {

namespace {

constexpr FontStyleFlag kStyleFlags[4] = {FontBold, FontItalic, FontUnderline, FontStrikeOut};
constexpr const char* kStyleCaptions[4] = {"Bold", "Italic", "Underline", "Strikeout"};
constexpr const char* kStyleNames[4] = {"cbx_Bold", "cbx_Italic", "cbx_Underline", "cbx_Strikeout"};

std::optional<QFont> systemFontDialog(QWidget* parent, const QFont& initial) {
  bool ok = false;
  QFont font = QFontDialog::getFont(&ok, initial, parent);
  if (!ok) return std::nullopt;
  return font;
}

}  // namespace

FontsPage::FontsPage(PaneHost& host, QWidget* parent) : QWidget(parent), host_(host), chooseFont_(systemFontDialog) {
  auto* panes = new QGroupBox(QStringLiteral(" Panes "), this);
  panes->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1 = new QButtonGroup(this);
  auto* panesLayout = new QVBoxLayout(panes);
  for (size_t i = 0; i < kFontRecordCount; ++i) {
    auto* radio = new QRadioButton(QString::fromLatin1(kFontRecordCaptions[i]), panes);
    radio->setObjectName(QStringLiteral("rb_Font%1").arg(i));
    RadioGroup1->addButton(radio, static_cast<int>(i));
    panesLayout->addWidget(radio);
  }
  panesLayout->addStretch();

  auto* choose = new QGroupBox(QStringLiteral(" Choose Font "), this);
  auto* chooseButton = new QPushButton(QStringLiteral("Choose Font..."), choose);
  chooseButton->setObjectName(QStringLiteral("cb_ChooseFont"));
  chooseButton->setAutoDefault(false);
  UseDefault = new QCheckBox(QStringLiteral("Use Default"), choose);
  UseDefault->setObjectName(QStringLiteral("UseDefault"));
  auto* chooseLayout = new QHBoxLayout(choose);
  chooseLayout->addWidget(chooseButton);
  chooseLayout->addWidget(UseDefault);

  auto* values = new QGroupBox(QStringLiteral(" Current Values "), this);
  sle_FontName = new QLineEdit(values);
  sle_FontName->setObjectName(QStringLiteral("sle_FontName"));
  sle_FontSize = new QLineEdit(values);
  sle_FontSize->setObjectName(QStringLiteral("sle_FontSize"));
  sle_FontSize->setMaxLength(5);
  sle_FontSize->setMaximumWidth(60);
  // Typed keys are filtered (with a beep); the validator also keeps pasted text to digits.
  sle_FontSize->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
  sle_FontSize->installEventFilter(this);
  auto* valuesLayout = new QGridLayout(values);
  valuesLayout->addWidget(new QLabel(QStringLiteral("Font:"), values), 0, 0);
  valuesLayout->addWidget(sle_FontName, 0, 1, 1, 3);
  valuesLayout->addWidget(new QLabel(QStringLiteral("Size:"), values), 1, 0);
  valuesLayout->addWidget(sle_FontSize, 1, 1);
  for (int i = 0; i < 4; ++i) {
    styleBoxes_[i] = new QCheckBox(QString::fromLatin1(kStyleCaptions[i]), values);
    styleBoxes_[i]->setObjectName(QLatin1String(kStyleNames[i]));
    valuesLayout->addWidget(styleBoxes_[i], 2 + i / 2, 1 + (i % 2) * 2);
  }

  auto* exampleGroup = new QGroupBox(QStringLiteral(" Example Text "), this);
  example_ = new QLabel(QStringLiteral("Your text"), exampleGroup);
  example_->setObjectName(QStringLiteral("lbl_Example"));
  example_->setAlignment(Qt::AlignCenter);
  example_->setMinimumHeight(48);
  auto* exampleLayout = new QVBoxLayout(exampleGroup);
  exampleLayout->addWidget(example_);

  auto* right = new QVBoxLayout;
  right->addWidget(choose);
  right->addWidget(values);
  right->addWidget(exampleGroup, 1);
  auto* page = new QHBoxLayout(this);
  page->addWidget(panes);
  page->addLayout(right, 1);

  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int id) { RadioGroup1Click(id); });
  connect(chooseButton, &QPushButton::clicked, this, [this] { cb_ChooseFontClick(); });
  connect(UseDefault, &QCheckBox::clicked, this, [this] { UseDefaultClick(); });
  connect(sle_FontName, &QLineEdit::textEdited, this, [this] { FontChange(); });
  connect(sle_FontSize, &QLineEdit::textEdited, this, [this] { FontChange(); });
  for (QCheckBox* box : styleBoxes_) connect(box, &QCheckBox::clicked, this, [this] { FontChange(); });
}

void FontsPage::enterTab() {
  host_.guarded([this] { fonts_.enterTab(preferenceFontRecords(host_.controller())); });
  RadioGroup1->button(static_cast<int>(kDefaultFontRecord))->setChecked(true);
  showRecord(kDefaultFontRecord);
}

void FontsPage::RadioGroup1Click(int index) {
  if (index < 0 || static_cast<size_t>(index) >= kFontRecordCount) return;
  showRecord(static_cast<size_t>(index));
}

void FontsPage::showRecord(size_t index) {
  updating_ = true;
  showControls(fonts_.show(index));
  UseDefault->setEnabled(index != kDefaultFontRecord);
  updating_ = false;
}

void FontsPage::showControls(const FontControls& c) {
  UseDefault->setChecked(c.useDefault);
  sle_FontName->setText(QString::fromStdString(c.name));
  sle_FontSize->setText(QString::fromStdString(c.size));
  for (int i = 0; i < 4; ++i) styleBoxes_[i]->setChecked(c.style & kStyleFlags[i]);
  example_->setFont(toQFont(c.name, QString::fromStdString(c.size).toInt(), c.style));
}

FontControls FontsPage::controls() const {
  FontControls c;
  c.name = sle_FontName->text().toStdString();
  c.size = sle_FontSize->text().toStdString();
  for (int i = 0; i < 4; ++i) {
    if (styleBoxes_[i]->isChecked()) c.style |= kStyleFlags[i];
  }
  c.useDefault = UseDefault->isChecked();
  return c;
}

void FontsPage::FontChange() {
  if (updating_) return;
  const FontControls c = controls();
  if (c.size.empty()) {
    host_.uiHost().beep();
    sle_FontSize->setFocus();
    return;
  }
  example_->setFont(toQFont(c.name, sle_FontSize->text().toInt(), c.style));
  fonts_.change(c);
}

// Ticking "Use Default" shows the default font the record now follows.
void FontsPage::UseDefaultClick() {
  FontChange();
  if (UseDefault->isChecked() && fonts_.changed(fonts_.current())) showRecord(fonts_.current());
}

void FontsPage::cb_ChooseFontClick() {
  std::optional<QFont> chosen = chooseFont_(this, example_->font());
  if (!chosen) return;
  updating_ = true;
  FontControls c;
  c.name = chosen->family().toStdString();
  c.size = std::to_string(chosen->pointSize() > 0 ? chosen->pointSize() : 8);
  c.style = fontStyleOf(*chosen);
  showControls(c);
  updating_ = false;
  FontChange();
}

bool FontsPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sle_FontSize && event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (!text.isEmpty() && !PreferenceFonts::sizeKeyAccepted(text.front().unicode())) {
      host_.uiHost().beep();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tavimor
