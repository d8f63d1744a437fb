// What the Script pane shows: the header layouts of every kind of entity with their report
// title, class name and library, the search of an event's declaration up the ancestors,
// the argument layout, the script bodies with their row offset, and the caret report.

#include "browser/script_view.h"

#include <gtest/gtest.h>

#include <functional>

#include "browser/class_selection.h"
#include "navigation_fixture.h"
#include "parser/scanner.h"
#include "platform/text/utf.h"

namespace tavimor::testing {
namespace {

const std::string kApplication =
    "forward\r\nglobal type demo from application\r\nend type\r\nglobal transaction sqlca\r\nend forward\r\n\r\n"
    "global variables\r\nstring gs_user = \"admin\"\r\nend variables\r\n\r\n"
    "global type demo from application\r\nend type\r\nglobal demo demo\r\n\r\n"
    "type prototypes\r\nfunction ulong GetTickCount () library \"kernel32.dll\"\r\n"
    "function long GetWindowText (ulong hwnd, ref string text, long size) library \"user32.dll\" alias for "
    "\"GetWindowTextW;Unicode\"\r\nend prototypes\r\n";
const std::string kLog =
    "global type of_log from function_object\r\nend type\r\n\r\nforward prototypes\r\n"
    "global subroutine of_log (string as_text)\r\nend prototypes\r\n\r\n"
    "global subroutine of_log (string as_text);// written to the log\r\nreturn\r\nend subroutine\r\n";
const std::string kPoint = "global type s_point from structure\r\n\tinteger\t\tx\r\n\tinteger\t\ty\r\nend type\r\n";
const std::string kBase =
    "forward\r\nglobal type w_base from window\r\nend type\r\nend forward\r\n\r\n"
    "global type w_base from window\r\ninteger width = 100\r\nevent ue_init pbm_custom01\r\n"
    "event type long ue_check ( string as_key, integer ai_mode )\r\nend type\r\nglobal w_base w_base\r\n\r\n"
    "event close;a = 1\r\nend event\r\n";
const std::string kMain =
    "forward\r\nglobal type w_main from w_base\r\nend type\r\ntype cb_ok from commandbutton within w_main\r\n"
    "end type\r\nend forward\r\n\r\ntype s_local from structure\r\n\tinteger\t\tid\r\nend type\r\n\r\n"
    "global type w_main from w_base\r\ninteger width = 200\r\ncb_ok cb_ok\r\nend type\r\nglobal w_main w_main\r\n\r\n"
    "type variables\r\npublic protectedwrite constant integer ic_max = 10\r\nstring is_name\r\nend variables\r\n\r\n"
    "forward prototypes\r\npublic function integer of_add (integer ai_a, integer ai_b, string as_c)\r\n"
    "end prototypes\r\n\r\n"
    "public function integer of_add (integer ai_a, integer ai_b, string as_c);return ai_a + ai_b\r\n"
    "end function\r\n\r\n"
    "event open;call super::open;x = 1\r\nend event\r\n\r\nevent ue_init;y = 2\r\nend event\r\n\r\n"
    "event type long ue_check (string as_key, integer ai_mode);return 0\r\nend event\r\n\r\n"
    "type cb_ok from commandbutton within w_main\r\nstring text = \"OK\"\r\nend type\r\n\r\n"
    "event clicked;close(parent)\r\nend event\r\n";

class ScriptView : public NavigationTest {
 protected:
  // The application, its global function and structure in demo.pbl; the windows in
  // windows.pbl.
  void loadTwoLibraries() {
    appLibrary = writeFixture(
        dir, "demo.pbl",
        {sourceEntry("demo.sra", kApplication), sourceEntry("of_log.srf", kLog), sourceEntry("s_point.srs", kPoint)},
        ansiLibrary());
    windowLibrary = writeFixture(dir, "windows.pbl",
                                 {sourceEntry("w_base.srw", kBase), sourceEntry("w_main.srw", kMain)}, ansiLibrary());
    controller.state.CurrentAppName = "demo";
    controller.Libraries = {appLibrary, appLibrary, windowLibrary};
    ASSERT_TRUE(bindLibraryAccess(controller)) << ::testing::PrintToString(host.messageLines());
    LoadApplication(controller);
    SelectClass(controller, "w_main");
    ASSERT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
  }

  TpLibObject* main() { return object("w_main"); }
  TpEvent* event(const std::string& name) { return main()->Events.find(name); }

  std::string appLibrary, windowLibrary;
};

TEST_F(ScriptView, EveryKindOfEntityHasItsHeaderTitleClassLibraryAndBody) {
  loadTwoLibraries();
  TpLibObject* globals = controller.GlobalsObject;
  struct Case {
    const char* what;
    std::function<TpRoot*()> entity;
    std::string header;
    std::string title;
    std::string className;
    std::string* library;
    std::string body;
    int headerLines;
  };
  const Case cases[] = {
      {"class", [&]() -> TpRoot* { return main(); }, "Object: w_main   from w_base\r\n", "Object: w_main   from w_base",
       "w_main", &windowLibrary, "integer width = 200\r\ncb_ok cb_ok\r\n", 1},
      {"control", [&]() -> TpRoot* { return main()->Controls.find("cb_ok"); },
       "Control: w_main.cb_ok   from commandbutton\r\n", "Control: w_main.cb_ok   from commandbutton", "w_main",
       &windowLibrary, "string text = \"OK\"\r\n", 1},
      {"constant variable with a write modifier", [&]() -> TpRoot* { return main()->Variables.find("ic_max"); },
       "Variable: w_main.ic_max\r\nAccess/Scope: constant public ProtectedWrite instance\r\n"
       "Declaration: integer ic_max\r\n",
       "Variable: w_main.ic_max", "w_main", &windowLibrary, "Initial Value:  10\r\n", 3},
      {"variable without initial value", [&]() -> TpRoot* { return main()->Variables.find("is_name"); },
       "Variable: w_main.is_name\r\nAccess/Scope: (public) instance\r\nDeclaration: string is_name\r\n",
       "Variable: w_main.is_name", "w_main", &windowLibrary, "", 3},
      {"global variable: the globals' library", [&]() -> TpRoot* { return globals->Variables.find("gs_user"); },
       "Variable: globals.gs_user\r\nAccess/Scope: (public) global\r\nDeclaration: string gs_user\r\n",
       "Variable: globals.gs_user", "globals", &appLibrary, "Initial Value:  \"admin\"\r\n", 3},
      {"function with three arguments", [&]() -> TpRoot* { return main()->Functions.find("of_add"); },
       "Function: w_main.of_add\r\nScope: public object function\r\n"
       "Prototype: integer of_add (integer ai_a,\r\n       integer ai_b,\r\n       string as_c);\r\n",
       "Function: w_main.of_add()", "w_main", &windowLibrary, "return ai_a + ai_b\r\n", 5},
      {"global subroutine: its own name and library", [&]() -> TpRoot* { return globals->Functions.find("of_log"); },
       "Subroutine: globals.of_log\r\nScope: (public) global subroutine\r\nPrototype: of_log (string as_text);\r\n",
       "Subroutine: globals.of_log()", "of_log", &appLibrary, "// written to the log\r\nreturn\r\n", 3},
      {"global external function: the application's library",
       [&]() -> TpRoot* { return globals->Functions.find("GetTickCount"); },
       "Function: globals.GetTickCount\r\nScope: (public) global external function\r\n"
       "Prototype:  ulong GetTickCount () library \"kernel32.dll\"\r\n",
       "Function: globals.GetTickCount()", "GetTickCount", &appLibrary, "", 3},
      // A ";" inside the quotes of the alias does not end the prototype.
      {"external function with an alias", [&]() -> TpRoot* { return globals->Functions.find("GetWindowText"); },
       "Function: globals.GetWindowText\r\nScope: (public) global external function\r\n"
       "Prototype:  long GetWindowText (ulong hwnd,\r\n       ref string text,\r\n       long size) library "
       "\"user32.dll\" alias for \"GetWindowTextW;Unicode\"\r\n",
       "Function: globals.GetWindowText()", "GetWindowText", &appLibrary, "", 5},
      {"local structure", [&]() -> TpRoot* { return main()->Structures.find("s_local"); },
       "Structure: w_main.s_local\r\n", "Structure: w_main.s_local", "w_main", &windowLibrary,
       "s_local from structure\r\n\tinteger\t\tid\r\n", 1},
      {"global structure: its own name and library", [&]() -> TpRoot* { return globals->Structures.find("s_point"); },
       "Structure: globals.s_point\r\n", "Structure: globals.s_point", "s_point", &appLibrary,
       "s_point from structure\r\n\tinteger\t\tx\r\n\tinteger\t\ty\r\n", 1},
  };
  for (const Case& c : cases) {
    TpRoot* entity = c.entity();
    ASSERT_NE(entity, nullptr) << c.what;
    const ScriptContent content = ScriptPaneContent(controller, *entity);
    EXPECT_EQ(content.Header, c.header) << c.what;
    EXPECT_EQ(content.HeaderLines, c.headerLines) << c.what;
    EXPECT_EQ(content.ReportTitle, c.title) << c.what;
    EXPECT_EQ(content.ScriptClassName, c.className) << c.what;
    EXPECT_EQ(content.ReportLibrary, *c.library) << c.what;
    EXPECT_EQ(host.statusCells[2], *c.library) << c.what;
    EXPECT_EQ(content.Body, c.body) << c.what;
    EXPECT_EQ(content.RowOffset, 0) << c.what;
  }
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());
}

TEST_F(ScriptView, EventsShowTheirOwnerTheDeclarationFoundUpTheAncestorsAndTheCallLineApart) {
  loadTwoLibraries();
  struct Case {
    const char* what;
    std::function<TpEvent*()> event;
    std::string header;
    int headerLines;
    std::string body;
    int rowOffset;
  };
  const Case cases[] = {
      {"extends the ancestor's script", [&] { return event("open"); }, "Event: w_main::open\r\n", 1,
       "call super::open;\r\nx = 1\r\n", 1},
      {"declared in the ancestor with \"event NAME \"", [&] { return event("ue_init"); },
       "Event: w_main::ue_init\r\nDeclaration: ue_init pbm_custom01\r\n", 2, "y = 2\r\n", 0},
      {"declared in the ancestor with \"event type\"", [&] { return event("ue_check"); },
       "Event: w_main::ue_check\r\nDeclaration: long ue_check ( string as_key,\r\n       integer ai_mode )\r\n", 3,
       "return 0\r\n", 0},
      // Only the ancestor has a script: nothing of its own, no call line.
      {"ancestor only", [&] { return event("close"); }, "Event: w_main::close\r\n", 1, "", 0},
      {"a control's event", [&] { return main()->Controls.find("cb_ok")->Events.find("clicked"); },
       "Event: w_main`cb_ok::clicked\r\n", 1, "close(parent)\r\n", 0},
  };
  for (const Case& c : cases) {
    TpEvent* e = c.event();
    ASSERT_NE(e, nullptr) << c.what;
    const ScriptContent content = ScriptPaneContent(controller, *e);
    EXPECT_EQ(content.Header, c.header) << c.what;
    EXPECT_EQ(content.HeaderLines, c.headerLines) << c.what;
    EXPECT_EQ(content.ReportTitle, content.Header.substr(0, content.Header.find('\r'))) << c.what;
    EXPECT_EQ(content.ScriptClassName, "w_main") << c.what;
    EXPECT_EQ(content.ReportLibrary, windowLibrary) << c.what;
    EXPECT_EQ(content.Body, c.body) << c.what;
    EXPECT_EQ(content.RowOffset, c.rowOffset) << c.what;
  }
}

// Lines of nine characters, one of them two bytes long in UTF-8.
std::string longScript(size_t lines) {
  std::string text;
  for (size_t i = 0; i < lines; ++i) text += "s = '\xC3\xA9'\r\n";
  return text;
}

TEST_F(NavigationTest, AFunctionBodyOver32000CharactersIsCutAfterAMessageAndAnEventScriptIsShownWhole) {
  const std::string function = longScript(4000);  // 36000 characters
  const std::string event = longScript(8000);     // 72000 characters
  load({{"w_long.srw",
         "forward\r\nglobal type w_long from window\r\nend type\r\nend forward\r\n\r\n"
         "global type w_long from window\r\nend type\r\nglobal w_long w_long\r\n\r\n"
         "forward prototypes\r\npublic subroutine of_long ()\r\nend prototypes\r\n\r\n"
         "public subroutine of_long ();" +
             function + "end subroutine\r\n\r\nevent open;" + event + "end event\r\n"}});
  SelectClass(controller, "w_long");
  TpLibObject* window = object("w_long");
  ASSERT_NE(window, nullptr);

  const ScriptContent eventContent = ScriptPaneContent(controller, *window->Events.find("open"));
  EXPECT_EQ(eventContent.Body, event);
  EXPECT_TRUE(host.messages.empty()) << ::testing::PrintToString(host.messageLines());

  const ScriptContent functionContent = ScriptPaneContent(controller, *window->Functions.find("of_long"));
  EXPECT_EQ(host.messageLines(), std::vector<std::string>{"Script Truncated: Script exceeds 32K."});
  EXPECT_EQ(functionContent.Body, cutToChars(function, kMaxFunctionBodyChars));
  EXPECT_EQ(utf8Length(functionContent.Body), kMaxFunctionBodyChars);
}

// The search of one chain: the owner's declaration first, then each ancestor's.
TEST(EventDeclaration, IsSearchedUpTheChainInBothForms) {
  RecordingUiHost host;
  TScanner scanner(host);
  struct Case {
    const char* what;
    std::string own;
    std::string ancestor;
    std::string expected;
    int lines;
  };
  const Case cases[] = {
      {"plain form in the owner", "event ue_x pbm_custom01\r\n", "event ue_x other\r\n",
       "Declaration: ue_x pbm_custom01\r\n", 1},
      {"plain form without a line end here: the ancestor's", "event ue_x ", "event ue_x from_ancestor\r\n",
       "Declaration: ue_x from_ancestor\r\n", 1},
      {"not declared here: the ancestor's", "integer width = 1\r\n", "event ue_x ( )\r\n", "Declaration: ue_x ( )\r\n",
       1},
      {"no declaration of its own: the ancestor's", "", "event ue_x ( )\r\n", "Declaration: ue_x ( )\r\n", 1},
      {"typed form laid out as arguments", "event type long ue_x (string a, long b)\r\n", "",
       "Declaration: long ue_x (string a,\r\n       long b)\r\n", 2},
      {"a typed declaration of another event is passed over",
       "event type long ue_other (string ue_x)\r\nevent type integer ue_x ()\r\n", "",
       "Declaration: integer ue_x ()\r\n", 1},
      // Only the whole name counts: ue_x is not ue_xy's, nor u_ue_x's.
      {"a longer name holding the event's is not its declaration",
       "event type long ue_xy (string a)\r\nevent type long u_ue_x ()\r\n", "event ue_x ( )\r\n",
       "Declaration: ue_x ( )\r\n", 1},
      {"typed form without \"(\" ends the search", "event type long ue_x\r\n", "event ue_x ( )\r\n", "", 0},
      {"declared nowhere", "integer width = 1\r\n", "integer height = 2\r\n", "", 0},
  };
  for (const Case& c : cases) {
    TpLibObject ancestor, owner;
    ancestor.Declaration = c.ancestor;
    owner.Declaration = c.own;
    owner.AncestorLink = &ancestor;
    TpEvent event;
    event.Name = "ue_x";
    event.Parent = &owner;
    std::string header = "Event: w::ue_x\r\n";
    EXPECT_EQ(appendEventDeclaration(scanner, event, header), c.lines) << c.what;
    EXPECT_EQ(header, "Event: w::ue_x\r\n" + c.expected) << c.what;
  }
  // Damaged links that loop end the search instead of hanging it.
  TpLibObject looped;
  looped.Declaration = "integer width = 1\r\n";
  looped.AncestorLink = &looped;
  TpEvent event;
  event.Name = "ue_x";
  event.Parent = &looped;
  std::string header;
  EXPECT_EQ(appendEventDeclaration(scanner, event, header), 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST(ArgumentLayout, OneArgumentToALine) {
  RecordingUiHost host;
  TScanner scanner(host);
  struct Case {
    std::string text;
    std::string expected;
    int lines;
  } cases[] = {
      {"Prototype: integer f (integer a, long b, string c);",
       "Prototype: integer f (integer a,\r\n       long b,\r\n       string c);\r\n", 3},
      {"Prototype: integer f ();", "Prototype: integer f ();\r\n", 1},
      {"Prototype: integer f (", "Prototype: integer f (\r\n", 1},
      // Brackets and quotes keep their commas; a continued line joins the next.
      {"Prototype: f (string a[2,3], string b = \"x,y\", &\r\n long c);",
       "Prototype: f (string a[2,3],\r\n       string b = \"x,y\",\r\n        long c);\r\n", 3},
      // The items end with the line.
      {"Declaration: long ue_x (long a)\r\nevent ue_y (long b)\r\n", "Declaration: long ue_x (long a)\r\n", 1},
      {"Prototype: no parenthesis\r\n", "Prototype: no parenthesis\r\n", 1},
  };
  for (const Case& c : cases) {
    std::string header;
    EXPECT_EQ(appendArgumentLayout(scanner, c.text, header), c.lines) << c.text;
    EXPECT_EQ(header, c.expected) << c.text;
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST(CaretReport, CountsFromOneWithoutTheAncestorsCallLine) {
  struct Case {
    int row, column, rowOffset;
    const char* expected;
  } cases[] = {
      {0, 0, 0, "0001:0001"},           {11, 4, 0, "0012:0005"},
      {1, 0, 1, "0001:0001"},  // the first line of the event's own code
      {0, 7, 1, "0000:0008"},  // the call line itself
      {12344, 99998, 0, "12345:99999"},
  };
  for (const Case& c : cases) EXPECT_EQ(caretReport(c.row, c.column, c.rowOffset), c.expected) << c.expected;
}

}  // namespace
}  // namespace tavimor::testing
