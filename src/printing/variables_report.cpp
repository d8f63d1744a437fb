#include "browser/controller.h"
#include "browser/variables_contents.h"
#include "model/object_model.h"
#include "printing/pane_report_frame.h"
#include "printing/row_report.h"

namespace tavimor::printing {

namespace {

class VariablesReport : public RowReport {
 public:
  VariablesReport(ReportFrame frame, std::vector<VariableRow> rows)
      : RowReport(std::move(frame)), rows_(std::move(rows)) {}

 protected:
  void addTabs(ReportWriter& writer) const override {
    writer.addTab(writer.margins().left + 35 * writer.textWidth("W"));
  }
  size_t rowCount() const override { return rows_.size(); }
  void printRow(ReportWriter& writer, size_t row) const override {
    const VariableRow& variable = rows_[row];
    std::string right = variable.RightText;
    if (variable.Variable && variable.Variable->Parent) right += " {" + variable.Variable->Parent->Name + "}";
    writer.printTabbed(variable.LeftText);
    writer.printTabbedLine("\t" + right);
  }

 private:
  std::vector<VariableRow> rows_;
};

}  // namespace

ReportStream variablesReport(const TController& controller, const ReportLayout& layout) {
  VariablesReport report(classReportFrame(controller, layout, "Variables available to "),
                         variableRows(controller, controller.state.CurrentClass));
  return layOutReport(report, layout);
}

}  // namespace tavimor::printing
