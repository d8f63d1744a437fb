#include "exchange/library_source.h"

#include <cstring>

#include "orca/orca_api.h"
#include "pbaccess/orca_functions.h"
#include "pbaccess/orca_session.h"
#include "platform/library_loader.h"

namespace tavimor {
namespace {

// The largest export tried: far above any real entry, so that only a damaged library meets it.
constexpr std::int32_t kLargestExport = 256 * 1024 * 1024;

class OrcaLibrarySource : public LibrarySource {
 public:
  OrcaLibrarySource(std::unique_ptr<LoadedLibrary> library, const OrcaFunctions& api)
      : library_(std::move(library)), api_(api), session_(api_) {}

  bool open(int codePage) {
    if (!session_) return false;
    if (api_.setCodePage) api_.setCodePage(session_.handle(), codePage);
    return true;
  }

  std::int32_t list(const std::string& library, std::vector<SourceEntry>& entries) override {
    struct Listing {
      const std::string* library;
      std::vector<SourceEntry>* entries;
    } listing{&library, &entries};
    auto collect = [](PBORCA_DIRENTRY* entry, void* userData) {
      auto* into = static_cast<Listing*>(userData);
      if (!entry || !entry->lpszEntryName) return;
      SourceEntry found;
      found.Library = *into->library;
      found.Name = entry->lpszEntryName;
      found.EntryType = entry->otEntryType;
      found.Comment.assign(entry->szComments, strnlen(entry->szComments, sizeof entry->szComments));
      found.Modified = entry->lCreateTime;
      into->entries->push_back(std::move(found));
    };
    char comment[PBORCA_MAXCOMMENT + 1] = {};
    return api_.libraryDirectory(session_.handle(), library.c_str(), comment, sizeof comment, collect, &listing);
  }

  std::int32_t exportSource(const SourceEntry& entry, std::string& text) override {
    text.clear();
    // One export area for every entry, grown until the entry fits.
    for (;;) {
      const auto capacity = static_cast<std::int32_t>(area_.size() - 1);
      area_[0] = '\0';
      const std::int32_t rc = api_.entryExport(session_.handle(), entry.Library.c_str(), entry.Name.c_str(),
                                               entry.EntryType, area_.data(), capacity);
      if (rc == PBORCA_BUFFERTOOSMALL && capacity < kLargestExport) {
        area_.assign(area_.size() * 2, '\0');
        continue;
      }
      if (rc == PBORCA_OK) text.assign(area_.data(), strnlen(area_.data(), static_cast<std::size_t>(capacity)));
      return rc;
    }
  }

 private:
  std::unique_ptr<LoadedLibrary> library_;
  OrcaFunctions api_;
  OrcaSession session_;  // after api_ and library_: closed before the library is unloaded
  std::string area_ = std::string((1 << 20) + 1, '\0');
};

}  // namespace

std::unique_ptr<LibrarySource> openOrcaLibrarySource(const std::string& dllName, int codePage, std::string* error) {
  std::string loadError;
  auto library = LoadedLibrary::open(dllName, &loadError, executableDirectory());
  if (!library) {
    if (error) *error = "cannot load " + dllName + ": " + loadError;
    return nullptr;
  }
  OrcaFunctions functions;
  if (const char* missing = bindOrcaFunctions(*library, functions)) {
    if (error) *error = library->path() + " lacks the function " + missing;
    return nullptr;
  }
  auto source = std::make_unique<OrcaLibrarySource>(std::move(library), functions);
  if (!source->open(codePage)) {
    if (error) *error = "cannot open an ORCA session";
    return nullptr;
  }
  return source;
}

}  // namespace tavimor
