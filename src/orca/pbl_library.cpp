#include "orca/pbl_library.h"

#include <algorithm>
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

// The directory hands out at most PBORCA_MAXCOMMENT bytes of a comment's UTF-8, cut at a
// character boundary. Each character read gives at least one byte, so this many characters
// give those bytes just as the whole comment would (one more than that many bytes, since a
// UTF-16 pair cut at the end of what is read decodes differently).
constexpr uint32_t kCommentCharsRead = PBORCA_MAXCOMMENT + 2;

int32_t asInt32(uint32_t value) {
  return value > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                            : static_cast<int32_t>(value);
}

}  // namespace

PblLibrary::PblLibrary(const std::string& path, int codePage)
    : path_(path), file_(std::make_unique<FileReader>(path)), codePage_(codePage) {
  const FileReader& file = *file_;
  dataBudget_ = file.size();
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
    const uint32_t commentRead = commentBytesRead(entry);
    takeData(commentRead);
    entry.comment = decode(readDataChain(file, r.dataOffset, commentRead));
    entries.push_back(std::move(entry));
  }
  for (LibraryEntry& entry : entries) {
    auto it = compiledSizes.find({entry.type, asciiLower(entry.name)});
    if (it != compiledSizes.end()) entry.objectSize = asInt32(it->second);
  }
  setEntries(std::move(entries));
}

std::string PblLibrary::sourceText(const LibraryEntry& entry) const {
  // The first export of an entry takes the rest of its data from the budget; exporting it
  // again takes nothing more.
  if (!exported_.count(&entry)) {
    takeData(static_cast<uint32_t>(entry.storedSize) - commentBytesRead(entry));
    exported_.insert(&entry);
  }
  if (!file_) file_ = std::make_unique<FileReader>(path_);
  std::string data = readDataChain(*file_, entry.dataOffset, static_cast<uint32_t>(entry.storedSize));
  return decode(std::string_view(data).substr(entry.commentBytes));
}

uint32_t PblLibrary::commentBytesRead(const LibraryEntry& entry) const {
  return std::min(entry.commentBytes, unicode_ ? 2 * kCommentCharsRead : kCommentCharsRead);
}

void PblLibrary::takeData(uint64_t bytes) const {
  if (bytes > dataBudget_) throw LibraryError(PBORCA_BADLIBRARY);
  dataBudget_ -= bytes;
}

std::string PblLibrary::decode(std::string_view bytes) const {
  return unicode_ ? utf16leToUtf8(bytes) : decodeCodePage(bytes, codePage_);
}

}  // namespace tavimor::orca
