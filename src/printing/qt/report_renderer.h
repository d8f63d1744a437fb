#pragma once
// Draws a report stream with QPainter: one page onto any painter, or pages onto a printer
// (a CUPS printer or a PDF file).

#include <string>

#include "printing/report_stream.h"

class QPainter;
class QPrinter;

namespace tavimor::printing {

// Draws the page with the painter's device units at `dotsPerInch`, the page's top-left at
// the origin.
void paintReportPage(QPainter& painter, const ReportPage& page, double dotsPerInch);

// Whether the printer names no printer to print to (none is installed) and no file either.
bool printerMissing(const QPrinter& printer);
// The box of a print with no printer to go to.
inline constexpr const char* kNoPrintersText = "No printers are installed.";
inline constexpr const char* kNoPrintersCaption = "Print";

// Prints pages `fromPage` to `toPage` (from 1; 0 and 0 for all) `copies` times. Returns
// the reason when the printer could not be used, else an empty text.
std::string printReport(const ReportStream& stream, QPrinter& printer, int fromPage = 0, int toPage = 0,
                        int copies = 1);

}  // namespace tavimor::printing
