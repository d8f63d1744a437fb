// The status bar during a load: the cells and the progress bar show the latest state at
// most a frame late while the operation runs, and at once when it ends.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include "browser/operation.h"
#include "support/qt/main_window_fixture.h"

namespace tavimor {
namespace {

using testing::MainWindowFixture;

TEST(LoadProgress, TheCellsAndTheProgressFollowTheLoadAndTheEndShowsAtOnce) {
  MainWindowFixture f;
  f.start();
  TMainForm& w = *f.window;
  TController& c = w.controller();
  EXPECT_FALSE(w.progressBar()->isVisible());

  BeginOperation(c);
  for (int percent = 1; percent <= 50; ++percent) {
    c.ShowStatus("Exporting... " + std::to_string(percent) + "%");
    c.ShowObjectName("w_" + std::to_string(percent));
    w.showProgress(percent);
    w.pumpMessages();
  }
  QTest::qWait(40);
  EXPECT_EQ(w.statusCell(0)->text(), "Exporting... 50%");
  EXPECT_EQ(w.statusCell(1)->text(), "w_50");
  EXPECT_TRUE(w.progressBar()->isVisible());
  EXPECT_EQ(w.progressBar()->value(), 50);
  EXPECT_EQ(w.progressBar()->geometry(), w.statusCell(2)->contentsRect()) << "over cell 2";

  c.ShowStatus("Objects = 51");
  EndOperation(c);
  EXPECT_EQ(w.statusCell(0)->text(), "Objects = 51") << "shown when the operation ends, not a frame later";
  w.showProgress(-1);
  EXPECT_FALSE(w.progressBar()->isVisible());
  EXPECT_EQ(c.state.LastStatusText, "Objects = 51");

  c.ShowStatus("Ready");
  EXPECT_EQ(w.statusCell(0)->text(), "Ready") << "outside an operation every text shows at once";
}

}  // namespace
}  // namespace tavimor
