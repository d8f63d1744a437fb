#pragma once
// The exchange tools over the application the browser has loaded: its libraries as local
// paths, a library source over the ORCA library its settings name, and the long operations
// (the export of the whole application, the reading of every source for the lists), run in
// the operation bracket with a percentage in the status bar and Cancel.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange/application_compare.h"
#include "exchange/application_export.h"
#include "exchange/application_sources.h"
#include "exchange/library_source.h"

namespace tavimor {

class TController;

// The libraries of the loaded application in the load's order, as local paths.
std::vector<std::string> loadedLibraryPaths(const TController& controller);

// The same libraries as the application names them (PB.INI's or the target's paths).
std::vector<std::string> loadedLibraryNames(const TController& controller);

// The library source for the controller's OrcaName and CodePage settings; null with the
// reason in *error when it cannot be bound.
std::unique_ptr<LibrarySource> openLibrarySource(const TController& controller, std::string* error);

inline constexpr const char* kExportApplicationCaption = "Export Application";
inline constexpr const char* kCompareCaption = "Compare";
inline constexpr const char* kListsCaption = "Lists";

// Exports the loaded application into options.Folder with "Exporting... n%" in the status bar,
// then tells what was written, left alone and not written in one message box. Refused (false)
// while Busy or with no application loaded.
bool ExportLoadedApplication(TController& controller, const ApplicationExportOptions& options,
                             ApplicationExportResult* outcome = nullptr);

// Reads the source of every entry of the loaded application ("Reading sources... n%"), each
// object's library named as the application names it; none
// when refused or cancelled, after a message when a library could not be read.
std::optional<ApplicationSources> ReadLoadedSources(TController& controller);

// Compares the loaded application (left) with the libraries of another one (right), reading
// both afresh ("Comparing... n%"); none when refused, cancelled or when a side could not be
// read (after a message naming what failed).
std::optional<std::vector<ObjectDifference>> CompareLoadedWith(TController& controller,
                                                               const std::vector<std::string>& otherLibraries,
                                                               const TextNormalisation& normalisation = {});

// Opens a class, and the item a list names ("EVENT", "FUNCTION", "CONTROL.EVENT", empty for
// the class) in the Hierarchy pane, as a search hit opens. Nothing while Busy.
void OpenListedItem(TController& controller, const std::string& className, const std::string& item);

// The text the export's message box shows.
std::string exportSummaryText(const ApplicationExportOptions& options, const ApplicationExportResult& result);

}  // namespace tavimor
