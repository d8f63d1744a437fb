// Every DataWindow of the real PowerBuilder application in the shared corpus: read without a
// fault, its columns and SQL as its source has them.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "datawindow/datawindow_reader.h"
#include "support/orca_corpus.h"

namespace tavimor {
namespace {

const std::string kCorpus = std::string(TAVIMOR_CORPUS_DIR) + "/openpay";

// The names of the table's column=( ... ) lists, found by a plain pattern over the source.
std::vector<std::string> columnNamesInSource(const std::string& source) {
  static const std::regex column(R"(column=\(type=[^\n]*? name=(\w+) dbname=)");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), column); it != std::sregex_iterator(); ++it)
    names.push_back((*it)[1]);
  return names;
}

TEST(DataWindowCorpus, EveryDataWindowReadsWithItsColumnsAndSql) {
  if (!std::filesystem::exists(kCorpus + "/openpay.pbl")) GTEST_SKIP() << "no corpus at " << kCorpus;
  std::vector<testing::CorpusEntry> entries;
  std::string error;
  if (!testing::readCorpusEntries(kCorpus, testing::openpayLibraries(), {1}, 1253, entries, &error))
    GTEST_SKIP() << "corpus not readable: " << error;
  ASSERT_EQ(entries.size(), 134u);
  int pbSelects = 0;
  for (const testing::CorpusEntry& entry : entries) {
    SCOPED_TRACE(entry.name);
    const DataWindowModel model = readDataWindow(entry.source);
    ASSERT_FALSE(model.error) << model.error->line << ":" << model.error->column << " " << model.error->message;
    EXPECT_EQ(model.release, "9");
    std::vector<std::string> names;
    for (const DataWindowColumn& column : model.columns) names.push_back(column.name);
    EXPECT_EQ(names, columnNamesInSource(entry.source));
    EXPECT_FALSE(model.objects.empty());
    if (!model.pbSelect) continue;
    ++pbSelects;
    // The select list holds one line per result column, each naming its database column.
    const std::string select = model.sql.substr(0, model.sql.find("\nFROM"));
    EXPECT_EQ(static_cast<size_t>(std::count(select.begin(), select.end(), '\n') + 1), model.columns.size());
    for (const DataWindowColumn& column : model.columns)
      if (column.dbName.find('.') != std::string::npos) {
        EXPECT_NE(select.find(column.dbName), std::string::npos);
      }
  }
  EXPECT_EQ(pbSelects, 114);
}

}  // namespace
}  // namespace tavimor
