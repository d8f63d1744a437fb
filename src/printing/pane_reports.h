#pragma once
// The report of each browser pane, its rows taken from the same core functions that fill the
// pane, so a report shows what the pane shows. The window layer lays them out with its
// fonts' metrics, tavimor-cli with the built-in ones.

#include "browser/hierarchy_view.h"
#include "browser/script_view.h"
#include "hierarchy/class_tree.h"
#include "platform/local_time.h"
#include "printing/font_metrics.h"
#include "printing/report_stream.h"

namespace tavimor {
class TController;
}

namespace tavimor::printing {

struct ReportLayout {
  const FontMetrics& metrics;
  DateTime printedAt;  // the footer's date
  double pageWidth = 8.5;
  double pageHeight = 11;
};

// "Class Hierarchy": the class tree, a tab per level, the roots with their icon.
ReportStream classesReport(const TController& controller, const ClassIndex& classes, const ReportLayout& layout);
// "Variables available to " the current class: each variable and the class declaring it.
ReportStream variablesReport(const TController& controller, const ReportLayout& layout);
// "Functions Available to " the current class: each function with its class and arguments.
ReportStream functionsReport(const TController& controller, const ReportLayout& layout);
// "Component Hierarchy for " the current class: the Hierarchy pane's nodes and what each
// derives from.
ReportStream hierarchyReport(const TController& controller, const std::vector<HierarchyNode>& nodes,
                             const ReportLayout& layout);
// The Script pane's header, a rule of minus signs and its script, word-wrapped.
ReportStream scriptReport(const TController& controller, const ScriptContent& content, const ReportLayout& layout);

}  // namespace tavimor::printing
