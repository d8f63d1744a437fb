#pragma once
// The in-memory settings record and the placement-and-font record of one window.

#include <cstdint>
#include <string>

namespace tavimor {

// Font style flags as stored in the settings file.
enum FontStyleFlag : uint8_t { FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeOut = 8 };

// A font as the core knows it; the window layer turns it into a QFont.
struct FontRecord {
  std::string name = "Arial";
  int16_t size = 8;
  uint8_t style = 0;  // FontStyleFlag bits
  bool operator==(const FontRecord&) const = default;
};

// Placement and, for windows of the pane family, font of one window.
struct PaneSettings {
  int32_t Left = 100;
  int32_t Top = 100;
  int32_t Height = 200;
  int32_t Width = 200;
  std::string FontChoice = "default";  // "default" or the font name as configured
  std::string FontName = "Arial";      // the font name in effect
  int16_t FontSize = 8;
  uint8_t FontStyle = 0;  // FontStyleFlag bits
  bool operator==(const PaneSettings&) const = default;
};

// The ORCA library loaded unless the OrcaName setting names another.
inline constexpr const char* kDefaultOrcaName = "PBORC050.DLL";

// The code page of ANSI text unless the CodePage setting names another.
inline constexpr int32_t kDefaultCodePage = 1252;

// The process-wide settings record; defaults are those of a missing settings file.
struct Settings {
  bool ExportGlobals = true;
  bool ExportApplication = true;
  bool ExportWindows = true;
  bool ExportMenus = true;
  bool MenuCreateEvents = true;
  bool ExportUserObjects = true;
  std::string IniPrecedence = "user";
  std::string IniPath = "c:\\pb4";
  std::string StartUpOption = "select";
  bool VerifyPBLs = true;
  bool ParseUpFront = false;
  bool MultipleInstances = false;
  bool SilentSwitch = false;
  bool MdiPanes = true;
  bool ConfirmExit = true;
  bool FlatToolbar = false;
  std::string OrcaName = kDefaultOrcaName;
  char PBVersion = '5';
  bool PblAccessOrca = true;
  int32_t MaxObjectSize = 250000;
  int32_t CodePage = kDefaultCodePage;  // of ANSI libraries, PB.INI and target files
  bool SyntaxHighlight = true;          // the Script pane colours PowerScript
  bool SkipDamagedEntries = false;      // a load leaves out entries that cannot be read
  bool OneEventScript = false;
  bool AncestorEvents = true;
  bool AncestorFunctions = true;
  bool AncestorVariables = true;
  bool ObjectInformation = false;
  bool ShowArguments = false;
  bool AllScripts = false;
  bool DuplicateObjectsList = false;
  bool LibraryList = false;
  bool operator==(const Settings&) const = default;
};

}  // namespace tavimor
