#pragma once
// The report of the DataWindows window: the text of its current tab under the title naming
// the DataWindow and the tab, word-wrapped.

#include <string>

#include "printing/pane_reports.h"

namespace tavimor::printing {

ReportStream dataWindowReport(const TController& controller, std::string title, std::string library,
                              const std::string& text, const ReportLayout& layout);

}  // namespace tavimor::printing
