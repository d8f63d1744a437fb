#pragma once
// The whole application out to a folder, one file per source entry, for source control: in
// the layout PowerBuilder 2022 keeps under source control (DIR/<library>.pbl.src/<name>.<ext>,
// which the source-folder reader reads back) or every file in DIR. Each file is replaced
// whole; files of entries that no longer exist are left alone and listed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "exchange/export_file.h"
#include "exchange/library_source.h"

namespace tavimor {

enum class ExportLayout { WsObjects, Flat };

struct ApplicationExportOptions {
  std::string Folder;
  ExportLayout Layout = ExportLayout::WsObjects;
  ExportEncoding Encoding = ExportEncoding::Utf8Bom;
  std::set<std::int32_t> Types;  // empty: every type that has a source file
  bool DataWindows = false;      // DataWindows too (also when Types names them)
};

struct ApplicationExportResult {
  std::vector<std::string> Written;  // the paths written, in export order
  std::vector<std::string> Skipped;  // "NAME in LIBRARY": a flat layout's later namesakes
  std::vector<std::string> Failed;   // one text per entry or library that could not be exported
  std::vector<std::string> Stale;    // source files in the folders written that no entry wrote
  bool Cancelled = false;
};

// Called before each entry with the entries done and the total; false cancels the export.
using ExportProgress = std::function<bool(std::size_t done, std::size_t total)>;

// The folder of a library in the ws_objects layout: "app.pbl" and "app.pbl.src" give
// "app.pbl.src".
std::string libraryFolderName(const std::string& libraryPath);

// Exports every wanted entry of `libraries` (local paths, in the load's order).
ApplicationExportResult exportApplication(LibrarySource& source, const std::vector<std::string>& libraries,
                                          const ApplicationExportOptions& options, const ExportProgress& progress = {});

}  // namespace tavimor
