#include "integration/help_commands.h"

#include "browser/controller.h"
#include "browser/memo_commands.h"
#include "browser/step_dispatcher.h"
#include "platform/registry_store.h"
#include "platform/text/utf.h"
#include "platform/ui_host.h"

namespace tavimor {

namespace {

constexpr size_t kMaxKeywordCharacters = 60;

// The registry key that records where the help files of that version are, if any.
const char* helpDirectoryKey(char pbVersion) {
  switch (pbVersion) {
    case '5': return "Software\\Microsoft\\Windows\\HELP\\pbhlp050.hlp";
    case '6': return "Software\\Microsoft\\Windows\\HELP\\pbhlp60.hlp";
    default: return nullptr;
  }
}

}  // namespace

std::string powerBuilderHelpFile(char pbVersion) {
  switch (pbVersion) {
    case '6': return "pbhlp60.hlp";
    case '5': return "pbhlp050.hlp";
    default: return "pbhlp040.hlp";
  }
}

std::string pfcHelpFile(char pbVersion) { return pbVersion == '6' ? "pbpfc60.hlp" : "pbpfc050.hlp"; }

std::string helpFilePath(const RegistryStore& registry, char pbVersion, const std::string& fileName) {
  const char* key = helpDirectoryKey(pbVersion);
  if (!key) return fileName;
  const std::optional<RegistryKey> opened = registry.openKey(RegistryRoot::LocalMachine, key);
  if (!opened) return fileName;
  return registry.readString(*opened, "path").value_or("") + "\\" + fileName;
}

void ShowPowerBuilderHelp(UiHost& host, HelpEngine& engine, const RegistryStore& registry, char pbVersion,
                          const std::string& fileName, const MemoText* focusedSecureMemo) {
  const std::string path = helpFilePath(registry, pbVersion, fileName);
  const std::string word =
      focusedSecureMemo ? cutToChars(WordAtCaret(*focusedSecureMemo), kMaxKeywordCharacters) : std::string();
  const bool shown = word.empty() ? engine.showFinder(path) : engine.showPartialKey(path, word);
  if (!shown) {
    const std::string why = engine.notShownText();
    showMessage(host, why.empty() ? std::string(kWineNotFoundText) : why, "PowerBuilder Help", MsgIcon::Information);
  }
}

void PowerBuilderHelp1Click(TController& controller, HelpEngine& engine, const MemoText* focusedSecureMemo) {
  const char version = controller.settings.PBVersion;
  ShowPowerBuilderHelp(controller.host(), engine, RegistryStore(controller.Prefix), version,
                       powerBuilderHelpFile(version), focusedSecureMemo);
}

void PFCHelp1Click(TController& controller, HelpEngine& engine, const MemoText* focusedSecureMemo) {
  const char version = controller.settings.PBVersion;
  ShowPowerBuilderHelp(controller.host(), engine, RegistryStore(controller.Prefix), version, pfcHelpFile(version),
                       focusedSecureMemo);
}

void HelpContents1Click(TController& controller, HelpEngine& ownHelp) {
  ownHelp.showContents(kOwnHelpFile);
  controller.host().postStep(kStepCurrentPaneToFront);
}

}  // namespace tavimor
