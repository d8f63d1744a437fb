#pragma once
// Builds PowerBuilder libraries (PBL files), ANSI or Unicode, in memory from entry texts:
// for test fixtures and for pblpack, which write them out with replaceFileContents. The
// layout is the one the ORCA library reads.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor::orca {

struct PblWriterEntry {
  std::string name;       // with extension: "w_main.srw", "w_main.win"
  std::string comment;    // UTF-8; stored in front of the text
  std::string text;       // UTF-8 source text, stored as given (line ends included)
  bool raw = false;       // a compiled entry: `text` holds bytes stored as they are, no comment
  uint32_t modified = 0;  // seconds since 1970 UTC
};

struct PblWriterOptions {
  bool unicode = false;  // UTF-16 text (PowerBuilder 10 and later) instead of a code page
  int codePage = 1252;   // for ANSI libraries
  std::string comment;   // the library comment, UTF-8
  uint32_t created = 0;
};

// A library file in memory, and where its records went (for tests that damage them).
struct PblImage {
  std::string bytes;
  std::vector<uint32_t> nodeOffsets;   // the first is the root
  std::vector<uint32_t> entryOffsets;  // each entry's "ENT*" record, in the order given
  std::vector<uint32_t> dataOffsets;   // each entry's first data block, in the order given
};

// Throws std::invalid_argument for an entry name too long for a node.
PblImage buildPbl(const std::vector<PblWriterEntry>& entries, const PblWriterOptions& options);

}  // namespace tavimor::orca
