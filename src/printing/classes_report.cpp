#include "browser/controller.h"
#include "printing/pane_report_frame.h"
#include "printing/row_report.h"

namespace tavimor::printing {

namespace {

constexpr int kTabStops = 21;

class ClassesReport : public RowReport {
 public:
  ClassesReport(ReportFrame frame, const ClassIndex& classes) : RowReport(std::move(frame)), classes_(classes) {}

 protected:
  void addTabs(ReportWriter& writer) const override {
    const double step = writer.textWidth("ww");
    for (int i = 0; i < kTabStops; ++i) writer.addTab(writer.margins().left + 0.25 + i * step);
  }
  size_t rowCount() const override { return classes_.size(); }
  void printRow(ReportWriter& writer, size_t row) const override {
    const ClassTreeNode& node = classes_[row];
    if (node.Depth == 0) drawRowIcon(writer, node.ImageIndex);
    writer.printTabbedLine(std::string(static_cast<size_t>(node.Depth) + 1, '\t') + node.Text);
  }

 private:
  const ClassIndex& classes_;
};

}  // namespace

ReportStream classesReport(const TController& controller, const ClassIndex& classes, const ReportLayout& layout) {
  ClassesReport report(paneReportFrame(controller, layout, "Class Hierarchy", "n/a"), classes);
  return layOutReport(report, layout);
}

}  // namespace tavimor::printing
