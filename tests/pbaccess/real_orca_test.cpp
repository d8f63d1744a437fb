// The library access over our own ORCA library (bin/PBORC050.DLL) on the real PowerBuilder 6
// libraries of the corpus, whose texts are in code page 1253 (Greek).

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "browser/controller.h"
#include "pbaccess/library_orca.h"
#include "platform/text/utf.h"
#include "support/orca_corpus.h"
#include "support/recording_ui_host.h"

namespace tavimor {
namespace {

namespace fs = std::filesystem;

bool containsGreek(const std::string& text) {
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp = nextUtf8(text, pos);
    if (cp >= 0x0386 && cp <= 0x03CE) return true;
  }
  return false;
}

TEST(RealOrcaTest, ReadsAndExportsEveryEntryOfTheCorpusApplication) {
  const fs::path corpus = fs::path(TAVIMOR_CORPUS_DIR) / "openpay";
  const fs::path dll = fs::path(TAVIMOR_BIN_DIR) / kDefaultOrcaName;
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "corpus not found at " << corpus;
  if (!fs::is_regular_file(dll)) GTEST_SKIP() << "ORCA library not built at " << dll;

  testing::RecordingUiHost host;
  TController controller(host);
  controller.settings.OrcaName = kDefaultOrcaName;
  controller.settings.CodePage = 1253;
  controller.state.CurrentAppName = "openpay";
  const std::string app = (corpus / "openpay.pbl").string();
  // The application library, then the library list, which starts with it again.
  controller.Libraries = {app};
  for (const std::string& name : testing::openpayLibraries()) controller.Libraries.push_back((corpus / name).string());

  TOrca orca(controller.libraryAccessContext());
  ASSERT_TRUE(orca.OpenLibraryAccess()) << ::testing::PrintToString(host.messageLines());
  orca.ReadDirectories();
  ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());

  // 422 source entries less 134 DataWindows and one project, none of them duplicated.
  std::map<int32_t, int> perType;
  for (const EntryRef& e : controller.Entries) ++perType[e.Info->EntryType];
  EXPECT_EQ(controller.Entries.size(), 287u);
  EXPECT_EQ(perType, (std::map<int32_t, int>{{0, 1}, {2, 113}, {3, 18}, {5, 16}, {6, 33}, {7, 106}}));
  EXPECT_TRUE(controller.Duplicates.empty());

  int greek = 0;
  for (const EntryRef& e : controller.Entries) {
    const bool withInformation = e.Info->EntryType == 0 || e.Info->EntryType == 2 || e.Info->EntryType == 5;
    TLibEntryInfo* entry = nullptr;
    ASSERT_TRUE(orca.ExportEntry(e.Name, controller.ExportBuffer, withInformation, entry)) << e.Name;
    EXPECT_EQ(entry, e.Info);
    EXPECT_FALSE(controller.ExportBuffer.empty()) << e.Name;
    EXPECT_TRUE(isValidUtf8(controller.ExportBuffer)) << e.Name;
    if (withInformation) {
      EXPECT_GT(entry->SourceSize, 0) << e.Name;
      EXPECT_GT(entry->Modified, 29221.0) << e.Name;  // written after 1980
    }
    if (containsGreek(controller.ExportBuffer)) ++greek;
  }
  EXPECT_GT(greek, 0) << "no text decoded as Greek";
  EXPECT_FALSE(controller.state.CancelRequested);
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
}

}  // namespace
}  // namespace tavimor
