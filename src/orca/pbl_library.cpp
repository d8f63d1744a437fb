#include "orca/pbl_library.h"

#include <limits>
#include <map>
#include <utility>

#include "orca/entry_types.h"
#include "orca/file_reader.h"
#include "orca/library_error.h"
#include "orca/orca_api.h"
#include "orca/pbl_format.h"
#include "platform/text/code_page.h"
#include "platform/text/utf.h"

namespace tavimor::orca {
namespace {

int32_t asInt32(uint32_t value) {
  return value > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                            : static_cast<int32_t>(value);
}

}  // namespace

PblLibrary::PblLibrary(const std::string& path, int codePage) : path_(path), codePage_(codePage) {
  FileReader file(path);
  PblHeader header = readPblHeader(file);
  unicode_ = header.unicode;
  comment_ = decode(header.commentBytes);

  std::vector<PblRawEntry> raw = readPblEntries(file, header);
  // Compiled entries only lend their size to the source entry of the same object.
  std::map<std::pair<int32_t, std::string>, uint32_t> compiledSizes;
  std::vector<LibraryEntry> entries;
  for (const PblRawEntry& r : raw) {
    std::string fileName = decode(r.nameBytes);
    std::string_view base, extension;
    splitEntryName(fileName, base, extension);
    if (auto compiled = compiledEntryType(extension)) {
      compiledSizes[{*compiled, asciiLower(base)}] = r.dataSize;
      continue;
    }
    auto type = sourceEntryType(extension);
    if (!type || base.empty()) continue;
    uint32_t commentBytes = unicode_ ? r.commentLength * 2 : r.commentLength;
    if (commentBytes > r.dataSize || r.dataSize > file.size()) throw LibraryError(PBORCA_BADLIBRARY);
    LibraryEntry entry;
    entry.name = std::string(base);
    entry.type = *type;
    entry.modified = static_cast<int32_t>(r.modified);
    entry.storedSize = asInt32(r.dataSize);
    entry.dataOffset = r.dataOffset;
    entry.commentBytes = commentBytes;
    entry.comment = decode(readDataChain(file, r.dataOffset, commentBytes));
    entries.push_back(std::move(entry));
  }
  for (LibraryEntry& entry : entries) {
    auto it = compiledSizes.find({entry.type, asciiLower(entry.name)});
    if (it != compiledSizes.end()) entry.objectSize = asInt32(it->second);
  }
  setEntries(std::move(entries));
}

std::string PblLibrary::sourceText(const LibraryEntry& entry) const {
  FileReader file(path_);
  std::string data = readDataChain(file, entry.dataOffset, static_cast<uint32_t>(entry.storedSize));
  return decode(data.substr(entry.commentBytes));
}

std::string PblLibrary::decode(const std::string& bytes) const {
  return unicode_ ? utf16leToUtf8(bytes) : decodeCodePage(bytes, codePage_);
}

}  // namespace tavimor::orca
