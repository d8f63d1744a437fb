#pragma once
// Reads the exported source of a DataWindow object (every release from 5 on) into its model.

#include <string_view>

#include "datawindow/datawindow_model.h"

namespace tavimor {

// The model of the source. Export header lines ($PBExportHeader$, $PBExportComments$) are
// skipped; keywords and objects this reader does not know are kept as "other" and never fail
// the read. A malformed source gives a model with `error` set (its line and column) and what
// was read before the fault. Time is linear in the text.
DataWindowModel readDataWindow(std::string_view source);

}  // namespace tavimor
