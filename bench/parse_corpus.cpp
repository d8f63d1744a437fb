// Parses the source of every entry of the real "openpay" application that the browser
// parses (application, functions, menus, structures, user objects, windows), repeatedly,
// and prints the throughput of full parses and of forward-only parses.
//
//   bench_parse_corpus [seconds per measurement, default 2]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "corpus_folder.h"
#include "orca/orca_api.h"
#include "parser/parser.h"
#include "pbaccess/orca_functions.h"
#include "pbaccess/orca_session.h"
#include "platform/library_loader.h"
#include "settings/settings.h"

using namespace tavimor;

namespace {

struct Entry {
  std::string name;
  int type;
  std::string source;
};

// Counts message boxes; a clean corpus raises none.
class CountingHost : public BrowserHost {
 public:
  MsgAnswer messageBox(const std::string& text, const std::string& caption, MsgButtons, MsgIcon,
                       MsgAnswer defaultButton) override {
    if (boxes++ == 0) std::fprintf(stderr, "box \"%s\": %.200s\n", caption.c_str(), text.c_str());
    return defaultButton;
  }
  long boxes = 0;
};

struct EntryListing {
  std::vector<std::pair<std::string, int>> entries;
};

void collect(PBORCA_DIRENTRY* entry, void* userData) {
  static_cast<EntryListing*>(userData)->entries.emplace_back(entry->lpszEntryName, entry->otEntryType);
}

bool readCorpus(const std::string& directory, std::vector<Entry>& parsed, size_t& allBytes, std::string& error) {
  auto orca = LoadedLibrary::open(kDefaultOrcaName, &error, executableDirectory());
  if (!orca) return false;
  OrcaFunctions api;
  if (bindOrcaFunctions(*orca, api) || !api.setCodePage) {
    error = "the ORCA library lacks a function";
    return false;
  }
  const char* libraries[] = {"openpay.pbl", "afxlib.pbl", "afxptoseis.pbl", "afxusers.pbl", "afxwizard.pbl",
                             "final.pbl",   "fylo.pbl",   "kratapod.pbl",   "parse.pbl",    "pinakes.pbl",
                             "print.pbl",   "report.pbl", "wiz_setup.pbl",  "xrisi.pbl",    "ypal.pbl"};
  OrcaSession orcaSession(api);
  HPBORCA session = orcaSession.handle();
  api.setCodePage(session, 1253);
  allBytes = 0;
  for (const char* library : libraries) {
    const std::string path = directory + "/" + library;
    EntryListing listing;
    char comment[PBORCA_MAXCOMMENT + 1];
    if (api.libraryDirectory(session, path.c_str(), comment, sizeof comment, collect, &listing) != PBORCA_OK) {
      error = "cannot read " + path;
      return false;
    }
    for (const auto& [name, type] : listing.entries) {
      PBORCA_ENTRYINFO entryInfo{};
      if (api.entryInformation(session, path.c_str(), name.c_str(), type, &entryInfo) != PBORCA_OK) continue;
      std::vector<char> buffer(static_cast<size_t>(entryInfo.lSourceSize) + 1);
      if (api.entryExport(session, path.c_str(), name.c_str(), type, buffer.data(),
                          static_cast<int32_t>(buffer.size())) != PBORCA_OK)
        continue;
      std::string source(buffer.data());
      allBytes += source.size();
      if (type == 0 || type == 2 || type == 3 || type == 5 || type == 6 || type == 7)
        parsed.push_back({name, type, std::move(source)});
    }
  }
  return true;
}

// Runs `pass` until `seconds` have gone by; returns the passes made and the time they took.
template <class Pass>
std::pair<long, double> measure(double seconds, Pass pass) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  long passes = 0;
  double elapsed = 0;
  do {
    pass();
    ++passes;
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  } while (elapsed < seconds);
  return {passes, elapsed};
}

// One parse of every entry into a fresh model, as a load would make it.
long parseAll(const std::vector<const Entry*>& entries, bool full) {
  CountingHost host;
  TController controller(host);
  controller.ObjectManager = std::make_unique<TObjectManager>();
  controller.GlobalsObject = controller.ObjectManager->newGlobalsObject();
  TParser parser(controller.parserContext());
  for (const Entry* e : entries) {
    TpLibObject* object = controller.ObjectManager->NewLibObject();
    object->Name = e->name;
    object->EntryType = e->type;
    parser.ParseEntry(*object, e->source, full);
  }
  return host.boxes;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
  const std::string corpus = bench::corpusOpenpayFolder();
  if (corpus.empty()) return 0;
  std::vector<Entry> entries;
  size_t allBytes = 0;
  std::string error;
  if (!readCorpus(corpus, entries, allBytes, error)) {
    std::fprintf(stderr, "cannot read the corpus: %s\n", error.c_str());
    return 1;
  }

  std::vector<const Entry*> all, classes;
  size_t parsedBytes = 0, classBytes = 0, forwardBytes = 0;
  for (const Entry& e : entries) {
    all.push_back(&e);
    parsedBytes += e.source.size();
    if (e.type == 3 || e.type == 6 || e.type == 7) {
      classes.push_back(&e);
      classBytes += e.source.size();
      size_t end = e.source.find("\r\nend forward\r\n");
      forwardBytes += end == std::string::npos ? e.source.size() : end + 15;
    }
  }
  std::printf(
      "corpus: %.2f MB of source in all; %zu entries parsed here (application, functions, menus, "
      "structures, user objects, windows), %.2f MB\n",
      allBytes / 1e6, entries.size(), parsedBytes / 1e6);

  long boxes = parseAll(all, true);
  if (boxes) std::printf("warning: %ld message boxes in one full pass\n", boxes);

  auto [fullPasses, fullTime] = measure(seconds, [&] { parseAll(all, true); });
  std::printf("full parse:         %6.1f MB/s  (%ld passes, %.2f ms per pass)\n",
              parsedBytes * fullPasses / fullTime / 1e6, fullPasses, fullTime / fullPasses * 1e3);

  auto [forwardPasses, forwardTime] = measure(seconds, [&] { parseAll(classes, false); });
  const double forwardPass = forwardTime / forwardPasses;
  std::printf(
      "forward-only parse: %6.2f ms per pass over %zu classes (%.2f MB of entries, %.3f MB of forward "
      "sections): %.1f MB/s of forward section, %.1f MB/s of entry\n",
      forwardPass * 1e3, classes.size(), classBytes / 1e6, forwardBytes / 1e6, forwardBytes / forwardPass / 1e6,
      classBytes / forwardPass / 1e6);
  return 0;
}
