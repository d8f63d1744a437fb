// What the Variables and Functions panes list for every class of the real application of the
// shared corpus, with the toggles on and off, checked against the classes' own source and
// ancestor chains.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "browser/class_selection.h"
#include "browser/functions_contents.h"
#include "browser/variables_contents.h"
#include "corpus_application.h"
#include "navigation_fixture.h"
#include "platform/text/names.h"

namespace tavimor::testing {
namespace {

// The number of names the instance and shared variable sections of a class's source declare,
// read line by line: comments dropped, lines ending in "&" joined, labels such as "public:"
// skipped; each statement declares one name more than it has commas outside brackets and
// quotes.
int declaredVariables(const std::string& source) {
  std::string statements;
  bool inSection = false;
  size_t pos = 0;
  while (pos < source.size()) {
    size_t end = source.find("\r\n", pos);
    if (end == std::string::npos) end = source.size();
    std::string line = source.substr(pos, end - pos);
    pos = end + 2;
    if (!inSection) {
      inSection = line.starts_with("type variables") || line.starts_with("shared variables");
      continue;
    }
    if (line.starts_with("end variables")) {
      inSection = false;
      continue;
    }
    // Drop a "//" comment that is not inside a string.
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      if (quote) {
        if (line[i] == quote) quote = 0;
      } else if (line[i] == '"' || line[i] == '\'') {
        quote = line[i];
      } else if (line.compare(i, 2, "//") == 0) {
        line.resize(i);
        break;
      }
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (!line.empty() && line.back() == '&') {
      line.pop_back();
      statements += line + " ";
    } else {
      statements += line + "\n";
    }
  }

  int count = 0;
  size_t start = 0;
  while (start < statements.size()) {
    size_t end = statements.find('\n', start);
    if (end == std::string::npos) end = statements.size();
    const std::string statement = statements.substr(start, end - start);
    start = end + 1;
    const size_t first = statement.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    const size_t last = statement.find_last_not_of(" \t");
    if (statement[last] == ':') continue;  // "public:" opens a labelled part
    int commas = 0, depth = 0;
    char quote = 0;
    for (char c : statement) {
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '(' || c == '[' || c == '{') {
        ++depth;
      } else if (c == ')' || c == ']' || c == '}') {
        --depth;
      } else if (c == ',' && depth == 0) {
        ++commas;
      }
    }
    count += commas + 1;
  }
  return count;
}

TEST(DeclaredVariables, CountsNamesAcrossCommentsContinuationsAndLabels) {
  EXPECT_EQ(declaredVariables("type variables\r\npublic:\r\ninteger ii_a, ii_b // a, b\r\n"
                              "long il_c = rgb(1,2,3)\r\nstring is_d = \"x,&\", &\r\n\tis_e\r\n"
                              "end variables\r\n\r\nshared variables\r\nstring ss_f[2,3]\r\nend variables\r\n"),
            6);
}

class PanesCorpusTest : public ::testing::Test {
 protected:
  void load(bool globals) {
    controller.settings.ExportGlobals = globals;
    if (const std::string missing = loadCorpusApplication(controller); !missing.empty()) GTEST_SKIP() << missing;
    ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
    for (const EntryRef& e : controller.Entries) names.push_back(e.Name);
  }

  // The class, its library ancestors nearest first, and the globals object, found from the
  // ancestor names the classes hold.
  std::vector<TpLibObject*> chainOf(TpLibObject* object) {
    std::vector<TpLibObject*> chain = {object};
    if (object == controller.GlobalsObject) return chain;
    while (TpLibObject* ancestor = FindClassObject(controller, chain.back()->AncestorName)) {
      if (ancestor == controller.GlobalsObject) break;
      chain.push_back(ancestor);
    }
    chain.push_back(controller.GlobalsObject);
    return chain;
  }

  NavigationUiHost host;
  TController controller{host};
  std::vector<std::string> names;
};

TEST_F(PanesCorpusTest, EveryClassListsItsOwnVariablesAndFunctionsAtTheirGenerations) {
  load(true);
  if (IsSkipped()) return;
  std::vector<CorpusEntry> entries;
  std::string error;
  ASSERT_TRUE(readCorpusEntries(std::string(TAVIMOR_CORPUS_DIR) + "/openpay", openpayLibraries(), {0, 3, 6, 7}, 1253,
                                entries, &error))
      << error;
  std::map<std::string, std::string, NameLess> sources;
  for (const CorpusEntry& e : entries) sources[e.name] = e.source;

  int ownRows = 0, inheritedNodes = 0, checkedAgainstSource = 0;
  for (const std::string& name : names) {
    SelectClass(controller, name);
    TpLibObject* object = FindClassObject(controller, name);
    ASSERT_NE(object, nullptr) << name;
    for (const bool ancestors : {true, false}) {
      controller.settings.AncestorVariables = ancestors;
      controller.settings.AncestorFunctions = ancestors;
      controller.settings.ShowArguments = !ancestors;
      const std::vector<TpLibObject*> chain = ancestors ? chainOf(object) : std::vector<TpLibObject*>{object};

      int depthZero = 0;
      for (const VariableRow& row : variableRows(controller, object)) {
        ASSERT_LT(static_cast<size_t>(row.Depth), chain.size()) << name << " " << row.text();
        EXPECT_EQ(row.Variable->Parent, chain[row.Depth]) << name << " " << row.text();
        depthZero += row.Depth == 0;
      }
      if (auto source = sources.find(name); source != sources.end()) {
        EXPECT_EQ(depthZero, declaredVariables(source->second)) << name;
        ++checkedAgainstSource;
      }
      if (ancestors) ownRows += depthZero;

      const FunctionsContents contents = functionsContents(controller, object);
      const int own = static_cast<int>(chain.size()) - 1;
      EXPECT_EQ(contents.OwnGeneration, own) << name;
      for (const FunctionNode& node : functionNodes(contents, controller.settings.ShowArguments)) {
        const size_t spaces = node.Label.find_first_not_of(' ');
        ASSERT_EQ(spaces % 2, 0u) << name << " " << node.Label;
        const int generation = static_cast<int>(spaces / 2);
        ASSERT_LE(generation, own) << name << " " << node.Label;
        EXPECT_EQ(node.Function->Parent, chain[own - generation]) << name << " " << node.Label;
        EXPECT_TRUE(node.Label.substr(spaces).starts_with(asciiLower(node.Function->Name)))
            << name << " " << node.Label;
        EXPECT_EQ(node.Image, generation == own ? kKindFunction : kKindFunctionAncestor) << name << " " << node.Label;
        inheritedNodes += generation != own;
      }
    }
  }
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  EXPECT_EQ(checkedAgainstSource, 2 * (1 + 18 + 33 + 106));  // the application, menus, user objects, windows
  EXPECT_GT(ownRows, 100);
  EXPECT_GT(inheritedNodes, 1000);
}

TEST_F(PanesCorpusTest, WithGlobalsOffNoClassListsAGlobalVariableOrFunction) {
  load(false);
  if (IsSkipped()) return;
  for (const std::string& name : names) {
    SelectClass(controller, name);
    TpLibObject* object = FindClassObject(controller, name);
    for (const VariableRow& row : variableRows(controller, object)) EXPECT_NE(row.text().substr(0, 3), "[g]") << name;
    for (const PaneFunctionEntry& entry : functionsContents(controller, object).PaneFunctionList)
      EXPECT_NE(entry.Function->Parent, controller.GlobalsObject) << name << " " << entry.Text;
  }
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
}

}  // namespace
}  // namespace tavimor::testing
