// The parser over every class, function and structure entry of a real PowerBuilder 6
// application, read through our ORCA library.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "parser_fixture.h"
#include "platform/text/names.h"
#include "support/orca_corpus.h"

namespace tavimor {
namespace {

using testing::CorpusEntry;
using testing::ParserFixture;

const std::string kCorpus = std::string(TAVIMOR_CORPUS_DIR) + "/openpay";

// The entry types the browser parses: application, function, menu, structure, user object, window.
const std::vector<int> kParsedTypes = {0, 2, 3, 5, 6, 7};

class CorpusParse : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kCorpus + "/openpay.pbl")) GTEST_SKIP() << "no corpus at " << kCorpus;
    std::string error;
    if (!testing::readCorpusEntries(kCorpus, testing::openpayLibraries(), kParsedTypes, 1253, entries, &error))
      GTEST_SKIP() << "corpus not readable: " << error;
  }

  std::vector<CorpusEntry> entries;
};

// The ancestor the source names on its "global type NAME from ANCESTOR" line, lower case.
std::string ancestorNamedBy(const std::string& source, const std::string& name) {
  const std::string header = "global type " + name + " from ";
  size_t at = source.find(header);
  if (at == std::string::npos) return "(none)";
  at += header.size();
  return asciiLower(source.substr(at, source.find("\r\n", at) - at));
}

TEST_F(CorpusParse, EveryEntryParsesInFullWithoutAMessage) {
  ASSERT_EQ(entries.size(), 287u);  // 1 application, 113 functions, 18 menus, 16 structures, 33 user objects, 106 windows
  ParserFixture f;
  size_t events = 0, controls = 0, functions = 0, variables = 0;
  for (const CorpusEntry& e : entries) {
    TpLibObject& object = f.newEntry(e.name, e.entryType);
    EXPECT_EQ(f.parser.ParseEntry(object, e.source, true), ParseResult::Completed) << e.library << " " << e.name;
    EXPECT_TRUE(object.Parsed) << e.name;
    for (const auto& m : f.host.messages)
      ADD_FAILURE() << e.library << " " << e.name << ": box \"" << m.caption << "\": " << m.text.substr(0, 200);
    f.host.messages.clear();
    events += object.Events.size();
    controls += object.Controls.size();
    functions += object.Functions.size();
    variables += object.Variables.size();
    for (TpControl* control : object.Controls) events += control->Events.size();
  }
  // Global functions, global structures and the built-in and declared globals.
  EXPECT_EQ(f.globals->Functions.size(), 113u + 1u);  // the function entries and one external function
  EXPECT_EQ(f.globals->Structures.size(), 16u);
  EXPECT_NE(f.globals->Variables.find("sqlca"), nullptr);
  EXPECT_NE(f.globals->Variables.find("gs_app_name"), nullptr);
  EXPECT_GT(events, 500u);
  EXPECT_GT(controls, 200u);
  EXPECT_GT(functions, 50u);
  EXPECT_GT(variables, 50u);
}

TEST_F(CorpusParse, ForwardOnlyGivesEachClassTheAncestorItsSourceNames) {
  ParserFixture f;
  std::map<std::string, std::string, NameLess> ancestors;
  for (const CorpusEntry& e : entries) {
    if (e.entryType != 3 && e.entryType != 6 && e.entryType != 7) continue;
    TpLibObject& object = f.newEntry(e.name, e.entryType);
    EXPECT_EQ(f.parser.ParseEntry(object, e.source, false), ParseResult::Completed) << e.name;
    EXPECT_FALSE(object.Parsed) << e.name;
    EXPECT_EQ(object.AncestorName, ancestorNamedBy(e.source, e.name)) << e.name;
    EXPECT_TRUE(object.Controls.empty() && object.Events.empty() && object.Variables.empty()) << e.name;
    ancestors[e.name] = object.AncestorName;
  }
  EXPECT_TRUE(f.host.messages.empty()) << ::testing::PrintToString(f.host.messageLines());
  EXPECT_EQ(ancestors.size(), 18u + 33u + 106u);
  EXPECT_EQ(ancestors["w_app"], "w_main");
  EXPECT_EQ(ancestors["m_misth"], "m_main");
}

}  // namespace
}  // namespace tavimor
