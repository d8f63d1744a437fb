#pragma once
// The settings store: moves the settings record, the recent classes, the fonts and the
// window placements between memory and the settings file (controller.state.SettingsPath).
// Every operation opens the file for the call and closes it again. A missing file, section
// or key gives the defaults; a refused write is reported once through the UI host with a
// message naming the file, and the operation stops.

#include <string>

#include "browser/controller.h"
#include "settings/form_geometry.h"
#include "settings/settings.h"

namespace tavimor {

// The message of a refused write of the settings file.
inline constexpr const char* kSettingsWriteCaption = "Settings File Error";
std::string settingsWriteFailedText(const std::string& path);  // "Unable to write the settings file <path>."

// SettingsPath := SettingsDirectory + ExeBaseName + ".ini".
void BuildSettingsPath(TController& controller);

// Fills settings, RecentClasses and the three font records from the file and applies
// DefaultFont to DefaultFontObject.
void LoadSettings(TController& controller);

// Writes settings, RecentClasses and the three font records, in their fixed order, in one
// safe replacement of the file. Creates the settings directory when it is missing.
// Returns false (after the message) when the write was refused.
bool SaveSettings(TController& controller);

// Reads the section named by the form's class into `record`; with apply, also moves and
// sizes the form (left and top kept at least 50 pixels inside the screen's right and
// bottom edges).
void ReadFormPlacement(TController& controller, FormGeometry& form, bool apply, PaneSettings& record);

// Writes the form's placement, and a pane's font, into its section. A minimised form and
// a zoomed pane write nothing. Returns false (after the message) when the write was refused.
bool WriteFormPlacement(TController& controller, const FormGeometry& form);

// Moves one font between a record and the keys FontName, FontSize, Bold, Italic, Underline,
// Strikeout of a section. Outside "DefaultFont", a FontName of "default" takes the font of
// the controller's DefaultFont.
void ReadFontSection(TController& controller, PaneSettings& record, const std::string& section);
bool WriteFontSection(TController& controller, const PaneSettings& record, const std::string& section);

// The application recorded in `file`: keys AppName and AppLib of section "Application"
// when `file` is PbIniPath, else of "StartUp"; empty when missing; each cut to 255 characters.
void ReadLastApplication(TController& controller, const std::string& file, std::string& name,
                         std::string& library);
// Writes AppName and AppLib into "StartUp" of the settings file.
bool WriteLastApplication(TController& controller, const std::string& name, const std::string& library);

// Copy a font's name, size and style into a record's FontName, FontSize, FontStyle, and back.
void FontToPaneSettings(PaneSettings& record, const FontRecord& font);
void PaneSettingsToFont(const PaneSettings& record, FontRecord& font);

}  // namespace tavimor
