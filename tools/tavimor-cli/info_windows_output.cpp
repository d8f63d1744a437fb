#include "info_windows_output.h"

#include <vector>

#include "browser/controller.h"
#include "browser/info_window_texts.h"
#include "browser/object_info.h"
#include "platform/local_time.h"
#include "platform/text/output_field.h"

namespace tavimor::cli {
namespace {

constexpr const char* kObjectInfoPane = "object-info";
constexpr const char* kDuplicatesPane = "duplicates";
constexpr const char* kLibraryListPane = "library-list";

void printWindow(const std::string& caption, const std::vector<std::string>& lines, std::FILE* out) {
  std::fprintf(out, "%s\n", outputField(caption).c_str());
  for (const std::string& line : lines) std::fprintf(out, "%s\n", outputField(line).c_str());
}

}  // namespace

bool isInfoWindowPane(const std::string& pane) {
  return pane == kObjectInfoPane || pane == kDuplicatesPane || pane == kLibraryListPane;
}

void printInfoWindowPane(const TController& controller, const std::string& pane, std::FILE* out) {
  if (pane == kObjectInfoPane) {
    printWindow(kObjectInformationCaption,
                objectInfoLines(controller, objectInfoClassName(controller), formatIsoDateTime), out);
  } else if (pane == kDuplicatesPane) {
    printWindow(duplicatesCaption(controller.Duplicates.size()), controller.Duplicates, out);
  } else if (pane == kLibraryListPane) {
    const std::vector<std::string> libraries = libraryListLines(controller.Libraries);
    const AppState& state = controller.state;
    printWindow(libraryListCaption(libraries.size(), state.StandInApplication ? state.CurrentAppName : std::string()),
                libraries, out);
  }
}

}  // namespace tavimor::cli
