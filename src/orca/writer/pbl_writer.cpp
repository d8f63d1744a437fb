#include "orca/writer/pbl_writer.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "orca/pbl_format.h"
#include "platform/text/code_page.h"
#include "platform/text/names.h"
#include "platform/text/utf.h"

namespace tavimor::orca {
namespace {

constexpr uint32_t kNodeCapacity = kNodeSize - kNodeEntriesStart;  // 3040
constexpr size_t kMaxNameBytes = 512;
constexpr uint32_t kBitmapBlocks = (kBlockSize - 8) * 8;  // blocks one FRE* block maps

void put16(std::string& out, size_t at, uint32_t value) {
  out[at] = static_cast<char>(value & 0xFF);
  out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void putBytes(std::string& out, size_t at, std::string_view bytes) { out.replace(at, bytes.size(), bytes); }

struct EncodedEntry {
  std::string name;       // UTF-8, for sorting
  std::string nameBytes;  // with terminator
  std::string data;
  uint32_t commentLength = 0;
  uint32_t modified = 0;
  size_t order = 0;  // position in the caller's list
  uint32_t recordOffset = 0;
  uint32_t dataOffset = 0;
};

struct Node {
  std::vector<size_t> entries;  // indexes into the sorted entries
  int left = -1, right = -1, parent = -1;
  uint32_t offset = 0;
};

class Encoder {
 public:
  explicit Encoder(const PblWriterOptions& options) : options_(options) {}
  std::string text(std::string_view utf8) const {
    return options_.unicode ? utf8ToUtf16le(utf8) : encodeCodePage(utf8, options_.codePage);
  }
  std::string terminator() const { return options_.unicode ? std::string(2, '\0') : std::string(1, '\0'); }
  uint32_t units(const std::string& encoded) const {
    return static_cast<uint32_t>(options_.unicode ? encoded.size() / 2 : encoded.size());
  }
  bool unicode() const { return options_.unicode; }

 private:
  const PblWriterOptions& options_;
};

EncodedEntry encodeEntry(const PblWriterEntry& entry, const Encoder& encoder, size_t order) {
  EncodedEntry e;
  e.name = entry.name;
  e.nameBytes = encoder.text(entry.name) + encoder.terminator();
  // A record must fit into its node with room to spare; real names are far shorter.
  if (e.nameBytes.size() > kMaxNameBytes) throw std::invalid_argument("entry name too long: " + entry.name);
  e.modified = entry.modified;
  e.order = order;
  if (entry.raw) {
    e.data = entry.text;
    return e;
  }
  std::string comment = encoder.text(entry.comment);
  // The record keeps the comment length in 16 bits.
  if (encoder.units(comment) > 0xFFFF) comment.resize(encoder.unicode() ? 0xFFFF * 2 : 0xFFFF);
  e.commentLength = encoder.units(comment);
  e.data = comment + encoder.text(entry.text);
  return e;
}

// Splits the sorted entries into nodes that each hold what fits into one node block, and
// links them into a balanced binary tree; nodes[0] is the root.
std::vector<Node> buildTree(const std::vector<EncodedEntry>& sorted, uint32_t recordHeader) {
  std::vector<std::vector<size_t>> chunks(1);
  uint32_t used = 0;
  for (size_t i = 0; i < sorted.size(); ++i) {
    uint32_t size = recordHeader + static_cast<uint32_t>(sorted[i].nameBytes.size());
    if (used + size > kNodeCapacity && !chunks.back().empty()) {
      chunks.emplace_back();
      used = 0;
    }
    chunks.back().push_back(i);
    used += size;
  }
  std::vector<Node> nodes;
  std::function<int(int, int, int)> build = [&](int lo, int hi, int parent) -> int {
    if (lo > hi) return -1;
    int mid = lo + (hi - lo) / 2;
    int index = static_cast<int>(nodes.size());
    nodes.push_back(Node{chunks[mid], -1, -1, parent, 0});
    int left = build(lo, mid - 1, index);
    int right = build(mid + 1, hi, index);
    nodes[index].left = left;
    nodes[index].right = right;
    return index;
  };
  build(0, static_cast<int>(chunks.size()) - 1, -1);
  return nodes;
}

uint32_t blocksFor(size_t bytes) {
  return static_cast<uint32_t>(std::max<size_t>(1, (bytes + kDataCapacity - 1) / kDataCapacity));
}

}  // namespace

PblImage buildPbl(const std::vector<PblWriterEntry>& entries, const PblWriterOptions& options) {
  Encoder encoder(options);
  const bool unicode = options.unicode;
  const uint32_t headerSize = unicode ? 1024 : 512;
  const uint32_t recordHeader = unicode ? 28 : 24;
  const std::string version = unicode ? utf8ToUtf16le("1000") : std::string("0600");

  std::vector<EncodedEntry> sorted;
  for (size_t i = 0; i < entries.size(); ++i) sorted.push_back(encodeEntry(entries[i], encoder, i));
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const EncodedEntry& a, const EncodedEntry& b) { return compareNames(a.name, b.name) < 0; });
  std::vector<Node> nodes = buildTree(sorted, recordHeader);

  // Layout: header, the first free-block bitmap, the nodes (root first), the data chains,
  // then any further bitmap blocks.
  uint32_t offset = headerSize + kBlockSize;
  for (Node& node : nodes) {
    node.offset = offset;
    offset += kNodeSize;
  }
  for (EncodedEntry& e : sorted) {
    e.dataOffset = offset;
    offset += blocksFor(e.data.size()) * kBlockSize;
  }
  uint32_t bitmapCount = 1;
  while ((offset / kBlockSize + bitmapCount - 1) > bitmapCount * kBitmapBlocks) ++bitmapCount;
  std::vector<uint32_t> bitmapOffsets{headerSize};
  for (uint32_t i = 1; i < bitmapCount; ++i) {
    bitmapOffsets.push_back(offset);
    offset += kBlockSize;
  }
  std::string out(offset, '\0');

  // Header.
  putBytes(out, 0, "HDR*");
  putBytes(out, 4, encoder.text("PowerBuilder"));
  std::string comment = encoder.text(options.comment);
  if (unicode) {
    putBytes(out, 32, version);
    put32(out, 40, options.created);
    put16(out, 44, 1);
    putBytes(out, 46, std::string_view(comment).substr(0, 510));
  } else {
    putBytes(out, 18, version);
    put32(out, 22, options.created);
    put16(out, 26, 1);
    putBytes(out, 28, std::string_view(comment).substr(0, 255));
  }

  // Free-block bitmaps: every block is in use, one bit each, the first block in the high bit.
  uint32_t totalBlocks = offset / kBlockSize;
  for (uint32_t i = 0; i < bitmapCount; ++i) {
    uint32_t at = bitmapOffsets[i];
    putBytes(out, at, "FRE*");
    put32(out, at + 4, i + 1 < bitmapCount ? bitmapOffsets[i + 1] : 0);
    for (uint32_t bit = 0; bit < kBitmapBlocks; ++bit) {
      uint32_t block = i * kBitmapBlocks + bit;
      if (block >= totalBlocks) break;
      out[at + 8 + bit / 8] = static_cast<char>(out[at + 8 + bit / 8] | (0x80 >> (bit % 8)));
    }
  }

  // Nodes and their entry records.
  for (const Node& node : nodes) {
    uint32_t at = node.offset;
    putBytes(out, at, "NOD*");
    put32(out, at + 4, node.left >= 0 ? nodes[node.left].offset : 0);
    put32(out, at + 8, node.parent >= 0 ? nodes[node.parent].offset : 0);
    put32(out, at + 12, node.right >= 0 ? nodes[node.right].offset : 0);
    uint32_t pos = kNodeEntriesStart;
    uint32_t firstNamePos = 0, lastNamePos = 0;
    for (size_t i : node.entries) {
      EncodedEntry& e = sorted[i];
      e.recordOffset = at + pos;
      putBytes(out, at + pos, "ENT*");
      putBytes(out, at + pos + 4, version);
      uint32_t fields = at + pos + 4 + static_cast<uint32_t>(version.size());
      put32(out, fields, e.dataOffset);
      put32(out, fields + 4, static_cast<uint32_t>(e.data.size()));
      put32(out, fields + 8, e.modified);
      put16(out, fields + 12, e.commentLength);
      put16(out, fields + 14, static_cast<uint32_t>(e.nameBytes.size()));
      putBytes(out, at + pos + recordHeader, e.nameBytes);
      if (i == node.entries.front()) firstNamePos = pos + recordHeader;
      lastNamePos = pos + recordHeader;
      pos += recordHeader + static_cast<uint32_t>(e.nameBytes.size());
    }
    put16(out, at + 16, kNodeSize - pos);
    // As PowerBuilder writes them: the position of the alphabetically last name, the
    // number of entries, the position of the first.
    put16(out, at + 18, lastNamePos);
    put16(out, at + 20, static_cast<uint32_t>(node.entries.size()));
    put16(out, at + 22, firstNamePos);
  }

  // Data chains, each in consecutive blocks.
  for (const EncodedEntry& e : sorted) {
    uint32_t blocks = blocksFor(e.data.size());
    for (uint32_t b = 0; b < blocks; ++b) {
      uint32_t at = e.dataOffset + b * kBlockSize;
      size_t from = static_cast<size_t>(b) * kDataCapacity;
      size_t used = std::min<size_t>(kDataCapacity, e.data.size() - std::min(from, e.data.size()));
      putBytes(out, at, "DAT*");
      put32(out, at + 4, b + 1 < blocks ? at + kBlockSize : 0);
      put16(out, at + 8, static_cast<uint32_t>(used));
      putBytes(out, at + kDataHeaderSize, std::string_view(e.data).substr(from, used));
    }
  }

  PblImage image;
  image.bytes = std::move(out);
  for (const Node& node : nodes) image.nodeOffsets.push_back(node.offset);
  image.entryOffsets.resize(entries.size());
  image.dataOffsets.resize(entries.size());
  for (const EncodedEntry& e : sorted) {
    image.entryOffsets[e.order] = e.recordOffset;
    image.dataOffsets[e.order] = e.dataOffset;
  }
  return image;
}

}  // namespace tavimor::orca
