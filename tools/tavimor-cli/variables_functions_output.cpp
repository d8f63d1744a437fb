#include "variables_functions_output.h"

#include "browser/controller.h"
#include "browser/functions_contents.h"
#include "browser/variables_contents.h"
#include "platform/text/output_field.h"

namespace tavimor::cli {

void printVariablesPane(const TController& controller, std::FILE* out) {
  for (VariableRow row : variableRows(controller, controller.state.CurrentClass)) {
    row.LeftText = outputField(row.LeftText);
    row.RightText = outputField(row.RightText);
    std::fprintf(out, "%s\n", row.text().c_str());
  }
}

void printFunctionsPane(const TController& controller, std::FILE* out) {
  const FunctionsContents contents = functionsContents(controller, controller.state.CurrentClass);
  for (const FunctionNode& node : functionNodes(contents, controller.settings.ShowArguments))
    std::fprintf(out, "%d\t%s\n", node.Image, outputField(node.Label).c_str());
}

}  // namespace tavimor::cli
