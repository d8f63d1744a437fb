// Damaged and foreign files: every kind of damage gives a result code, never a crash, a
// hang or a read outside the file (the sanitizer build checks the last).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "support/orca_client.h"
#include "support/pbl_fixture.h"

namespace tavimor::testing {
namespace {

// A library whose first entry w_a has a comment and a text of three data blocks.
struct Fixture {
  PblImage image;
  bool unicode;
  uint32_t node() const { return image.nodeOffsets[0]; }
  uint32_t entry() const { return image.entryOffsets[0]; }
  uint32_t fields() const { return entry() + (unicode ? 12 : 8); }  // after "ENT*" and the version
  uint32_t data() const { return image.dataOffsets[0]; }
};

Fixture makeFixture(bool unicode) {
  std::string text;
  while (text.size() < 1200) text += "// some script line\r\n";
  std::vector<PblWriterEntry> entries{sourceEntry("w_a.srw", text, "comment"), compiledEntry("w_a.win", "obj"),
                                      sourceEntry("f_b.srf", "forward\r\n")};
  return {buildFixture(entries, unicode ? unicodeLibrary() : ansiLibrary()), unicode};
}

struct Damage {
  const char* name;
  std::function<void(std::string&, const Fixture&)> apply;
  int32_t directory;  // result of reading the directory
  int32_t exportA;    // result of exporting w_a (when the directory could be read)
};

const std::vector<Damage>& damages() {
  static const std::vector<Damage> table{
      {"header signature", [](std::string& b, const Fixture&) { b[0] = 'X'; }, PBORCA_BADLIBRARY, PBORCA_BADLIBRARY},
      {"not written by PowerBuilder", [](std::string& b, const Fixture&) { b[5] = 'x'; }, PBORCA_BADLIBRARY,
       PBORCA_BADLIBRARY},
      {"truncated in the header", [](std::string& b, const Fixture&) { b.resize(100); }, PBORCA_BADLIBRARY,
       PBORCA_BADLIBRARY},
      {"truncated in the node", [](std::string& b, const Fixture& f) { b.resize(f.node() + 1000); }, PBORCA_BADLIBRARY,
       PBORCA_BADLIBRARY},
      {"truncated in the data", [](std::string& b, const Fixture& f) { b.resize(f.data() + 700); }, PBORCA_OK,
       PBORCA_BADLIBRARY},
      {"node signature", [](std::string& b, const Fixture& f) { b[f.node()] = 'X'; }, PBORCA_BADLIBRARY,
       PBORCA_BADLIBRARY},
      {"left child outside the file", [](std::string& b, const Fixture& f) { patch32(b, f.node() + 4, 0x7FFFFF00); },
       PBORCA_BADLIBRARY, PBORCA_BADLIBRARY},
      {"right child is the node itself", [](std::string& b, const Fixture& f) { patch32(b, f.node() + 12, f.node()); },
       PBORCA_BADLIBRARY, PBORCA_BADLIBRARY},
      {"left child is a data block", [](std::string& b, const Fixture& f) { patch32(b, f.node() + 4, f.data()); },
       PBORCA_BADLIBRARY, PBORCA_BADLIBRARY},
      {"absurd entry count", [](std::string& b, const Fixture& f) { patch16(b, f.node() + 20, 0xFFFF); },
       PBORCA_BADLIBRARY, PBORCA_BADLIBRARY},
      {"entry signature", [](std::string& b, const Fixture& f) { b[f.entry()] = 'X'; }, PBORCA_BADLIBRARY,
       PBORCA_BADLIBRARY},
      {"name length beyond the node", [](std::string& b, const Fixture& f) { patch16(b, f.fields() + 14, 4000); },
       PBORCA_BADLIBRARY, PBORCA_BADLIBRARY},
      {"data offset outside the file", [](std::string& b, const Fixture& f) { patch32(b, f.fields(), 0xFFFFFE00); },
       PBORCA_BADLIBRARY, PBORCA_BADLIBRARY},
      {"data offset zero", [](std::string& b, const Fixture& f) { patch32(b, f.fields(), 0); }, PBORCA_BADLIBRARY,
       PBORCA_BADLIBRARY},
      {"absurd data size", [](std::string& b, const Fixture& f) { patch32(b, f.fields() + 4, 0x7FFFFFFF); },
       PBORCA_BADLIBRARY, PBORCA_BADLIBRARY},
      {"comment longer than the data", [](std::string& b, const Fixture& f) { patch16(b, f.fields() + 12, 0xFFFF); },
       PBORCA_BADLIBRARY, PBORCA_BADLIBRARY},
      {"data chain loops back", [](std::string& b, const Fixture& f) { patch32(b, f.data() + 512 + 4, f.data()); },
       PBORCA_OK, PBORCA_BADLIBRARY},
      {"data block loops onto itself",
       [](std::string& b, const Fixture& f) { patch32(b, f.data() + 512 + 4, f.data() + 512); }, PBORCA_OK,
       PBORCA_BADLIBRARY},
      {"data chain ends early", [](std::string& b, const Fixture& f) { patch32(b, f.data() + 512 + 4, 0); }, PBORCA_OK,
       PBORCA_BADLIBRARY},
      {"data chain leaves the file",
       [](std::string& b, const Fixture& f) { patch32(b, f.data() + 512 + 4, static_cast<uint32_t>(b.size()) - 4); },
       PBORCA_OK, PBORCA_BADLIBRARY},
      {"data block signature", [](std::string& b, const Fixture& f) { b[f.data() + 512] = 'X'; }, PBORCA_OK,
       PBORCA_BADLIBRARY},
      {"block holds more than a block", [](std::string& b, const Fixture& f) { patch16(b, f.data() + 512 + 8, 600); },
       PBORCA_OK, PBORCA_BADLIBRARY},
      // Copies that would read the same as the original, but for where they stand.
      {"left child is a copy of the node off a block boundary",
       [](std::string& b, const Fixture& f) {
         b.append(8, '\0');
         const uint32_t copy = static_cast<uint32_t>(b.size());
         b += b.substr(f.node(), 3072);
         patch32(b, copy + 12, 0);
         patch32(b, f.node() + 4, copy);
       },
       PBORCA_BADLIBRARY, PBORCA_BADLIBRARY},
      {"data block copied off a block boundary",
       [](std::string& b, const Fixture& f) {
         b.append(8, '\0');
         const uint32_t copy = static_cast<uint32_t>(b.size());
         b += b.substr(f.data() + 512, 512);
         patch32(b, f.data() + 4, copy);
       },
       PBORCA_OK, PBORCA_BADLIBRARY},
  };
  return table;
}

class DamagedPblTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ASSERT_TRUE(orca.ready()) << orca.error(); }
  ScratchDir dir;
  OrcaClient orca;
};

TEST_P(DamagedPblTest, EachKindOfDamageGivesItsResultCode) {
  Fixture fixture = makeFixture(GetParam());
  int variant = 0;
  for (const Damage& damage : damages()) {
    SCOPED_TRACE(damage.name);
    std::string bytes = fixture.image.bytes;
    damage.apply(bytes, fixture);
    std::string path = dir.write("damaged" + std::to_string(variant++) + ".pbl", bytes);
    std::vector<ListedEntry> entries;
    EXPECT_EQ(orca.list(path, entries), damage.directory);
    std::string text;
    EXPECT_EQ(orca.exportText(path, "w_a", PBORCA_WINDOW, text), damage.exportA);
    PBORCA_ENTRYINFO info{};
    EXPECT_EQ(orca.info(path, "w_a", PBORCA_WINDOW, info), damage.exportA);
    if (damage.directory == PBORCA_OK) {
      // The damage is in w_a's text only; its neighbour (whose data comes first) is still readable.
      ASSERT_EQ(orca.exportText(path, "f_b", PBORCA_FUNCTION, text), PBORCA_OK);
      EXPECT_EQ(text, "forward\r\n");
    }
  }
}

TEST_P(DamagedPblTest, NoSingleByteDamageOfTheStructureCrashes) {
  // Every byte of header, bitmap, node and the first data blocks set to 0xFF in turn; the
  // only acceptable outcomes are the right text or a bad-library code.
  Fixture fixture = makeFixture(GetParam());
  std::vector<ListedEntry> good;
  std::string path = dir.write("lib.pbl", fixture.image.bytes);
  ASSERT_EQ(orca.list(path, good), PBORCA_OK);
  size_t end = std::min<size_t>(fixture.image.bytes.size(), fixture.data() + 3 * 512);
  for (size_t at = 0; at < end; ++at) {
    std::string bytes = fixture.image.bytes;
    if (bytes[at] == '\xFF') continue;
    bytes[at] = '\xFF';
    dir.write("lib.pbl", bytes);
    std::vector<ListedEntry> entries;
    int32_t rc = orca.list(path, entries);
    ASSERT_TRUE(rc == PBORCA_OK || rc == PBORCA_BADLIBRARY) << "byte " << at << ": " << rc;
    for (const ListedEntry& e : entries) {
      std::string text;
      rc = orca.exportText(path, e.name, e.type, text);
      ASSERT_TRUE(rc == PBORCA_OK || rc == PBORCA_BADLIBRARY) << "byte " << at << ": " << rc;
    }
  }
}

TEST_P(DamagedPblTest, NodeTreeCyclesAreDetected) {
  std::vector<PblWriterEntry> entries;
  for (int i = 0; i < 400; ++i) entries.push_back(sourceEntry("f_function_" + std::to_string(i) + ".srf", "x"));
  PblImage image = buildFixture(entries, GetParam() ? unicodeLibrary() : ansiLibrary());
  ASSERT_GE(image.nodeOffsets.size(), 3u);
  uint32_t root = image.nodeOffsets[0];
  uint32_t left = read32(image.bytes, root + 4), right = read32(image.bytes, root + 12);
  ASSERT_NE(left, 0u);
  ASSERT_NE(right, 0u);

  std::string backToRoot = image.bytes;
  patch32(backToRoot, left + 4, root);  // the left child's left child is the root again
  std::string shared = image.bytes;
  patch32(shared, right + 4, left);  // two nodes claim the same child
  for (const std::string* bytes : {&backToRoot, &shared}) {
    std::string path = dir.write("cycle.pbl", *bytes);
    std::vector<ListedEntry> listed;
    EXPECT_EQ(orca.list(path, listed), PBORCA_BADLIBRARY);
  }
}

INSTANTIATE_TEST_SUITE_P(Flavours, DamagedPblTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Unicode" : "Ansi"); });

TEST(ForeignFiles, GiveBadLibraryOrIoError) {
  ScratchDir dir;
  OrcaClient orca;
  ASSERT_TRUE(orca.ready()) << orca.error();
  std::string garbage;
  for (int i = 0; i < 20000; ++i) garbage.push_back(static_cast<char>((i * 7919) % 251));
  struct Case {
    const char* name;
    std::string path;
    int32_t expected;
  };
  const std::vector<Case> cases{
      {"empty file", dir.write("empty.pbl", ""), PBORCA_BADLIBRARY},
      {"text file", dir.write("readme.pbl", "This is not a library.\r\n"), PBORCA_BADLIBRARY},
      {"random bytes", dir.write("random.pbl", garbage), PBORCA_BADLIBRARY},
      {"only a header", dir.write("header.pbl", buildFixture({}, ansiLibrary()).bytes.substr(0, 512)),
       PBORCA_BADLIBRARY},
      {"missing file", dir.file("missing.pbl"), PBORCA_LIBIOERROR},
      {"missing folder", dir.file("nowhere/lib.pbl"), PBORCA_LIBIOERROR},
  };
  for (const Case& c : cases) {
    std::vector<ListedEntry> entries;
    EXPECT_EQ(orca.list(c.path, entries), c.expected) << c.name;
    std::string text;
    EXPECT_EQ(orca.exportText(c.path, "w_a", PBORCA_WINDOW, text), c.expected) << c.name;
  }
}

// Runs `call` on a thread of its own. A call still running after a generous while is stuck
// opening the pipe: a writer is then opened on the pipe so that the call can go on (and the
// test ends), and *blocked says so.
int32_t callFreeingThePipe(const std::string& pipe, const std::function<int32_t()>& call, bool* blocked) {
  std::future<int32_t> result = std::async(std::launch::async, call);
  *blocked = result.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
  if (*blocked) {
    int writer = -1;
    while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
      if (writer < 0) writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
  }
  return result.get();
}

TEST(ForeignFiles, NamedPipeIsRefusedWithoutWaitingForAWriter) {
  ScratchDir dir;
  OrcaClient orca;
  ASSERT_TRUE(orca.ready()) << orca.error();
  const std::string pipe = dir.file("pipe.pbl");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  bool blocked = false;
  std::vector<ListedEntry> entries;
  EXPECT_EQ(callFreeingThePipe(
                pipe, [&] { return orca.list(pipe, entries); }, &blocked),
            PBORCA_LIBIOERROR);
  EXPECT_FALSE(blocked) << "listing waited for a writer on the pipe";
  std::string text;
  EXPECT_EQ(callFreeingThePipe(
                pipe, [&] { return orca.exportText(pipe, "w_a", PBORCA_WINDOW, text); }, &blocked),
            PBORCA_LIBIOERROR);
  EXPECT_FALSE(blocked) << "exporting waited for a writer on the pipe";
  // The same for the path of a device.
  EXPECT_EQ(orca.list("/dev/null", entries), PBORCA_LIBIOERROR);
}

}  // namespace
}  // namespace tavimor::testing
