#pragma once
// `load ... --pane NAME`: prints what a pane shows after the load and the selections, one
// printer per pane name, looked up in one table (pane_output.cpp).

#include <cstdio>
#include <string>
#include <string_view>

#include "hierarchy/class_tree.h"

namespace tavimor {
class TController;
struct HeadlessPanes;
}  // namespace tavimor

namespace tavimor::cli {

struct PaneOutputContext {
  TController& controller;
  HeadlessPanes& panes;
  const ClassIndex& classes;  // the Classes pane's nodes
  bool itemSelected;          // --item chose a node of the Hierarchy pane
  std::FILE* out;
};

using PanePrinter = void (*)(PaneOutputContext& context);

// The printer of the pane of that name, or null.
PanePrinter findPanePrinter(std::string_view name);
// The pane names, with the separator between them.
std::string paneNames(std::string_view separator);

// One node per line: a TAB per level, the kind number, a TAB, the node text.
void printHierarchyPane(PaneOutputContext& context);
// The header memo's lines after "# ", the script memo's after "| ". Without an item
// selected, that of every node of the Hierarchy pane in tree order, each after "== " and
// the node text.
void printScriptPane(PaneOutputContext& context);

}  // namespace tavimor::cli
