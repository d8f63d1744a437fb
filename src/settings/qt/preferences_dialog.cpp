/*
 * Builds the modal dialog, moves the settings into its controls and hands them back to the core on
 * saving. The constructor creates all tabs, fill copies a PreferenceChoices record into the first
 * four, and connectRules then attaches the handlers that react to the user; this order matters, as
 * fill needs the controls and must not set off the rules. SaveClick collects the record again
 * through choices, adds the font records and the pbIniOptionsTouched_ flag, and closes the dialog
 * only on success. The Fonts and Layout pages look after themselves and are refreshed when their
 * tab is entered.
 */
#include "settings/qt/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "browser/controller.h"
#include "browser/preferences.h"
#include "platform/text/code_page.h"
#include "settings/qt/directory_dialog.h"
#include "settings/qt/fonts_page.h"
#include "settings/qt/layout_page.h"
#include "window/pane_host.h"

namespace tavimor {

namespace {

// These indexes must match the order of the addTab calls in the constructor: Start Up 0, Exit 1,
// PB 2, Types 3, Fonts 4, Layout 5. A tab inserted before them shifts both.
constexpr int kFontsTab = 4;
constexpr int kLayoutTab = 5;
constexpr int kIndent = 20;  // a box that depends on the one above it

QCheckBox* checkBox(const char* caption, const char* name, QWidget* parent) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QLatin1String(name));
  return box;
}

QRadioButton* radio(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QRadioButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

QPushButton* pushButton(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QLatin1String(name));
  // Without this, Enter in one of the line edits could press a button, as push buttons in a dialog
  // are auto-default.
  button->setAutoDefault(false);
  return button;
}

void addIndented(QVBoxLayout* layout, QWidget* widget) {
  auto* row = new QHBoxLayout;
  row->addSpacing(kIndent);
  row->addWidget(widget);
  layout->addLayout(row);
}

// A page holding one group box.
QWidget* pageWith(QGroupBox* group) {
  // Has no parent yet; addTab takes ownership of the page, and the layout moves the group box into
  // it.
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  // Takes the spare height, so a short group stays at the top when a taller tab sets the size of
  // the notebook.
  layout->addStretch();
  return page;
}

}  // namespace

TwPreferences::TwPreferences(PaneHost& host) : QDialog(&host.hostWidget()), host_(host) {
  setObjectName(QStringLiteral("TwPreferences"));
  setWindowTitle(QStringLiteral("Preferences"));
  // The default chooser; setDirectoryChooser can replace it, for instance to answer without
  // showing a dialog.
  chooseDirectory_ = [this](QWidget* parent, const QString& start) {
    return DirectoryDialog::choose(host_.uiHost(), parent, start);
  };

  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
  TabbedNotebook1->addTab(buildStartUpTab(), QStringLiteral("Start Up"));
  TabbedNotebook1->addTab(buildExitTab(), QStringLiteral("Exit"));
  TabbedNotebook1->addTab(buildPBTab(), QStringLiteral("PB"));
  TabbedNotebook1->addTab(buildTypesTab(), QStringLiteral("Types"));
  // Both pages are moved under the notebook by addTab, so Qt's parent chain deletes them and the
  // members are plain pointers for later calls.
  fontsPage_ = new FontsPage(host_, this);
  TabbedNotebook1->addTab(fontsPage_, QStringLiteral("Fonts"));
  layoutPage_ = new LayoutPage(host_, this);
  TabbedNotebook1->addTab(layoutPage_, QStringLiteral("Layout"));

  QPushButton* save = pushButton("Save Settings", "cb_Save", this);
  QPushButton* cancel = pushButton("Cancel", "cb_Cancel", this);
  connect(save, &QPushButton::clicked, this, [this] { SaveClick(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);  // Escape rejects as well
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TabbedNotebook1);
  layout->addLayout(buttons);
  // The layout now sets the dialog's size from its size hint, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border

  fill(choicesFromSettings(host_.controller().settings));
  pbIniOptionsTouched_ = false;  // filling the controls does not count
  connectRules();
  // The first addTab already emits currentChanged for page 0. Connected this late, the handler
  // hears only later tab changes.
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int index) { TabbedNotebook1Change(index); });
}

// The three radio buttons exclude one another because they share the group box as parent; a radio
// button given another parent would drop out of the choice.
QWidget* TwPreferences::buildStartUpTab() {
  auto* group = new QGroupBox(QStringLiteral(" Startup Options "));
  rb_Current = radio(" Current PB Application", "rb_Current", group);
  rb_Last = radio(" Last Tavimor Application", "rb_Last", group);
  rb_Select = radio(" Select Application", "rb_Select", group);
  cbx_VerifyPBLs = checkBox(" Verify PBL Files Exist", "cbx_VerifyPBLs", group);
  cbx_ParseUpFront = checkBox(" Parse All Objects at Startup", "cbx_ParseUpFront", group);
  cbx_mdi = checkBox(" MDI Style Panes", "cbx_mdi", group);
  cbx_MultipleInstances = checkBox("Multiple Instances", "cbx_MultipleInstances", group);
  cbx_SilentSwitch = checkBox("Silent Switch", "cbx_SilentSwitch", group);
  cbx_FlatToolbar = checkBox("Flat Toolbar", "cbx_FlatToolbar", group);
  cbx_SyntaxHighlight = checkBox("Syntax Highlighting", "cbx_SyntaxHighlight", group);
  cbx_SkipDamagedEntries = checkBox(" Skip Damaged Entries", "cbx_SkipDamagedEntries", group);
  auto* layout = new QVBoxLayout(group);
  // The element type is spelled out because the list mixes radio buttons and check boxes, from
  // which no common type can be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{rb_Current, rb_Last, rb_Select, cbx_VerifyPBLs, cbx_ParseUpFront,
                                                    cbx_mdi, cbx_MultipleInstances}) {
    layout->addWidget(w);
  }
  // The indent only shows that the box belongs to Multiple Instances; neither box enables or
  // changes the other here.
  addIndented(layout, cbx_SilentSwitch);
  layout->addWidget(cbx_FlatToolbar);
  layout->addWidget(cbx_SyntaxHighlight);
  layout->addWidget(cbx_SkipDamagedEntries);
  return pageWith(group);
}

QWidget* TwPreferences::buildExitTab() {
  auto* group = new QGroupBox(QStringLiteral(" Exit Options "));
  cbx_ConfirmExit = checkBox(" Confirm Exit", "cbx_ConfirmExit", group);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(cbx_ConfirmExit);
  return pageWith(group);
}

QWidget* TwPreferences::buildPBTab() {
  auto* page = new QWidget;
  auto* iniFile = new QGroupBox(QStringLiteral(" PB.INI File "), page);
  rb_PB = radio(" Use PB Preference", "rb_PB", iniFile);
  rb_User = radio(" User Specified", "rb_User", iniFile);
  slePathname = new QLineEdit(iniFile);
  slePathname->setObjectName(QStringLiteral("slePathname"));
  slePathname->setMinimumWidth(260);
  QPushButton* browse = pushButton("...", "cbSelectDirectory", iniFile);
  browse->setFixedWidth(28);
  connect(browse, &QPushButton::clicked, this, [this] { cbSelectDirectoryClick(); });
  auto* iniLayout = new QGridLayout(iniFile);
  iniLayout->addWidget(rb_PB, 0, 0, 1, 2);
  iniLayout->addWidget(rb_User, 1, 0, 1, 2);
  iniLayout->addWidget(new QLabel(QStringLiteral("Directory of PB.INI (without trailing \"\\\")"), iniFile), 2, 0, 1,
                       2);
  iniLayout->addWidget(slePathname, 3, 0);
  iniLayout->addWidget(browse, 3, 1);

  auto* options = new QGroupBox(QStringLiteral(" Options "), page);
  sle_MaxObjectSize = new QLineEdit(options);
  sle_MaxObjectSize->setObjectName(QStringLiteral("sle_MaxObjectSize"));
  ddlb_PBVersion = new QComboBox(options);
  ddlb_PBVersion->setObjectName(QStringLiteral("ddlb_PBVersion"));
  // chosenVersion takes only the first character of the entry, so each entry needs a distinct one:
  // "10" would be read as '1'.
  ddlb_PBVersion->addItems({QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
  ddlbPBLAccess = new QComboBox(options);
  ddlbPBLAccess->setObjectName(QStringLiteral("ddlbPBLAccess"));
  // The order carries meaning: fill, choices and ddlbPBLAccessChange all take index 0 as ORCA and
  // anything else as OLE Automation.
  ddlbPBLAccess->addItems({QStringLiteral("ORCA"), QStringLiteral("OLE Automation")});
  ddlb_CodePage = new QComboBox(options);
  ddlb_CodePage->setObjectName(QStringLiteral("ddlb_CodePage"));
  // The number is stored as item data as well as in the label. fill and choices use only the data,
  // so the label can be reworded freely.
  for (const CodePageName& page : supportedCodePages()) {
    ddlb_CodePage->addItem(QStringLiteral("%1 %2").arg(page.codePage).arg(QString::fromLatin1(page.name)),
                           page.codePage);
  }
  auto* optionsLayout = new QGridLayout(options);
  optionsLayout->addWidget(new QLabel(QStringLiteral("Max Object Size:"), options), 0, 0);
  optionsLayout->addWidget(sle_MaxObjectSize, 0, 1);
  optionsLayout->addWidget(new QLabel(QStringLiteral("PowerBuilder Version:"), options), 1, 0);
  optionsLayout->addWidget(ddlb_PBVersion, 1, 1);
  optionsLayout->addWidget(new QLabel(QStringLiteral("PBL Access:"), options), 2, 0);
  optionsLayout->addWidget(ddlbPBLAccess, 2, 1);
  optionsLayout->addWidget(new QLabel(QStringLiteral("ANSI Code Page:"), options), 3, 0);
  optionsLayout->addWidget(ddlb_CodePage, 3, 1);

  QPushButton* registry = pushButton("Registry Update", "cb_RegistryUpdate", page);
  connect(registry, &QPushButton::clicked, this, [this] { RegistryUpdateClick(); });
  auto* registryRow = new QHBoxLayout;
  registryRow->addStretch();
  registryRow->addWidget(registry);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(iniFile);
  layout->addWidget(options);
  layout->addLayout(registryRow);
  layout->addStretch();
  return page;
}

QWidget* TwPreferences::buildTypesTab() {
  auto* group = new QGroupBox(QStringLiteral(" Object Types to Export "));
  cbx_Globals = checkBox(" Globals", "cbx_Globals", group);
  cbx_Application = checkBox(" Application", "cbx_Application", group);
  cbx_Windows = checkBox(" Windows", "cbx_Windows", group);
  cbx_Menus = checkBox(" Menus", "cbx_Menus", group);
  cbx_MenuCreate = checkBox(" Menu Create Events", "cbx_MenuCreate", group);
  cbx_UserObjects = checkBox(" User Objects", "cbx_UserObjects", group);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(cbx_Globals);
  layout->addWidget(cbx_Application);
  layout->addWidget(cbx_Windows);
  layout->addWidget(cbx_Menus);
  addIndented(layout, cbx_MenuCreate);
  layout->addWidget(cbx_UserObjects);
  return pageWith(group);
}

// The counterpart of choices; a new setting needs a line in both. A StartUpOption other than
// "current" or "last" checks Select Application, and choices then returns it as "select".
void TwPreferences::fill(const PreferenceChoices& c) {
  (c.StartUpOption == "current" ? rb_Current : c.StartUpOption == "last" ? rb_Last : rb_Select)->setChecked(true);
  cbx_VerifyPBLs->setChecked(c.VerifyPBLs);
  cbx_ParseUpFront->setChecked(c.ParseUpFront);
  cbx_mdi->setChecked(c.MdiPanes);
  cbx_MultipleInstances->setChecked(c.MultipleInstances);
  cbx_SilentSwitch->setChecked(c.SilentSwitch);
  cbx_FlatToolbar->setChecked(c.FlatToolbar);
  cbx_SyntaxHighlight->setChecked(c.SyntaxHighlight);
  cbx_SkipDamagedEntries->setChecked(c.SkipDamagedEntries);
  cbx_ConfirmExit->setChecked(c.ConfirmExit);
  (c.UsePbPreference ? rb_PB : rb_User)->setChecked(true);
  slePathname->setText(QString::fromStdString(c.IniPath));
  sle_MaxObjectSize->setText(QString::fromStdString(c.MaxObjectSize));
  // The box is not editable, so a version missing from the list changes nothing and the first
  // entry, 4, stays selected.
  ddlb_PBVersion->setCurrentText(QString(QChar::fromLatin1(c.PBVersion)));
  ddlbPBLAccess->setCurrentIndex(c.AccessOrca ? 0 : 1);
  // findData gives -1 for a code page not in the list; max turns that into 0, the first entry, so
  // the box is never left without a selection.
  ddlb_CodePage->setCurrentIndex(std::max(0, ddlb_CodePage->findData(c.CodePage)));
  cbx_Globals->setChecked(c.ExportGlobals);
  cbx_Application->setChecked(c.ExportApplication);
  cbx_Windows->setChecked(c.ExportWindows);
  cbx_Menus->setChecked(c.ExportMenus);
  cbx_MenuCreate->setChecked(c.MenuCreateEvents);
  cbx_UserObjects->setChecked(c.ExportUserObjects);
}

// Connected after the fill, so that filling the controls runs no rule.
void TwPreferences::connectRules() {
  // Marks that the user changed where PB.INI is looked for; the version and access boxes do not
  // raise it. The radio buttons use clicked, which only a user's click emits, while textChanged
  // also follows setText, so a directory taken from the chooser counts too.
  auto touch = [this] { pbIniOptionsTouched_ = true; };
  connect(rb_PB, &QRadioButton::clicked, this, touch);         // PBClick
  connect(rb_User, &QRadioButton::clicked, this, touch);       // UserClick
  connect(slePathname, &QLineEdit::textChanged, this, touch);  // slePathnameChange
  connect(ddlb_PBVersion, &QComboBox::currentIndexChanged, this, [this] { ddlb_PBVersionChange(); });
  connect(ddlbPBLAccess, &QComboBox::currentIndexChanged, this, [this] { ddlbPBLAccessChange(); });
}

// Falls back to '6' when the box has no current text, so callers always get a character.
char TwPreferences::chosenVersion() const {
  const QString text = ddlb_PBVersion->currentText();
  return text.isEmpty() ? '6' : text.front().toLatin1();
}

// Only reads the controls and checks nothing: MaxObjectSize, for one, goes on as the text typed.
PreferenceChoices TwPreferences::choices() const {
  PreferenceChoices c;
  c.StartUpOption = rb_Current->isChecked() ? "current" : rb_Last->isChecked() ? "last" : "select";
  c.VerifyPBLs = cbx_VerifyPBLs->isChecked();
  c.ParseUpFront = cbx_ParseUpFront->isChecked();
  c.MdiPanes = cbx_mdi->isChecked();
  c.MultipleInstances = cbx_MultipleInstances->isChecked();
  c.SilentSwitch = cbx_SilentSwitch->isChecked();
  c.FlatToolbar = cbx_FlatToolbar->isChecked();
  c.SyntaxHighlight = cbx_SyntaxHighlight->isChecked();
  c.SkipDamagedEntries = cbx_SkipDamagedEntries->isChecked();
  c.ConfirmExit = cbx_ConfirmExit->isChecked();
  c.UsePbPreference = rb_PB->isChecked();
  c.IniPath = slePathname->text().toStdString();
  c.MaxObjectSize = sle_MaxObjectSize->text().toStdString();
  c.PBVersion = chosenVersion();
  c.AccessOrca = ddlbPBLAccess->currentIndex() == 0;
  c.CodePage = ddlb_CodePage->currentData().toInt();
  c.ExportGlobals = cbx_Globals->isChecked();
  c.ExportApplication = cbx_Application->isChecked();
  c.ExportWindows = cbx_Windows->isChecked();
  c.ExportMenus = cbx_Menus->isChecked();
  c.MenuCreateEvents = cbx_MenuCreate->isChecked();
  c.ExportUserObjects = cbx_UserObjects->isChecked();
  return c;
}

// Both pages reload on every entry. Font edits are therefore lost when the user leaves the Fonts
// tab and comes back before saving.
void TwPreferences::TabbedNotebook1Change(int index) {
  if (index == kFontsTab) fontsPage_->enterTab();
  if (index == kLayoutTab) layoutPage_->LoadLayoutList();
}

// Passes the version just picked to the core's rule; no answer comes back to the controls.
void TwPreferences::ddlb_PBVersionChange() {
  host_.guarded([this] { PBVersionChanged(host_.uiHost(), chosenVersion()); });
}

// allowed starts as true, so the choice stands if the guarded call ends without an answer. After a
// refusal of OLE Automation, index 1 goes back to 0, which emits the signal and runs this again
// for ORCA. Should that be refused too, setting 0 over 0 emits nothing, so the recursion ends.
void TwPreferences::ddlbPBLAccessChange() {
  bool allowed = true;
  host_.guarded(
      [&] { allowed = PBLAccessAllowed(host_.uiHost(), chosenVersion(), ddlbPBLAccess->currentIndex() == 0); });
  if (!allowed) ddlbPBLAccess->setCurrentIndex(0);
}

// The path in the edit is turned into a local one only to give the chooser its starting point.
// Trailing slashes are cut from the result, as the label asks: "/data/pb//" becomes "/data/pb",
// while the root "/" is kept by the size test.
void TwPreferences::cbSelectDirectoryClick() {
  const std::string start = host_.controller().Prefix.toLocalPath(slePathname->text().toStdString());
  QString chosen = chooseDirectory_(this, QString::fromStdString(start));
  if (chosen.isEmpty()) return;
  while (chosen.size() > 1 && chosen.endsWith(QLatin1Char('/'))) chosen.chop(1);
  // Runs the textChanged handler, which marks the PB.INI options as touched if the text differs.
  slePathname->setText(chosen);
}

// Acts at once with the version shown in the box, saved or not; Cancel does not take it back.
void TwPreferences::RegistryUpdateClick() {
  host_.guarded([this] { registryUpdate(host_.controller(), ddlb_PBVersion->currentText().toStdString()); });
}

// saved turns true only if savePreferences returns true. If it refuses or the guarded call is cut
// short, the dialog stays open with the user's entries. The font records are passed even if the
// Fonts tab was never entered.
void TwPreferences::SaveClick() {
  bool saved = false;
  host_.guarded([this, &saved] {
    saved = savePreferences(host_.controller(), choices(), fontsPage_->fonts(), pbIniOptionsTouched_);
  });
  if (saved) accept();
}

void TwPreferences::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centres on each show, within the area left free by task bars and panels. With 1920 x 1080
  // available from the origin and a dialog of 600 x 400, (959, 539) less (299, 199) puts the
  // corner at (660, 340).
  if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

}  // namespace tavimor
