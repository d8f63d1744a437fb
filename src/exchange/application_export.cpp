#include "exchange/application_export.h"

#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "exchange/source_file_names.h"
#include "orca/orca_api.h"
#include "platform/safe_file.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

namespace fs = std::filesystem;

bool isWanted(const SourceEntry& entry, const ApplicationExportOptions& options) {
  if (entryExtension(entry.EntryType).empty()) return false;
  if (!options.Types.empty()) return options.Types.count(entry.EntryType) > 0;
  return entry.EntryType != PBORCA_DATAWINDOW || options.DataWindows;
}

bool endsWithName(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && sameName(text.substr(text.size() - suffix.size()), suffix);
}

// A file an export of ours would write: an exported source extension (".srw" and the like).
bool isSourceFileName(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension.size() == 4 && sameName(extension.substr(0, 3), ".sr");
}

}  // namespace

std::string libraryFolderName(const std::string& libraryPath) {
  std::string name = fs::path(libraryPath).lexically_normal().filename().string();
  if (name.empty()) name = fs::path(libraryPath).lexically_normal().parent_path().filename().string();
  if (endsWithName(name, ".pbl.src")) return name;
  if (endsWithName(name, ".pbl") || endsWithName(name, ".pbd")) name.resize(name.size() - 4);
  return name + ".pbl.src";
}

ApplicationExportResult exportApplication(LibrarySource& source, const std::vector<std::string>& libraries,
                                          const ApplicationExportOptions& options, const ExportProgress& progress) {
  ApplicationExportResult result;
  std::vector<SourceEntry> entries;
  for (const std::string& library : libraries) {
    const std::size_t before = entries.size();
    if (const std::int32_t rc = source.list(library, entries); rc != PBORCA_OK) {
      entries.resize(before);
      result.Failed.push_back(library + ": the library cannot be read (ORCA result " + std::to_string(rc) + ")");
    }
  }
  std::erase_if(entries, [&](const SourceEntry& e) { return !isWanted(e, options); });

  NameSet writtenNames;           // flat layout: a name once, from the first library
  std::set<std::string> folders;  // the folders written into, for the stale files
  std::unordered_set<std::string> writtenPaths;
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (progress && !progress(i, entries.size())) {
      result.Cancelled = true;
      break;
    }
    const SourceEntry& entry = entries[i];
    const std::string fileName = entry.Name + "." + std::string(entryExtension(entry.EntryType));
    if (const auto reason = unsafeFileNameReason(entry.Name)) {
      result.Failed.push_back(entry.Name + " in " + entry.Library + ": not written, " + *reason);
      continue;
    }
    fs::path folder = options.Folder;
    if (options.Layout == ExportLayout::WsObjects) {
      const std::string libraryFolder = libraryFolderName(entry.Library);
      if (const auto reason = unsafeFileNameReason(libraryFolder)) {
        result.Failed.push_back(entry.Name + " in " + entry.Library +
                                ": not written, the library's folder: " + *reason);
        continue;
      }
      folder /= libraryFolder;
    } else if (!writtenNames.insert(fileName).second) {
      result.Skipped.push_back(entry.Name + " in " + entry.Library);
      continue;
    }
    if (const std::int32_t rc = source.exportSource(entry, text); rc != PBORCA_OK) {
      result.Failed.push_back(entry.Name + " in " + entry.Library + ": the export failed (ORCA result " +
                              std::to_string(rc) + ")");
      continue;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string path = (folder / fileName).string();
    std::string error;
    if (ec) {
      result.Failed.push_back(entry.Name + ": " + folder.string() + " cannot be made: " + ec.message());
      continue;
    }
    const std::string bytes = exportFileBytes(text, fileName, entry.Comment, options.Encoding);
    // A file that already holds these bytes is left as it is, so that a repeated export
    // changes nothing that source control would see.
    std::string existing;
    const bool same = readWholeFile(path, existing, nullptr, bytes.size()) == ReadStatus::Ok && existing == bytes;
    if (!same && !replaceFileContents(path, bytes, &error, nullptr, FlushToDisk::Later)) {
      result.Failed.push_back(entry.Name + ": " + error);
      continue;
    }
    folders.insert(folder.string());
    writtenPaths.insert(path);
    result.Written.push_back(path);
  }

  if (!result.Written.empty()) flushFileSystemOf(options.Folder);
  for (const std::string& folder : folders) {
    std::error_code ec;
    std::vector<std::string> stale;
    for (const fs::directory_entry& file : fs::directory_iterator(folder, ec))
      if (file.is_regular_file(ec) && isSourceFileName(file.path()) && !writtenPaths.count(file.path().string()))
        stale.push_back(file.path().string());
    std::sort(stale.begin(), stale.end());
    result.Stale.insert(result.Stale.end(), stale.begin(), stale.end());
  }
  return result;
}

}  // namespace tavimor
