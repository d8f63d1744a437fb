#include "browser/preferences.h"

#include "browser/application_load.h"
#include "browser/controller.h"
#include "browser/step_dispatcher.h"
#include "pbaccess/registry_update.h"
#include "platform/text/utf.h"
#include "settings/settings_store.h"
#include "settings/window_sections.h"

namespace tavimor {

namespace {

constexpr size_t kIniPathCapacity = 255;

const char* paneSectionOf(size_t record) { return kBrowserPaneSections[record - kFirstPaneFontRecord]; }

void applyChoices(Settings& s, const PreferenceChoices& c) {
  s.StartUpOption = c.StartUpOption;
  s.ExportGlobals = c.ExportGlobals;
  s.ExportApplication = c.ExportApplication;
  s.ExportWindows = c.ExportWindows;
  s.ExportMenus = c.ExportMenus;
  s.MenuCreateEvents = c.MenuCreateEvents;
  s.ExportUserObjects = c.ExportUserObjects;
  s.VerifyPBLs = c.VerifyPBLs;
  s.ParseUpFront = c.ParseUpFront;
  s.MultipleInstances = c.MultipleInstances;
  s.SilentSwitch = c.SilentSwitch;
  s.FlatToolbar = c.FlatToolbar;
  s.IniPrecedence = c.UsePbPreference ? "pb" : "user";
  s.IniPath = cutToChars(c.IniPath, kIniPathCapacity);
  s.ConfirmExit = c.ConfirmExit;
  // Ours: the Script pane reads the one, the next load the other.
  s.SyntaxHighlight = c.SyntaxHighlight;
  s.SkipDamagedEntries = c.SkipDamagedEntries;
  s.CodePage = c.CodePage;
}

// Panes opened later take the new style; the open ones are closed, nothing reopens them.
void applyPaneStyle(TController& controller, bool mdiPanes) {
  BrowserHost& host = controller.host();
  if (mdiPanes == controller.settings.MdiPanes) return;
  controller.settings.MdiPanes = mdiPanes;
  setArrangementCommandsEnabled(host, mdiPanes);
  if (host.selectApplicationPaneOpen()) host.closeSelectApplicationPane();
  if (host.classesPaneExists()) host.closeClassesPane();  // closes the other panes too
}

// The changed font records reach the controller's fonts and the open panes; a changed pane
// font is written to the pane's section whether or not the pane is open. False when a write
// was refused.
bool applyFonts(TController& controller, const PreferenceFonts& fonts) {
  BrowserHost& host = controller.host();
  const SettingsContext store = controller.settingsContext();
  bool written = true;
  for (size_t i = 0; i < kFontRecordCount; ++i) {
    if (!fonts.changed(i)) continue;
    const PaneSettings& record = fonts.record(i);
    if (i == kDefaultFontRecord) {
      controller.DefaultFont = record;
    } else if (i <= kLastPaneFontRecord) {
      host.applyPaneFont(paneSectionOf(i), record, false);
      written = written && WriteFontSection(store, record, paneSectionOf(i));
    } else if (i == kPrintHeaderFontRecord) {
      controller.PrintHeaderFont = record;
    } else {
      controller.PrintDetailFont = record;
    }
  }

  if (fonts.changed(kDefaultFontRecord)) {
    PaneSettingsToFont(controller.DefaultFont, controller.DefaultFontObject);
    host.applyDefaultFontToWindows(controller.DefaultFontObject);
    PaneSettings followed = controller.DefaultFont;
    followed.FontChoice = "default";
    for (size_t i = kFirstPaneFontRecord; i <= kLastPaneFontRecord; ++i) {
      if (fonts.record(i).FontChoice == "default") host.applyPaneFont(paneSectionOf(i), followed, true);
    }
  }
  return written;
}

}  // namespace

PreferenceFonts::Records preferenceFontRecords(TController& controller) {
  PreferenceFonts::Records records;
  records[kDefaultFontRecord] = controller.DefaultFont;
  for (size_t i = kFirstPaneFontRecord; i <= kLastPaneFontRecord; ++i) {
    const char* section = paneSectionOf(i);
    if (std::optional<PaneSettings> open = controller.host().paneFont(section)) {
      records[i] = *open;
    } else {
      ReadFontSection(controller.settingsContext(), records[i], section);
    }
  }
  records[kPrintHeaderFontRecord] = controller.PrintHeaderFont;
  records[kPrintDetailFontRecord] = controller.PrintDetailFont;
  return records;
}

bool savePreferences(TController& controller, const PreferenceChoices& choices, const PreferenceFonts& fonts,
                     bool pbIniOptionsTouched) {
  BrowserHost& host = controller.host();
  Settings& s = controller.settings;
  // Checked before anything is applied, so that a refused value leaves every setting as it was.
  const std::optional<int32_t> maxObjectSize = parseMaxObjectSize(choices.MaxObjectSize);
  if (!maxObjectSize) {
    showMessage(host, notAValidIntegerText(choices.MaxObjectSize), kProgramCaption);
    return false;
  }

  applyChoices(s, choices);
  host.applyToolbarStyle(s.FlatToolbar);
  applyPaneStyle(controller, choices.MdiPanes);
  const bool fontsWritten = applyFonts(controller, fonts);

  if (*maxObjectSize != s.MaxObjectSize) {
    s.MaxObjectSize = *maxObjectSize;
    sizeExportBuffer(controller);
  }

  bool accessChanged = choices.AccessOrca != s.PblAccessOrca;
  s.PblAccessOrca = choices.AccessOrca;
  if (choices.PBVersion != s.PBVersion) {
    s.PBVersion = choices.PBVersion;
    s.OrcaName = orcaNameForVersion(choices.PBVersion);
    accessChanged = true;
  }
  if (accessChanged) host.postStep(kStepBindLibraryAccess);

  if (fontsWritten) SaveSettings(controller.settingsContext());
  if (pbIniOptionsTouched && host.selectApplicationPaneOpen()) host.closeSelectApplicationPane();
  return true;
}

void registryUpdate(TController& controller, const std::string& pbVersion) {
  RegistryStore registry(controller.Prefix);
  std::unique_ptr<RegistryWriter> writer = makeRegistryWriter(registry, controller.Prefix);
  RegistryUpdateContext context{controller.host(), controller.state, registry, *writer, pbVersion};
  RegistryUpdateClick(context);
}

}  // namespace tavimor
