#pragma once
// A pane's PrintPane: lays the pane's report out with the fonts of the session's printer
// (chosen in Print Setup, kept portrait) and prints it, or shows it in the preview window
// while the Print Preview command runs. A failure shows "Printing failed: " + the reason +
// "." / "Print Failed" and the program goes on.

#include <functional>

#include "printing/pane_reports.h"

namespace tavimor {
class PaneHost;
}

namespace tavimor::printing {

using ReportBuilder = std::function<ReportStream(const ReportLayout& layout)>;

void runPaneReport(PaneHost& host, const ReportBuilder& build);

}  // namespace tavimor::printing
