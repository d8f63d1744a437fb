/*
 * Runs the export, compare and lists commands for the loaded application. Each one first passes
 * applicationLoaded, then asks for a path if it needs one, and does the work inside the host's
 * guarded call. Compare and lists put the result in an optional and touch their window only when
 * it was filled. The two windows are created on first use and reused afterwards.
 */
#include "exchange/qt/exchange_commands.h"

#include <QFileDialog>
#include <algorithm>

#include "browser/controller.h"
#include "exchange/application_at_path.h"
#include "exchange/browser_application.h"
#include "exchange/qt/compare_window.h"
#include "exchange/qt/lists_window.h"
#include "window/pane_host.h"

namespace tavimor {
namespace {

constexpr const char* kNoApplicationText = "Open an application first.";
// Without a stored placement the windows would open too small to read a row.
constexpr int kSmallestWidth = 760;
constexpr int kSmallestHeight = 420;

// The minimum applies only to a window just created, so a size the user gave it later is kept.
// Each side is raised separately: a frame of 300 by 500 becomes 760 by 500.
void showReadable(TwSheet& window, bool created) {
  window.showPane();
  QWidget& frame = window.frameWidget();
  if (created && (frame.width() < kSmallestWidth || frame.height() < kSmallestHeight))
    frame.resize(std::max(frame.width(), kSmallestWidth), std::max(frame.height(), kSmallestHeight));
}

}  // namespace

// The host's widget becomes the QObject parent and deletes this object, so host_ is not owned
// here.
ExchangeCommands::ExchangeCommands(PaneHost& host) : QObject(&host.hostWidget()), host_(host) {}

// A busy controller refuses the command silently; an absent application, or fewer than two
// libraries, is explained in a message.
bool ExchangeCommands::applicationLoaded() {
  TController& controller = host_.controller();
  if (controller.state.Busy) return false;
  if (controller.state.CurrentAppName.empty() || controller.Libraries.size() < 2) {
    showMessage(host_.uiHost(), kNoApplicationText, kExportApplicationCaption, MsgIcon::Information);
    return false;
  }
  return true;
}

void ExchangeCommands::ExportApplication1Click() {
  if (!applicationLoaded()) return;
  const QString folder =
      chooseExportFolder ? chooseExportFolder()
                         : QFileDialog::getExistingDirectory(&host_.hostWidget(), QStringLiteral("Export Application"));
  if (folder.isEmpty()) return;
  ApplicationExportOptions options;
  options.Folder = folder.toStdString();
  host_.guarded([&] { ExportLoadedApplication(host_.controller(), options); });
}

void ExchangeCommands::CompareWith1Click() {
  if (!applicationLoaded()) return;
  const QString file =
      chooseOtherApplication
          ? chooseOtherApplication()
          : QFileDialog::getOpenFileName(&host_.hostWidget(), QStringLiteral("Compare With"), QString(),
                                         QStringLiteral("Targets, Workspaces and Solutions (*.pbt *.pbw *.pbsln "
                                                        "*.pbproj);;Libraries (*.pbl *.pbd);;All files (*)"));
  if (file.isEmpty()) return;
  TController& controller = host_.controller();
  std::string error;
  const std::vector<std::string> libraries =
      applicationLibrariesAt(file.toStdString(), controller.settings.CodePage, controller.Prefix, &error);
  if (libraries.empty()) {
    showMessage(host_.uiHost(), error, kCompareCaption);
    return;
  }
  // The optional stays empty unless the assignment in the guarded call completes, so an empty one
  // means there is no result, and an open window keeps its earlier content. An engaged but empty
  // list is a real result: no differences.
  std::optional<std::vector<ObjectDifference>> differences;
  host_.guarded([&] { differences = CompareLoadedWith(controller, libraries); });
  if (!differences) return;
  const bool created = !compare_;
  if (created) compare_ = new TwCompare(host_);
  // The left name is the loaded application and the right one the chosen file.
  compare_->showDifferences(std::move(*differences), controller.state.CurrentAppName, file.toStdString());
  showReadable(*compare_, created);
}

void ExchangeCommands::Lists1Click() {
  if (!applicationLoaded()) return;
  // As in the comparison, an empty optional means that reading didn't complete; the window is then
  // neither created nor refilled.
  std::optional<ApplicationSources> sources;
  host_.guarded([&] { sources = ReadLoadedSources(host_.controller()); });
  if (!sources) return;
  const bool created = !lists_;
  if (created) lists_ = new TwLists(host_);
  lists_->showSources(sources->Objects);
  showReadable(*lists_, created);
}

}  // namespace tavimor
