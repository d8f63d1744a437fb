// The entries and nodes of the Functions pane: generations, the order of functions of one
// name, labels and images with the settings on and off, and the links a fill sets.

#include "browser/functions_contents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "class_family_fixture.h"

namespace tavimor::testing {
namespace {

struct Node {
  std::string label;
  int image;
  bool operator==(const Node&) const = default;
};

void PrintTo(const Node& node, std::ostream* out) { *out << "{\"" << node.label << "\", " << node.image << "}"; }

constexpr int kOwn = kKindFunction;
constexpr int kAncestor = kKindFunctionAncestor;

class FunctionEntries : public ::testing::Test {
 protected:
  FunctionEntries() {
    a = &family.addClass("w_a", "window");
    baseSave = &family.addFunction(*a, "of_save", "integer ai_mode");
    family.addFunction(*a, "f_calc");  // redeclares a global function
    b = &family.addClass("w_b", "w_a");
    childSave = &family.addFunction(*b, "Of_Save", "integer ai_mode");
    family.addFunction(*b, "of_close");
    globalCalc = &family.addFunction(*family.globals, "f_calc");
  }

  std::vector<Node> nodes(TpLibObject* object, bool ancestors, bool arguments = false) {
    family.controller.settings.AncestorFunctions = ancestors;
    std::vector<Node> out;
    for (const FunctionNode& node : functionNodes(functionsContents(family.controller, object), arguments))
      out.push_back({node.Label, node.Image});
    return out;
  }

  ClassFamily family;
  TpLibObject *a = nullptr, *b = nullptr;
  TpFunction *baseSave = nullptr, *childSave = nullptr, *globalCalc = nullptr;
};

TEST_F(FunctionEntries, GenerationsCountFromTheGlobalsAndOneNameComesTogetherMostRemoteFirst) {
  family.controller.settings.AncestorFunctions = true;
  const FunctionsContents contents = functionsContents(family.controller, b);
  EXPECT_EQ(contents.OwnGeneration, 2);
  std::vector<std::string> texts;
  for (const PaneFunctionEntry& entry : contents.PaneFunctionList) texts.push_back(entry.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"f_calc/0", "f_calc/1", "of_close/2", "of_save/1", "of_save/2"}));
  EXPECT_EQ(contents.PaneFunctionList[3].Function, baseSave);
  EXPECT_EQ(contents.PaneFunctionList[4].Function, childSave);

  EXPECT_EQ(nodes(b, true), (std::vector<Node>{{"f_calc", kAncestor},
                                               {"  f_calc", kAncestor},
                                               {"    of_close", kOwn},
                                               {"  of_save", kAncestor},
                                               {"    of_save", kOwn}}));
}

TEST_F(FunctionEntries, TheSettingsAndTheCurrentClassDecideLabelsAndImages) {
  struct Case {
    const char* what;
    std::string current;
    bool ancestors, arguments;
    std::vector<Node> nodes;
  };
  const Case cases[] = {
      {"ancestors off: the class alone, own icons, no indentation",
       "w_b",
       false,
       false,
       {{"of_close", kOwn}, {"of_save", kOwn}}},
      {"arguments shown; none gives an empty pair",
       "w_b",
       false,
       true,
       {{"of_close ()", kOwn}, {"of_save (integer ai_mode)", kOwn}}},
      {"the globals current, ancestors on", "globals", true, false, {{"f_calc", kOwn}}},
      {"the globals current, ancestors off", "globals", false, false, {{"f_calc", kOwn}}},
      {"the topmost ancestor", "w_a", true, false, {{"f_calc", kAncestor}, {"  f_calc", kOwn}, {"  of_save", kOwn}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nodes(findEntryObject(family.controller.Entries, c.current), c.ancestors, c.arguments), c.nodes)
        << c.what;
  EXPECT_TRUE(nodes(nullptr, true).empty());
  EXPECT_EQ(functionsContents(family.controller, nullptr).OwnGeneration, 0);
}

TEST_F(FunctionEntries, AFillLinksEachRedeclarationToTheFunctionOneGenerationUp) {
  nodes(b, false);
  EXPECT_FALSE(childSave->Inherited) << "the class alone links nothing";

  nodes(b, true);
  EXPECT_TRUE(childSave->Inherited);
  EXPECT_EQ(childSave->AncestorLink, baseSave);
  TpFunction* baseCalc = a->Functions.find("f_calc");
  EXPECT_TRUE(baseCalc->Inherited);
  EXPECT_EQ(baseCalc->AncestorLink, globalCalc);
  EXPECT_FALSE(baseSave->Inherited);
  EXPECT_FALSE(b->Functions.find("of_close")->Inherited);
}

TEST(FunctionEntriesOfChains, GenerationsBeyondNineKeepTheirOrderAndIndentation) {
  ClassFamily family;
  std::string ancestor = "window";
  for (int i = 0; i < 40; ++i) {
    const std::string name = "w_" + std::to_string(i);
    family.addFunction(family.addClass(name, ancestor), "of_x");
    ancestor = name;
  }
  family.controller.settings.AncestorFunctions = true;
  TpLibObject* deepest = findEntryObject(family.controller.Entries, "w_39");
  const FunctionsContents contents = functionsContents(family.controller, deepest);
  EXPECT_EQ(contents.OwnGeneration, 40);
  ASSERT_EQ(contents.PaneFunctionList.size(), 40u);
  for (size_t i = 0; i < contents.PaneFunctionList.size(); ++i) {
    const PaneFunctionEntry& entry = contents.PaneFunctionList[i];
    EXPECT_EQ(entry.Generation, static_cast<int>(i) + 1);
    EXPECT_EQ(entry.Text, "of_x/" + std::to_string(i + 1));
    EXPECT_EQ(entry.Function->Parent->Name, "w_" + std::to_string(i));
  }
  const std::vector<FunctionNode> nodes = functionNodes(contents, false);
  EXPECT_EQ(nodes.back().Label, std::string(80, ' ') + "of_x");
  EXPECT_EQ(nodes.back().Image, kKindFunction);
  EXPECT_EQ(deepest->Functions.find("of_x")->AncestorLink, contents.PaneFunctionList[38].Function);
}

TEST(FunctionEntriesOrder, NamesSortWithoutRegardToCaseAndOverloadsKeepTheirOrder) {
  ClassFamily family;
  TpLibObject& w = family.addClass("w_main", "window");
  family.addFunction(w, "of_ab");
  family.addFunction(w, "OF_B");
  family.addFunction(w, "of_a", "integer ai_first");
  family.addFunction(w, "of_a", "string as_second");
  family.controller.settings.AncestorFunctions = false;
  std::vector<std::string> labels;
  for (const FunctionNode& node : functionNodes(functionsContents(family.controller, &w), true))
    labels.push_back(node.Label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{"of_a (integer ai_first)", "of_a (string as_second)", "of_ab ()", "of_b ()"}));
}

}  // namespace
}  // namespace tavimor::testing
