#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/kind_table.h"
#include "model/object_model.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

TEST(KindTable, CodesKeywordsAndIconsAreFixed) {
  struct Case {
    int code;
    const char* keyword;
    const char* icon;
  } cases[] = {
      {0, "unknown", "UNKNOWN"},
      {1, "application", "APP"},
      {2, "cplusplus", "UO"},
      {3, "checkbox", "CBX"},
      {4, "commandbutton", "CB"},
      {5, "connection", "UO"},
      {6, "contextinformation", "UO"},
      {7, "contextkeyword", "UO"},
      {8, "datastore", "UO"},
      {9, "datawindow", "DW"},
      {10, "datawindowcontrol", "DW"},
      {11, "dropdownlistbox", "DDLB"},
      {12, "dropdownpicturelistbox", "DDPLB"},
      {13, "dynamicdescriptionarea", "UO"},
      {14, "dynamicstagingarea", "UO"},
      {15, "editmask", "EM"},
      {16, "error", "UO"},
      {17, "eventancestor", "SCRANC"},
      {18, "eventextend", "SCREXT"},
      {19, "eventnew", "SCRNEW"},
      {20, "eventoverride", "SCRANO"},
      {21, "funca", "FUNCA"},
      {22, "function", "FUNC"},
      {23, "globals", "GLOBALS"},
      {24, "graph", "GRAPH"},
      {25, "groupbox", "GBX"},
      {26, "hscrollbar", "HSB"},
      {27, "inet", "UO"},
      {28, "internetresult", "UO"},
      {29, "line", "LINE"},
      {30, "listbox", "LBX"},
      {31, "listview", "LV"},
      {32, "multilineedit", "MLE"},
      {33, "menu", "MENU"},
      {34, "menucascade", "MENU"},
      {35, "mailsession", "UO"},
      {36, "message", "UO"},
      {37, "nonvisualobject", "UO"},
      {38, "omcontrol", "UO"},
      {39, "olecontrol", "UO"},
      {40, "oleobject", "UO"},
      {41, "olestorage", "UO"},
      {42, "olestream", "UO"},
      {43, "oval", "OVAL"},
      {44, "picture", "P"},
      {45, "picturebutton", "PB"},
      {46, "picturelistbox", "PLB"},
      {47, "pipeline", "PIPE"},
      {48, "profiling", "UO"},
      {49, "project", "PROJ"},
      {50, "query", "QUERY"},
      {51, "radiobutton", "RB"},
      {52, "rectangle", "RECT"},
      {53, "roundrectangle", "RRECT"},
      {54, "richtextedit", "RTE"},
      {55, "service", "UO"},
      {56, "singlelineedit", "SLE"},
      {57, "statictext", "ST"},
      {58, "structure", "STRUC"},
      {59, "tab", "TAB"},
      {60, "timing", "UO"},
      {61, "tracetree", "UO"},
      {62, "transaction", "UO"},
      {63, "transport", "UO"},
      {64, "treeview", "TV"},
      {65, "userobject", "UO"},
      {66, "variable", "UNKNOWN"},
      {67, "vscrollbar", "VSB"},
      {68, "window", "WIN"},
  };
  for (const auto& c : cases) {
    const KindInfo& info = kindInfo(static_cast<ObjectKind>(c.code));
    EXPECT_STREQ(info.keyword, c.keyword) << c.code;
    EXPECT_STREQ(info.iconName, c.icon) << c.code;
  }
  EXPECT_EQ(std::size(cases), static_cast<std::size_t>(kKindCount));  // every row of the table
}

TEST(KindTable, EveryRowIsWellFormedAndFoundAgainByItsKeyword) {
  static_assert(kKindCount == 69);
  for (int code = 0; code < kKindCount; ++code) {
    const KindInfo& info = kindInfo(static_cast<ObjectKind>(code));
    ASSERT_NE(info.keyword, nullptr);
    ASSERT_NE(info.iconName, nullptr);
    EXPECT_LE(std::strlen(info.keyword), 25u) << code;
    EXPECT_LE(std::strlen(info.iconName), 7u) << code;
    EXPECT_EQ(info.keyword, asciiLower(info.keyword)) << code;
    // Every keyword is unique, so the search gives back its own code ("unknown" gives 0).
    EXPECT_EQ(SystemClassKind(info.keyword), code) << info.keyword;
  }
  // A code outside the table falls back to the "unknown" row instead of reading past it.
  EXPECT_STREQ(kindInfo(69).keyword, "unknown");
  EXPECT_STREQ(kindInfo(255).iconName, "UNKNOWN");
}

TEST(KindTable, SystemClassKindMatchesExactly) {
  struct Case {
    const char* name;
    int kind;
  } cases[] = {
      {"window", 68}, {"globals", 23}, {"datastore", 8},   {"unknown", 0}, {"Window", 0},
      {"WINDOW", 0},  {"window ", 0},  {" window", 0},     {"windo", 0},   {"", 0},
      {"w_main", 0},  {"menu", 33},    {"userobject", 65},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemClassKind(c.name), c.kind) << '"' << c.name << '"';
}

TEST(KindTable, LaterBuiltInClassesTakeTheKindOfTheirFamily) {
  struct Case {
    const char* name;
    int kind;
    const char* icon;
  } cases[] = {
      {"olecustomcontrol", 39, "UO"}, {"monthcalendar", 15, "EM"},     {"datepicker", 15, "EM"},
      {"inkpicture", 44, "P"},        {"inkedit", 32, "MLE"},          {"dotnetobject", 37, "UO"},
      {"hprogressbar", 26, "HSB"},    {"vtrackbar", 67, "VSB"},        {"statichyperlink", 57, "ST"},
      {"exception", 16, "UO"},        {"treeviewitem", 64, "TV"},      {"ribbonbar", 33, "MENU"},
      {"httpclient", 27, "UO"},       {"mailmessage", 58, "STRUC"},    {"pbdom_document", 37, "UO"},
      {"tabbedbar", 59, "TAB"},       {"MonthCalendar", 0, "UNKNOWN"}, {"monthcalenda", 0, "UNKNOWN"},
      {"zzz", 0, "UNKNOWN"},          {"aaa", 0, "UNKNOWN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemClassKind(c.name), c.kind) << c.name;
    EXPECT_STREQ(kindInfo(SystemClassKind(c.name)).iconName, c.icon) << c.name;
  }
}

TEST(KindTable, LaterBuiltInClassesAreSortedLowerCaseAndNewToTheTable) {
  const auto later = laterBuiltInClasses();
  ASSERT_FALSE(later.empty());
  for (size_t i = 0; i < later.size(); ++i) {
    const std::string keyword(later[i].keyword);
    EXPECT_EQ(keyword, asciiLower(keyword));
    if (i > 0) {
      EXPECT_LT(later[i - 1].keyword, later[i].keyword) << "sorted and unique at " << keyword;
    }
    for (int code = 0; code < kKindCount; ++code) {
      EXPECT_NE(keyword, kindInfo(static_cast<ObjectKind>(code)).keyword);
    }
    // A family is a built-in class of the table, never a code of the system's own.
    EXPECT_NE(later[i].family, kKindUnknown) << keyword;
    EXPECT_LT(later[i].family, kKindCount) << keyword;
    EXPECT_EQ(SystemClassKind(later[i].keyword), later[i].family) << keyword;
  }
}

TEST(KindTable, EntryTypesMapToKinds) {
  struct Case {
    int entryType;
    int kind;
  } cases[] = {{0, 1}, {1, 9}, {2, 22}, {3, 33}, {4, 0}, {5, 58}, {6, 65}, {7, 68}, {8, 0}, {9, 0}, {-1, 0}, {1000, 0}};
  for (const auto& c : cases) EXPECT_EQ(kindOfEntryType(c.entryType), c.kind) << c.entryType;
  EXPECT_STREQ(kindInfo(kindOfEntryType(4)).iconName, "UNKNOWN");
}

TEST(Entities, NewEntitiesHaveTheirDefaults) {
  TpEvent event;
  EXPECT_EQ(event.Kind, 19);
  EXPECT_FALSE(event.AncestorOnly);
  EXPECT_EQ(TpStructure().Kind, 58);
  EXPECT_EQ(TpFunction().Kind, 22);
  EXPECT_EQ(TpVariable().Kind, 66);
  EXPECT_EQ(TpControl().Kind, 0);

  TpLibObject entry;
  EXPECT_EQ(entry.Kind, 0);
  EXPECT_FALSE(entry.Parsed);
  EXPECT_FALSE(entry.AncestryResolved);
  EXPECT_FALSE(entry.Inherited);
  EXPECT_EQ(entry.AncestorLink, nullptr);
  EXPECT_EQ(entry.Parent, nullptr);
  EXPECT_EQ(entry.LibraryIndex, 0);
  EXPECT_EQ(entry.Modified, 0.0);
  EXPECT_EQ(entry.EntrySize, 0);
  EXPECT_TRUE(entry.Controls.empty() && entry.Functions.empty() && entry.Structures.empty() &&
              entry.Variables.empty() && entry.Descendants.empty() && entry.Events.empty());
}

std::unique_ptr<TpVariable> variable(const std::string& name) {
  auto v = std::make_unique<TpVariable>();
  v->Name = name;
  return v;
}

std::unique_ptr<TpFunction> function(const std::string& name, const std::string& args) {
  auto f = std::make_unique<TpFunction>();
  f->Name = name;
  f->Arguments = args;
  return f;
}

TEST(NameLists, KeepNamesSortedWithoutRegardToCase) {
  TpLibObject entry;
  for (const char* name : {"wa", "W1", "w_a", "Beta", "alpha", "ALPHA2"}) {
    ASSERT_NE(entry.Variables.add(variable(name)), nullptr) << name;
  }
  std::vector<std::string> order;
  for (TpVariable* v : entry.Variables) order.push_back(v->Name);
  EXPECT_EQ(order, (std::vector<std::string>{"alpha", "ALPHA2", "Beta", "w_a", "W1", "wa"}));
  EXPECT_EQ(entry.Variables.find("BETA")->Name, "Beta");
  EXPECT_EQ(entry.Variables.find("w1")->Name, "W1");
  EXPECT_EQ(entry.Variables.find("gamma"), nullptr);
}

TEST(NameLists, NamesEqualInTheirFirstFortyCharactersStayTwo) {
  // Real libraries of PowerBuilder 10 and later hold such names; older releases cut at 40.
  const std::string workplan = "u_configuration_node_document_purpose_workplan";
  const std::string workplans = workplan + "s";
  TpLibObject entry;
  ASSERT_NE(entry.Variables.add(variable(workplans)), nullptr);
  ASSERT_NE(entry.Variables.add(variable(workplan)), nullptr);
  EXPECT_EQ(entry.Variables.size(), 2u);
  EXPECT_EQ(entry.Variables.find(workplan)->Name, workplan);
  EXPECT_EQ(entry.Variables.find("U_CONFIGURATION_NODE_DOCUMENT_PURPOSE_WORKPLANS")->Name, workplans);
  EXPECT_EQ(entry.Variables.find(workplan.substr(0, 40)), nullptr);
}

TEST(NameLists, RejectDuplicatesOrKeepThemSideBySide) {
  TpLibObject entry;
  TpVariable* first = entry.Variables.add(variable("li_count"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(entry.Variables.add(variable("LI_COUNT")), nullptr);  // case ignored
  EXPECT_EQ(entry.Variables.size(), 1u);
  EXPECT_EQ(entry.Variables.find("li_count"), first);

  // Overloads share a name and stay in the order they were declared.
  entry.Functions.add("of_set", function("of_set", "integer ai"));
  entry.Functions.add("of_get", function("of_get", ""));
  entry.Functions.add("OF_SET", function("OF_SET", "string as"));
  ASSERT_EQ(entry.Functions.size(), 3u);
  std::vector<std::string> overloads;
  for (TpFunction* f : entry.Functions.findAll("of_set")) overloads.push_back(f->Arguments);
  EXPECT_EQ(overloads, (std::vector<std::string>{"integer ai", "string as"}));
  EXPECT_EQ(entry.Functions.at(0)->Name, "of_get");

  EXPECT_EQ(entry.Events.add("clicked", std::make_unique<TpEvent>()) != nullptr, true);
  EXPECT_EQ(entry.Events.add("Clicked", std::make_unique<TpEvent>()), nullptr);
  EXPECT_EQ(entry.Controls.add("cb_ok", std::make_unique<TpControl>()) != nullptr, true);
  EXPECT_EQ(entry.Controls.add("cb_ok", std::make_unique<TpControl>()), nullptr);
  EXPECT_EQ(entry.Structures.add("s_a", std::make_unique<TpStructure>()) != nullptr, true);
  EXPECT_EQ(entry.Structures.add("S_A", std::make_unique<TpStructure>()), nullptr);
}

// Holds a variable for a list and counts how often the list moves it about.
struct MoveCountingHolder {
  explicit MoveCountingHolder(std::unique_ptr<TpVariable> held) : variable(std::move(held)) {}
  MoveCountingHolder(MoveCountingHolder&& other) noexcept : variable(std::move(other.variable)) { ++moves; }
  MoveCountingHolder& operator=(MoveCountingHolder&& other) noexcept {
    variable = std::move(other.variable);
    ++moves;
    return *this;
  }
  TpVariable* get() const { return variable.get(); }

  std::unique_ptr<TpVariable> variable;
  static inline long moves = 0;
};

TEST(NameLists, AddingNamesInAnyOrderCostsNLogNAndKeepsTheOrder) {
  // Short names over few letters, so that many are equal without regard to case (Greek
  // included, and a byte that is not UTF-8).
  const char* const letters[] = {"a", "B", "c", "_", "1", "\u03b1", "\u0391", "\xff"};
  std::mt19937 random(22);
  std::vector<std::string> added;
  for (int i = 0; i < 4000; ++i) {
    std::string name;
    for (size_t n = 1 + random() % 4; n > 0; --n) name += letters[random() % 8];
    added.push_back(name);
  }
  auto byName = [](const std::string& a, const std::string& b) { return compareNames(a, b) < 0; };
  std::vector<std::string> expected = added;
  std::stable_sort(expected.begin(), expected.end(), byName);

  SortedNameList<TpVariable, MoveCountingHolder, DuplicateNames::Accepted> accepted;
  SortedNameList<TpVariable, MoveCountingHolder, DuplicateNames::Rejected> rejected;
  std::map<std::string, TpVariable*, NameLess> firstOfName;
  MoveCountingHolder::moves = 0;
  for (size_t i = 0; i < added.size(); ++i) {
    TpVariable* stored = accepted.add(added[i], MoveCountingHolder(variable(added[i])));
    firstOfName.try_emplace(added[i], stored);
    rejected.add(added[i], MoveCountingHolder(variable(added[i])));
    // Look-ups and reads in order between the adds, as the parser and the panes make them.
    EXPECT_EQ(accepted.find(asciiUpper(added[i])), firstOfName[added[i]]);
    EXPECT_NE(rejected.find(added[i]), nullptr);
    if (i == 1000 || i == 2500) {
      std::vector<std::string> soFar;
      for (auto it = accepted.begin(); it != accepted.end(); ++it) soFar.push_back(it.name());
      EXPECT_TRUE(std::is_sorted(soFar.begin(), soFar.end(), byName));
    }
  }
  for (TpVariable* v : accepted) EXPECT_NE(v, nullptr);
  // About n log n moves of entities for adding them and putting them in order; inserting each
  // into a sorted vector moved every later one along, n * n / 4 of them.
  const long n = static_cast<long>(added.size());
  EXPECT_LE(MoveCountingHolder::moves, 2 * 4 * n * 12);

  // Sorted, equal names in the order added; the rejecting list keeps the first of each.
  std::vector<std::string> order, positions;
  for (TpVariable* v : accepted) order.push_back(v->Name);
  for (size_t i = 0; i < accepted.size(); ++i) positions.push_back(accepted.nameAt(i));
  EXPECT_EQ(order, expected);
  EXPECT_EQ(positions, expected);
  std::vector<std::string> firsts;
  for (const std::string& name : expected)
    if (firsts.empty() || !sameName(firsts.back(), name)) firsts.push_back(name);
  order.clear();
  for (TpVariable* v : rejected) order.push_back(v->Name);
  EXPECT_EQ(order, firsts);
  for (const std::string& name : firsts) EXPECT_EQ(accepted.findAll(name).front(), firstOfName[name]);
}

// Counts its destructions, to see who destroys what.
struct CountedVariable : TpVariable {
  explicit CountedVariable(int& destroyed) : destroyed_(destroyed) {}
  ~CountedVariable() override { ++destroyed_; }
  int& destroyed_;
};

TEST(NameLists, OwningListsDestroyTheirEntitiesAndLinksDoNot) {
  int destroyed = 0;
  auto ancestor = std::make_unique<TpLibObject>();
  {
    TpLibObject descendant;
    descendant.Name = "w_main";
    descendant.Variables.add("a", std::make_unique<CountedVariable>(destroyed));
    descendant.Variables.add("b", std::make_unique<CountedVariable>(destroyed));
    // A rejected duplicate is destroyed at once rather than leaked.
    descendant.Variables.add("A", std::make_unique<CountedVariable>(destroyed));
    EXPECT_EQ(destroyed, 1);
    ancestor->Descendants.add(descendant.Name, &descendant);
    ancestor->Descendants.clear();  // only the link goes
    EXPECT_EQ(destroyed, 1);
  }
  EXPECT_EQ(destroyed, 3);

  // Destroying an entry leaves the entries its Descendants list names alone.
  TpLibObject kept;
  kept.Variables.add("x", std::make_unique<CountedVariable>(destroyed));
  ancestor->Descendants.add("kept", &kept);
  ancestor.reset();
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(kept.Variables.size(), 1u);
}

TEST(NameLists, RemoveTakesOutOneEntity) {
  TpLibObject entry;
  TpFunction* a = entry.Functions.add("f", function("f", "a"));
  TpFunction* b = entry.Functions.add("f", function("f", "b"));
  EXPECT_TRUE(entry.Functions.remove(a));
  EXPECT_FALSE(entry.Functions.remove(a));
  ASSERT_EQ(entry.Functions.size(), 1u);
  EXPECT_EQ(entry.Functions.find("F"), b);
}

TEST(Entities, ClearParsedContentKeepsIdentityAndDropsMembers) {
  TpLibObject entry;
  entry.Name = "w_main";
  entry.Kind = 68;
  entry.EntryType = 7;
  entry.LibraryIndex = 2;
  entry.Comment = "main window";
  entry.AncestorName = "w_base";
  entry.Declaration = "width=100";
  entry.Parsed = true;
  entry.Variables.add("a", variable("a"));
  entry.Functions.add("f", function("f", ""));
  entry.Controls.add("cb", std::make_unique<TpControl>());
  entry.Structures.add("s", std::make_unique<TpStructure>());
  entry.Events.add("open", std::make_unique<TpEvent>());
  TpLibObject child;
  entry.Descendants.add("w_child", &child);

  entry.clearParsedContent();
  EXPECT_TRUE(entry.Variables.empty() && entry.Functions.empty() && entry.Controls.empty() &&
              entry.Structures.empty() && entry.Events.empty());
  EXPECT_TRUE(entry.Declaration.empty());
  EXPECT_FALSE(entry.Parsed);
  EXPECT_EQ(entry.Name, "w_main");
  EXPECT_EQ(entry.Kind, 68);
  EXPECT_EQ(entry.LibraryIndex, 2);
  EXPECT_EQ(entry.Comment, "main window");
  EXPECT_EQ(entry.AncestorName, "w_base");  // the forward section's result, needed by the hierarchy
  EXPECT_EQ(entry.Descendants.size(), 1u);  // hierarchy links are not parse results
}

}  // namespace
}  // namespace tavimor
