#include "browser/controller.h"
#include "model/object_model.h"
#include "printing/pane_report_frame.h"
#include "printing/row_report.h"

namespace tavimor::printing {

namespace {

class HierarchyReport : public RowReport {
 public:
  HierarchyReport(ReportFrame frame, const std::vector<HierarchyNode>& nodes)
      : RowReport(std::move(frame)), nodes_(nodes) {}

 protected:
  void addTabs(ReportWriter& writer) const override {
    writer.addTab(writer.margins().left + 35 * writer.textWidth("W"));
  }
  size_t rowCount() const override { return nodes_.size(); }
  void printRow(ReportWriter& writer, size_t row) const override {
    const HierarchyNode& node = nodes_[row];
    const double height = writer.lineHeight();
    writer.setX(writer.x() + node.Depth * height);
    drawRowIcon(writer, node.Kind);
    writer.setX(writer.x() + 1.5 * height);
    writer.printTabbed(node.Name);
    writer.printTabbedLine("\t" + (node.Entity ? node.Entity->AncestorName : std::string()));
  }

 private:
  const std::vector<HierarchyNode>& nodes_;
};

}  // namespace

ReportStream hierarchyReport(const TController& controller, const std::vector<HierarchyNode>& nodes,
                             const ReportLayout& layout) {
  HierarchyReport report(classReportFrame(controller, layout, "Component Hierarchy for "), nodes);
  return layOutReport(report, layout);
}

}  // namespace tavimor::printing
