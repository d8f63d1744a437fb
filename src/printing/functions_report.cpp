#include "browser/controller.h"
#include "browser/functions_contents.h"
#include "model/object_model.h"
#include "printing/pane_report_frame.h"
#include "printing/row_report.h"

namespace tavimor::printing {

namespace {

constexpr int kTabStops = 21;

// The entry's function name: its text up to the "/" before the generation.
std::string_view functionName(const PaneFunctionEntry& entry) {
  const std::string_view text = entry.Text;
  return text.substr(0, text.rfind('/'));
}

class FunctionsReport : public RowReport {
 public:
  FunctionsReport(ReportFrame frame, FunctionsContents contents)
      : RowReport(std::move(frame)), contents_(std::move(contents)) {}

 protected:
  void addTabs(ReportWriter& writer) const override {
    const double step = writer.textWidth("ww");
    for (int i = 0; i < kTabStops; ++i) writer.addTab(writer.margins().left + i * step);
  }
  size_t rowCount() const override { return contents_.PaneFunctionList.size(); }
  void printRow(ReportWriter& writer, size_t row) const override {
    const PaneFunctionEntry& entry = contents_.PaneFunctionList[row];
    const TpFunction& function = *entry.Function;
    const int generation = entry.Generation;
    const double height = writer.lineHeight();
    writer.setX(writer.x() + generation * height);
    drawRowIcon(writer, generation == contents_.OwnGeneration ? function.Kind : kKindFunctionAncestor);
    writer.setX(writer.x() + 1.5 * height);
    const std::string owner = function.Parent ? function.Parent->Name : std::string();
    writer.printTabbedLine(std::string(static_cast<size_t>(std::max(generation, 0)) + 1, '\t') + owner + "." +
                           std::string(functionName(entry)) + " (" + function.Arguments + ")");
  }

 private:
  FunctionsContents contents_;
};

}  // namespace

ReportStream functionsReport(const TController& controller, const ReportLayout& layout) {
  FunctionsReport report(classReportFrame(controller, layout, "Functions Available to "),
                         functionsContents(controller, controller.state.CurrentClass));
  return layOutReport(report, layout);
}

}  // namespace tavimor::printing
