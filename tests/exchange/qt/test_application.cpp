// The one QApplication of the exchange window tests, on the offscreen platform, created before the
// first test and destroyed after the last (not at exit, after Qt's own statics are gone).

#include "support/qt/gui_application.h"

namespace {

// Google Test owns the environment.
[[maybe_unused]] ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new tavimor::testing::GuiApplicationEnvironment("tests_exchange_qt"));

}  // namespace
