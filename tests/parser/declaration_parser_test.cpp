#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/parser_fixture.h"

namespace tavimor {
namespace {

using testing::namesOf;
using testing::ParserFixture;

// One recorded variable, every field the parser sets.
struct Var {
  std::string name;
  std::string type;
  std::string access;
  std::string value = "";
  bool constant = false;
  std::string modifiers = "";  // letters: R protectedread, W protectedwrite, r privateread, w privatewrite
};

std::string modifiersOf(const TpVariable& v) {
  std::string m;
  if (v.ProtectedRead) m += 'R';
  if (v.ProtectedWrite) m += 'W';
  if (v.PrivateRead) m += 'r';
  if (v.PrivateWrite) m += 'w';
  return m;
}

// Variables in the order they were declared (the list itself is sorted by name).
void expectVariables(const TpLibObject& object, std::vector<Var> expected, const std::string& scope,
                     const std::string& label) {
  ASSERT_EQ(object.Variables.size(), expected.size())
      << label << ": " << ::testing::PrintToString(namesOf(object.Variables));
  for (const Var& e : expected) {
    const TpVariable* v = object.Variables.find(e.name);
    ASSERT_NE(v, nullptr) << label << ": no variable " << e.name;
    EXPECT_EQ(v->Name, e.name) << label;
    EXPECT_EQ(v->DataType, e.type) << label << " " << e.name;
    EXPECT_EQ(v->Access, e.access) << label << " " << e.name;
    EXPECT_EQ(v->InitialValue, e.value) << label << " " << e.name;
    EXPECT_EQ(v->IsConstant, e.constant) << label << " " << e.name;
    EXPECT_EQ(modifiersOf(*v), e.modifiers) << label << " " << e.name;
    EXPECT_EQ(v->Scope, scope) << label << " " << e.name;
    EXPECT_EQ(v->Kind, kKindVariable) << label;
    EXPECT_EQ(v->Parent, &object) << label;
  }
}

TEST(ParseVariables, InstanceDeclarations) {
  struct Case {
    const char* label;
    std::string text;
    std::vector<Var> vars;
  } cases[] = {
      {"list of names shares the type",
       "integer a, b, c\r\n",
       {{"a", "integer", "(public)"}, {"b", "integer", "(public)"}, {"c", "integer", "(public)"}}},
      {"array bounds stay in the name",
       "integer ii_arr[10], ii_b\r\n",
       {{"ii_arr[10]", "integer", "(public)"}, {"ii_b", "integer", "(public)"}}},
      {"bounds after a space", "integer a [3]=5\r\n", {{"a[3]", "integer", "(public)", "5"}}},
      {"initial value with a comma in quotes",
       "string is_name = \"x, y\"\r\n",
       {{"is_name", "string", "(public)", " \"x, y\""}}},
      {"array initial value", "integer a[3] = {1, 2, 3}\r\n", {{"a[3]", "integer", "(public)", " {1, 2, 3}"}}},
      {"tabs in the value become spaces", "string s = \"a\tb\"\r\n", {{"s", "string", "(public)", " \"a b\""}}},
      {"continued value", "string s = \"a\" + &\r\n\t\"b\"\r\n", {{"s", "string", "(public)", " \"a\" +  \"b\""}}},
      {"tab-separated with a comment",
       "\tstring\tgs_lock\t\t// note, more\r\n\tlong\tll\r\n",
       {{"gs_lock", "string", "(public)"}, {"ll", "long", "(public)"}}},
      {"comment lines and blank lines", "// heading & more\r\n\t\r\n// x\t\r\nint i\r\n", {{"i", "int", "(public)"}}},
      {"access written",
       "private string is_x\r\nProtected long il\r\n",
       {{"is_x", "string", "private"}, {"il", "long", "Protected"}}},
      {"section label", "private:\r\nstring a\r\nlong b\r\n", {{"a", "string", "private"}, {"b", "long", "private"}}},
      {"an access word clears the label",
       "public:\r\ninteger a\r\nprivate string b\r\ninteger c\r\n",
       {{"a", "integer", "public"}, {"b", "string", "private"}, {"c", "integer", "(public)"}}},
      {"modifiers",
       "public protectedwrite integer ii_x\r\nprivateread privatewrite long y\r\n",
       {{"ii_x", "integer", "public", "", false, "W"}, {"y", "long", "(public)", "", false, "rw"}}},
      {"initial value in the middle of a list",
       "integer a, b = 2, c\r\n",
       {{"a", "integer", "(public)"}, {"b", "integer", "(public)", " 2"}, {"c", "integer", "(public)"}}},
      {"separators inside a quoted value",
       "string is_s = \"a;b\", is_t = \"c=d\"\r\n",
       {{"is_s", "string", "(public)", " \"a;b\""}, {"is_t", "string", "(public)", " \"c=d\""}}},
      {"protected label with modifiers",
       "protected:\r\nprivatewrite long x\r\nprotectedread string y\r\n",
       {{"x", "long", "protected", "", false, "w"}, {"y", "string", "protected", "", false, "R"}}},
      {"constant inside a labelled part",
       "private:\r\nconstant integer C = 1\r\n",
       {{"C", "integer", "private", " 1", true}}},
      {"constant", "constant integer MAX = 5\r\n", {{"MAX", "integer", "(public)", " 5", true}}},
      // The access keyword comes before "constant" in real source.
      {"access before constant",
       "private constant string VER = \"1\"\r\n",
       {{"VER", "string", "private", " \"1\"", true}}},
      {"protected modifier before constant",
       "public protectedwrite constant long L = 2\r\n",
       {{"L", "long", "public", " 2", true, "W"}}},
      {"a type alone declares nothing", "integer\r\nlong x\r\n", {{"x", "long", "(public)"}}},
      // A blank line holding a TAB and a space gives a white-space name: nothing is declared.
      {"white-space-only name", "\t \r\n", {}},
      {"declare statement",
       "declare c_emp cursor for select a from b;\r\ninteger i\r\n",
       {{"c_emp", "cursor", "(public)", " for select a from b"}, {"i", "integer", "(public)"}}},
      {"declare without semicolon", "declare c_x cursor for select a\r\ninteger i\r\n", {}},
  };
  for (const auto& c : cases) {
    ParserFixture f;
    TpLibObject& entry = f.newEntry("w_main", 7);
    EXPECT_EQ(f.parser.ParseVariables(c.text, entry, true, "instance"), 0) << c.label;
    expectVariables(entry, c.vars, "instance", c.label);
    EXPECT_TRUE(f.host.messages.empty()) << c.label << ": " << ::testing::PrintToString(f.host.messageLines());
    EXPECT_TRUE(f.globals->Variables.empty()) << c.label;
  }
}

TEST(ParseVariables, GlobalAndSharedScopes) {
  struct Case {
    const char* label;
    const char* scope;
    bool record;
    std::string text;
    std::vector<Var> entryVars;
    std::vector<Var> globalVars;
  } cases[] = {
      {"global variables go to the globals object",
       "global",
       true,
       "string gs_a\r\nconstant long gl = 1\r\n",
       {},
       {{"gs_a", "string", "(public)"}, {"gl", "long", "(public)", " 1", true}}},
      {"a top-level global line is not recorded", "global", false, "w_main w_main\r\n", {}, {}},
      {"shared variables are private",
       "shared",
       true,
       "integer si_count\r\n",
       {{"si_count", "integer", "(private)"}},
       {}},
      {"shared is recorded even without the globals flag",
       "shared",
       false,
       "integer s\r\n",
       {{"s", "integer", "(private)"}},
       {}},
  };
  for (const auto& c : cases) {
    ParserFixture f;
    TpLibObject& entry = f.newEntry("w_main", 7);
    f.parser.ParseVariables(c.text, entry, c.record, c.scope);
    expectVariables(entry, c.entryVars, c.scope, c.label);
    expectVariables(*f.globals, c.globalVars, c.scope, c.label);
    EXPECT_TRUE(f.host.messages.empty()) << c.label;
  }
}

TEST(ParseVariables, DuplicateKeepsTheFirstAndGoesOn) {
  ParserFixture f;
  TpLibObject& entry = f.newEntry("w_main", 7);
  f.parser.ParseVariables("integer a\r\nstring A\r\nlong b\r\n", entry, true, "instance");
  EXPECT_EQ(f.host.messageLines(), std::vector<std::string>{"Parse Error: Duplicate Variable name"});
  expectVariables(entry, {{"a", "integer", "(public)"}, {"b", "long", "(public)"}}, "instance", "duplicate");
}

TEST(ParseVariables, LongNamesAndTypesAreWhole) {
  ParserFixture f;
  TpLibObject& entry = f.newEntry("w_main", 7);
  const std::string type(45, 't');
  const std::string name(50, 'n');
  f.parser.ParseVariables(type + " " + name + "\r\n", entry, true, "instance");
  ASSERT_EQ(entry.Variables.size(), 1u);
  EXPECT_EQ(entry.Variables.at(0)->Name, name);
  EXPECT_EQ(entry.Variables.at(0)->DataType, type);
  EXPECT_TRUE(f.host.messages.empty());
}

TEST(ParseType, ControlsAndStructures) {
  ParserFixture f;
  TpLibObject& entry = f.newEntry("w_main", 7);
  TpObject* current = &entry;

  EXPECT_EQ(f.parser.ParseType("cb_1 from commandbutton within w_main\r\ninteger x = 5\r\n", entry, current), 0);
  TpControl* cb = entry.Controls.find("cb_1");
  ASSERT_NE(cb, nullptr);
  EXPECT_EQ(current, cb);
  EXPECT_EQ(cb->AncestorName, "commandbutton");
  EXPECT_EQ(cb->Declaration, "integer x = 5\r\n");
  EXPECT_EQ(cb->Parent, &entry);
  EXPECT_EQ(cb->Kind, kKindUnknown);

  f.parser.ParseType("cb_2 from w_base`cb_2 within tab_1\r\n", entry, current);
  ASSERT_NE(entry.Controls.find("cb_2"), nullptr);
  EXPECT_EQ(entry.Controls.find("cb_2")->AncestorName, "w_base`cb_2");

  // Menu separators are skipped and leave the current object alone.
  current = &entry;
  f.parser.ParseType("m_-1 from menu within m_file\r\n", entry, current);
  EXPECT_EQ(entry.Controls.size(), 2u);
  EXPECT_EQ(current, &entry);

  // A control declared again: the first stays and becomes the current object again.
  f.parser.ParseType("CB_1 from picturebutton within w_main\r\n", entry, current);
  EXPECT_EQ(entry.Controls.size(), 2u);
  EXPECT_EQ(current, cb);
  EXPECT_EQ(cb->AncestorName, "commandbutton");

  const std::string structureText = "s_data from structure\r\n\tstring a\r\n";
  f.parser.ParseType(structureText, entry, current);
  TpStructure* s = entry.Structures.find("s_data");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Scope, "instance");
  EXPECT_EQ(s->Access, "public");
  EXPECT_EQ(s->AncestorName, "structure");
  EXPECT_EQ(s->Kind, kKindStructure);
  EXPECT_EQ(s->Text, structureText);
  EXPECT_EQ(current, cb);  // a structure does not change the current object
  f.parser.ParseType("s_data from structure\r\n\tlong b\r\n", entry, current);
  EXPECT_EQ(entry.Structures.size(), 1u);
  EXPECT_EQ(entry.Structures.find("s_data")->Text, structureText);

  // A structure written with "within" is a control.
  f.parser.ParseType("s_in from structure within w_main\r\n", entry, current);
  ASSERT_NE(entry.Controls.find("s_in"), nullptr);
  EXPECT_EQ(entry.Controls.find("s_in")->AncestorName, "structure");
  EXPECT_TRUE(f.host.messages.empty()) << ::testing::PrintToString(f.host.messageLines());
}

TEST(ParseType, MalformedFirstLines) {
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"cb_1 from commandbutton within w_main", "Missing CrLf: GetTokens()"},
      {"cb_1 of commandbutton within w_main\r\n", "tokens unknown: ParseType"},
      {"s_x from window\r\n", "tokens unknown: ParseType"},
      {"cb_1 from commandbutton\tinside w_main\r\n", "ParseType(): Expecting 3 or 5 tokens"},
      {"cb_1\r\n", "ParseType(): Expecting 3 or 5 tokens"},
      {"cb_1 from commandbutton within w_main \r\n", "ParseType(): Expecting 3 or 5 tokens"},
  };
  for (const auto& c : cases) {
    ParserFixture f;
    TpLibObject& entry = f.newEntry("w_main", 7);
    TpObject* current = &entry;
    EXPECT_EQ(f.parser.ParseType(c.text, entry, current), -1) << c.text;
    EXPECT_EQ(f.host.messageLines(), std::vector<std::string>{c.message}) << c.text;
    EXPECT_TRUE(entry.Controls.empty());
    EXPECT_TRUE(entry.Structures.empty());
    EXPECT_EQ(current, &entry);
  }
}

TEST(ParseGlobalType, EntryTypeBlocksAndGlobalStructures) {
  ParserFixture f;
  TpLibObject& window = f.newEntry("w_main", 7);
  EXPECT_EQ(f.parser.ParseGlobalType("w_main from W_Base\r\ninteger width = 10\r\n", window), 0);
  EXPECT_EQ(window.AncestorName, "w_base");
  EXPECT_EQ(window.Declaration, "integer width = 10\r\n");

  TpLibObject& function = f.newEntry("f_x", 2);
  function.AncestorName = "function_object";
  f.parser.ParseGlobalType("f_x from function_object\r\n", function);
  EXPECT_EQ(function.Declaration, "");

  TpLibObject& structure = f.newEntry("s_pair", 5);
  f.parser.ParseGlobalType("s_pair from structure\r\n\tlong a\r\n", structure);
  ASSERT_NE(f.globals->Structures.find("s_pair"), nullptr);
  EXPECT_EQ(f.globals->Structures.find("s_pair")->Scope, "global");
  EXPECT_EQ(f.globals->Structures.find("s_pair")->Parent, f.globals);
  EXPECT_TRUE(structure.Structures.empty());

  TpLibObject& odd = f.newEntry("w_odd", 7);
  EXPECT_EQ(f.parser.ParseGlobalType("w_odd\r\n", odd), 0);  // no ancestor named: nothing recorded
  EXPECT_EQ(odd.AncestorName, "");
  EXPECT_TRUE(f.host.messages.empty());

  EXPECT_EQ(f.parser.ParseGlobalType("w_main from window", window), -1);
  EXPECT_EQ(f.host.messageLines(), std::vector<std::string>{"Missing CrLf: GetTokens()"});
}

TEST(ParseForward, AncestorOfAClassEntry) {
  struct Case {
    std::string text;
    int result;
    std::string ancestor;
    std::string message;
  } cases[] = {
      {"global type w_app from W_Main\r\nend type\r\ntype tv from treeview within w_app\r\nend type\r\n", 0, "w_main",
       ""},
      {"type tv from treeview within w_app\r\nend type\r\n", -1, "", "ParseForward(): Missing Global Type"},
      {"global type w_app from window", -1, "", "Missing CrLf: ParseForward()"},
      {"global type w_app window\r\n", -1, "", "ParseForward(): Expecting 3 tokens"},
      {"global type w_app from window \r\n", -1, "", "ParseForward(): Expecting 3 tokens"},
  };
  for (const auto& c : cases) {
    ParserFixture f;
    TpLibObject& entry = f.newEntry("w_app", 7);
    EXPECT_EQ(f.parser.ParseForward(c.text, entry), c.result) << c.text;
    EXPECT_EQ(entry.AncestorName, c.ancestor) << c.text;
    std::vector<std::string> expected;
    if (!c.message.empty()) expected.push_back(c.message);
    EXPECT_EQ(f.host.messageLines(), expected) << c.text;
  }
}

TEST(ParseForward, ApplicationDeclaresTheBuiltInGlobals) {
  ParserFixture f;
  TpLibObject& app = f.newEntry("openpay", 0);
  const std::string forward =
      "global type openpay from application\r\nend type\r\n"
      "global transaction sqlca\r\nglobal dynamicdescriptionarea sqlda\r\nglobal error error\r\n\r\n";
  EXPECT_EQ(f.parser.ParseForward(forward, app), 0);
  EXPECT_EQ(namesOf(f.globals->Variables), (std::vector<std::string>{"error", "sqlca", "sqlda"}));
  EXPECT_EQ(f.globals->Variables.find("sqlca")->DataType, "transaction");
  EXPECT_EQ(f.globals->Variables.find("sqlca")->Scope, "global");
  EXPECT_EQ(app.AncestorName, "");  // the application's own type line is not read here
  EXPECT_TRUE(app.Variables.empty());
  EXPECT_TRUE(f.host.messages.empty()) << ::testing::PrintToString(f.host.messageLines());
}

struct Fn {
  std::string name;
  std::string returnType;
  std::string access;
  std::string scope;
  std::string arguments;
};

void expectFunctions(const TpLibObject& object, const std::vector<Fn>& expected, const std::string& label) {
  ASSERT_EQ(object.Functions.size(), expected.size()) << label;
  for (size_t i = 0; i < expected.size(); ++i) {
    const TpFunction* fn = object.Functions.at(i);
    EXPECT_EQ(fn->Name, expected[i].name) << label;
    EXPECT_EQ(fn->ReturnType, expected[i].returnType) << label;
    EXPECT_EQ(fn->Access, expected[i].access) << label;
    EXPECT_EQ(fn->Scope, expected[i].scope) << label;
    EXPECT_EQ(fn->Arguments, expected[i].arguments) << label;
    EXPECT_EQ(fn->AncestorName, "function_object") << label;
    EXPECT_EQ(fn->Kind, kKindFunction) << label;
    EXPECT_EQ(fn->Parent, &object) << label;
  }
}

TEST(ParseFunction, SectionsAndTargets) {
  struct Case {
    const char* label;
    int entryType;
    bool exportGlobals;
    std::string text;
    const char* access;
    const char* scope;
    const char* kind;
    std::vector<Fn> entryFns;
    std::vector<Fn> globalFns;
  } cases[] = {
      {"object function",
       7,
       true,
       "integer of_test (string as_a, ref long al_b);return 1\r\n",
       "protected",
       "object",
       "function",
       {{"of_test", "integer", "protected", "object", "string as_a, ref long al_b"}},
       {}},
      {"subroutine",
       7,
       true,
       "of_init ();x = 1\r\n",
       "public",
       "object",
       "subroutine",
       {{"of_init", "(none)", "public", "object", ""}},
       {}},
      {"empty access is public",
       7,
       true,
       "long f()\r\n",
       "",
       "object",
       "function",
       {{"f", "long", "public", "object", ""}},
       {}},
      {"global function entry",
       2,
       true,
       "integer f_x (string a);return 0\r\n",
       "public",
       "global",
       "function",
       {},
       {{"f_x", "integer", "(public)", "global", "string a"}}},
      {"global function with globals off",
       2,
       false,
       "integer f_x (string a)\r\n",
       "public",
       "global",
       "function",
       {},
       {}},
      {"global section in another entry stays there",
       7,
       true,
       "integer g ()\r\n",
       "public",
       "global",
       "function",
       {{"g", "integer", "(public)", "global", ""}},
       {}},
      {"arguments as written",
       7,
       true,
       "integer f (int a)\r\n",
       "public",
       "object",
       "function",
       {{"f", "integer", "public", "object", "int a"}},
       {}},
  };
  for (const auto& c : cases) {
    ParserFixture f;
    f.controller.settings.ExportGlobals = c.exportGlobals;
    TpLibObject& entry = f.newEntry("e", c.entryType);
    EXPECT_EQ(f.parser.ParseFunction(c.text, entry, c.access, c.scope, c.kind), 0) << c.label;
    expectFunctions(entry, c.entryFns, c.label);
    expectFunctions(*f.globals, c.globalFns, c.label);
    if (!c.entryFns.empty()) {
      EXPECT_EQ(entry.Functions.at(0)->Text, c.text) << c.label;
    }
    EXPECT_TRUE(f.host.messages.empty()) << c.label;
  }

  ParserFixture f;
  TpLibObject& entry = f.newEntry("w_x", 7);
  f.parser.ParseFunction("integer f (int a)\r\n", entry, "public", "object", "function");
  f.parser.ParseFunction("integer f (string s)\r\n", entry, "public", "object", "function");
  EXPECT_EQ(entry.Functions.findAll("f").size(), 2u);
}

TEST(ParseFunction, MissingParentheses) {
  ParserFixture f;
  TpLibObject& entry = f.newEntry("w_x", 7);
  f.parser.ParseFunction("integer of_x\r\n", entry, "public", "object", "function");
  EXPECT_TRUE(entry.Functions.empty());
  f.parser.ParseFunction("integer of_y (string a\r\n", entry, "public", "object", "function");
  ASSERT_EQ(entry.Functions.size(), 1u);
  EXPECT_EQ(entry.Functions.at(0)->Name, "of_y");
  EXPECT_EQ(entry.Functions.at(0)->Arguments, "");
  EXPECT_EQ(entry.Functions.at(0)->Text, "");
  EXPECT_EQ(f.host.messageLines(), (std::vector<std::string>{"w_x: ParseFunction()... missing OpenParen",
                                                             "w_x: No CloseParen found in ParseFunction()."}));
}

TEST(ParseTypePrototypes, ExternalDeclarations) {
  const std::string text =
      "function long GetTickCount() library \"kernel32.dll\"\r\n"
      "// a comment line\r\n"
      "\tFunction double\t  cfn_parse(string\tas_expr) &\r\n\t\t  Library \"m.dll\" Alias for \"x\"\r\n"
      "PRIVATE SUBROUTINE Sleep(ulong ms) library \"kernel32.dll\"\r\n"
      // Blanks after the "&" still continue the declaration.
      "function long Wrap(string a, & \t\r\n\tref long b) library \"w.dll\"\r\n";
  {
    ParserFixture f;
    TpLibObject& window = f.newEntry("w_x", 7);
    EXPECT_EQ(f.parser.ParseTypePrototypes(text, window), 0);
    expectFunctions(window,
                    {{"cfn_parse", "double", "(public)", "local external", "string\tas_expr"},
                     {"GetTickCount", "long", "(public)", "local external", ""},
                     {"Sleep", "(none)", "PRIVATE", "local external", "ulong ms"},
                     {"Wrap", "long", "(public)", "local external", "string a, & \t\r\n\tref long b"}},
                    "window");
    EXPECT_EQ(window.Functions.find("Wrap")->Text, " long Wrap(string a, & \t\r\n\tref long b) library \"w.dll\"\r\n");
    EXPECT_EQ(window.Functions.find("GetTickCount")->Text, " long GetTickCount() library \"kernel32.dll\"\r\n");
    EXPECT_TRUE(f.host.messages.empty()) << ::testing::PrintToString(f.host.messageLines());
  }
  for (bool exportGlobals : {true, false}) {
    ParserFixture f;
    f.controller.settings.ExportGlobals = exportGlobals;
    TpLibObject& app = f.newEntry("app", 0);
    f.parser.ParseTypePrototypes(text, app);
    EXPECT_TRUE(app.Functions.empty());
    EXPECT_EQ(f.globals->Functions.size(), exportGlobals ? 4u : 0u);
    if (exportGlobals) {
      EXPECT_EQ(f.globals->Functions.find("Sleep")->Scope, "global external");
    }
  }
  {
    ParserFixture f;
    TpLibObject& window = f.newEntry("w_x", 7);
    EXPECT_EQ(f.parser.ParseTypePrototypes("function long A() library \"a\"\r\nfunction long B() &\r\n", window), -1);
    EXPECT_EQ(namesOf(window.Functions), std::vector<std::string>{"A"});
    EXPECT_EQ(f.host.messageLines(), std::vector<std::string>{"Missing CrLf: ParseTypePrototypes()"});
  }
}

TEST(ParseTypePrototypes, IndentedCommentLinesLoseNothingOfTheNextDeclaration) {
  // The word read from an indented comment line is its blanks: still a comment line.
  const std::string text =
      "   // c\r\n"
      "function long X1() library \"a.dll\"\r\n"
      "\t/* block */\r\n"
      "function long X2() library \"a.dll\"\r\n";
  ParserFixture f;
  TpLibObject& window = f.newEntry("w_x", 7);
  EXPECT_EQ(f.parser.ParseTypePrototypes(text, window), 0);
  EXPECT_EQ(namesOf(window.Functions), (std::vector<std::string>{"X1", "X2"}));
  EXPECT_TRUE(f.host.messages.empty()) << ::testing::PrintToString(f.host.messageLines());
}

}  // namespace
}  // namespace tavimor
