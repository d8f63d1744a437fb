#include "settings/settings_store.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/profile_file.h"
#include "platform/text/code_page.h"
#include "platform/text/names.h"
#include "platform/text/utf.h"
#include "settings/first_run_settings.h"
#include "settings/placement_limits.h"
#include "settings/recent_applications.h"

namespace tavimor {
namespace {

constexpr const char* kStartUp = "StartUp";
constexpr const char* kDefaultFontSection = "DefaultFont";
constexpr size_t kValueCapacity = 1023;  // longest value read from the file
constexpr size_t kTextCapacity = 255;
constexpr size_t kOrcaNameCapacity = 40;
constexpr int kRecentSlots = 9;
constexpr int32_t kDefaultMaxObjectSize = 250000;
constexpr int32_t kSmallestMaxObjectSize = 60000;

std::string recentKey(int n) { return "MRU" + std::to_string(n) + "X"; }

std::string readText(const ProfileDocument& doc, const std::string& section, const char* key, const char* def,
                     size_t capacity) {
  return cutToChars(doc.readString(section, key, def, kValueCapacity), capacity);
}

uint8_t readStyle(const ProfileDocument& doc, const std::string& section) {
  uint8_t style = 0;
  if (doc.readBool(section, "Bold", false)) style |= FontBold;
  if (doc.readBool(section, "Italic", false)) style |= FontItalic;
  if (doc.readBool(section, "Underline", false)) style |= FontUnderline;
  if (doc.readBool(section, "Strikeout", false)) style |= FontStrikeOut;
  return style;
}

void writeStyle(ProfileDocument& doc, const std::string& section, uint8_t style) {
  doc.writeBool(section, "Bold", style & FontBold);
  doc.writeBool(section, "Italic", style & FontItalic);
  doc.writeBool(section, "Underline", style & FontUnderline);
  doc.writeBool(section, "Strikeout", style & FontStrikeOut);
}

void takeDefaultFont(PaneSettings& record, const PaneSettings& defaultFont) {
  record.FontName = defaultFont.FontName;
  record.FontSize = defaultFont.FontSize;
  record.FontStyle = defaultFont.FontStyle;
}

void readFontSection(const ProfileDocument& doc, const PaneSettings& defaultFont, PaneSettings& record,
                     const std::string& section) {
  record.FontChoice = readText(doc, section, "FontName", "Arial", kTextCapacity);
  record.FontName = record.FontChoice;
  record.FontSize = static_cast<int16_t>(doc.readInt(section, "FontSize", 8));
  record.FontStyle = readStyle(doc, section);
  if (!sameName(section, kDefaultFontSection) && record.FontChoice == "default") takeDefaultFont(record, defaultFont);
}

void writeFontSection(ProfileDocument& doc, const PaneSettings& record, const std::string& section) {
  doc.writeString(section, "FontName", sameName(section, kDefaultFontSection) ? record.FontName : record.FontChoice);
  doc.writeInt(section, "FontSize", record.FontSize);
  writeStyle(doc, section, record.FontStyle);
}

}  // namespace

bool updateSettingsFile(const SettingsContext& store, const std::function<void(ProfileDocument&)>& edit) {
  if (store.location.readOnly) return true;
  const std::string& path = store.location.SettingsPath;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) {
    std::error_code ignored;  // a failure shows up as a refused write below
    std::filesystem::create_directories(parent, ignored);
  }
  std::string error;
  if (updateProfileFile(path, edit, &error)) return true;
  SettingsLocation& location = store.location;
  if (location.saveDepth == 0 || !location.saveRefusalReported)
    showMessage(store.host, settingsWriteFailedText(path), kSettingsWriteCaption, MsgIcon::Error);
  if (location.saveDepth > 0) location.saveRefusalReported = true;
  return false;
}

SettingsSave::SettingsSave(const SettingsContext& store) : location_(store.location) { ++location_.saveDepth; }

SettingsSave::~SettingsSave() {
  if (--location_.saveDepth == 0) location_.saveRefusalReported = false;
}

std::string settingsWriteFailedText(const std::string& path) {
  return "Unable to write the settings file " + path + ".";
}

void BuildSettingsPath(const SettingsContext& store) {
  SettingsLocation& state = store.location;
  state.SettingsPath = state.SettingsDirectory + state.ExeBaseName + ".ini";
}

void LoadSettings(const SettingsContext& store) {
  ProfileDocument doc = ProfileDocument::load(store.location.SettingsPath);
  const std::string section = kStartUp;
  auto flag = [&](const char* key, bool def) { return doc.readBool(section, key, def); };
  auto text = [&](const char* key, const char* def, size_t capacity) {
    return readText(doc, section, key, def, capacity);
  };

  Settings& s = store.record.settings;
  s.ExportGlobals = flag("Globals", true);
  s.ExportApplication = flag("Application", true);
  s.ExportWindows = flag("Windows", true);
  s.ExportMenus = flag("Menus", true);
  s.MenuCreateEvents = flag("MenuCreate", true);
  s.ExportUserObjects = flag("UserObjects", true);
  s.IniPrecedence = text("IniPrecedence", "user", kTextCapacity);
  s.IniPath = text("IniPath", "c:\\pb4", kTextCapacity);
  s.StartUpOption = text("StartUpOption", "select", kTextCapacity);
  s.VerifyPBLs = flag("VerifyPBLs", true);
  s.ParseUpFront = flag("ParseUpFront", false);
  s.MultipleInstances = flag("MultipleInstances", false);
  s.SilentSwitch = flag("SilentSwitch", false);
  s.MdiPanes = flag("MDI", true);
  s.ConfirmExit = flag("ConfirmExit", true);
  s.FlatToolbar = flag("Flat", false);
  s.OrcaName = cutToChars(asciiUpper(text("ORCAName", kDefaultOrcaName, kValueCapacity)), kOrcaNameCapacity);
  // Only the first character is kept; an empty or non-ASCII value keeps the default, so
  // the field always holds one whole character.
  std::string version = text("PBVersion", "5", kValueCapacity);
  s.PBVersion = !version.empty() && static_cast<unsigned char>(version[0]) < 0x80 ? version[0] : '5';
  s.PblAccessOrca = flag("PBLAccess", true);
  // A value that is not a whole number counts as missing.
  const int32_t defaultMaxObjectSize = store.location.firstRun ? kFirstRunMaxObjectSize : kDefaultMaxObjectSize;
  int32_t maxObjectSize = parseProfileInt(text("MaxObjectSize", "", kValueCapacity)).value_or(defaultMaxObjectSize);
  s.MaxObjectSize = maxObjectSize < kSmallestMaxObjectSize ? defaultMaxObjectSize : maxObjectSize;
  s.OneEventScript = flag("OneEventScript", false);
  s.AncestorEvents = flag("AncestorEvents", true);
  s.AncestorFunctions = flag("AncestorFunctions", true);
  s.AncestorVariables = flag("AncestorVariables", true);
  s.ObjectInformation = flag("ObjectInformation", false);
  s.ShowArguments = flag("ShowArguments", false);
  s.AllScripts = flag("AllScripts", false);
  s.DuplicateObjectsList = flag("DuplicateObjectsList", false);
  s.LibraryList = flag("LibraryList", false);

  store.record.RecentClasses.clear();
  for (int n = 1; n <= kRecentSlots; ++n) {
    std::string name = doc.readString(section, recentKey(n), "");  // a class name, whole
    if (name.empty() || name == " ") continue;
    store.record.RecentClasses.push_back(std::move(name));
  }
  // Settings of our own, after the recent classes. A code page that cannot be converted
  // counts as missing.
  int32_t codePage = doc.readInt(section, "CodePage", kDefaultCodePage);
  s.CodePage = isSupportedCodePage(codePage) ? codePage : kDefaultCodePage;
  s.SyntaxHighlight = flag("SyntaxHighlight", true);
  s.SkipDamagedEntries = flag("SkipDamagedEntries", false);

  readFontSection(doc, store.record.DefaultFont, store.record.DefaultFont, kDefaultFontSection);
  PaneSettingsToFont(store.record.DefaultFont, store.record.DefaultFontObject);
  readFontSection(doc, store.record.DefaultFont, store.record.PrintHeaderFont, "PrintHeaderFont");
  readFontSection(doc, store.record.DefaultFont, store.record.PrintDetailFont, "PrintDetailFont");
}

bool SaveSettings(const SettingsContext& store) {
  return updateSettingsFile(store, [&](ProfileDocument& doc) {
    const Settings& s = store.record.settings;
    const std::string section = kStartUp;
    auto flag = [&](const char* key, bool value) { doc.writeBool(section, key, value); };
    auto text = [&](const char* key, const std::string& value) { doc.writeString(section, key, value); };

    flag("Globals", s.ExportGlobals);
    flag("Application", s.ExportApplication);
    flag("Windows", s.ExportWindows);
    flag("Menus", s.ExportMenus);
    flag("MenuCreate", s.MenuCreateEvents);
    flag("UserObjects", s.ExportUserObjects);
    text("IniPrecedence", s.IniPrecedence);
    text("IniPath", s.IniPath);
    text("StartUpOption", s.StartUpOption);
    flag("VerifyPBLs", s.VerifyPBLs);
    flag("ParseUpFront", s.ParseUpFront);
    flag("MultipleInstances", s.MultipleInstances);
    flag("SilentSwitch", s.SilentSwitch);
    flag("MDI", s.MdiPanes);
    flag("ConfirmExit", s.ConfirmExit);
    flag("Flat", s.FlatToolbar);
    text("ORCAName", s.OrcaName);
    text("PBVersion", std::string(1, s.PBVersion));
    flag("PBLAccess", s.PblAccessOrca);
    doc.writeInt(section, "MaxObjectSize", s.MaxObjectSize);
    flag("OneEventScript", s.OneEventScript);
    flag("AncestorEvents", s.AncestorEvents);
    flag("AncestorFunctions", s.AncestorFunctions);
    flag("AncestorVariables", s.AncestorVariables);
    flag("ShowArguments", s.ShowArguments);
    flag("ObjectInformation", s.ObjectInformation);
    flag("DuplicateObjectsList", s.DuplicateObjectsList);
    flag("LibraryList", s.LibraryList);
    flag("AllScripts", s.AllScripts);

    const auto& recent = store.record.RecentClasses;
    for (int n = 1; n <= kRecentSlots; ++n) {
      size_t i = static_cast<size_t>(n - 1);
      text(recentKey(n).c_str(), i < recent.size() ? recent[i] : "");
    }
    doc.writeInt(section, "CodePage", s.CodePage);
    flag("SyntaxHighlight", s.SyntaxHighlight);
    flag("SkipDamagedEntries", s.SkipDamagedEntries);

    writeFontSection(doc, store.record.DefaultFont, kDefaultFontSection);
    writeFontSection(doc, store.record.PrintHeaderFont, "PrintHeaderFont");
    writeFontSection(doc, store.record.PrintDetailFont, "PrintDetailFont");
  });
}

void ReadFormPlacement(const SettingsContext& store, FormGeometry& form, bool apply, PaneSettings& record) {
  ProfileDocument doc = ProfileDocument::load(store.location.SettingsPath);
  const std::string section = form.className();
  PaneSettings defaults;
  if (store.location.firstRun) firstRunPlacement(section, form.placementArea(), defaults);
  record.Left = doc.readInt(section, "x", defaults.Left);
  record.Top = doc.readInt(section, "y", defaults.Top);
  record.Height = doc.readInt(section, "height", defaults.Height);
  record.Width = doc.readInt(section, "width", defaults.Width);

  if (form.isPane()) {
    std::string choice = asciiLower(readText(doc, section, "FontName", "Default", kTextCapacity));
    if (choice.empty() || choice == "default") {
      record.FontChoice = "default";
      takeDefaultFont(record, store.record.DefaultFont);
    } else {
      record.FontChoice = choice;
      record.FontName = choice;
      record.FontSize = static_cast<int16_t>(doc.readInt(section, "FontSize", 8));
      record.FontStyle = readStyle(doc, section);
    }
  }

  if (apply) {
    // Keep a window stored for a larger screen, or by hand, on this one and reachable.
    clampPlacement(record, form.screenArea());
    form.setLeft(record.Left);
    form.setTop(record.Top);
    form.setHeight(record.Height);
    form.setWidth(record.Width);
  }
}

bool WriteFormPlacement(const SettingsContext& store, const FormGeometry& form) {
  if (form.isMinimized()) return true;
  if (form.isPane() && form.isZoomed()) return true;
  return updateSettingsFile(store, [&](ProfileDocument& doc) {
    const std::string section = form.className();
    doc.writeInt(section, "x", form.left());
    doc.writeInt(section, "y", form.top());
    doc.writeInt(section, "height", form.height());
    doc.writeInt(section, "width", form.width());
    if (!form.isPane()) return;
    const PaneSettings& font = form.paneSettings();
    if (font.FontChoice == "default") {
      doc.writeString(section, "FontName", "default");  // the other font keys stay as they are
      return;
    }
    doc.writeString(section, "FontName", font.FontName);
    doc.writeInt(section, "FontSize", font.FontSize);
    writeStyle(doc, section, font.FontStyle);
  });
}

bool WriteFirstRunPlacements(const SettingsContext& store, const ScreenArea& screen, const ScreenArea& paneArea) {
  if (!store.location.firstRun) return true;
  return updateSettingsFile(store, [&](ProfileDocument& doc) {
    for (const auto& [section, placement] : firstRunPlacements(screen, paneArea)) {
      const std::pair<const char*, int32_t> keys[] = {
          {"x", placement.Left}, {"y", placement.Top}, {"height", placement.Height}, {"width", placement.Width}};
      for (const auto& [key, value] : keys) {
        if (!doc.value(section, key)) doc.writeInt(section, key, value);
      }
    }
  });
}

void ReadFontSection(const SettingsContext& store, PaneSettings& record, const std::string& section) {
  readFontSection(ProfileDocument::load(store.location.SettingsPath), store.record.DefaultFont, record, section);
}

bool WriteFontSection(const SettingsContext& store, const PaneSettings& record, const std::string& section) {
  return updateSettingsFile(store, [&](ProfileDocument& doc) { writeFontSection(doc, record, section); });
}

void ReadLastApplication(const SettingsContext& store, const std::string& file, std::string& name,
                         std::string& library) {
  const bool pbIni = file == store.pbIniPath;
  const char* section = pbIni ? "Application" : kStartUp;
  ProfileDocument doc = ProfileDocument::load(file);
  if (pbIni) doc.setCodePage(store.record.settings.CodePage);  // PB.INI is ANSI text
  name = doc.readString(section, "AppName", "");
  library = doc.readString(section, "AppLib", "");
}

bool WriteLastApplication(const SettingsContext& store, const std::string& name, const std::string& library,
                          const std::string& lastTarget) {
  return updateSettingsFile(store, [&](ProfileDocument& doc) {
    doc.writeString(kStartUp, "AppName", name);
    doc.writeString(kStartUp, "AppLib", library);
    doc.writeString(kStartUp, "LastTarget", lastTarget);
    if (!lastTarget.empty()) rememberRecentApplication(doc, lastTarget);
  });
}

std::string ReadLastTarget(const SettingsContext& store) {
  return ProfileDocument::load(store.location.SettingsPath).readString(kStartUp, "LastTarget", "");
}

void FontToPaneSettings(PaneSettings& record, const FontRecord& font) {
  record.FontName = font.name;
  record.FontSize = font.size;
  record.FontStyle = font.style;
}

void PaneSettingsToFont(const PaneSettings& record, FontRecord& font) {
  font.name = record.FontName;
  font.size = record.FontSize;
  font.style = record.FontStyle;
}

}  // namespace tavimor
