#pragma once
// The settings store: moves the settings record, the recent classes, the fonts and the
// window placements between memory and the settings file (store.location.SettingsPath).
// Every operation opens the file for the call and closes it again. A missing file, section
// or key gives the defaults; a refused write is reported once through the UI host with a
// message naming the file, and the operation stops. A read-only location is never written:
// every write succeeds without touching the file.

#include <functional>
#include <string>

#include "settings/form_geometry.h"
#include "settings/settings.h"
#include "settings/settings_record.h"

namespace tavimor {

class ProfileDocument;

// The message of a refused write of the settings file.
inline constexpr const char* kSettingsWriteCaption = "Settings File Error";
std::string settingsWriteFailedText(const std::string& path);  // "Unable to write the settings file <path>."

// One save of the settings made of several writes (the placements of every window and the
// settings on exit): while it lives, only its first refused write is reported, so the user
// sees one box for the save, not one per write. Saves nest.
class SettingsSave {
 public:
  explicit SettingsSave(const SettingsContext& store);
  ~SettingsSave();
  SettingsSave(const SettingsSave&) = delete;
  SettingsSave& operator=(const SettingsSave&) = delete;

 private:
  SettingsLocation& location_;
};

// Applies `edit` to the settings file in one safe replacement, creating the settings
// directory on the first write; a read-only settings location writes nothing and succeeds.
// A refused write is reported once, naming the file, and
// leaves the file as it was; the result is then false.
bool updateSettingsFile(const SettingsContext& store, const std::function<void(ProfileDocument&)>& edit);

// SettingsPath := SettingsDirectory + ExeBaseName + ".ini".
void BuildSettingsPath(const SettingsContext& store);

// Fills settings, RecentClasses and the three font records from the file and applies
// DefaultFont to DefaultFontObject.
void LoadSettings(const SettingsContext& store);

// Writes settings, RecentClasses and the three font records, in their fixed order, in one
// safe replacement of the file. Creates the settings directory when it is missing.
// Returns false (after the message) when the write was refused.
bool SaveSettings(const SettingsContext& store);

// Reads the section named by the form's class into `record`; with apply, also moves and
// sizes the form (left and top kept at least 50 pixels inside the screen's right and
// bottom edges).
void ReadFormPlacement(const SettingsContext& store, FormGeometry& form, bool apply, PaneSettings& record);

// Writes the form's placement, and a pane's font, into its section. A minimised form and
// a zoomed pane write nothing. Returns false (after the message) when the write was refused.
bool WriteFormPlacement(const SettingsContext& store, const FormGeometry& form);

// In a first run, writes the first-run placement (first_run_settings.h) of every window whose
// placement the file still lacks, so that the next start finds them all: the main window and
// the floating windows laid out in `screen`, the panes in `paneArea`. Outside a first run it
// writes nothing. Returns false (after the message) when the write was refused.
bool WriteFirstRunPlacements(const SettingsContext& store, const ScreenArea& screen, const ScreenArea& paneArea);

// Moves one font between a record and the keys FontName, FontSize, Bold, Italic, Underline,
// Strikeout of a section. Outside "DefaultFont", a FontName of "default" takes the font of
// the record's DefaultFont.
void ReadFontSection(const SettingsContext& store, PaneSettings& record, const std::string& section);
bool WriteFontSection(const SettingsContext& store, const PaneSettings& record, const std::string& section);

// The application recorded in `file`: keys AppName and AppLib of section "Application"
// when `file` is PbIniPath, else of "StartUp"; empty when missing; both whole (an application
// name and a library path).
void ReadLastApplication(const SettingsContext& store, const std::string& file, std::string& name,
                         std::string& library);
// Writes AppName, AppLib and LastTarget into "StartUp" of the settings file, in one write
// and in that order, so the three always agree: lastTarget is the target or workspace the
// application was opened from, empty for an application of PB.INI. A lastTarget also goes
// first in the recent applications (recent_applications.h), in the same write.
bool WriteLastApplication(const SettingsContext& store, const std::string& name, const std::string& library,
                          const std::string& lastTarget);
// LastTarget of "StartUp": the target or workspace of the last application, or empty.
std::string ReadLastTarget(const SettingsContext& store);

// Copy a font's name, size and style into a record's FontName, FontSize, FontStyle, and back.
void FontToPaneSettings(PaneSettings& record, const FontRecord& font);
void PaneSettingsToFont(const PaneSettings& record, FontRecord& font);

}  // namespace tavimor
