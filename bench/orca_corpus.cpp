// Lists and exports every source object of the corpus libraries through our ORCA library,
// loaded as the browser loads it, in one process and one session; prints the time taken.
//
//   bench_orca_corpus [FOLDER]     (default: the corpus's openpay folder)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "corpus_folder.h"
#include "orca/orca_api.h"
#include "pbaccess/orca_functions.h"
#include "pbaccess/orca_session.h"
#include "platform/library_loader.h"
#include "settings/settings.h"

namespace {

struct Listed {
  std::string name;
  int32_t type;
};

void collect(PBORCA_DIRENTRY* entry, void* data) {
  static_cast<std::vector<Listed>*>(data)->push_back({entry->lpszEntryName, entry->otEntryType});
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tavimor;
  const std::string folder = argc > 1 ? argv[1] : bench::corpusOpenpayFolder();
  if (folder.empty()) return 0;
  std::vector<std::string> libraries;
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(folder, ec))
    if (item.path().extension() == ".pbl") libraries.push_back(item.path().string());
  std::sort(libraries.begin(), libraries.end());
  if (libraries.empty()) {
    std::fprintf(stderr, "no libraries in %s\n", folder.c_str());
    return 1;
  }

  std::string error;
  auto dll = LoadedLibrary::open(kDefaultOrcaName, &error);
  if (!dll) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  OrcaFunctions api;
  if (bindOrcaFunctions(*dll, api) || !api.setCodePage) {
    std::fprintf(stderr, "the ORCA library lacks a function\n");
    return 1;
  }

  // The browser's export buffer: one buffer of MaxObjectSize bytes for every entry.
  std::vector<char> buffer(4 * 1024 * 1024);
  auto start = std::chrono::steady_clock::now();
  OrcaSession orcaSession(api);
  HPBORCA session = orcaSession.handle();
  api.setCodePage(session, 1253);
  size_t objects = 0, bytes = 0;
  double listSeconds = 0;
  for (const std::string& library : libraries) {
    auto listStart = std::chrono::steady_clock::now();
    std::vector<Listed> entries;
    char comment[PBORCA_MAXCOMMENT + 1];
    int32_t rc = api.libraryDirectory(session, library.c_str(), comment, sizeof comment, collect, &entries);
    listSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - listStart).count();
    if (rc != PBORCA_OK) {
      std::fprintf(stderr, "%s: directory failed with %d\n", library.c_str(), static_cast<int>(rc));
      return 1;
    }
    for (const Listed& e : entries) {
      // As the browser's on-demand export: information first, then the text.
      PBORCA_ENTRYINFO info{};
      rc = api.entryInformation(session, library.c_str(), e.name.c_str(), e.type, &info);
      if (rc == PBORCA_OK)
        rc = api.entryExport(session, library.c_str(), e.name.c_str(), e.type, buffer.data(),
                             static_cast<int32_t>(buffer.size()));
      if (rc != PBORCA_OK) {
        std::fprintf(stderr, "%s: export of %s failed with %d\n", library.c_str(), e.name.c_str(),
                     static_cast<int>(rc));
        return 1;
      }
      ++objects;
      bytes += static_cast<size_t>(info.lSourceSize);
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("libraries %zu, objects %zu, text %zu bytes\n", libraries.size(), objects, bytes);
  std::printf("directories %.1f ms, all in all %.1f ms\n", listSeconds * 1000, seconds * 1000);
  return 0;
}
