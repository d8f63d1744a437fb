// Folders of exported source files taken as libraries: one entry per *.sr? file, the export
// header lines left out, every text encoding an exported file comes in.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/code_page.h"
#include "platform/text/utf.h"
#include "support/orca_client.h"
#include "support/pbl_fixture.h"
#include "support/read_counter.h"

namespace tavimor::testing {
namespace {

void setModified(const std::string& path, time_t seconds) {
  struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

const std::string kGreek = "\u03a3\u03c7\u03cc\u03bb\u03b9\u03bf";  // "comment"

struct SourceFile {
  const char* fileName;
  std::string bytes;  // as stored on disk
  const char* name;   // expected entry name
  int32_t type;
  std::string comment;  // expected
  std::string text;     // expected export
};

std::vector<SourceFile> sourceFiles() {
  const std::string body = "forward\r\nglobal type x from window\r\nend type\r\n";
  std::string binary = "\r\nStart of PowerBuilder Binary Data Section : Do NOT Edit\r\n0A00000000\r\n";
  return {
      {"w_ansi.srw", encodeCodePage(exportedFile("w_ansi.srw", kGreek, "// " + kGreek + "\r\n" + body), 1253), "w_ansi",
       PBORCA_WINDOW, kGreek, "// " + kGreek + "\r\n" + body},
      {"u_utf8.sru", exportedFile("u_utf8.sru", kGreek, body), "u_utf8", PBORCA_USEROBJECT, kGreek, body},
      {"f_bom.srf", "\xEF\xBB\xBF" + exportedFile("f_bom.srf", "bom", body), "f_bom", PBORCA_FUNCTION, "bom", body},
      {"w_badbom.srw", "\xEF\xBB\xBF" + exportedFile("w_badbom.srw", "bom", "forward\r\n// \xFF\xCE\r\n"), "w_badbom",
       PBORCA_WINDOW, "bom", "forward\r\n// \uFFFD\uFFFD\r\n"},
      {"m_utf16.srm", "\xFF\xFE" + utf8ToUtf16le(exportedFile("m_utf16.srm", kGreek, body)), "m_utf16", PBORCA_MENU,
       kGreek, body},
      {"d_new.srd", "HA" + exportedFile("d_new.srd", "new", "release 12;\r\n" + binary), "d_new", PBORCA_DATAWINDOW,
       "new", "release 12;\r\n\r\n"},
      {"s_plain.srs", "$PBExportHeader$s_plain.srs\r\nglobal type s_plain from structure\r\n", "s_plain",
       PBORCA_STRUCTURE, "", "global type s_plain from structure\r\n"},
      {"app.sra", "$PBExportHeader$app.sra\n$PBExportComments$unix\nforward\nend forward\r\r\n", "app",
       PBORCA_APPLICATION, "unix", "forward\r\nend forward\r\n\r\n"},
      // An ANSI export of PowerBuilder 10 and later: what the code page lacks is in $$HEX runs,
      // in the comment too; a run that is not well-formed stays as it is.
      {"w_hex.srw",
       encodeCodePage(exportedFile("w_hex.srw", kGreek + "$$HEX1$$ac20$$ENDHEX$$",
                                   "// and$$HEX1$$a000$$ENDHEX$$-1 $$HEX2$$ac20$$ENDHEX$$\r\n" + body),
                      1253),
       "w_hex", PBORCA_WINDOW, kGreek + "\u20ac", "// and\u00a0-1 $$HEX2$$ac20$$ENDHEX$$\r\n" + body},
      // The HEXASCII form is ANSI even where its bytes would read as UTF-8 (C3 A9).
      {"n_hexascii.sru", "HA" + exportedFile("n_hexascii.sru", "", "// \xC3\xA9 $$HEX1$$1404$$ENDHEX$$\r\n" + body),
       "n_hexascii", PBORCA_USEROBJECT, "", "// \u0393\u00a9 \u0414\r\n" + body},
      // PowerBuilder 2025: UTF-8 with a byte-order mark, LF line ends, no header lines, the
      // comment on a first "//objectcomments" line.
      {"u_2025.sru", "\xEF\xBB\xBF//objectcomments " + kGreek + "\nforward\nglobal type u_2025 from userobject\n",
       "u_2025", PBORCA_USEROBJECT, kGreek, "forward\r\nglobal type u_2025 from userobject\r\n"},
      {"p_mention.srp",
       exportedFile("p_mention.srp", "", "// see Start of PowerBuilder Binary Data Section : Do NOT Edit\r\n"),
       "p_mention", PBORCA_PIPELINE, "", "// see Start of PowerBuilder Binary Data Section : Do NOT Edit\r\n"},
  };
}

class SourceFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orca.ready()) << orca.error();
    orca.setCodePage(1253);
    folder = dir.file("src");
    std::filesystem::create_directory(folder);
    time_t modified = 1600000000;
    for (const SourceFile& f : sourceFiles()) {
      std::string path = dir.write("src/" + std::string(f.fileName), f.bytes);
      setModified(path, modified++);
    }
    // Not entries: other extensions, an unknown source letter, a folder named like a file.
    dir.write("src/readme.txt", "text");
    dir.write("src/lib.pbl", "not a folder entry");
    dir.write("src/w_odd.srz", "unknown kind");
    std::filesystem::create_directory(dir.file("src/w_dir.srw"));
  }

  // Exports every source file, which gives its text and, in its information, its comment.
  void exportEachFile() {
    for (const SourceFile& f : sourceFiles()) {
      SCOPED_TRACE(f.fileName);
      std::string text;
      ASSERT_EQ(orca.exportText(folder, f.name, f.type, text), PBORCA_OK);
      EXPECT_EQ(text, f.text);
      PBORCA_ENTRYINFO info{};
      ASSERT_EQ(orca.info(folder, f.name, f.type, info), PBORCA_OK);
      EXPECT_EQ(info.szComments, f.comment);
      EXPECT_EQ(info.lSourceSize, static_cast<int32_t>(f.bytes.size()));  // the file's size
      EXPECT_EQ(info.lObjectSize, 0);
    }
  }

  ScratchDir dir;
  std::string folder;
  OrcaClient orca;
};

TEST_F(SourceFolderTest, ListsEachSourceFileAsAnEntry) {
  std::vector<ListedEntry> entries;
  std::string libraryComment = "x";
  ASSERT_EQ(orca.list(folder, entries, &libraryComment), PBORCA_OK);
  EXPECT_EQ(libraryComment, "");
  std::vector<SourceFile> files = sourceFiles();
  ASSERT_EQ(entries.size(), files.size());
  for (const SourceFile& f : files) {
    SCOPED_TRACE(f.fileName);
    auto it = std::find_if(entries.begin(), entries.end(), [&](const ListedEntry& e) { return e.name == f.name; });
    ASSERT_NE(it, entries.end());
    EXPECT_EQ(it->type, f.type);
    EXPECT_EQ(it->comment, f.comment);
    EXPECT_EQ(it->size, static_cast<int32_t>(f.bytes.size()));
    EXPECT_EQ(it->created, 1600000000 + (&f - files.data()));
  }
}

TEST_F(SourceFolderTest, ExportsTheTextWithoutHeaderLinesOrBinaryData) {
  exportEachFile();
  std::string text;
  EXPECT_EQ(orca.exportText(folder, "w_odd", PBORCA_WINDOW, text), PBORCA_OBJNOTFOUND);
  EXPECT_EQ(orca.exportText(folder, "w_dir", PBORCA_WINDOW, text), PBORCA_OBJNOTFOUND);
}

// Listed without the comments of classes, the folder's class files are not read until they
// are exported, and then once for the text and the comment together.
TEST_F(SourceFolderTest, WithoutTheirDirectoryCommentsClassFilesAreReadOnceAtTheirExport) {
  orca.setDirectoryComments(1 << PBORCA_DATAWINDOW);
  ReadCounter reads;
  std::vector<ListedEntry> entries;
  ASSERT_EQ(orca.list(folder, entries), PBORCA_OK);
  const std::vector<SourceFile> files = sourceFiles();
  ASSERT_EQ(entries.size(), files.size());
  for (const ListedEntry& entry : entries) EXPECT_EQ(entry.comment, entry.name == "d_new" ? "new" : "") << entry.name;
  // The DataWindow's header is the one read (and /proc/self/io's own reads, a few).
  if (reads.available()) {
    EXPECT_LE(reads.sinceStart().calls, 4u);
  }

  ReadCounter exportReads;
  exportEachFile();
  // Each file's information and export, and the information asked again: one read of it.
  if (exportReads.available()) {
    EXPECT_LE(exportReads.sinceStart().calls, files.size() + 3);
  }
}

TEST_F(SourceFolderTest, LibraryPathWithASourceFolderBesideIt) {
  // PowerBuilder 2022 keeps app.pbl as the folder app.pbl.src.
  std::filesystem::rename(folder, dir.file("app.pbl.src"));
  std::vector<ListedEntry> entries;
  ASSERT_EQ(orca.list(dir.file("app.pbl"), entries), PBORCA_OK);
  EXPECT_EQ(entries.size(), sourceFiles().size());
  std::string text;
  ASSERT_EQ(orca.exportText(dir.file("app.pbl"), "s_plain", PBORCA_STRUCTURE, text), PBORCA_OK);
  EXPECT_EQ(text, "global type s_plain from structure\r\n");
}

TEST_F(SourceFolderTest, SourceFolderBesideTheLibraryPathIsReadOnceForAllItsExports) {
  std::filesystem::rename(folder, dir.file("app.pbl.src"));
  for (int i = 0; i < 40; ++i) dir.write("app.pbl.src/f_" + std::to_string(i) + ".srf", "forward\r\n");
  ReadCounter reads;
  std::vector<ListedEntry> entries;
  ASSERT_EQ(orca.list(dir.file("app.pbl"), entries), PBORCA_OK);
  ASSERT_GT(entries.size(), 40u);
  for (const ListedEntry& entry : entries) {
    std::string text;
    EXPECT_EQ(orca.exportText(dir.file("app.pbl"), entry.name, entry.type, text), PBORCA_OK) << entry.name;
  }
  // Each file is read for the listing and once more for its text, not the folder again for each.
  if (reads.available()) {
    EXPECT_LT(reads.sinceStart().calls, 6 * entries.size());
  }
}

TEST_F(SourceFolderTest, LongUtf8FileKeepsItsCommentWhereTheHeadReadEndsInsideACharacter) {
  // The comment is taken from the first few kilobytes; a cut through a two-byte character
  // there must not make the file look like code-page text.
  std::string body = "forward\r\n";
  while (body.size() < 4200) body += "// " + kGreek + "\r\n";
  auto cutsACharacter = [](const std::string& bytes) {
    return (static_cast<unsigned char>(bytes[4096]) & 0xC0) == 0x80;
  };
  while (!cutsACharacter(exportedFile("w_long.srw", kGreek, body))) body.insert(0, "x");
  std::filesystem::create_directory(dir.file("long"));
  dir.write("long/w_long.srw", exportedFile("w_long.srw", kGreek, body));
  std::vector<ListedEntry> entries;
  ASSERT_EQ(orca.list(dir.file("long"), entries), PBORCA_OK);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].comment, kGreek);
  std::string text;
  ASSERT_EQ(orca.exportText(dir.file("long"), "w_long", PBORCA_WINDOW, text), PBORCA_OK);
  EXPECT_EQ(text, body);
}

TEST_F(SourceFolderTest, FileRemovedAfterListingIsNoLongerFound) {
  std::vector<ListedEntry> entries;
  ASSERT_EQ(orca.list(folder, entries), PBORCA_OK);
  std::filesystem::remove(dir.file("src/s_plain.srs"));
  std::string text;
  EXPECT_EQ(orca.exportText(folder, "s_plain", PBORCA_STRUCTURE, text, 4096), PBORCA_OBJNOTFOUND);
}

}  // namespace
}  // namespace tavimor::testing
