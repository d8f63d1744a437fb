/*
 * Runs export, source reading and comparison on the application loaded in the browser. Each checks
 * that it may start, opens a library source, works inside an ExchangeOperation that shows progress
 * and takes Cancel, and reports in a message box once that bracket has closed. The library list of
 * the controller supplies both the local paths read from and the names shown. A listed result can
 * then be opened in the browser through its class and item.
 */
#include "exchange/browser_application.h"

#include "browser/class_selection.h"
#include "browser/controller.h"
#include "browser/object_locator.h"
#include "browser/operation.h"
#include "browser/pane_views.h"
#include "browser/progress_shown.h"

namespace tavimor {
namespace {

// How many names of entries not written a message box lists before "and n more".
constexpr std::size_t kListedFailures = 10;

// The bracket of one exchange operation: Busy and Cancel, the percentage in status cell 0 and
// the progress bar, and the status found put back at the end, however it ends.
class ExchangeOperation {
 public:
  // The status text is copied before BeginOperation runs, so the destructor puts back what stood
  // there before the operation.
  ExchangeOperation(TController& controller, std::string label)
      : controller_(controller),
        label_(std::move(label)),
        statusBefore_(controller.state.LastStatusText),
        progress_(controller.host()) {
    BeginOperation(controller_);
  }
  // Runs on every way out of the scope, exceptions included. CancelRequested decides which of the
  // two closing calls is made.
  ~ExchangeOperation() {
    controller_.ShowStatus(statusBefore_);
    if (controller_.state.CancelRequested)
      CancelOperation(controller_);
    else
      EndOperation(controller_);
  }
  ExchangeOperation(const ExchangeOperation&) = delete;
  ExchangeOperation& operator=(const ExchangeOperation&) = delete;

  // Shows the progress and lets pending messages run; false once Cancel was pressed.
  bool step(std::size_t done, std::size_t total) {
    // Counts the entry about to be worked on as done: with 3 entries the steps show 33, 66 and
    // 100. A total of 0 gives 100 instead of a division by zero.
    const int percent = static_cast<int>(total ? (done + 1) * 100 / total : 100);
    // Status and bar are touched only when the whole percentage changes; shown_ starts at -1 so
    // that even a first 0 is shown.
    if (percent != shown_) {
      controller_.ShowStatus(label_ + "... " + std::to_string(percent) + "%");
      controller_.host().showProgress(percent);
      shown_ = percent;
    }
    // The messages must run before the flag is read, so that a Cancel pressed meanwhile stops the
    // work at this step.
    controller_.host().pumpMessages();
    return !controller_.state.CancelRequested;
  }

 private:
  TController& controller_;
  std::string label_;
  std::string statusBefore_;
  ProgressShown progress_;
  int shown_ = -1;
};

// More than one library is needed because position 0 only repeats another; a single element means
// there is no search path to read.
bool mayStart(const TController& controller) {
  return !controller.state.Busy && !controller.state.CurrentAppName.empty() && controller.Libraries.size() > 1;
}

// An empty list adds nothing, not even its heading. Twelve lines give the first ten and "... and 2
// more".
void appendList(std::string& text, const std::string& heading, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  text += "\n\n" + heading;
  for (std::size_t i = 0; i < lines.size() && i < kListedFailures; ++i) text += "\n" + lines[i];
  if (lines.size() > kListedFailures) text += "\n... and " + std::to_string(lines.size() - kListedFailures) + " more";
}

}  // namespace

std::vector<std::string> loadedLibraryPaths(const TController& controller) {
  std::vector<std::string> paths;
  // Position 0 repeats the application's library, which the search path starts with.
  for (std::size_t i = 1; i < controller.Libraries.size(); ++i)
    paths.push_back(controller.Prefix.toLocalPath(controller.Libraries[i]));
  return paths;
}

// Skips position 0 just as loadedLibraryPaths does, so index i means the same library in both
// lists; showLibrariesAs pairs them by index.
std::vector<std::string> loadedLibraryNames(const TController& controller) {
  return std::vector<std::string>(controller.Libraries.begin() + (controller.Libraries.empty() ? 0 : 1),
                                  controller.Libraries.end());
}

std::unique_ptr<LibrarySource> openLibrarySource(const TController& controller, std::string* error) {
  return openOrcaLibrarySource(controller.settings.OrcaName, controller.settings.CodePage, error);
}

std::string exportSummaryText(const ApplicationExportOptions& options, const ApplicationExportResult& result) {
  std::string text = (result.Cancelled ? "The export was cancelled after " : "Exported ") +
                     std::to_string(result.Written.size()) + (result.Written.size() == 1 ? " file" : " files") +
                     " to " + options.Folder + ".";
  appendList(text, "Not exported:", result.Failed);
  appendList(text, "Written once, from the first library (a later library holds the same name):", result.Skipped);
  appendList(text, "Left alone (no entry of the application wrote them):", result.Stale);
  return text;
}

// False means that the export never began. A cancelled or partly failed export still returns true,
// with the details in *outcome, which may be null.
bool ExportLoadedApplication(TController& controller, const ApplicationExportOptions& options,
                             ApplicationExportResult* outcome) {
  if (!mayStart(controller)) return false;
  std::string error;
  std::unique_ptr<LibrarySource> source = openLibrarySource(controller, &error);
  if (!source) {
    showMessage(controller.host(), error, kExportApplicationCaption);
    return false;
  }
  ApplicationExportResult result;
  {
    // The inner scope closes the operation before the message box opens, so the old status is back
    // by then.
    ExchangeOperation operation(controller, "Exporting");
    result =
        exportApplication(*source, loadedLibraryPaths(controller), options,
                          [&operation](std::size_t done, std::size_t total) { return operation.step(done, total); });
  }
  showMessage(controller.host(), exportSummaryText(options, result), kExportApplicationCaption,
              result.Failed.empty() ? MsgIcon::Information : MsgIcon::Warning);
  // Moved only here because the summary above still reads the result.
  if (outcome) *outcome = std::move(result);
  return true;
}

// Entries that cannot be read cost a warning, not the result; a cancelled read gives nothing at
// all, even though some sources were already held.
std::optional<ApplicationSources> ReadLoadedSources(TController& controller) {
  if (!mayStart(controller)) return std::nullopt;
  std::string error;
  std::unique_ptr<LibrarySource> source = openLibrarySource(controller, &error);
  if (!source) {
    showMessage(controller.host(), error, kListsCaption);
    return std::nullopt;
  }
  ApplicationSources sources;
  {
    ExchangeOperation operation(controller, "Reading sources");
    sources = readApplicationSources(
        *source, loadedLibraryPaths(controller), {},
        [&operation](std::size_t done, std::size_t total) { return operation.step(done, total); });
  }
  if (sources.Cancelled) return std::nullopt;
  // Done after reading, since the export needs the local paths in the entries.
  showLibrariesAs(sources, loadedLibraryPaths(controller), loadedLibraryNames(controller));
  if (!sources.Failed.empty()) {
    std::string text = "Some objects could not be read; the lists hold the others.";
    appendList(text, "Not read:", sources.Failed);
    showMessage(controller.host(), text, kListsCaption, MsgIcon::Warning);
  }
  return sources;
}

// Stricter than ReadLoadedSources: one unread object on either side ends the comparison, because
// it would otherwise appear as existing only on the other side.
std::optional<std::vector<ObjectDifference>> CompareLoadedWith(TController& controller,
                                                               const std::vector<std::string>& otherLibraries,
                                                               const TextNormalisation& normalisation) {
  if (!mayStart(controller)) return std::nullopt;
  std::string error;
  std::unique_ptr<LibrarySource> source = openLibrarySource(controller, &error);
  if (!source) {
    showMessage(controller.host(), error, kCompareCaption);
    return std::nullopt;
  }
  ApplicationSources left, right;
  {
    ExchangeOperation operation(controller, "Comparing");
    // The two sides share the percentage: the browsed application's half, then the other's.
    left = readApplicationSources(*source, loadedLibraryPaths(controller), {},
                                  [&](std::size_t done, std::size_t total) { return operation.step(done, 2 * total); });
    if (!left.Cancelled)
      right = readApplicationSources(*source, otherLibraries, {}, [&](std::size_t done, std::size_t total) {
        // Shifted by this side's own total to start at the middle: with 50 entries the first step
        // is (50, 100), which shows 51%, and the last is (99, 100), which shows 100%.
        return operation.step(total + done, 2 * total);
      });
  }
  // After a cancelled left side the right one was never read and its flag is still false, so both
  // are checked.
  if (left.Cancelled || right.Cancelled) return std::nullopt;
  if (!left.Failed.empty() || !right.Failed.empty()) {
    std::string text = "The applications cannot be compared: some objects could not be read.";
    appendList(text, "Not read:", left.Failed);
    appendList(text, "Not read in the other application:", right.Failed);
    showMessage(controller.host(), text, kCompareCaption);
    return std::nullopt;
  }
  return compareApplications(left.Objects, right.Objects, normalisation);
}

// The class is selected first, and an empty item stops there. Ignored while an operation is
// running, since a step lets pending messages through.
void OpenListedItem(TController& controller, const std::string& className, const std::string& item) {
  if (controller.state.Busy) return;
  SelectClass(controller, className);
  if (item.empty()) return;
  ObjectLocator locator;
  locator.Kind = ObjectLocator::kSelectItem;
  locator.ClassName = className;
  // Split at the first dot: "dw_1.clicked" gives object "dw_1" and item "clicked", while "of_save"
  // gives an empty object name and item "of_save".
  const std::size_t dot = item.find('.');
  locator.ObjectName = dot == std::string::npos ? std::string() : item.substr(0, dot);
  locator.ItemName = dot == std::string::npos ? item : item.substr(dot + 1);
  // The host may have no hierarchy pane; the class selection then stands alone.
  if (HierarchyPaneView* hierarchy = controller.host().hierarchyPane()) hierarchy->SelectHierarchyItem(locator);
}

}  // namespace tavimor
