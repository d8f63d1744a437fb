// Libraries built to make the reader work without end or hold more than the file has: data
// chains of empty, unaligned or part-filled blocks, and many entries on one shared chain of
// long comments. Each is answered at once, after reading no more than the file's size
// allows, whatever its records claim. The reads are counted, never timed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/utf.h"
#include "support/orca_client.h"
#include "support/pbl_fixture.h"
#include "support/read_counter.h"

namespace tavimor::testing {
namespace {

constexpr uint32_t kBlock = 512;
constexpr uint32_t kBlockHeader = 10;  // "DAT*", next block, bytes used
constexpr int kEntries = 30;

// Appends a data block at the end of the file, `size` bytes long, and returns its offset.
uint32_t appendBlock(std::string& bytes, uint32_t next, std::string_view data, uint32_t size = kBlock) {
  const uint32_t at = static_cast<uint32_t>(bytes.size());
  std::string block = "DAT*" + std::string(6, '\0') + std::string(data);
  block.resize(std::max<size_t>(size, block.size()), '\0');
  patch32(block, 4, next);
  patch16(block, 8, static_cast<uint16_t>(data.size()));
  bytes += block;
  return at;
}

// Appends `data` as a chain of blocks on block boundaries, `perBlock` bytes in each (502 is
// a full block), linked first to last; returns the first block's offset.
uint32_t appendChain(std::string& bytes, std::string_view data, size_t perBlock) {
  const uint32_t first = static_cast<uint32_t>(bytes.size());
  for (size_t from = 0; from < data.size(); from += perBlock) {
    const bool last = from + perBlock >= data.size();
    appendBlock(bytes, last ? 0 : static_cast<uint32_t>(bytes.size()) + kBlock, data.substr(from, perBlock));
  }
  return first;
}

// A library of kEntries functions; the test points their records at chains it appends.
class HostilePblTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orca.ready()) << orca.error();
    buildImage();
  }
  void buildImage() {
    std::vector<PblWriterEntry> entries;
    for (int i = 0; i < kEntries; ++i) entries.push_back(sourceEntry("f_" + std::to_string(i) + ".srf", "x"));
    image = buildFixture(entries, unicode() ? unicodeLibrary() : ansiLibrary());
  }
  bool unicode() const { return GetParam(); }
  std::string encode(const std::string& text) const { return unicode() ? utf8ToUtf16le(text) : text; }

  // Points every entry at `chain`: `dataSize` bytes of data, the first `commentUnits`
  // characters of them the comment.
  std::string pointEntriesAt(uint32_t chain, uint32_t dataSize, uint16_t commentUnits) {
    for (uint32_t entry : image.entryOffsets) {
      const uint32_t fields = entry + (unicode() ? 12 : 8);
      patch32(image.bytes, fields, chain);
      patch32(image.bytes, fields + 4, dataSize);
      patch16(image.bytes, fields + 12, commentUnits);
    }
    return dir.write("hostile.pbl", image.bytes);
  }

  ScratchDir dir;
  OrcaClient orca;
  PblImage image;
};

struct HostileChain {
  const char* name;
  // Appends a chain that holds `data` to the file and returns its first block.
  uint32_t (*append)(std::string& bytes, const std::string& data);
};

const HostileChain kHostileChains[] = {
    {"empty blocks off the block boundaries, linked backwards a few bytes apart",
     [](std::string& bytes, const std::string& data) {
       const uint32_t base = static_cast<uint32_t>(bytes.size());
       const uint32_t count = 3000;
       const uint32_t full = base + count * kBlockHeader;  // the one block that holds the data
       for (uint32_t i = 0; i < count; ++i) appendBlock(bytes, i == 0 ? full : base + (i - 1) * kBlockHeader, "", 0);
       appendBlock(bytes, 0, data);
       return base + (count - 1) * kBlockHeader;
     }},
    {"empty blocks on the block boundaries",
     [](std::string& bytes, const std::string& data) {
       const uint32_t first = static_cast<uint32_t>(bytes.size());
       for (int i = 0; i < 100; ++i) appendBlock(bytes, static_cast<uint32_t>(bytes.size()) + kBlock, "");
       appendBlock(bytes, 0, data);
       return first;
     }},
    {"one byte in each block", [](std::string& bytes, const std::string& data) { return appendChain(bytes, data, 1); }},
};

TEST_P(HostilePblTest, ChainsLongerThanTheirSizeNeedsAreRefusedAtOnce) {
  const std::string comment = encode(std::string(100, 'c'));
  const std::string data = comment + encode("x");
  for (const HostileChain& chain : kHostileChains) {
    SCOPED_TRACE(chain.name);
    buildImage();
    // Through the comments, read while listing.
    const uint32_t first = chain.append(image.bytes, data);
    std::string path = pointEntriesAt(first, static_cast<uint32_t>(data.size()), 100);
    ReadCounter reads;
    std::vector<ListedEntry> entries;
    EXPECT_EQ(orca.list(path, entries), PBORCA_BADLIBRARY);
    if (reads.available()) {
      EXPECT_LT(reads.sinceStart().calls, 50u);
    }

    // Through the texts, read while exporting: no comments, so the listing goes through.
    path = pointEntriesAt(first, static_cast<uint32_t>(data.size()), 0);
    ReadCounter exportReads;
    ASSERT_EQ(orca.list(path, entries), PBORCA_OK);
    ASSERT_EQ(entries.size(), static_cast<size_t>(kEntries));
    for (const ListedEntry& entry : entries) {
      std::string text;
      EXPECT_EQ(orca.exportText(path, entry.name, entry.type, text, 1 << 20), PBORCA_BADLIBRARY) << entry.name;
    }
    if (exportReads.available()) {
      EXPECT_LT(exportReads.sinceStart().calls, 50u + 3 * kEntries);
    }
  }
}

TEST_P(HostilePblTest, EntriesSharingOneChainOfLongCommentsTakeNoMoreThanTheFileHolds) {
  // One honest chain of full blocks, the longest comment a record can give, and a text.
  const std::string data = encode(std::string(0xFFFF, 'c') + "forward\r\n");
  const uint32_t chain = appendChain(image.bytes, data, kBlock - kBlockHeader);
  const std::string path = pointEntriesAt(chain, static_cast<uint32_t>(data.size()), 0xFFFF);
  const uint64_t fileSize = image.bytes.size();

  ReadCounter listReads;
  std::vector<ListedEntry> entries;
  ASSERT_EQ(orca.list(path, entries), PBORCA_OK);
  ASSERT_EQ(entries.size(), static_cast<size_t>(kEntries));
  for (const ListedEntry& entry : entries) EXPECT_EQ(entry.comment, std::string(255, 'c'));
  if (listReads.available()) {
    EXPECT_LE(listReads.sinceStart().bytes, 2 * fileSize);
  }

  // The file holds one entry's data; the entries that share it are damage.
  ReadCounter exportReads;
  int exported = 0;
  for (const ListedEntry& entry : entries) {
    std::string text;
    const int32_t rc = orca.exportText(path, entry.name, entry.type, text, 1 << 20);
    if (rc == PBORCA_OK) {
      ++exported;
      EXPECT_EQ(text, "forward\r\n");
    } else {
      EXPECT_EQ(rc, PBORCA_BADLIBRARY);
    }
  }
  EXPECT_LE(exported, 1);
  if (exportReads.available()) {
    EXPECT_LE(exportReads.sinceStart().bytes, 3 * fileSize);
  }
}

INSTANTIATE_TEST_SUITE_P(Flavours, HostilePblTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Unicode" : "Ansi"); });

}  // namespace
}  // namespace tavimor::testing
