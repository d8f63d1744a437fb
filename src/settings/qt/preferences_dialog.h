#pragma once
// TwPreferences: the modal Preferences dialog. The "Start Up", "Exit", "PB" and "Types" tabs
// show the settings, "Fonts" the font of each pane and the print fonts (fonts_page.h),
// "Layout" the named layouts (layout_page.h). Save Settings hands the controls' values to
// the core, which applies, saves and makes each take effect (browser/preferences.h); Cancel
// leaves the settings as they were. What the Layout tab does is written at once.

#include <QDialog>
#include <QString>
#include <functional>

#include "settings/preferences_rules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tavimor {

class FontsPage;
class LayoutPage;
class PaneHost;

class TwPreferences : public QDialog {
  Q_OBJECT

 public:
  // The directory chooser: the directory chosen, or empty when the user cancelled.
  using DirectoryChooser = std::function<QString(QWidget* parent, const QString& start)>;

  // FormCreate: the controls filled from the settings.
  explicit TwPreferences(PaneHost& host);

  QTabWidget* notebook() const { return TabbedNotebook1; }
  FontsPage& fontsPage() const { return *fontsPage_; }
  LayoutPage& layoutPage() const { return *layoutPage_; }
  void setDirectoryChooser(DirectoryChooser chooser) { chooseDirectory_ = std::move(chooser); }

  // What the first four tabs show now.
  PreferenceChoices choices() const;
  bool pbIniOptionsTouched() const { return pbIniOptionsTouched_; }

  void SaveClick();
  void cbSelectDirectoryClick();
  void RegistryUpdateClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildStartUpTab();
  QWidget* buildExitTab();
  QWidget* buildPBTab();
  QWidget* buildTypesTab();
  void fill(const PreferenceChoices& choices);
  void connectRules();
  void TabbedNotebook1Change(int index);
  void ddlb_PBVersionChange();
  void ddlbPBLAccessChange();
  char chosenVersion() const;

  PaneHost& host_;
  DirectoryChooser chooseDirectory_;
  bool pbIniOptionsTouched_ = false;
  QTabWidget* TabbedNotebook1 = nullptr;
  FontsPage* fontsPage_ = nullptr;
  LayoutPage* layoutPage_ = nullptr;

  // Start Up
  QRadioButton* rb_Current = nullptr;
  QRadioButton* rb_Last = nullptr;
  QRadioButton* rb_Select = nullptr;
  QCheckBox* cbx_VerifyPBLs = nullptr;
  QCheckBox* cbx_ParseUpFront = nullptr;
  QCheckBox* cbx_mdi = nullptr;
  QCheckBox* cbx_MultipleInstances = nullptr;
  QCheckBox* cbx_SilentSwitch = nullptr;
  QCheckBox* cbx_FlatToolbar = nullptr;
  QCheckBox* cbx_SyntaxHighlight = nullptr;
  QCheckBox* cbx_SkipDamagedEntries = nullptr;
  // Exit
  QCheckBox* cbx_ConfirmExit = nullptr;
  // PB
  QRadioButton* rb_PB = nullptr;
  QRadioButton* rb_User = nullptr;
  QLineEdit* slePathname = nullptr;
  QLineEdit* sle_MaxObjectSize = nullptr;
  QComboBox* ddlb_PBVersion = nullptr;
  QComboBox* ddlbPBLAccess = nullptr;
  QComboBox* ddlb_CodePage = nullptr;
  // Types
  QCheckBox* cbx_Globals = nullptr;
  QCheckBox* cbx_Application = nullptr;
  QCheckBox* cbx_Windows = nullptr;
  QCheckBox* cbx_Menus = nullptr;
  QCheckBox* cbx_MenuCreate = nullptr;
  QCheckBox* cbx_UserObjects = nullptr;
};

}  // namespace tavimor
