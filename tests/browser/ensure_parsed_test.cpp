// Completing an entry on first use: an entry read only up to its forward section is
// exported again with its information and parsed in full, exactly once; a failed parse is
// not repeated, a cancelled one is repeated from a clean slate.

#include <gtest/gtest.h>

#include <string>

#include "browser/operation.h"
#include "load_fixture.h"

namespace tavimor::testing {
namespace {

class EnsureParsedTest : public LoadTest {
 protected:
  // Loads demo and w_main (forward-only) whose source is `source`.
  TpLibObject& loadWindow(const std::string& source) {
    std::string first = library("first", {sourceEntry("demo.sra", applicationSource("demo")),
                                          sourceEntry("w_main.srw", source, "main window", 1000000000)});
    useApplication("demo", {first});
    load();
    TpLibObject* main = object("w_main");
    EXPECT_NE(main, nullptr);
    EXPECT_FALSE(main->Parsed);
    return *main;
  }

  int unknownTokenBoxes() const {
    int n = 0;
    for (const RecordedMessage& m : host.messages) n += m.caption == "Parser() Unknown Token";
    return n;
  }
};

TEST_F(EnsureParsedTest, ReadsAForwardOnlyEntryInFullWithItsInformation) {
  TpLibObject& main = loadWindow(classSource("w_main", "window"));
  EnsureParsed(controller, main);

  EXPECT_TRUE(main.Parsed);
  EXPECT_EQ(main.Comment, "main window");
  EXPECT_GT(main.Modified, 0);
  EXPECT_GT(main.SourceSize, 0);
  EXPECT_EQ(main.Variables.size(), 1u);
  EXPECT_TRUE(main.Variables.contains("ii_count"));
  EXPECT_TRUE(main.Events.contains("open"));
  EXPECT_EQ(std::string(main.AncestorName), "window");
  EXPECT_FALSE(controller.state.Busy);
  EXPECT_FALSE(host.commandEnabled["Cancel1"]);

  EnsureParsed(controller, main);  // parsed already: nothing is added again
  EXPECT_EQ(main.Variables.size(), 1u);
  EXPECT_EQ(main.Events.size(), 1u);
}

TEST_F(EnsureParsedTest, AFailedParseKeepsWhatWasRecordedAndIsNotRepeated) {
  // A section the dispatcher does not know, after the variables.
  TpLibObject& main = loadWindow(classSource("w_main", "window", "ii_count", "nonsense here\r\n\r\n"));
  EnsureParsed(controller, main);
  EXPECT_EQ(unknownTokenBoxes(), 1);
  EXPECT_TRUE(main.Parsed);  // counts as parsed for the completion of classes
  EXPECT_TRUE(main.Variables.contains("ii_count"));

  EnsureParsed(controller, main);
  EXPECT_EQ(unknownTokenBoxes(), 1);
  EXPECT_EQ(main.Variables.size(), 1u);
}

TEST_F(EnsureParsedTest, ACancelledParseLeavesNothingAndTheNextUseStartsAfresh) {
  TpLibObject& main = loadWindow(classSource("w_main", "window"));
  // The cancel comes in the middle of the parse, once the variables have been recorded.
  host.onPump = [&] {
    if (!main.Variables.empty()) controller.state.CancelRequested = true;
  };
  EnsureParsed(controller, main);
  host.onPump = nullptr;
  EXPECT_TRUE(controller.state.CancelRequested);  // for the caller to act on
  EXPECT_FALSE(main.Parsed);
  EXPECT_TRUE(main.Variables.empty());
  EXPECT_EQ(std::string(main.AncestorName), "window");
  EXPECT_FALSE(controller.state.Busy);

  controller.state.CancelRequested = false;
  EnsureParsed(controller, main);
  EXPECT_TRUE(main.Parsed);
  EXPECT_EQ(main.Variables.size(), 1u);
  EXPECT_EQ(main.Events.size(), 1u);
}

TEST_F(EnsureParsedTest, AFailedExportLeavesTheEntryUnparsed) {
  TpLibObject& main = loadWindow(classSource("w_main", "window"));
  controller.settings.MaxObjectSize = 20;
  EnsureParsed(controller, main);
  EXPECT_EQ(host.messages.size(), 1u) << ::testing::PrintToString(host.messageLines());
  EXPECT_TRUE(controller.state.CancelRequested);
  EXPECT_FALSE(main.Parsed);

  controller.settings.MaxObjectSize = 250000;
  controller.state.CancelRequested = false;
  EnsureParsed(controller, main);
  EXPECT_TRUE(main.Parsed);
  EXPECT_TRUE(main.Variables.contains("ii_count"));
}

TEST_F(EnsureParsedTest, InsideARunningOperationTheOperationStaysBusy) {
  TpLibObject& main = loadWindow(classSource("w_main", "window"));
  BeginOperation(controller);
  EnsureParsed(controller, main);
  EXPECT_TRUE(main.Parsed);
  EXPECT_TRUE(controller.state.Busy);
  EXPECT_TRUE(host.commandEnabled["Cancel1"]);
  EndOperation(controller);
}

}  // namespace
}  // namespace tavimor::testing
