#include "support/orca_corpus.h"

#include <algorithm>
#include <memory>

#include "orca/orca_api.h"
#include "pbaccess/orca_functions.h"
#include "pbaccess/orca_session.h"
#include "platform/library_loader.h"
#include "settings/settings.h"

namespace tavimor::testing {
namespace {

struct DirectoryListing {
  std::vector<std::pair<std::string, int>> entries;
};

void collectEntry(PBORCA_DIRENTRY* entry, void* userData) {
  static_cast<DirectoryListing*>(userData)->entries.emplace_back(entry->lpszEntryName, entry->otEntryType);
}

}  // namespace

const std::vector<std::string>& openpayLibraries() {
  static const std::vector<std::string> libraries = {"openpay.pbl",   "afxlib.pbl",  "afxptoseis.pbl", "afxusers.pbl",
                                                     "afxwizard.pbl", "final.pbl",   "fylo.pbl",       "kratapod.pbl",
                                                     "parse.pbl",     "pinakes.pbl", "print.pbl",      "report.pbl",
                                                     "wiz_setup.pbl", "xrisi.pbl",   "ypal.pbl"};
  return libraries;
}

bool readCorpusEntries(const std::string& directory, const std::vector<std::string>& libraries,
                       const std::vector<int>& entryTypes, int codePage, std::vector<CorpusEntry>& entries,
                       std::string* error) {
  std::unique_ptr<LoadedLibrary> orca = LoadedLibrary::open(kDefaultOrcaName, error, TAVIMOR_BIN_DIR);
  if (!orca) return false;
  OrcaFunctions api;
  if (bindOrcaFunctions(*orca, api) || !api.setCodePage) {
    *error = "the ORCA library lacks a function";
    return false;
  }
  OrcaSession orcaSession(api);
  HPBORCA session = orcaSession.handle();
  api.setCodePage(session, codePage);
  bool ok = true;
  for (const std::string& library : libraries) {
    const std::string path = directory + "/" + library;
    DirectoryListing listing;
    char comment[PBORCA_MAXCOMMENT + 1];
    if (api.libraryDirectory(session, path.c_str(), comment, sizeof comment, collectEntry, &listing) != PBORCA_OK) {
      *error = "cannot read the directory of " + path;
      ok = false;
      break;
    }
    for (const auto& [name, type] : listing.entries) {
      if (std::find(entryTypes.begin(), entryTypes.end(), type) == entryTypes.end()) continue;
      PBORCA_ENTRYINFO info{};
      if (api.entryInformation(session, path.c_str(), name.c_str(), type, &info) != PBORCA_OK) {
        *error = "no information on " + name;
        ok = false;
        break;
      }
      // Each stored byte gives at most three bytes of UTF-8.
      std::vector<char> buffer(3 * static_cast<size_t>(info.lSourceSize) + 1);
      if (api.entryExport(session, path.c_str(), name.c_str(), type, buffer.data(),
                          static_cast<int32_t>(buffer.size())) != PBORCA_OK) {
        *error = "cannot export " + name;
        ok = false;
        break;
      }
      entries.push_back({library, name, type, std::string(buffer.data())});
    }
    if (!ok) break;
  }
  return ok;
}

}  // namespace tavimor::testing
