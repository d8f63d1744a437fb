#pragma once
// A main window on the offscreen platform with an application loaded from a PBL fixture
// through our ORCA library, as the browser loads it: the Classes pane and the panes it opens
// are on screen, and the display toggles re-select the class.

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <string>
#include <vector>

#include "browser/application_load.h"
#include "browser/start_steps.h"
#include "shell/main_commands.h"
#include "support/entry_sources.h"
#include "support/pbl_fixture.h"
#include "support/qt/gui_app.h"
#include "support/qt/pane_fixture.h"

namespace tavimor::testing {

class LoadedApplicationTest : public PaneTest {
 protected:
  // Loads the application "demo" from one library holding its entry and these entries.
  void load(const std::vector<PblWriterEntry>& entries) {
    connectStartSteps(form->dispatcher());
    std::vector<PblWriterEntry> all = {sourceEntry("demo.sra", applicationSource("demo"))};
    all.insert(all.end(), entries.begin(), entries.end());
    const std::string library = writeFixture(dir, "demo.pbl", all, ansiLibrary());
    TController& c = controller();
    c.settings.OrcaName = kDefaultOrcaName;
    c.state.LibraryAccessReady = true;
    c.state.CurrentAppName = "demo";
    c.Libraries = {library, library};
    ASSERT_TRUE(bindLibraryAccess(c)) << ::testing::PrintToString(messages);
    LoadApplication(c);
    settle();
    ASSERT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    ASSERT_TRUE(form->classesPaneExists());
  }

  // Triggers a tool button or menu item, which must be enabled.
  void trigger(const char* command) {
    QAction* action = form->commands().action(command);
    ASSERT_TRUE(action && action->isEnabled()) << command;
    action->trigger();
  }

  // Makes the pane the active multi-document child, as a click on it would.
  void activate(TwSheet& pane) { form->paneArea()->setActiveSubWindow(pane.subWindow()); }
};

}  // namespace tavimor::testing
