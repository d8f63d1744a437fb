// Taking the whole application out: file names, the bytes of each file, and the export of
// every entry of a library list over a library source that a test fills.

#include "exchange/application_export.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "exchange/export_file.h"
#include "exchange/source_file_names.h"
#include "orca/orca_api.h"
#include "platform/safe_file.h"
#include "support/scratch_dir.h"

namespace tavimor {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

// Covers an export from the single name up to the whole application: which names may become files,
// which bytes a file gets, and what exportApplication writes, skips, fails or finds stale. The
// export tests fill a FakeLibrarySource in memory, run the export into a scratch folder and then
// check both the returned lists and the files on disk. Entries are handed out in the order they
// were added, and the expected lists rely on that order.
TEST(ExportFileNames, UnsafeNamesAreRefusedWithTheirReason) {
  struct Case {
    std::string name;
    bool safe;
  };
  // Windows device names are refused in any case and also with an extension, as nul.txt and
  // com1.srw show. Only the whole stem counts, so con_x passes, and COM10 passes because the
  // reserved ports have a single digit. Control characters are refused, including 0x7f, while
  // letters outside ASCII are allowed.
  const std::vector<Case> cases = {
      {"w_main", true},    {"n_cst_über", true}, {"con_x", true}, {"w_main.old", true}, {"", false},
      {".", false},        {"..", false},        {"a/b", false},  {"..\\up", false},    {"tab\there", false},
      {"bell\x07", false}, {"del\x7f", false},   {"CON", false},  {"nul.txt", false},   {"Lpt9", false},
      {"com1.srw", false}, {"aux", false},       {"COM10", true},
  };
  for (const Case& c : cases) EXPECT_EQ(!unsafeFileNameReason(c.name).has_value(), c.safe) << c.name;
}

// A type can be given as its word, as its file extension in either case or as its ORCA number. The
// word has to match in full, so "windows" names nothing. Binary entries have no extension, which
// shows as an empty string.
TEST(ExportFileNames, EntryTypesAreNamedByWordExtensionOrNumber) {
  EXPECT_EQ(entryTypeNamed("window"), PBORCA_WINDOW);
  EXPECT_EQ(entryTypeNamed("SRU"), PBORCA_USEROBJECT);
  EXPECT_EQ(entryTypeNamed("1"), PBORCA_DATAWINDOW);
  EXPECT_EQ(entryTypeNamed("windows"), std::nullopt);
  EXPECT_EQ(entryExtension(PBORCA_PROJECT), "srj");
  EXPECT_EQ(entryExtension(PBORCA_BINARY), "");
}

// The lone LF after the first line becomes CR LF, while the CR LF after "end type" is not doubled.
// The comment has to fit on one header line, so its line break turns into a single space.
TEST(ExportFile, HeaderCommentAndCrLfInEachEncoding) {
  const std::string source = "global type w_a from window\nend type\r\n";
  const std::string expected =
      "$PBExportHeader$w_a.srw\r\n$PBExportComments$first second\r\nglobal type w_a from window\r\nend type\r\n";
  EXPECT_EQ(exportFileBytes(source, "w_a.srw", "first\r\nsecond", ExportEncoding::Utf8), expected);
  EXPECT_EQ(exportFileBytes(source, "w_a.srw", "first\r\nsecond", ExportEncoding::Utf8Bom), "\xEF\xBB\xBF" + expected);
  const std::string utf16 = exportFileBytes("\xCE\xA9", "f.srf", "", ExportEncoding::Utf16le);
  // The length 4 is given because the expected bytes, the byte order mark and a two-byte "$",
  // contain a NUL at which a plain C string would end.
  EXPECT_EQ(utf16.substr(0, 4), std::string("\xFF\xFE$\0", 4));
  // These are the very last bytes, so a source without a line end does not get one added.
  EXPECT_EQ(utf16.substr(utf16.size() - 2), std::string("\xA9\x03", 2));  // U+03A9, little-endian
  // Without a comment there is no comments line.
  EXPECT_EQ(exportFileBytes("x", "f.srf", "", ExportEncoding::Utf8), "$PBExportHeader$f.srf\r\nx");
}

// Libraries as a test describes them: each a list of entries with their source.
class FakeLibrarySource : public LibrarySource {
 public:
  // The vector keeps the order of add(), and tests also reach into it by index to change a source
  // between two exports.
  std::map<std::string, std::vector<std::pair<SourceEntry, std::string>>> libraries;
  // Names of entries that are listed normally but whose source cannot be read.
  std::set<std::string> failingExports;

  // The library comes into being with its first entry; a path never added counts as a missing
  // library in list().
  void add(const std::string& library, const std::string& name, std::int32_t type, const std::string& source,
           const std::string& comment = {}) {
    libraries[library].push_back({SourceEntry{library, name, type, comment, 0}, source});
  }
  // An unknown library gives an error code and leaves the entries untouched; a known one appends
  // to what the caller already has.
  std::int32_t list(const std::string& library, std::vector<SourceEntry>& entries) override {
    auto found = libraries.find(library);
    if (found == libraries.end()) return PBORCA_BADLIBRARY;
    for (const auto& [entry, source] : found->second) entries.push_back(entry);
    return PBORCA_OK;
  }
  // The failure is checked first, so a failing entry leaves the text unset. The lookup uses the
  // library path that add() stored in the entry.
  std::int32_t exportSource(const SourceEntry& entry, std::string& text) override {
    if (failingExports.count(entry.Name)) return PBORCA_LIBIOERROR;
    for (const auto& [listed, source] : libraries.at(entry.Library))
      if (listed.Name == entry.Name) text = source;
    return PBORCA_OK;
  }
};

std::string fileText(const std::string& path) {
  std::string text;
  readWholeFile(path, text);
  return text;
}

TEST(ApplicationExport, WsObjectsLayoutWritesEachLibrarysFolderAndSkipsDataWindowsUnlessAsked) {
  ScratchDir dir;
  FakeLibrarySource source;
  source.add("/libs/app.pbl", "app", PBORCA_APPLICATION, "global type app from application\r\nend type\r\n");
  source.add("/libs/app.pbl", "d_list", PBORCA_DATAWINDOW, "release 6;\r\n");
  source.add("/libs/base.pbl", "w_base", PBORCA_WINDOW, "global type w_base from window\r\nend type\r\n", "Base");
  source.add("/libs/base.pbl", "bin", PBORCA_BINARY, "");

  // The defaults are what this first run checks: a folder for each library, UTF-8 with a byte
  // order mark, and no DataWindows. The binary entry is neither written nor counted as failed.
  ApplicationExportOptions options;
  options.Folder = dir.path();
  ApplicationExportResult result = exportApplication(source, {"/libs/app.pbl", "/libs/base.pbl"}, options);
  EXPECT_EQ(result.Written,
            (std::vector<std::string>{dir.file("app.pbl.src/app.sra"), dir.file("base.pbl.src/w_base.srw")}));
  EXPECT_TRUE(result.Failed.empty());
  EXPECT_EQ(fileText(dir.file("base.pbl.src/w_base.srw")),
            "\xEF\xBB\xBF$PBExportHeader$w_base.srw\r\n$PBExportComments$Base\r\nglobal type w_base from window\r\n"
            "end type\r\n");

  options.DataWindows = true;
  result = exportApplication(source, {"/libs/app.pbl"}, options);
  EXPECT_EQ(result.Written.size(), 2u);
  EXPECT_TRUE(fs::exists(dir.file("app.pbl.src/d_list.srd")));

  options.DataWindows = false;
  // A type list narrows the export further: app.pbl holds no window, so only w_base is left.
  options.Types = {PBORCA_WINDOW};
  result = exportApplication(source, {"/libs/app.pbl", "/libs/base.pbl"}, options);
  EXPECT_EQ(result.Written, (std::vector<std::string>{dir.file("base.pbl.src/w_base.srw")}));
}

// In one shared folder w_x and W_X would be the same file where case does not count. The library
// that comes first in the list wins, and the later entry is named together with its library.
TEST(ApplicationExport, FlatLayoutWritesANameOnceAndListsTheOthersAsSkipped) {
  ScratchDir dir;
  FakeLibrarySource source;
  source.add("/a.pbl", "w_x", PBORCA_WINDOW, "first\r\n");
  source.add("/b.pbl", "W_X", PBORCA_WINDOW, "second\r\n");
  ApplicationExportOptions options;
  options.Folder = dir.path();
  options.Layout = ExportLayout::Flat;
  // Without the byte order mark the file starts directly with its header line, as the check on its
  // text expects.
  options.Encoding = ExportEncoding::Utf8;
  const ApplicationExportResult result = exportApplication(source, {"/a.pbl", "/b.pbl"}, options);
  EXPECT_EQ(result.Written, (std::vector<std::string>{dir.file("w_x.srw")}));
  EXPECT_EQ(result.Skipped, (std::vector<std::string>{"W_X in /b.pbl"}));
  EXPECT_EQ(fileText(dir.file("w_x.srw")), "$PBExportHeader$w_x.srw\r\nfirst\r\n");
}

TEST(ApplicationExport, FailuresAreListedAfterTheRestIsWrittenAndNothingLeavesTheFolder) {
  ScratchDir dir;
  // The export goes one level below the scratch folder, so that a file escaping through "../"
  // would land where the test can look for it.
  fs::create_directories(dir.file("out"));
  FakeLibrarySource source;
  source.add("/a.pbl", "w_ok", PBORCA_WINDOW, "ok\r\n");
  source.add("/a.pbl", "../w_escape", PBORCA_WINDOW, "escape\r\n");
  source.add("/a.pbl", "CON", PBORCA_WINDOW, "device\r\n");
  source.add("/a.pbl", "w_damaged", PBORCA_WINDOW, "damaged\r\n");
  source.add("/a.pbl", "w_last", PBORCA_WINDOW, "last\r\n");
  source.failingExports = {"w_damaged"};
  ApplicationExportOptions options;
  options.Folder = dir.file("out");
  options.Layout = ExportLayout::Flat;
  // The missing library comes second in the list yet first among the failures, ahead of the
  // entries of /a.pbl, whose failures follow in listing order. w_last stands behind all the bad
  // entries and is still written.
  const ApplicationExportResult result = exportApplication(source, {"/a.pbl", "/missing.pbl"}, options);
  EXPECT_EQ(result.Written, (std::vector<std::string>{dir.file("out/w_ok.srw"), dir.file("out/w_last.srw")}));
  ASSERT_EQ(result.Failed.size(), 4u);
  EXPECT_NE(result.Failed[0].find("/missing.pbl"), std::string::npos);
  EXPECT_NE(result.Failed[1].find("../w_escape"), std::string::npos);
  EXPECT_NE(result.Failed[2].find("CON"), std::string::npos);
  EXPECT_NE(result.Failed[3].find("w_damaged"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.file("w_escape.srw")));
  EXPECT_FALSE(fs::exists(dir.file("out/CON.srw")));
}

TEST(ApplicationExport, FilesOfEntriesThatAreGoneAreLeftAloneAndListed) {
  ScratchDir dir;
  fs::create_directories(dir.file("a.pbl.src"));
  ASSERT_TRUE(replaceFileContents(dir.file("a.pbl.src/w_gone.srw"), "old"));
  ASSERT_TRUE(replaceFileContents(dir.file("a.pbl.src/notes.txt"), "mine"));
  FakeLibrarySource source;
  source.add("/a.pbl", "w_here", PBORCA_WINDOW, "here\r\n");
  ApplicationExportOptions options;
  options.Folder = dir.path();
  const ApplicationExportResult result = exportApplication(source, {"/a.pbl"}, options);
  // Only the file with an entry's extension counts as stale; notes.txt is not mentioned. The stale
  // file is reported and keeps its content.
  EXPECT_EQ(result.Stale, (std::vector<std::string>{dir.file("a.pbl.src/w_gone.srw")}));
  EXPECT_EQ(fileText(dir.file("a.pbl.src/w_gone.srw")), "old");
}

TEST(ApplicationExport, ARepeatedExportLeavesUnchangedFilesAsTheyAre) {
  ScratchDir dir;
  FakeLibrarySource source;
  source.add("/a.pbl", "w_same", PBORCA_WINDOW, "same\r\n");
  source.add("/a.pbl", "w_edited", PBORCA_WINDOW, "before\r\n");
  ApplicationExportOptions options;
  options.Folder = dir.path();
  exportApplication(source, {"/a.pbl"}, options);
  const fs::path same = dir.file("a.pbl.src/w_same.srw");
  const fs::path edited = dir.file("a.pbl.src/w_edited.srw");
  // Both files are set back an hour, so that any rewrite shows in the time stamp however fast the
  // test runs.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(same, old);
  fs::last_write_time(edited, old);
  // Index 1 is w_edited, the second entry added above.
  source.libraries["/a.pbl"][1].second = "after\r\n";
  const ApplicationExportResult result = exportApplication(source, {"/a.pbl"}, options);
  EXPECT_EQ(result.Written.size(), 2u) << "both are listed as exported";
  EXPECT_EQ(fs::last_write_time(same), old);
  EXPECT_NE(fs::last_write_time(edited), old);
  EXPECT_NE(fileText(edited).find("after"), std::string::npos);
}

TEST(ApplicationExport, ProgressCanCancel) {
  ScratchDir dir;
  FakeLibrarySource source;
  for (const char* name : {"w_1", "w_2", "w_3"}) source.add("/a.pbl", name, PBORCA_WINDOW, "x\r\n");
  ApplicationExportOptions options;
  options.Folder = dir.path();
  const ApplicationExportResult result =
      exportApplication(source, {"/a.pbl"}, options, [](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 3u);
        // Returning false cancels. That happens once done reaches 2, and the two files written by
        // then stay in the result.
        return done < 2;
      });
  EXPECT_TRUE(result.Cancelled);
  EXPECT_EQ(result.Written.size(), 2u);
}

// A .pbd maps to the same folder name as a .pbl, whatever the case of its extension. A path that
// already is such a folder is not given the suffix twice, even with a trailing slash, and a name
// without extension gets the full suffix.
TEST(ApplicationExport, LibraryFolderNames) {
  EXPECT_EQ(libraryFolderName("/x/app.pbl"), "app.pbl.src");
  EXPECT_EQ(libraryFolderName("/x/App.PBD"), "App.pbl.src");
  EXPECT_EQ(libraryFolderName("/x/app.pbl.src/"), "app.pbl.src");
  EXPECT_EQ(libraryFolderName("/x/sources"), "sources.pbl.src");
}

}  // namespace
}  // namespace tavimor
