#pragma once
// A report stream as text, one line per drawing operation in page order, a form feed line
// between pages, so layouts can be compared without a printer:
//   page TAB x TAB y TAB text TAB font TAB text
//   page TAB x TAB y TAB line TAB x2 TAB y2 TAB pen width
//   page TAB x TAB y TAB icon TAB x2 TAB y2 TAB icon name
// with positions in inches to three decimals.

#include <string>

#include "printing/report_stream.h"

namespace tavimor::printing {

std::string reportStreamText(const ReportStream& stream);

}  // namespace tavimor::printing
