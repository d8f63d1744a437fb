#include "exchange/application_export.h"

#include <algorithm>
#include <filesystem>
#include <map>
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
bool isSourceFileName(const std::string& name) {
  const std::string extension = fs::path(name).extension().string();
  return extension.size() == 4 && sameName(extension.substr(0, 3), ".sr");
}

// A folder written into: the files it held before the export, listed once when it is first
// written into, so that a file that is not there is neither read first nor looked for.
struct ExportFolder {
  std::unordered_set<std::string> filesBefore;
  bool ready = false;  // the folder exists (made when it did not)
};

bool prepareFolder(const fs::path& path, ExportFolder& folder, std::string* error) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) {
    *error = path.string() + " cannot be made: " + ec.message();
    return false;
  }
  for (const fs::directory_entry& file : fs::directory_iterator(path, ec))
    if (file.is_regular_file(ec)) folder.filesBefore.insert(file.path().filename().string());
  folder.ready = true;
  return true;
}

// Writes one exported file: in place when the folder did not hold its name, else over it
// unless it holds these bytes already, so that a repeated export changes nothing that source
// control would see.
bool writeExportFile(const std::string& path, const std::string& bytes, bool existed, std::string* error) {
  if (!existed) {
    switch (writeNewFile(path, bytes, error)) {
      case NewFile::Created: return true;
      case NewFile::Failed: return false;
      case NewFile::Exists: break;  // made since the folder was listed
    }
  }
  std::string current;
  if (readWholeFile(path, current, nullptr, bytes.size()) == ReadStatus::Ok && current == bytes) return true;
  return replaceFileContents(path, bytes, error, nullptr, FlushToDisk::Later);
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

  NameSet writtenNames;                         // flat layout: a name once, from the first library
  std::map<std::string, ExportFolder> folders;  // by path, for the stale files too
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
    fs::path folderPath = options.Folder;
    if (options.Layout == ExportLayout::WsObjects) {
      const std::string libraryFolder = libraryFolderName(entry.Library);
      if (const auto reason = unsafeFileNameReason(libraryFolder)) {
        result.Failed.push_back(entry.Name + " in " + entry.Library +
                                ": not written, the library's folder: " + *reason);
        continue;
      }
      folderPath /= libraryFolder;
    } else if (!writtenNames.insert(fileName).second) {
      result.Skipped.push_back(entry.Name + " in " + entry.Library);
      continue;
    }
    if (const std::int32_t rc = source.exportSource(entry, text); rc != PBORCA_OK) {
      result.Failed.push_back(entry.Name + " in " + entry.Library + ": the export failed (ORCA result " +
                              std::to_string(rc) + ")");
      continue;
    }
    ExportFolder& folder = folders[folderPath.string()];
    std::string error;
    if (!folder.ready && !prepareFolder(folderPath, folder, &error)) {
      result.Failed.push_back(entry.Name + ": " + error);
      continue;
    }
    const std::string path = (folderPath / fileName).string();
    const std::string bytes = exportFileBytes(text, fileName, entry.Comment, options.Encoding);
    if (!writeExportFile(path, bytes, folder.filesBefore.count(fileName) > 0, &error)) {
      result.Failed.push_back(entry.Name + ": " + error);
      continue;
    }
    writtenPaths.insert(path);
    result.Written.push_back(path);
  }

  if (!result.Written.empty()) flushFileSystemOf(options.Folder);
  for (const auto& [folderPath, folder] : folders) {
    std::vector<std::string> stale;
    for (const std::string& name : folder.filesBefore) {
      const std::string path = (fs::path(folderPath) / name).string();
      if (isSourceFileName(name) && !writtenPaths.count(path)) stale.push_back(path);
    }
    std::sort(stale.begin(), stale.end());
    result.Stale.insert(result.Stale.end(), stale.begin(), stale.end());
  }
  return result;
}

}  // namespace tavimor
