#include "orca/session.h"

#include <sys/stat.h>

#include <cstring>
#include <new>

#include "orca/library_error.h"
#include "orca/line_ends.h"
#include "platform/text/code_page.h"

namespace tavimor::orca {
namespace {

// Identity and modification time of what `path` names: for a "name.pbl" that does not exist,
// of the folder "name.pbl.src" that openLibrary reads instead.
std::string fileSignature(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 && ::stat((path + ".src").c_str(), &info) != 0) return {};
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" + std::to_string(info.st_size) + ":" +
         std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
}

// Copies UTF-8 text into a fixed buffer of `capacity` bytes with its terminator, cut at a
// character boundary when it does not fit.
void copyCut(const std::string& text, char* buffer, size_t capacity) {
  if (capacity == 0) return;
  size_t length = std::min(text.size(), capacity - 1);
  if (length < text.size())
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

// Runs an operation, turning the failures it throws into result codes.
template <typename Operation>
int32_t guarded(Operation&& operation) {
  try {
    return operation();
  } catch (const LibraryError& e) {
    return e.code();
  } catch (const std::bad_alloc&) {
    return PBORCA_BADLIBRARY;  // sizes in a damaged file asked for more than there is
  } catch (...) {
    return PBORCA_BADLIBRARY;
  }
}

}  // namespace

void Session::setCodePage(int codePage) {
  if (!isSupportedCodePage(codePage)) codePage = 1252;
  if (codePage == codePage_) return;
  codePage_ = codePage;
  libraries_.clear();  // names and comments were decoded with the old code page
  last_ = {};
}

void Session::setDirectoryComments(uint32_t typeMask) { directoryComments_ = typeMask; }

void Session::closeLibraryFiles() {
  for (auto& [path, cached] : libraries_) cached.library->closeFile();
}

std::shared_ptr<const Library> Session::library(const std::string& path, bool fresh, std::string& signature) {
  signature = fileSignature(path);
  auto it = libraries_.find(path);
  if (!fresh && it != libraries_.end() && !signature.empty() && it->second.signature == signature)
    return it->second.library;
  if (it != libraries_.end()) libraries_.erase(it);
  // A file rewritten within one tick of the clock keeps its signature; a fresh read also
  // forgets the text kept from it.
  if (last_.path == path) last_ = {};
  std::shared_ptr<const Library> library = openLibrary(path, codePage_);
  libraries_[path] = CachedLibrary{signature, library};
  return library;
}

const std::string& Session::exportedText(const std::string& path, const std::string& signature, const Library& library,
                                         const LibraryEntry& entry) {
  if (last_.type == entry.type && last_.path == path && last_.name == entry.name && last_.signature == signature)
    return last_.text;
  last_ = {};
  std::string text = library.sourceText(entry);
  mendLineEnds(text);
  last_.path = path;
  last_.name = entry.name;
  last_.type = entry.type;
  last_.signature = signature;
  last_.text = std::move(text);
  return last_.text;
}

int32_t Session::directory(const char* path, char* commentBuffer, int32_t commentBufferSize, PBORCA_LISTPROC callback,
                           void* userData) {
  if (!path) return PBORCA_INVALIDPARMS;
  return guarded([&] {
    std::string signature;
    std::shared_ptr<const Library> lib = library(path, true, signature);
    if (commentBuffer && commentBufferSize > 0) copyCut(lib->comment(), commentBuffer, commentBufferSize);
    if (!callback) return PBORCA_OK;
    for (const LibraryEntry& entry : lib->entries()) {
      PBORCA_DIRENTRY record{};
      if (entry.type >= 0 && entry.type < 32 && (directoryComments_ >> entry.type & 1))
        copyCut(lib->entryComment(entry), record.szComments, sizeof record.szComments);
      record.lCreateTime = entry.modified;
      record.lEntrySize = entry.storedSize;
      record.lpszEntryName = entry.name.c_str();
      record.otEntryType = entry.type;
      callback(&record, userData);
    }
    return PBORCA_OK;
  });
}

int32_t Session::entryInformation(const char* path, const char* name, int32_t type, PBORCA_ENTRYINFO* info) {
  if (!path || !name || !info) return PBORCA_INVALIDPARMS;
  return guarded([&] {
    std::string signature;
    std::shared_ptr<const Library> lib = library(path, false, signature);
    const LibraryEntry* entry = lib->find(name, type);
    if (!entry) return PBORCA_OBJNOTFOUND;
    exportedText(path, signature, *lib, *entry);  // an entry that cannot be read fails here as well
    PBORCA_ENTRYINFO result{};
    copyCut(lib->entryComment(*entry), result.szComments, sizeof result.szComments);
    result.lCreateTime = entry->modified;
    result.lObjectSize = entry->objectSize;
    result.lSourceSize = entry->sourceSize();
    *info = result;
    return PBORCA_OK;
  });
}

int32_t Session::exportEntry(const char* path, const char* name, int32_t type, char* buffer, int32_t bufferSize) {
  if (!path || !name || !buffer || bufferSize <= 0) return PBORCA_INVALIDPARMS;
  return guarded([&] {
    buffer[0] = '\0';
    std::string signature;
    std::shared_ptr<const Library> lib = library(path, false, signature);
    const LibraryEntry* entry = lib->find(name, type);
    if (!entry) return PBORCA_OBJNOTFOUND;
    const std::string& text = exportedText(path, signature, *lib, *entry);
    if (text.size() >= static_cast<size_t>(bufferSize)) return PBORCA_BUFFERTOOSMALL;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return PBORCA_OK;
  });
}

}  // namespace tavimor::orca
