/*
 * Lists and exports library entries through one ORCA connection, which the source owns and keeps
 * for its lifetime. A listing arrives entry by entry in a callback that appends to the caller's
 * vector, and each listed entry can then be handed to exportSource. The export area is shared by
 * successive exports, so two must not run at once on the same object.
 */
#include "exchange/library_source.h"

#include <cstring>

#include "orca/orca_api.h"
#include "pbaccess/orca_connection.h"

namespace tavimor {
namespace {

// The largest export tried: far above any real entry, so that only a damaged library meets it.
constexpr std::int32_t kLargestExport = 256 * 1024 * 1024;

class OrcaLibrarySource : public LibrarySource {
 public:
  explicit OrcaLibrarySource(std::unique_ptr<OrcaConnection> orca) : orca_(std::move(orca)) {}

  std::int32_t list(const std::string& library, std::vector<SourceEntry>& entries) override {
    struct Listing {
      const std::string* library;
      std::vector<SourceEntry>* entries;
    } listing{&library, &entries};
    // The callback captures nothing, so that it can be passed as a plain function pointer; its
    // target comes through userData.
    auto collect = [](PBORCA_DIRENTRY* entry, void* userData) {
      auto* into = static_cast<Listing*>(userData);
      if (!entry || !entry->lpszEntryName) return;
      SourceEntry found;
      found.Library = *into->library;
      found.Name = entry->lpszEntryName;
      found.EntryType = entry->otEntryType;
      // The length is bounded by the array, in case the comment fills it without a final zero.
      found.Comment.assign(entry->szComments, strnlen(entry->szComments, sizeof entry->szComments));
      found.Modified = entry->lCreateTime;
      into->entries->push_back(std::move(found));
    };
    char comment[PBORCA_MAXCOMMENT + 1] = {};
    return orca_->api().libraryDirectory(orca_->session(), library.c_str(), comment, sizeof comment, collect, &listing);
  }

  std::int32_t exportSource(const SourceEntry& entry, std::string& text) override {
    text.clear();
    // One export area for every entry, grown until the entry fits.
    for (;;) {
      const auto capacity = static_cast<std::int32_t>(area_.size() - 1);
      area_[0] = '\0';
      const std::int32_t rc = orca_->api().entryExport(orca_->session(), entry.Library.c_str(), entry.Name.c_str(),
                                                       entry.EntryType, area_.data(), capacity);
      if (rc == PBORCA_BUFFERTOOSMALL && capacity < kLargestExport) {
        // Doubling takes the capacity from 1048576 to 2097153 and so on. The area stays large for
        // later entries. At the limit the "too small" code goes to the caller, with the text
        // empty.
        area_.assign(area_.size() * 2, '\0');
        continue;
      }
      if (rc == PBORCA_OK) text.assign(area_.data(), strnlen(area_.data(), static_cast<std::size_t>(capacity)));
      return rc;
    }
  }

 private:
  std::unique_ptr<OrcaConnection> orca_;
  std::string area_ = std::string((1 << 20) + 1, '\0');
};

}  // namespace

std::unique_ptr<LibrarySource> openOrcaLibrarySource(const std::string& dllName, int codePage, std::string* error) {
  std::unique_ptr<OrcaConnection> orca = OrcaConnection::open(dllName, codePage, error);
  if (!orca) return nullptr;
  return std::make_unique<OrcaLibrarySource>(std::move(orca));
}

}  // namespace tavimor
