#include "orca/pbl_format.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "orca/file_reader.h"
#include "orca/library_error.h"
#include "orca/orca_api.h"

namespace tavimor::orca {
namespace {

constexpr uint32_t kAnsiHeaderSize = 512;
constexpr uint32_t kUnicodeHeaderSize = 1024;
constexpr uint32_t kAnsiCommentOffset = 28;  // after signature, name, version, time, 2 bytes
constexpr uint32_t kAnsiCommentSize = 256;
constexpr uint32_t kUnicodeCommentOffset = 46;
constexpr uint32_t kUnicodeCommentSize = 512;
constexpr uint32_t kAnsiEntryHeader = 24;     // "ENT*", 4 version, offset, size, time, 2 + 2 lengths
constexpr uint32_t kUnicodeEntryHeader = 28;  // the version takes 8 bytes
// Data blocks are read in runs of at most this many bytes.
constexpr size_t kReadAheadBytes = size_t{64} * 1024;

[[noreturn]] void damaged() { throw LibraryError(PBORCA_BADLIBRARY); }

uint16_t u16(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t u32(const char* p) {
  auto b = reinterpret_cast<const unsigned char*>(p);
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
         (static_cast<uint32_t>(b[3]) << 24);
}

bool hasSignature(const char* p, const char* signature) { return std::memcmp(p, signature, 4) == 0; }

// Text up to the first terminator: a NUL byte, or a NUL UTF-16 unit.
std::string untilTerminator(std::string_view bytes, bool unicode) {
  if (!unicode) return std::string(bytes.substr(0, bytes.find('\0')));
  size_t units = bytes.size() / 2;
  for (size_t i = 0; i < units; ++i)
    if (bytes[2 * i] == '\0' && bytes[2 * i + 1] == '\0') return std::string(bytes.substr(0, 2 * i));
  return std::string(bytes.substr(0, units * 2));
}

// Reads the entry records of one node into `out` and returns its two children.
void readNode(const FileReader& file, const PblHeader& header, uint32_t offset, std::vector<PblRawEntry>& out,
              uint32_t& left, uint32_t& right) {
  char node[kNodeSize];
  file.read(offset, node, kNodeSize);
  if (!hasSignature(node, "NOD*")) damaged();
  left = u32(node + 4);
  right = u32(node + 12);
  uint32_t count = u16(node + 20);
  uint32_t entryHeader = header.unicode ? kUnicodeEntryHeader : kAnsiEntryHeader;
  uint32_t versionBytes = header.unicode ? 8 : 4;
  uint32_t pos = kNodeEntriesStart;
  for (uint32_t i = 0; i < count; ++i) {
    if (pos + entryHeader > kNodeSize) damaged();
    const char* e = node + pos;
    if (!hasSignature(e, "ENT*")) damaged();
    const char* fields = e + 4 + versionBytes;
    PblRawEntry entry;
    entry.dataOffset = u32(fields);
    entry.dataSize = u32(fields + 4);
    entry.modified = u32(fields + 8);
    entry.commentLength = u16(fields + 12);
    uint32_t nameLength = u16(fields + 14);
    if (nameLength > kNodeSize - pos - entryHeader) damaged();
    entry.nameBytes = untilTerminator(std::string_view(e + entryHeader, nameLength), header.unicode);
    if (entry.nameBytes.empty()) damaged();
    out.push_back(std::move(entry));
    pos += entryHeader + nameLength;
  }
}

}  // namespace

PblHeader readPblHeader(const FileReader& file) {
  if (file.size() < kAnsiHeaderSize) damaged();
  char block[kUnicodeHeaderSize] = {};
  file.read(0, block, file.size() < kUnicodeHeaderSize ? kAnsiHeaderSize : kUnicodeHeaderSize);
  if (!hasSignature(block, "HDR*")) damaged();
  PblHeader header;
  if (std::memcmp(block + 4, "PowerBuilder", 12) == 0) {
    header.commentBytes = untilTerminator(std::string_view(block + kAnsiCommentOffset, kAnsiCommentSize), false);
    header.firstNode = kAnsiHeaderSize + kBlockSize;
  } else if (std::memcmp(block + 4, "P\0o\0w\0e\0r\0B\0u\0i\0l\0d\0e\0r\0", 24) == 0) {
    if (file.size() < kUnicodeHeaderSize) damaged();
    header.unicode = true;
    header.commentBytes = untilTerminator(std::string_view(block + kUnicodeCommentOffset, kUnicodeCommentSize), true);
    header.firstNode = kUnicodeHeaderSize + kBlockSize;
  } else {
    damaged();
  }
  return header;
}

std::vector<PblRawEntry> readPblEntries(const FileReader& file, const PblHeader& header) {
  std::vector<PblRawEntry> entries;
  std::vector<uint32_t> pending{header.firstNode};
  std::unordered_set<uint32_t> visited;
  while (!pending.empty()) {
    uint32_t offset = pending.back();
    pending.pop_back();
    // Nodes are whole blocks of their own, so a file holds no more of them than fit into it;
    // unaligned nodes could overlap and be read many times over.
    if (offset % kBlockSize != 0 || (visited.size() + 1) * uint64_t{kNodeSize} > file.size()) damaged();
    // A node reached twice means the tree has a cycle (or shares a subtree): damaged.
    if (!visited.insert(offset).second) damaged();
    uint32_t left = 0, right = 0;
    readNode(file, header, offset, entries, left, right);
    if (right != 0) pending.push_back(right);
    if (left != 0) pending.push_back(left);
  }
  return entries;
}

std::string readDataChain(const FileReader& file, uint32_t firstBlock, uint32_t count) {
  std::string data;
  if (count == 0) return data;
  // The chain cannot hold more than the file does: no reading, no allocation beyond it.
  if (count > file.size()) damaged();
  data.reserve(count);
  // Every block but a chain's last is full, so the chain reaches `count` bytes in exactly
  // this many blocks; reading stops there, whatever the links say.
  const uint64_t blocksNeeded = (uint64_t{count} + kDataCapacity - 1) / kDataCapacity;
  // Blocks of one entry mostly follow each other; they are read in runs through a window
  // (room made once, not cleared: only the bytes read are looked at).
  static_assert(kBlockSize <= kReadAheadBytes);
  const std::unique_ptr<char[]> window(new char[kReadAheadBytes]);
  size_t windowSize = 0;
  uint64_t windowStart = 0;
  // A chain that comes back to a block it passed is damaged. Blocks that only go forward
  // cannot, so the blocks passed are remembered only once the chain first steps back.
  uint64_t blocksRead = 0;
  uint32_t previous = 0;
  std::vector<uint32_t> passed;
  std::unordered_set<uint32_t> visited;
  uint32_t block = firstBlock;
  while (data.size() < count) {
    if (blocksRead++ == blocksNeeded) damaged();
    if (block == 0 || block % kBlockSize != 0) damaged();
    if (visited.empty() && block <= previous) visited.insert(passed.begin(), passed.end());
    if (visited.empty())
      passed.push_back(block);
    else if (!visited.insert(block).second)
      damaged();
    previous = block;
    if (block < windowStart || block + uint64_t{kDataHeaderSize} > windowStart + windowSize) {
      uint64_t remaining = (count - data.size()) / kDataCapacity + 1;
      size_t want = static_cast<size_t>(std::min<uint64_t>(remaining * kBlockSize, kReadAheadBytes));
      windowSize = file.readUpTo(block, window.get(), want);
      windowStart = block;
      if (windowSize < kDataHeaderSize) damaged();
    }
    const char* p = window.get() + (block - windowStart);
    size_t available = windowSize - (block - windowStart);
    if (!hasSignature(p, "DAT*")) damaged();
    uint32_t next = u32(p + 4);
    uint32_t used = u16(p + 8);
    // An empty block before the chain has given its bytes holds nothing up: damaged.
    if (used == 0 || used > kDataCapacity) damaged();
    if (kDataHeaderSize + used > available) {
      // The block reaches past the window; read it on its own (throws when past the file).
      windowSize = file.readUpTo(block, window.get(), kBlockSize);
      windowStart = block;
      p = window.get();
      if (kDataHeaderSize + used > windowSize) damaged();
    }
    size_t take = std::min<size_t>(used, count - data.size());
    data.append(p + kDataHeaderSize, take);
    block = next;
  }
  return data;
}

}  // namespace tavimor::orca
