/*
 * Checks how the object open in PowerBuilder is worked out from a list of windows: the frame is
 * found by its window class, the client below it yields the captions of the front two painters,
 * and the words of those captions name the class, control and event. The lists are
 * WindowSnapshots, filled front to back, where the first argument of add is the depth and a window
 * belongs to the last one added a level above it. Later tests take the steps singly: the caption
 * search, the splitting into words and the parsing of a text listing into a snapshot.
 */
#include "integration/painter_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "integration/window_snapshot.h"
#include "support/recording_ui_host.h"

namespace tavimor {
namespace {

// The status stays Ok even for an empty text; a caption meant to count as empty has to be given
// CaptionStatus::Empty.
WindowCaption okCaption(std::string text) { return {CaptionStatus::Ok, std::move(text)}; }

// A PowerBuilder session: the frame, a tool bar as its topmost child, the multi-document
// client, and the painters in it, front first.
WindowSnapshot powerBuilder(const std::string& frameClass, const std::vector<std::string>& painters,
                            CaptionStatus frameCaption = CaptionStatus::Ok) {
  WindowSnapshot windows;
  // An unrelated window in front makes sure the frame is found by class and not by position.
  windows.add(0, "Shell_TrayWnd", okCaption(""));
  windows.add(0, frameClass, {frameCaption, frameCaption == CaptionStatus::Ok ? "PowerBuilder - ordentry" : ""});
  // The tool bar has to come before the client, because the search does not examine the topmost
  // child.
  windows.add(1, "PBTOOLBAR", okCaption("PainterBar"));
  windows.add(1, "MDIClient", {CaptionStatus::Empty, ""});
  // An empty string in the painter list stands for a painter whose caption has the status Empty.
  for (const std::string& caption : painters)
    windows.add(2, "PBPAINTER", caption.empty() ? WindowCaption{CaptionStatus::Empty, ""} : okCaption(caption));
  windows.add(1, "msctls_statusbar32", okCaption(""));
  return windows;
}

// One session and the locator expected from it. Kind is 0 for no target, 1 for a class and 2 for a
// script; with 0 the four names are empty, and with 1 only the type and class are set.
struct TargetCase {
  const char* what;
  char version;
  const char* frameClass;
  std::vector<std::string> painters;
  std::int32_t kind;
  std::string objectType;
  std::string className;
  std::string objectName;
  std::string itemName;
};

TEST(ReadPainterTarget, NamesWhatThePainterInFrontShows) {
  // With two such names the script caption exceeds 200 characters, so a short fixed buffer
  // anywhere on the way would cut a name.
  const std::string longName(100, 'w');
  // In "Script - clicked for cb_ok" word 3 is the event and word 5 the control, while the class
  // comes from the painter behind, so a script painter without a captioned one behind it gives no
  // target. When word 6 is a colon, as in "tab_1 : tabpage_1 cb_print", the control is word 8. A
  // control equal to the class name means the class's own event and leaves ObjectName empty. "User
  // Object" takes two words, which moves the class name from word 3 to word 4.
  const std::vector<TargetCase> cases = {
      {"a version 6 frame is not the version 5 one", '5', "PBFRAME60", {"Window - w_main"}, 0, "", "", "", ""},
      {"no frame class for other versions", '7', "PBFRAME60", {"Window - w_main"}, 0, "", "", "", ""},
      {"window painter", '6', "PBFRAME60", {"Window - w_main inherited from w_base"}, 1, "Window", "w_main", "", ""},
      {"version 4 frame", '4', "PBFRAME040", {"Menu - m_frame"}, 1, "Menu", "m_frame", "", ""},
      {"script for a control",
       '6',
       "PBFRAME60",
       {"Script - clicked for cb_ok returns long", "Window - w_main inherited from window"},
       2,
       "Window",
       "w_main",
       "cb_ok",
       "clicked"},
      {"script for the class's own event",
       '5',
       "PBFRAME050",
       {"Script - open for w_main returns long", "Window - w_main inherited from window"},
       2,
       "Window",
       "w_main",
       "",
       "open"},
      {"colon names the control at word 8",
       '6',
       "PBFRAME60",
       {"Script - clicked for tab_1 : tabpage_1 cb_print", "User Object - u_tabs"},
       2,
       "User_Object",
       "u_tabs",
       "cb_print",
       "clicked"},
      {"script painter alone", '6', "PBFRAME60", {"Script - clicked for cb_ok"}, 0, "", "", "", ""},
      {"DataWindow painter", '6', "PBFRAME60", {"DataWindow - d_orders"}, 0, "", "", "", ""},
      {"user object painter", '6', "PBFRAME60", {"User Object - u_button"}, 1, "User_Object", "u_button", "", ""},
      {"no painter open", '6', "PBFRAME60", {}, 0, "", "", "", ""},
      {"empty caption in front", '6', "PBFRAME60", {"", "Window - w_main"}, 0, "", "", "", ""},
      {"empty caption behind a script painter",
       '6',
       "PBFRAME60",
       {"Script - clicked for cb_ok", ""},
       0,
       "",
       "",
       "",
       ""},
      {"long captions are read whole",
       '6',
       "PBFRAME60",
       {"Script - ue_" + longName + " for cb_" + longName + " returns long ; a b c d e f g h i j k l",
        "Window - w_" + longName + " inherited from window and many more words than eleven of them"},
       2,
       "Window",
       "w_" + longName,
       "cb_" + longName,
       "ue_" + longName},
  };
  for (const TargetCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing::RecordingUiHost host;
    WindowSnapshot windows = powerBuilder(c.frameClass, c.painters);
    const ObjectLocator locator = ReadPainterTarget(host, windows, c.version);
    EXPECT_EQ(locator.Kind, c.kind);
    EXPECT_EQ(locator.ObjectType, c.objectType);
    EXPECT_EQ(locator.ClassName, c.className);
    EXPECT_EQ(locator.ObjectName, c.objectName);
    EXPECT_EQ(locator.ItemName, c.itemName);
    // Finding no target is an ordinary outcome and is not reported, so this holds for the Kind 0
    // cases too.
    EXPECT_TRUE(host.messages.empty());
  }
}

TEST(ReadPainterTarget, AnUnreadableFrameCaptionIsAnInternalError) {
  testing::RecordingUiHost host;
  WindowSnapshot windows = powerBuilder("PBFRAME60", {"Window - w_main"}, CaptionStatus::Error);
  // The painter's caption is readable here; the Error status of the frame's caption alone ends the
  // read.
  EXPECT_EQ(ReadPainterTarget(host, windows, '6').Kind, 0);
  EXPECT_EQ(host.messageLines(), (std::vector<std::string>{"GetWindowText: Internal error."}));

  // A frame without a caption is still PowerBuilder's.
  testing::RecordingUiHost quiet;
  WindowSnapshot untitled = powerBuilder("PBFRAME60", {"Window - w_main"}, CaptionStatus::Empty);
  EXPECT_EQ(ReadPainterTarget(quiet, untitled, '6').ClassName, "w_main");
  EXPECT_TRUE(quiet.messages.empty());
}

TEST(FindPainterCaptions, LooksOnlyPastTheTopmostChildAndStopsAtAnUnreadableClass) {
  std::string caption1, caption2;
  // The client as the topmost child is never examined.
  WindowSnapshot clientOnTop;
  const WindowHandle frame = clientOnTop.add(0, "PBFRAME60", okCaption("PowerBuilder"));
  clientOnTop.add(1, "MDIClient", okCaption(""));
  clientOnTop.add(2, "PBPAINTER", okCaption("Window - w_main"));
  // The result is the number of captions found, 0 here although a painter lies below the client.
  EXPECT_EQ(FindPainterCaptions(clientOnTop, frame, caption1, caption2), 0);

  // A child whose class cannot be read ends the search before the client.
  WindowSnapshot unreadable;
  const WindowHandle frame2 = unreadable.add(0, "PBFRAME60", okCaption("PowerBuilder"));
  unreadable.add(1, "PBTOOLBAR", okCaption(""));
  // An empty class name stands for one that could not be read.
  unreadable.add(1, "", okCaption(""));
  unreadable.add(1, "MDIClient", okCaption(""));
  unreadable.add(2, "PBPAINTER", okCaption("Window - w_main"));
  EXPECT_EQ(FindPainterCaptions(unreadable, frame2, caption1, caption2), 0);

  // An empty client is passed over for a later one.
  WindowSnapshot twoClients;
  const WindowHandle frame3 = twoClients.add(0, "PBFRAME60", okCaption("PowerBuilder"));
  twoClients.add(1, "PBTOOLBAR", okCaption(""));
  twoClients.add(1, "MDIClient", okCaption(""));
  twoClients.add(1, "MDIClient", okCaption(""));
  // Both painters belong to the second client, the last window added at depth 1, which leaves the
  // first client without children.
  twoClients.add(2, "PBPAINTER", okCaption("Script - clicked for cb_ok"));
  twoClients.add(2, "PBPAINTER", okCaption("Window - w_main"));
  EXPECT_EQ(FindPainterCaptions(twoClients, frame3, caption1, caption2), 2);
  EXPECT_EQ(caption1, "Script - clicked for cb_ok");
  EXPECT_EQ(caption2, "Window - w_main");
}

// The scanner's words: a comma inside a word stays in it; separators before a word are skipped.
TEST(CaptionWords, SplitLikeTheScannerWithColonsAsWords) {
  testing::RecordingUiHost host;
  // The colon ends "tab_1" without any blank and is a word itself, whereas the semicolon, the
  // equals sign and the tab only separate.
  EXPECT_EQ(captionWords(host, "Script - clicked for tab_1:tabpage_1 ; a,b=c\td  "),
            (std::vector<std::string>{"Script", "-", "clicked", "for", "tab_1", ":", "tabpage_1", "a,b", "c", "d"}));
  EXPECT_TRUE(captionWords(host, " ;\t ").empty());
}

TEST(WindowListing, ParsesTheHelpersLinesAndStopsAtABrokenOne) {
  // The tab-separated fields are depth, handle in hex, window class, caption status and caption.
  // The line at depth 4 follows one at depth 2 and so has no parent; parsing stops there and keeps
  // the five windows before it.
  const WindowSnapshot snapshot = parseWindowListing(
      "0\t1a2b\tPBFRAME60\tok\tPowerBuilder - ordentry\r\n"
      "1\t30\tPBTOOLBAR\tempty\t\n"
      "1\t34\tMDIClient\terror\t\n"
      "2\t40\tPBPAINTER\tok\tScript - clicked for cb_ok\twith a tab\n"
      "2\t44\tPBPAINTER\tok\tWindow - w_main\n"
      "4\t48\tDEEP\tok\tskipped two levels\n"
      "0\t50\tPBFRAME60\tok\tnot reached\n");
  ASSERT_EQ(snapshot.windows().size(), 5u);
  const SnapshotWindow& frame = snapshot.windows()[0];
  EXPECT_EQ(frame.handle, 0x1a2bu);
  EXPECT_EQ(frame.caption.text, "PowerBuilder - ordentry");
  EXPECT_EQ(snapshot.windows()[1].caption.status, CaptionStatus::Empty);
  EXPECT_EQ(snapshot.windows()[2].caption.status, CaptionStatus::Error);
  // Only the first four tabs divide fields, so a later one stays in the caption.
  EXPECT_EQ(snapshot.windows()[3].caption.text, "Script - clicked for cb_ok\twith a tab");

  WindowSnapshot windows = snapshot;
  std::string caption1, caption2;
  // The client's caption has the status Error, which does not hinder the search: the client is
  // recognised by its class.
  EXPECT_EQ(FindPainterCaptions(windows, *windows.findTopLevelWindow("PBFRAME60"), caption1, caption2), 2);
  EXPECT_EQ(caption2, "Window - w_main");

  // In order: a depth that is no number, a handle that is not hex, an unknown status, a first
  // window below the top level, a zero handle, and missing fields. Each is the first line, so
  // nothing is kept.
  for (const char* broken : {"x\t10\tA\tok\t\n", "0\tzz\tA\tok\t\n", "0\t10\tA\tmaybe\t\n", "1\t10\tA\tok\t\n",
                             "0\t0\tA\tok\t\n", "0\t10\tA\n"})
    EXPECT_TRUE(parseWindowListing(broken).windows().empty()) << broken;
}

}  // namespace
}  // namespace tavimor
