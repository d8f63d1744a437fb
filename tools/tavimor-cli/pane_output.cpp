#include "pane_output.h"

#include "browser/headless_panes.h"
#include "info_windows_output.h"
#include "platform/text/output_field.h"
#include "variables_functions_output.h"

namespace tavimor::cli {
namespace {

struct PaneOutput {
  std::string_view name;
  PanePrinter print;
};

void printVariables(PaneOutputContext& context) { printVariablesPane(context.controller, context.out); }
void printFunctions(PaneOutputContext& context) { printFunctionsPane(context.controller, context.out); }
void printObjectInfo(PaneOutputContext& context) {
  printInfoWindowPane(context.controller, "object-info", context.out);
}
void printDuplicates(PaneOutputContext& context) { printInfoWindowPane(context.controller, "duplicates", context.out); }
void printLibraryList(PaneOutputContext& context) {
  printInfoWindowPane(context.controller, "library-list", context.out);
}

// The Classes tree as the pane draws it: each node at its depth with the icon it shows.
void printClassesPane(PaneOutputContext& context) {
  for (const ClassTreeNode& node : context.classes)
    std::fprintf(context.out, "%s%d\t%s\n", std::string(static_cast<size_t>(node.Depth), '\t').c_str(),
                 static_cast<int>(node.ImageIndex), outputField(node.Text).c_str());
}

constexpr PaneOutput kPaneOutputs[] = {
    {"classes", printClassesPane},   {"hierarchy", printHierarchyPane},  {"script", printScriptPane},
    {"variables", printVariables},   {"functions", printFunctions},      {"object-info", printObjectInfo},
    {"duplicates", printDuplicates}, {"library-list", printLibraryList},
};

// Each line of a memo's text after the prefix; the line end that ends the text starts no
// line of its own, and an empty text prints nothing.
void printLines(std::FILE* out, const char* prefix, const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t lineEnd = end;
    if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
    std::fprintf(out, "%s%.*s\n", prefix, static_cast<int>(lineEnd - start), text.data() + start);
    start = end + 1;
  }
}

void printScriptContent(PaneOutputContext& context) {
  const ScriptContent& content = context.panes.script.content();
  printLines(context.out, "# ", content.Header);
  printLines(context.out, "| ", content.Body);
}

}  // namespace

PanePrinter findPanePrinter(std::string_view name) {
  for (const PaneOutput& pane : kPaneOutputs)
    if (pane.name == name) return pane.print;
  return nullptr;
}

std::string paneNames(std::string_view separator) {
  std::string names;
  for (const PaneOutput& pane : kPaneOutputs) {
    if (!names.empty()) names += separator;
    names += pane.name;
  }
  return names;
}

void printHierarchyPane(PaneOutputContext& context) {
  for (const HierarchyNode& node : context.panes.hierarchy.nodes())
    std::fprintf(context.out, "%s%d\t%s\n", std::string(static_cast<size_t>(node.Depth), '\t').c_str(),
                 static_cast<int>(node.Kind), outputField(node.Name).c_str());
}

void printScriptPane(PaneOutputContext& context) {
  if (context.itemSelected) {
    printScriptContent(context);
    return;
  }
  HeadlessHierarchyPane& hierarchy = context.panes.hierarchy;
  // Selecting a node does not change the tree, so the nodes are walked by position.
  for (size_t i = 0; i < hierarchy.nodes().size(); ++i) {
    std::fprintf(context.out, "== %s\n", outputField(hierarchy.nodes()[i].Name).c_str());
    hierarchy.selectNode(static_cast<int>(i));
    printScriptContent(context);
  }
}

}  // namespace tavimor::cli
