#include "settings/qt/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "browser/step_dispatcher.h"
#include "panes/classes_pane.h"
#include "platform/profile_file.h"
#include "settings/qt/directory_dialog.h"
#include "settings/qt/fonts_page.h"
#include "settings/qt/layout_page.h"
#include "settings/settings_store.h"
#include "support/qt/pane_fixture.h"

namespace tavimor {
namespace {

using testing::ScratchDir;

// The dialog over a main window whose settings file lives in a scratch directory. Binding
// the library access is counted, not done.
class PreferencesDialog : public testing::PaneTest {
 protected:
  PreferencesDialog() {
    form->dispatcher().OpenLibraryAccess = [this](TController&) {
      ++binds;
      return false;
    };
  }

  TwPreferences& open() {
    dialog = std::make_unique<TwPreferences>(*form);
    dialog->show();
    return *dialog;
  }
  template <class T>
  T* control(const char* name) {
    T* found = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void click(const char* name) { control<QAbstractButton>(name)->click(); }
  void save() {
    click("cb_Save");
    settle();
  }
  void saveSettingsFile() {
    SaveSettings(controller().settingsContext());
    original = ScratchDir::read(settingsPath());
  }
  std::string settingsPath() const { return controller().state.SettingsPath; }
  std::string value(const char* section, const char* key) {
    return readProfileString(settingsPath(), section, key, "<none>");
  }
  const TController& controller() const { return form->controller(); }
  using testing::PaneTest::controller;

  std::unique_ptr<TwPreferences> dialog;
  std::string original;
  int binds = 0;
};

TEST_F(PreferencesDialog, TabsControlsAndCaptionsInTheirOrder) {
  open();
  EXPECT_EQ(dialog->windowTitle(), "Preferences");
  QStringList tabs;
  for (int i = 0; i < dialog->notebook()->count(); ++i) tabs << dialog->notebook()->tabText(i);
  EXPECT_EQ(tabs.join('|'), "Start Up|Exit|PB|Types|Fonts|Layout");

  const std::pair<const char*, const char*> captions[] = {
      {"rb_Current", " Current PB Application"},
      {"rb_Last", " Last Tavimor Application"},
      {"rb_Select", " Select Application"},
      {"cbx_VerifyPBLs", " Verify PBL Files Exist"},
      {"cbx_ParseUpFront", " Parse All Objects at Startup"},
      {"cbx_mdi", " MDI Style Panes"},
      {"cbx_MultipleInstances", "Multiple Instances"},
      {"cbx_SilentSwitch", "Silent Switch"},
      {"cbx_FlatToolbar", "Flat Toolbar"},
      {"cbx_SyntaxHighlight", "Syntax Highlighting"},
      {"cbx_SkipDamagedEntries", " Skip Damaged Entries"},
      {"cbx_ConfirmExit", " Confirm Exit"},
      {"rb_PB", " Use PB Preference"},
      {"rb_User", " User Specified"},
      {"cbSelectDirectory", "..."},
      {"cb_RegistryUpdate", "Registry Update"},
      {"cbx_Globals", " Globals"},
      {"cbx_Application", " Application"},
      {"cbx_Windows", " Windows"},
      {"cbx_Menus", " Menus"},
      {"cbx_MenuCreate", " Menu Create Events"},
      {"cbx_UserObjects", " User Objects"},
      {"cb_ChooseFont", "Choose Font..."},
      {"UseDefault", "Use Default"},
      {"cb_LayoutPanes", "Layout Panes"},
      {"cb_UpdateLayout", "Update Layout"},
      {"cb_RemoveLayout", "Remove Layout"},
      {"cb_SaveLayout", "Save"},
      {"cb_Save", "Save Settings"},
      {"cb_Cancel", "Cancel"},
  };
  for (const auto& [name, caption] : captions) EXPECT_EQ(control<QAbstractButton>(name)->text(), caption) << name;

  // The groups of each tab, in the tab's order.
  const QStringList groupsOfTabs[] = {
      {" Startup Options "},
      {" Exit Options "},
      {" PB.INI File ", " Options "},
      {" Object Types to Export "},
      {" Panes ", " Choose Font ", " Current Values ", " Example Text "},
      {" Select Existing Layout ", " Save Current Layout As "},
  };
  for (int tab = 0; tab < 6; ++tab) {
    QStringList groups;
    for (QGroupBox* group : dialog->notebook()->widget(tab)->findChildren<QGroupBox*>()) groups << group->title();
    groups.sort();
    QStringList expected = groupsOfTabs[tab];
    expected.sort();
    EXPECT_EQ(groups.join('|').toStdString(), expected.join('|').toStdString()) << tab;
  }
  const char* fontRecords[] = {"Default",   "Classes", "Variables",           "Functions",
                               "Hierarchy", "Script",  "Print Header/Footer", "Print Detail"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(control<QRadioButton>(QStringLiteral("rb_Font%1").arg(i).toLatin1().constData())->text(), fontRecords[i]);
  }

  auto items = [](QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
  };
  EXPECT_EQ(items(control<QComboBox>("ddlb_PBVersion")).join('|'), "4|5|6");
  EXPECT_EQ(items(control<QComboBox>("ddlbPBLAccess")).join('|'), "ORCA|OLE Automation");
  EXPECT_TRUE(items(control<QComboBox>("ddlb_CodePage")).contains("1253 Greek"));
  EXPECT_EQ(control<QComboBox>("ddlb_CodePage")->currentText(), "1252 Western European");
  EXPECT_TRUE(control<QPushButton>("cb_RegistryUpdate")->isEnabled());
  EXPECT_EQ(control<QLabel>("lbl_Example")->text(), "Your text");
}

TEST_F(PreferencesDialog, ASaveWithoutAChangeRewritesTheSameFileAndBindsNothing) {
  controller().settings.StartUpOption = "last";
  controller().settings.PBVersion = '6';
  controller().settings.MaxObjectSize = 90000;
  controller().settings.CodePage = 1257;
  saveSettingsFile();
  open();
  EXPECT_TRUE(control<QRadioButton>("rb_Last")->isChecked());
  EXPECT_EQ(control<QComboBox>("ddlb_PBVersion")->currentText(), "6");
  EXPECT_EQ(control<QComboBox>("ddlb_CodePage")->currentText(), "1257 Baltic");
  save();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(ScratchDir::read(settingsPath()), original);
  EXPECT_EQ(binds, 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(PreferencesDialog, ControlsReachTheSettingsFile) {
  saveSettingsFile();
  open();
  click("rb_Current");
  control<QCheckBox>("cbx_ParseUpFront")->setChecked(true);
  control<QCheckBox>("cbx_SyntaxHighlight")->setChecked(false);
  control<QCheckBox>("cbx_SkipDamagedEntries")->setChecked(true);
  control<QCheckBox>("cbx_ConfirmExit")->setChecked(false);
  click("rb_PB");
  control<QLineEdit>("slePathname")->setText("c:\\pb6");
  control<QLineEdit>("sle_MaxObjectSize")->setText("300000");
  control<QComboBox>("ddlb_CodePage")->setCurrentText("1253 Greek");
  control<QCheckBox>("cbx_Menus")->setChecked(false);
  save();
  EXPECT_EQ(value("StartUp", "StartUpOption"), "current");
  EXPECT_EQ(value("StartUp", "ParseUpFront"), "1");
  EXPECT_EQ(value("StartUp", "SyntaxHighlight"), "0");
  EXPECT_EQ(value("StartUp", "SkipDamagedEntries"), "1");
  EXPECT_EQ(value("StartUp", "ConfirmExit"), "0");
  EXPECT_EQ(value("StartUp", "IniPrecedence"), "pb");
  EXPECT_EQ(value("StartUp", "IniPath"), "c:\\pb6");
  EXPECT_EQ(value("StartUp", "MaxObjectSize"), "300000");
  EXPECT_EQ(value("StartUp", "CodePage"), "1253");
  EXPECT_EQ(value("StartUp", "Menus"), "0");
  EXPECT_EQ(binds, 0);
}

TEST_F(PreferencesDialog, VersionAndAccessRules) {
  open();
  auto* version = control<QComboBox>("ddlb_PBVersion");
  auto* access = control<QComboBox>("ddlbPBLAccess");
  version->setCurrentText("6");
  EXPECT_TRUE(messages.empty());
  save();
  EXPECT_EQ(value("StartUp", "ORCAName"), "pborc60");
  EXPECT_EQ(binds, 1);

  open();
  control<QComboBox>("ddlb_PBVersion")->setCurrentText("4");
  version = control<QComboBox>("ddlb_PBVersion");
  access = control<QComboBox>("ddlbPBLAccess");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("PB Version Confirmation: The version of PowerBuilder chosen affects", 0), 0u);
  access->setCurrentText("OLE Automation");
  EXPECT_EQ(messages.back(),
            "Configuration Error: OLE Automation may only be chosen when the PowerBuilder Version is 5 or 6.");
  EXPECT_EQ(access->currentText(), "ORCA");
  // Choosing 4 while OLE Automation shows is not refused.
  version->setCurrentText("5");
  access->setCurrentText("OLE Automation");
  messages.clear();
  version->setCurrentText("4");
  EXPECT_EQ(access->currentText(), "OLE Automation");
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PreferencesDialog, AMaxObjectSizeThatIsNotAWholeNumberKeepsTheDialogOpenAndWritesNothing) {
  saveSettingsFile();
  open();
  control<QLineEdit>("sle_MaxObjectSize")->setText("25O000");
  control<QCheckBox>("cbx_FlatToolbar")->setChecked(true);
  save();
  EXPECT_EQ(messages, (std::vector<std::string>{"Tavimor: '25O000' is not a valid integer value"}));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_NE(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(ScratchDir::read(settingsPath()), original);
  EXPECT_FALSE(controller().settings.FlatToolbar);
}

TEST_F(PreferencesDialog, TogglingMdiStylePanesClosesThePanes) {
  form->createClassesPane();
  settle();
  ASSERT_TRUE(form->classesPaneExists());
  open();
  control<QCheckBox>("cbx_mdi")->setChecked(false);
  save();
  EXPECT_FALSE(form->classesPaneExists());
  EXPECT_FALSE(form->mdiPanes());
  EXPECT_EQ(value("StartUp", "MDI"), "0");
}

TEST_F(PreferencesDialog, UseDefaultForClassesWritesDefaultAndThePaneShowsTheDefaultFont) {
  dir.write("tavimor.ini", "[DefaultFont]\r\nFontName=Tahoma\r\nFontSize=9\r\n[TwClasses]\r\nFontName=Courier\r\n");
  LoadSettings(controller().settingsContext());
  form->createClassesPane();
  settle();
  TwSheet* classes = form->findPane("TwClasses");
  ASSERT_NE(classes, nullptr);
  EXPECT_EQ(classes->font().family(), "courier");

  open();
  dialog->notebook()->setCurrentIndex(4);
  EXPECT_TRUE(control<QRadioButton>("rb_Font0")->isChecked());
  EXPECT_EQ(control<QLineEdit>("sle_FontName")->text(), "Tahoma");
  EXPECT_FALSE(control<QCheckBox>("UseDefault")->isEnabled());
  click("rb_Font1");
  EXPECT_EQ(control<QLineEdit>("sle_FontName")->text(), "courier");
  EXPECT_TRUE(control<QCheckBox>("UseDefault")->isEnabled());
  click("UseDefault");
  EXPECT_EQ(control<QLineEdit>("sle_FontName")->text(), "Tahoma");  // it shows the font it follows now
  save();
  EXPECT_EQ(value("TwClasses", "FontName"), "default");
  EXPECT_EQ(classes->font().family(), "Tahoma");
  EXPECT_EQ(classes->font().pointSize(), 9);
  EXPECT_EQ(classes->Placement.FontChoice, "default");
}

TEST_F(PreferencesDialog, FontEditsThenALayoutVisitChangeNoFont) {
  saveSettingsFile();
  open();
  dialog->notebook()->setCurrentIndex(4);
  control<QLineEdit>("sle_FontName")->setText("Verdana");
  QTest::keyClicks(control<QLineEdit>("sle_FontName"), "x");  // typing records the edit
  EXPECT_TRUE(dialog->fontsPage().fonts().changed(0));
  dialog->notebook()->setCurrentIndex(5);
  dialog->notebook()->setCurrentIndex(4);
  EXPECT_FALSE(dialog->fontsPage().fonts().changed(0));
  save();
  EXPECT_EQ(value("DefaultFont", "FontName"), "Arial");
}

TEST_F(PreferencesDialog, TheSizeEditTakesDigitsOnlyAndAnEmptySizeRecordsNothing) {
  open();
  dialog->notebook()->setCurrentIndex(4);
  auto* size = control<QLineEdit>("sle_FontSize");
  EXPECT_EQ(size->text(), "8");
  QTest::keyClicks(size, "a-1");
  EXPECT_EQ(size->text(), "81");
  EXPECT_EQ(dialog->fontsPage().fonts().record(0).FontSize, 81);
  size->selectAll();
  QTest::keyClick(size, Qt::Key_Backspace);
  EXPECT_EQ(size->text(), "");
  EXPECT_EQ(dialog->fontsPage().fonts().record(0).FontSize, 81);  // kept
}

TEST_F(PreferencesDialog, TheFontDialogsChoiceIsShownAndRecorded) {
  open();
  dialog->notebook()->setCurrentIndex(4);
  click("rb_Font6");
  dialog->fontsPage().setFontChooser([](QWidget*, const QFont&) {
    QFont chosen(QStringLiteral("Courier New"));
    chosen.setPointSize(14);
    chosen.setItalic(true);
    return std::optional<QFont>(chosen);
  });
  click("cb_ChooseFont");
  EXPECT_EQ(control<QLineEdit>("sle_FontName")->text(), "Courier New");
  EXPECT_EQ(control<QLineEdit>("sle_FontSize")->text(), "14");
  EXPECT_TRUE(control<QCheckBox>("cbx_Italic")->isChecked());
  EXPECT_EQ(control<QLabel>("lbl_Example")->font().pointSize(), 14);
  save();
  EXPECT_EQ(controller().PrintHeaderFont.FontName, "Courier New");
  EXPECT_EQ(value("PrintHeaderFont", "Italic"), "1");
}

TEST_F(PreferencesDialog, TouchedPbIniOptionsCloseTheSelectApplicationPane) {
  controller().state.PbIniPath = dir.write("pb.ini", "[Application]\r\n$a.pbl(a)=a.pbl\r\n");
  form->openSelectApplicationPane();
  settle();
  ASSERT_TRUE(form->selectApplicationPaneOpen());
  open();
  dialog->setDirectoryChooser([this](QWidget*, const QString&) { return QString::fromStdString(dir.path() + "/"); });
  click("cbSelectDirectory");
  EXPECT_EQ(control<QLineEdit>("slePathname")->text().toStdString(), dir.path());
  EXPECT_TRUE(dialog->pbIniOptionsTouched());
  save();
  EXPECT_FALSE(form->selectApplicationPaneOpen());
  EXPECT_EQ(value("StartUp", "IniPath"), dir.path());

  // Filling the controls touches nothing.
  open();
  EXPECT_FALSE(dialog->pbIniOptionsTouched());
}

TEST_F(PreferencesDialog, TheDirectoryChooserTakesATypedDirectoryThatItCreatesAfterAsking) {
  const QString missing = QString::fromStdString(dir.file("pb6"));
  for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    messages.clear();
    form->setMessageBoxFunction(
        [&](const std::string& text, const std::string& caption, MsgButtons, MsgIcon, MsgAnswer) {
          messages.push_back(caption + ": " + text);
          return answer;
        });
    DirectoryDialog chooser(*form, nullptr, QString::fromStdString(dir.path()));
    chooser.show();
    chooser.selectFile(missing);
    chooser.accept();
    EXPECT_EQ(messages, std::vector<std::string>{"Confirm: The specified directory does not exist. Create it?"});
    EXPECT_EQ(chooser.result(), answer == MsgAnswer::Yes ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(std::filesystem::is_directory(missing.toStdString()), answer == MsgAnswer::Yes);
  }
}

TEST_F(PreferencesDialog, SavingFromTheDialogTheSelectApplicationPaneOpenedClosesThatPane) {
  controller().state.PbIniPath = dir.file("missing/pb.ini");
  // The user points to another PB.INI and saves, while the pane is still filling.
  form->setDialogFunction([](QDialog& opened) {
    auto& preferences = dynamic_cast<TwPreferences&>(opened);
    preferences.findChild<QLineEdit*>(QStringLiteral("slePathname"))->setText(QStringLiteral("c:\\pb6"));
    preferences.findChild<QPushButton*>(QStringLiteral("cb_Save"))->click();
    return preferences.result();
  });
  form->openSelectApplicationPane();
  settle();
  EXPECT_EQ(messages.size(), 1u);  // PB.INI File Error
  EXPECT_FALSE(form->selectApplicationPaneOpen());
  EXPECT_EQ(value("StartUp", "IniPath"), "c:\\pb6");
}

TEST_F(PreferencesDialog, LayoutsAreSavedAppliedAndKeptAcrossARestart) {
  open();
  dialog->notebook()->setCurrentIndex(5);
  auto* list = control<QListWidget>("lb_layouts");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "Default");
  for (const char* name : {"cb_LayoutPanes", "cb_UpdateLayout", "cb_RemoveLayout", "cb_SaveLayout"})
    EXPECT_FALSE(control<QPushButton>(name)->isEnabled()) << name;

  auto* name = control<QLineEdit>("sle_LayoutName");
  QTest::keyClicks(name, "Wide");
  EXPECT_TRUE(control<QPushButton>("cb_SaveLayout")->isEnabled());
  click("cb_SaveLayout");
  EXPECT_EQ(control<QLabel>("lbl_LayoutStatus")->text(), "Save Complete");
  ASSERT_EQ(list->count(), 2);
  EXPECT_TRUE(name->text().isEmpty());

  // Layout Panes moves the main window to the built-in layout's place.
  list->setCurrentRow(0);
  emit list->itemClicked(list->item(0));
  EXPECT_TRUE(control<QLabel>("lbl_LayoutStatus")->text().isEmpty());
  click("cb_LayoutPanes");
  EXPECT_EQ(control<QLabel>("lbl_LayoutStatus")->text(), "Layout Complete");
  EXPECT_EQ(value("TMainForm", "width"), "640");
  EXPECT_EQ(form->width(), 640);
  EXPECT_EQ(form->height(), 480);

  // A name that would damage the file is refused.
  QTest::keyClicks(name, "names");
  click("cb_SaveLayout");
  EXPECT_EQ(messages.back(),
            "Invalid Layout Name: A layout name may not contain an equals sign, begin with [ or ;, or be Names.");

  // Cancel keeps what the tab did; a new dialog (as after a restart) lists the layouts.
  click("cb_Cancel");
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  open();
  dialog->notebook()->setCurrentIndex(5);
  list = control<QListWidget>("lb_layouts");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text(), "Wide");
  list->setCurrentRow(1);
  emit list->itemClicked(list->item(1));
  click("cb_RemoveLayout");
  EXPECT_EQ(control<QLabel>("lbl_LayoutStatus")->text(), "Removal Complete");
  EXPECT_EQ(value("Layouts", "Names"), "Default,");
}

}  // namespace
}  // namespace tavimor
