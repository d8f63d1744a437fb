#pragma once
// The on-disk layout of PBL and PBD files: the header block, the node tree of entry
// records and the chains of data blocks. Every offset and length read from the file is
// checked before use; a damaged file throws LibraryError(-4).

#include <cstdint>
#include <string>
#include <vector>

namespace tavimor::orca {

class FileReader;

inline constexpr uint32_t kBlockSize = 512;
inline constexpr uint32_t kNodeSize = 3072;  // six blocks
inline constexpr uint32_t kNodeEntriesStart = 32;
inline constexpr uint32_t kDataHeaderSize = 10;  // "DAT*", next block, bytes used
inline constexpr uint32_t kDataCapacity = kBlockSize - kDataHeaderSize;

struct PblHeader {
  bool unicode = false;
  std::string commentBytes;  // as stored: code-page bytes or UTF-16LE, without terminator
  uint32_t firstNode = 0;
};

// One entry record of the node tree, as stored.
struct PblRawEntry {
  std::string nameBytes;  // code-page bytes or UTF-16LE, without terminator
  uint32_t dataOffset = 0;
  uint32_t dataSize = 0;  // comment included
  uint32_t modified = 0;
  uint32_t commentLength = 0;  // bytes (ANSI) or UTF-16 units (Unicode)
};

// Reads and checks the header block.
PblHeader readPblHeader(const FileReader& file);

// Every entry record of the node tree, walking both children of every node from the first.
// Nodes sit on block boundaries, each is read once, and no more of them than fit into the file.
std::vector<PblRawEntry> readPblEntries(const FileReader& file, const PblHeader& header);

// The first `count` bytes of the data chain starting at `firstBlock`. As in real libraries,
// every block sits on a block boundary and is full but the chain's last, so the chain gives
// the bytes in the number of blocks they need: an unaligned block, an empty one, a loop or a
// chain that needs more blocks is damaged, and no more blocks than that are ever read.
std::string readDataChain(const FileReader& file, uint32_t firstBlock, uint32_t count);

}  // namespace tavimor::orca
