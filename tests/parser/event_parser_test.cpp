#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/parser_fixture.h"

namespace tavimor {
namespace {

using testing::namesOf;
using testing::ParserFixture;

// ---- the section dispatcher ----

TEST(SectionDispatcher, HeadersBodiesAndNextPositions) {
  struct Case {
    std::string text;
    SectionCode code;
    std::string body;
    std::string rest;  // the text from the next position on
  } cases[] = {
      {"forward\r\nglobal type a from b\r\nend type\r\nend forward\r\nrest", SectionCode::Forward,
       "global type a from b\r\nend type\r\n", "rest"},
      {"global variables\r\nint a\r\nend variables\r\n", SectionCode::GlobalVariables, "int a\r\n", ""},
      {"shared variables\r\nend variables\r\nx", SectionCode::SharedVariables, "", "x"},
      {"global type w from window\r\nint x\r\nend type\r\n", SectionCode::GlobalType, "w from window\r\nint x\r\n", ""},
      {"global function integer f()\r\nend function\r\n", SectionCode::GlobalFunction, "integer f()\r\n", ""},
      {"global subroutine s()\r\nend subroutine\r\n", SectionCode::GlobalSubroutine, "s()\r\n", ""},
      {"global w_main w_main\r\nnext", SectionCode::GlobalLine, "w_main w_main\r\n", "next"},
      {"type prototypes\r\nend prototypes\r\n", SectionCode::TypePrototypes, "", ""},
      {"type variables\r\nend variables\r\n", SectionCode::TypeVariables, "", ""},
      {"type variables\r\nlong l\r\nend variables\r\n", SectionCode::TypeVariables, "long l\r\n", ""},
      {"forward prototypes\r\nfunction x()\r\nend prototypes\r\n", SectionCode::ForwardPrototypes, "function x()\r\n",
       ""},
      {"on open\r\nx\r\nend on\r\n", SectionCode::Event, "open\r\nx\r\n", ""},
      {"on open\r\nx\r\nend on \r\nnext", SectionCode::Event, "open\r\nx\r\n", "next"},
      // The nearer closing line ends the section, with or without its trailing space.
      {"on a\r\nend on \r\non b\r\nend on\r\n", SectionCode::Event, "a\r\n", "on b\r\nend on\r\n"},
      {"event clicked;x\r\nend event\r\n", SectionCode::Event, "clicked;x\r\n", ""},
      {"event e;x\r\nend event \r\n", SectionCode::Event, "e;x\r\n", ""},
      {"type cb_1 from commandbutton within w\r\nend type\r\n", SectionCode::Type,
       "cb_1 from commandbutton within w\r\n", ""},
      {"public function int f();\r\nend function\r\n", SectionCode::PublicFunction, "int f();\r\n", ""},
      {"private function int f()\r\nend function\r\n", SectionCode::PrivateFunction, "int f()\r\n", ""},
      {"protected function int f()\r\nend function\r\n", SectionCode::ProtectedFunction, "int f()\r\n", ""},
      {"public subroutine s()\r\nend subroutine\r\n", SectionCode::PublicSubroutine, "s()\r\n", ""},
      {"private subroutine s()\r\nend subroutine\r\n", SectionCode::PrivateSubroutine, "s()\r\n", ""},
      {"protected subroutine s()\r\nend subroutine\r\n", SectionCode::ProtectedSubroutine, "s()\r\n", ""},
      {"function int f()\r\nend function\r\n", SectionCode::PublicFunction, "int f()\r\n", ""},
      {"subroutine s()\r\nend subroutine\r\n", SectionCode::PublicSubroutine, "s()\r\n", ""},
      {"\r\n\r\nglobal a a\r\n", SectionCode::GlobalLine, "a a\r\n", ""},
  };
  for (const auto& c : cases) {
    ParserFixture f;
    std::size_t cursor = 0;
    SourceSection section;
    ASSERT_EQ(f.parser.Parser(c.text, cursor, section), 0) << c.text;
    EXPECT_EQ(section.Code, c.code) << c.text;
    EXPECT_EQ(c.text.substr(section.BodyStart, section.BodyEnd - section.BodyStart), c.body) << c.text;
    EXPECT_EQ(c.text.substr(section.Next), c.rest) << c.text;
    EXPECT_TRUE(f.host.messages.empty()) << c.text;
  }
}

TEST(SectionDispatcher, MissingClosingLinesAndUnknownHeaders) {
  struct Case {
    std::string text;
    std::string caption;
    std::string message;
  } cases[] = {
      {"public function int f()\r\nreturn 1\r\n", "\r\nend function\r\n", "Missing"},
      {"on open\r\nx\r\nend", "\r\nend on\r\n", "Missing"},
      {"event open;x\r\n", "\r\nend event\r\n", "Missing"},
      {"type cb from commandbutton within w\r\n", "end type\r\n", "Missing"},
      {"forward\r\nglobal type w from window\r\nend type\r\n", "\r\nend forward\r\n", "Missing"},
      {"// comment\r\nforward\r\n", "Parser() Unknown Token", "// comment\r\nforward\r\n"},
      {"Forward\r\n", "Parser() Unknown Token", "Forward\r\n"},
  };
  for (const auto& c : cases) {
    ParserFixture f;
    std::size_t cursor = 0;
    SourceSection section;
    EXPECT_EQ(f.parser.Parser(c.text, cursor, section), -1) << c.text;
    ASSERT_EQ(f.host.messages.size(), 1u) << c.text;
    EXPECT_EQ(f.host.messages[0].caption, c.caption) << c.text;
    EXPECT_EQ(f.host.messages[0].text, c.message) << c.text;
    EXPECT_EQ(f.host.messages[0].buttons, MsgButtons::Ok);
  }

  // Megabytes of unreadable text: the box shows its first 1000 characters.
  ParserFixture f;
  std::string huge = "junk " + std::string(2000000, 'x');
  std::size_t cursor = 0;
  SourceSection section;
  EXPECT_EQ(f.parser.Parser(huge, cursor, section), -1);
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.messages[0].text, huge.substr(0, 1000));
}

// ---- event sections ----

TEST(ParseEventBlock, HeadersScriptsAndTheCurrentObject) {
  ParserFixture f;
  TpLibObject& window = f.newEntry("w_main", 7);
  window.AncestorName = "w_base";
  TpObject* current = &window;

  EXPECT_EQ(f.parser.ParseEventBlock("open;call super::open;x = 1\r\n", window, current), 0);
  TpEvent* open = window.Events.find("open");
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->Text, "call super::open;x = 1\r\n");
  EXPECT_FALSE(open->OverridesAncestor);
  EXPECT_EQ(open->Kind, kKindEventNew);
  EXPECT_EQ(open->Parent, &window);

  f.parser.ParseEventBlock("close\r\nx = 1\r\n", window, current);
  ASSERT_NE(window.Events.find("close"), nullptr);
  EXPECT_EQ(window.Events.find("close")->Text, "x = 1\r\n");
  EXPECT_TRUE(window.Events.find("close")->OverridesAncestor);

  // Another object's event written with "." is skipped outside menus.
  f.parser.ParseEventBlock("w_main.create\r\nthis.cb_1=create cb_1\r\n", window, current);
  f.parser.ParseEventBlock("cb_1.clicked\r\nx\r\n", window, current);
  EXPECT_EQ(namesOf(window.Events), (std::vector<std::string>{"close", "open"}));
  EXPECT_TRUE(window.Controls.empty());

  // "control::event" creates the control when it is new and makes it current.
  f.parser.ParseEventBlock("cb_2::clicked;beep(1)\r\n", window, current);
  TpControl* cb2 = window.Controls.find("cb_2");
  ASSERT_NE(cb2, nullptr);
  EXPECT_EQ(current, cb2);
  EXPECT_EQ(cb2->AncestorName, "w_base`cb_2");
  EXPECT_EQ(cb2->Parent, &window);
  ASSERT_NE(cb2->Events.find("clicked"), nullptr);
  EXPECT_EQ(cb2->Events.find("clicked")->Parent, cb2);

  // A second event of a name: the first stays.
  f.parser.ParseEventBlock("clicked;second\r\n", window, current);
  EXPECT_EQ(cb2->Events.size(), 1u);
  EXPECT_EQ(cb2->Events.find("clicked")->Text, "beep(1)\r\n");

  // A header naming a control that exists makes it current instead of adding another.
  TpObject* other = &window;
  f.parser.ParseEventBlock("cb_2::rbuttondown;x\r\n", window, other);
  EXPECT_EQ(other, cb2);
  EXPECT_EQ(window.Controls.size(), 1u);
  EXPECT_EQ(cb2->Events.size(), 2u);

  // A header with no terminator is the whole section; the script is empty.
  current = &window;
  f.parser.ParseEventBlock("timer", window, current);
  ASSERT_NE(window.Events.find("timer"), nullptr);
  EXPECT_EQ(window.Events.find("timer")->Text, "");
  EXPECT_TRUE(f.host.messages.empty());
}

TEST(ParseEventBlock, UserEventNamesLeaveOutArgumentsAndReturnType) {
  struct Case {
    const char* section;
    const char* name;
  } cases[] = {
      {"me_copy();// copy\r\nx\r\n", "me_copy"},
      {"me_copy ( )\r\nx\r\n", "me_copy"},
      {"ue_save(integer ai_mode);return 1\r\n", "ue_save"},
      {"type long ue_check(string as_key);return 1\r\n", "ue_check"},
      {"cb_1::ue_press();x\r\n", "ue_press"},
      {"clicked;x\r\n", "clicked"},
  };
  for (const auto& c : cases) {
    ParserFixture f;
    TpLibObject& window = f.newEntry("w_main", 7);
    TpObject* current = &window;
    f.parser.ParseEventBlock(c.section, window, current);
    ASSERT_EQ(current->Events.size(), 1u) << c.section;
    EXPECT_EQ((*current->Events.begin())->Name, c.name) << c.section;
  }
}

TEST(ParseEventBlock, MenuCreateEvents) {
  for (bool menuCreate : {true, false}) {
    ParserFixture f;
    f.controller.settings.MenuCreateEvents = menuCreate;
    TpLibObject& menu = f.newEntry("m_main", 3);
    menu.AncestorName = "menu";
    TpObject* current = &menu;
    f.parser.ParseEventBlock("m_main.create\r\nm_main=this\r\n", menu, current);
    TpObject* afterType = &menu;
    TpObject* file = nullptr;
    f.parser.ParseType("m_file from menu within m_main\r\n", menu, afterType);
    file = afterType;
    f.parser.ParseEventBlock("m_file.create\r\nthis.text = \"File\"\r\n", menu, afterType);
    f.parser.ParseEventBlock("m_file.destroy\r\n", menu, afterType);
    f.parser.ParseEventBlock("m_edit.create\r\nx\r\n", menu, afterType);
    f.parser.ParseEventBlock("m_-1.create\r\nx\r\n", menu, afterType);

    if (menuCreate) {
      EXPECT_EQ(namesOf(menu.Events), std::vector<std::string>{"create"});
      EXPECT_EQ(namesOf(file->Events), std::vector<std::string>{"create"});
      EXPECT_EQ(namesOf(menu.Controls), (std::vector<std::string>{"m_edit", "m_file"}));
      EXPECT_EQ(menu.Controls.find("m_edit")->AncestorName, "menu`m_edit");
      EXPECT_EQ(namesOf(menu.Controls.find("m_edit")->Events), std::vector<std::string>{"create"});
    } else {
      EXPECT_TRUE(menu.Events.empty());
      EXPECT_TRUE(file->Events.empty());
      EXPECT_EQ(namesOf(menu.Controls), std::vector<std::string>{"m_file"});
    }
  }
}

// ---- whole entries ----

const std::string kWindowSource =
    "forward\r\n"
    "global type w_main from W_Base\r\n"
    "end type\r\n"
    "type cb_1 from commandbutton within w_main\r\n"
    "end type\r\n"
    "end forward\r\n"
    "\r\n"
    "shared variables\r\n"
    "integer si_count\r\n"
    "end variables\r\n"
    "\r\n"
    "global type w_main from W_Base\r\n"
    "integer width = 100\r\n"
    "cb_1 cb_1\r\n"
    "end type\r\n"
    "global w_main w_main\r\n"
    "\r\n"
    "type variables\r\n"
    "private constant string VER = \"1\"\r\n"
    "string is_name\r\n"
    "end variables\r\n"
    "\r\n"
    "forward prototypes\r\n"
    "public function integer of_test (string as_a)\r\n"
    "end prototypes\r\n"
    "\r\n"
    "public function integer of_test (string as_a);return 1\r\n"
    "end function\r\n"
    "\r\n"
    "on w_main.create\r\n"
    "this.cb_1=create cb_1\r\n"
    "end on\r\n"
    "\r\n"
    "event open;call super::open;is_name = \"x\"\r\n"
    "end event\r\n"
    "\r\n"
    "type cb_1 from commandbutton within w_main\r\n"
    "integer x = 10\r\n"
    "end type\r\n"
    "\r\n"
    "event clicked;close(parent)\r\n"
    "end event\r\n"
    "\r\n"
    "on cb_1.destroy\r\n"
    "end on \r\n"
    "\r\n";

TEST(ParseEntry, FullParseOfAWindow) {
  ParserFixture f;
  TpLibObject& window = f.newEntry("w_main", 7);
  EXPECT_EQ(f.parser.ParseEntry(window, kWindowSource, true), ParseResult::Completed);
  EXPECT_TRUE(f.host.messages.empty()) << ::testing::PrintToString(f.host.messageLines());
  EXPECT_TRUE(window.Parsed);
  EXPECT_EQ(window.AncestorName, "w_base");
  EXPECT_EQ(window.Declaration, "integer width = 100\r\ncb_1 cb_1\r\n");
  EXPECT_EQ(namesOf(window.Variables), (std::vector<std::string>{"is_name", "si_count", "VER"}));
  EXPECT_EQ(window.Variables.find("si_count")->Scope, "shared");
  EXPECT_EQ(window.Variables.find("VER")->Access, "private");
  EXPECT_TRUE(window.Variables.find("VER")->IsConstant);
  EXPECT_EQ(namesOf(window.Functions), std::vector<std::string>{"of_test"});
  EXPECT_EQ(window.Functions.at(0)->Text, "integer of_test (string as_a);return 1\r\n");
  EXPECT_EQ(namesOf(window.Events), std::vector<std::string>{"open"});
  ASSERT_EQ(namesOf(window.Controls), std::vector<std::string>{"cb_1"});
  TpControl* cb = window.Controls.at(0);
  EXPECT_EQ(cb->Declaration, "integer x = 10\r\n");
  EXPECT_EQ(namesOf(cb->Events), std::vector<std::string>{"clicked"});
  EXPECT_EQ(cb->Events.at(0)->Text, "close(parent)\r\n");
  EXPECT_TRUE(f.globals->Variables.empty());  // "global w_main w_main" is read, not recorded
}

TEST(ParseEntry, ForwardOnlyReadsTheForwardSectionAlone) {
  ParserFixture f;
  TpLibObject& window = f.newEntry("w_main", 7);
  // What follows the forward section is never looked at: this would stop a full parse.
  const std::string source = kWindowSource.substr(0, kWindowSource.find("end forward\r\n") + 13) + "garbage\r\n";
  EXPECT_EQ(f.parser.ParseEntry(window, source, false), ParseResult::Completed);
  EXPECT_TRUE(f.host.messages.empty());
  EXPECT_EQ(window.AncestorName, "w_base");
  EXPECT_FALSE(window.Parsed);
  EXPECT_TRUE(window.Controls.empty());
  EXPECT_TRUE(window.Variables.empty());
  EXPECT_TRUE(window.Events.empty());
  EXPECT_EQ(f.host.pumps, 1);

  // The same entry read in full afterwards gets everything, once.
  EXPECT_EQ(f.parser.ParseEntry(window, kWindowSource, true), ParseResult::Completed);
  EXPECT_TRUE(window.Parsed);
  EXPECT_EQ(window.Variables.size(), 3u);
  EXPECT_TRUE(f.host.messages.empty());
}

TEST(ParseEntry, ForwardOnlyWithoutAForwardSectionReadsEverythingOnce) {
  ParserFixture f;
  TpLibObject& entry = f.newEntry("u_x", 6);
  const std::string source =
      "global type u_x from userobject\r\nend type\r\ntype variables\r\nlong l\r\nend variables\r\n";
  EXPECT_EQ(f.parser.ParseEntry(entry, source, false), ParseResult::Completed);
  EXPECT_EQ(entry.AncestorName, "userobject");
  EXPECT_EQ(entry.Variables.size(), 1u);
  EXPECT_TRUE(entry.Parsed);  // so it is not parsed a second time on top
}

TEST(ParseEntry, FailureAndCancelAreTold) {
  {
    ParserFixture f;
    TpLibObject& window = f.newEntry("w_main", 7);
    const std::string source = "// exported\r\n" + kWindowSource;
    EXPECT_EQ(f.parser.ParseEntry(window, source, true), ParseResult::Failed);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].caption, "Parser() Unknown Token");
    EXPECT_FALSE(window.Parsed);
  }
  {
    ParserFixture f;
    TpLibObject& window = f.newEntry("w_main", 7);
    const std::string source = kWindowSource.substr(0, kWindowSource.find("event open;")) + "event open;x\r\n";
    EXPECT_EQ(f.parser.ParseEntry(window, source, true), ParseResult::Failed);
    EXPECT_EQ(f.host.messageLines(), std::vector<std::string>{"\r\nend event\r\n: Missing"});
    EXPECT_FALSE(window.Parsed);
    EXPECT_EQ(window.Functions.size(), 1u);  // what came before stays
  }
  {
    ParserFixture f;
    TpLibObject& window = f.newEntry("w_main", 7);
    f.host.onPump = [&] {
      if (f.host.pumps == 4) f.controller.state.CancelRequested = true;
    };
    EXPECT_EQ(f.parser.ParseEntry(window, kWindowSource, true), ParseResult::Cancelled);
    EXPECT_FALSE(window.Parsed);
    EXPECT_EQ(window.Variables.size(), 1u);  // three sections were read before the cancel
    EXPECT_TRUE(window.Functions.empty());
    EXPECT_TRUE(f.host.messages.empty());
  }
}

TEST(ParseEntry, DeclarationMessagesDoNotStopTheEntry) {
  ParserFixture f;
  TpLibObject& window = f.newEntry("w_main", 7);
  const std::string source =
      "type variables\r\ninteger a\r\ninteger a\r\nend variables\r\n"
      "type cb_1 from commandbutton within\r\nend type\r\n"
      "event open;x\r\nend event\r\n";
  EXPECT_EQ(f.parser.ParseEntry(window, source, true), ParseResult::Completed);
  EXPECT_EQ(f.host.messageLines(),
            (std::vector<std::string>{"Parse Error: Duplicate Variable name", "ParseType(): Expecting 3 or 5 tokens"}));
  EXPECT_EQ(namesOf(window.Events), std::vector<std::string>{"open"});
  EXPECT_TRUE(window.Parsed);
}

TEST(ParseEntry, TenBoxesOfACaptionPerEntryAndThenOneThatCountsTheRest) {
  ParserFixture f;
  TpLibObject& window = f.newEntry("w_main", 7);
  std::string source = "type variables\r\n";
  for (int i = 0; i < 26; ++i) source += "integer a\r\n";  // 25 duplicates
  // 15 declaration items longer than the 2048 characters an item holds.
  for (int i = 0; i < 15; ++i) source += "string w" + std::to_string(i) + std::string(2100, 'w') + "\r\n";
  source += "end variables\r\n";
  EXPECT_EQ(f.parser.ParseEntry(window, source, true), ParseResult::Completed);
  std::vector<std::string> expected(10, "Parse Error: Duplicate Variable name");
  expected.insert(expected.end(), 10, "CheckLength(): String Length too long");
  expected.push_back("Parse Error: 15 more messages like this were not shown for w_main.");
  expected.push_back("CheckLength(): 5 more messages like this were not shown for w_main.");
  EXPECT_EQ(f.host.messageLines(), expected);
  EXPECT_EQ(window.Variables.size(), 16u);  // what the boxes were about was all read

  // The count starts again with each entry; ten boxes are all shown.
  f.host.messages.clear();
  TpLibObject& other = f.newEntry("u_other", 6);
  source = "type variables\r\n";
  for (int i = 0; i < 11; ++i) source += "integer a\r\n";
  source += "end variables\r\n";
  EXPECT_EQ(f.parser.ParseEntry(other, source, true), ParseResult::Completed);
  EXPECT_EQ(f.host.messageLines(), std::vector<std::string>(10, "Parse Error: Duplicate Variable name"));
}

TEST(ParseEntry, SharedVariablesOnlyOnTheFirstFullParse) {
  ParserFixture f;
  TpLibObject& window = f.newEntry("w_main", 7);
  window.Parsed = true;
  f.parser.ParseEntry(window, "shared variables\r\ninteger s\r\nend variables\r\n", true);
  EXPECT_TRUE(window.Variables.empty());
}

TEST(ParseEntry, LongSectionsAreKeptWhole) {
  ParserFixture f;
  TpLibObject& window = f.newEntry("w_main", 7);
  std::string script;
  while (script.size() < 200000) script += "\tls_text = ls_text + \"0123456789\"\r\n";
  const std::string source = "event open;" + script + "end event\r\n";
  EXPECT_EQ(f.parser.ParseEntry(window, source, true), ParseResult::Completed);
  ASSERT_NE(window.Events.find("open"), nullptr);
  EXPECT_EQ(window.Events.find("open")->Text, script);
}

TEST(ParseEntry, ApplicationGlobals) {
  ParserFixture f;
  TpLibObject& app = f.newEntry("openpay", 0);
  const std::string source =
      "forward\r\nglobal type openpay from application\r\nend type\r\n"
      "global transaction sqlca\r\nglobal message message\r\nend forward\r\n\r\n"
      "global variables\r\n\tstring\tgs_app // name\r\nend variables\r\n\r\n"
      "global type openpay from application\r\nstring appname = \"openpay\"\r\nend type\r\n"
      "global openpay openpay\r\n\r\n"
      "type prototypes\r\n\tFunction double cfn_x(string a) &\r\n\t\tLibrary \"m.dll\"\r\n\r\nend prototypes\r\n\r\n"
      "on openpay.create\r\nsqlca=create transaction\r\nend on\r\n\r\n"
      "event open;open(w_app)\r\nend event\r\n";
  EXPECT_EQ(f.parser.ParseEntry(app, source, true), ParseResult::Completed);
  EXPECT_TRUE(f.host.messages.empty()) << ::testing::PrintToString(f.host.messageLines());
  EXPECT_EQ(namesOf(f.globals->Variables), (std::vector<std::string>{"gs_app", "message", "sqlca"}));
  EXPECT_EQ(namesOf(f.globals->Functions), std::vector<std::string>{"cfn_x"});
  EXPECT_EQ(f.globals->Functions.at(0)->Scope, "global external");
  EXPECT_EQ(app.AncestorName, "application");
  EXPECT_EQ(namesOf(app.Events), std::vector<std::string>{"open"});
  EXPECT_TRUE(app.Variables.empty());
}

}  // namespace
}  // namespace tavimor
