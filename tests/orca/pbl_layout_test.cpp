// The bytes the PBL writer lays down, checked field by field against the published layout
// of PowerBuilder libraries. The reader tests use the writer's files, so a layout mistake
// shared by writer and reader would pass them; this test pins the layout itself.

#include <gtest/gtest.h>

#include <string>

#include "platform/text/code_page.h"
#include "platform/text/utf.h"
#include "support/pbl_fixture.h"

namespace tavimor::testing {
namespace {

struct Layout {
  const char* name;
  bool unicode;
  uint32_t commentAt;  // library comment in the header block
  uint32_t timeAt;     // creation time in the header block
  uint32_t bitmapAt;   // "FRE*"
  uint32_t nodeAt;     // first "NOD*"
  uint32_t fieldsAt;   // first entry record's data offset, after "ENT*" and the version text
};

class PblLayoutTest : public ::testing::TestWithParam<Layout> {
 protected:
  std::string encode(const std::string& utf8) const {
    return GetParam().unicode ? utf8ToUtf16le(utf8) : encodeCodePage(utf8, 1253);
  }
};

uint16_t read16(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                               (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

TEST_P(PblLayoutTest, HeaderNodeEntryAndDataSitWhereTheFormatPutsThem) {
  const Layout& layout = GetParam();
  const std::string comment = "\u03b1\u03b2\u03b3";  // three characters
  const std::string text = "forward\r\n";
  const std::string name = "w_\u03b4.srw";
  PblWriterOptions options = layout.unicode ? unicodeLibrary("lib \u03c9") : ansiLibrary(1253, "lib \u03c9");
  options.created = 0x01020304;
  PblImage image = buildFixture({sourceEntry(name, text, comment, 0x0A0B0C0D)}, options);
  const std::string& b = image.bytes;

  EXPECT_EQ(b.substr(0, 4), "HDR*");
  EXPECT_EQ(b.substr(4, encode("PowerBuilder").size()), encode("PowerBuilder"));
  EXPECT_EQ(read32(b, layout.timeAt), 0x01020304u);
  const std::string libraryComment = encode("lib \u03c9");
  EXPECT_EQ(b.substr(layout.commentAt, libraryComment.size()), libraryComment);
  EXPECT_EQ(b.substr(layout.commentAt + libraryComment.size(), layout.unicode ? 2 : 1),
            std::string(layout.unicode ? 2 : 1, '\0'));
  EXPECT_EQ(b.substr(layout.bitmapAt, 4), "FRE*");

  ASSERT_EQ(image.nodeOffsets.front(), layout.nodeAt);
  EXPECT_EQ(b.substr(layout.nodeAt, 4), "NOD*");
  EXPECT_EQ(read16(b, layout.nodeAt + 20), 1);  // entries in the node
  ASSERT_EQ(image.entryOffsets.front(), layout.nodeAt + 32);
  EXPECT_EQ(b.substr(layout.nodeAt + 32, 4), "ENT*");

  const uint32_t f = layout.fieldsAt;
  const uint32_t unit = layout.unicode ? 2 : 1;
  const uint32_t dataAt = read32(b, f);
  EXPECT_EQ(dataAt, image.dataOffsets.front());
  EXPECT_EQ(read32(b, f + 4), (3 + text.size()) * unit);  // comment and text
  EXPECT_EQ(read32(b, f + 8), 0x0A0B0C0Du);
  EXPECT_EQ(read16(b, f + 12), 3);  // comment length in characters
  const std::string storedName = encode(name) + std::string(unit, '\0');
  EXPECT_EQ(read16(b, f + 14), storedName.size());  // in bytes, terminator included
  EXPECT_EQ(b.substr(f + 16, storedName.size()), storedName);

  EXPECT_EQ(b.substr(dataAt, 4), "DAT*");
  EXPECT_EQ(read32(b, dataAt + 4), 0u);
  EXPECT_EQ(read16(b, dataAt + 8), (3 + text.size()) * unit);
  EXPECT_EQ(b.substr(dataAt + 10, (3 + text.size()) * unit), encode(comment) + encode(text));
}

INSTANTIATE_TEST_SUITE_P(Flavours, PblLayoutTest,
                         ::testing::Values(Layout{"Ansi", false, 28, 22, 512, 1024, 1024 + 32 + 8},
                                           Layout{"Unicode", true, 46, 40, 1024, 1536, 1536 + 32 + 12}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavimor::testing
