#pragma once
// The "Fonts" tab of the Preferences dialog: the eight font records (the default font, the
// five panes, the two print fonts), one shown at a time in the name and size edits, the
// style boxes, "Use Default" and an example text drawn in it. The records and their rules
// live in the core (settings/preference_fonts.h); Save Settings applies the changed ones.

#include <QFont>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "settings/preference_fonts.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavimor {

class PaneHost;

class FontsPage : public QWidget {
  Q_OBJECT

 public:
  // The font dialog: the chosen font, or none when the user cancelled.
  using FontChooser = std::function<std::optional<QFont>(QWidget* parent, const QFont& initial)>;

  FontsPage(PaneHost& host, QWidget* parent);

  // Entering the tab: the records as they are now (earlier edits dropped), "Default" shown.
  void enterTab();
  const PreferenceFonts& fonts() const { return fonts_; }
  void setFontChooser(FontChooser chooser) { chooseFont_ = std::move(chooser); }

  void RadioGroup1Click(int index);
  void cb_ChooseFontClick();
  void UseDefaultClick();
  void FontChange();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showRecord(size_t index);
  void showControls(const FontControls& controls);
  FontControls controls() const;

  PaneHost& host_;
  PreferenceFonts fonts_;
  bool updating_ = false;
  FontChooser chooseFont_;

  QButtonGroup* RadioGroup1 = nullptr;
  QCheckBox* UseDefault = nullptr;
  QLineEdit* sle_FontName = nullptr;
  QLineEdit* sle_FontSize = nullptr;
  std::array<QCheckBox*, 4> styleBoxes_{};  // Bold, Italic, Underline, Strikeout
  QLabel* example_ = nullptr;
};

}  // namespace tavimor
