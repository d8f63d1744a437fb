#pragma once
// What the pane reports share: the frame of a report of the loaded application and the
// writer run with the layout's metrics and page.

#include <string>

#include "printing/pane_reports.h"
#include "printing/report_frame.h"

namespace tavimor::printing {

// The frame with the application's title and the print fonts of the settings.
ReportFrame paneReportFrame(const TController& controller, const ReportLayout& layout, std::string title,
                            std::string library);

// The frame of a report on the current class: the title ends with its name, the library is its.
ReportFrame classReportFrame(const TController& controller, const ReportLayout& layout, const std::string& title);

ReportStream layOutReport(ReportSource& report, const ReportLayout& layout);

}  // namespace tavimor::printing
