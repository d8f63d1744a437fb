#pragma once
// `load ... --pane variables` and `--pane functions`: what the Variables and the Functions
// pane show for the selected class, from the same core code the panes fill from. Nothing is
// printed while no class is selected.

#include <cstdio>

namespace tavimor {
class TController;
}

namespace tavimor::cli {

// One row text per line, in list order: "[code] type", TAB, "name/depth".
void printVariablesPane(const TController& controller, std::FILE* out);

// One node per line: its kind number (22 the class's own function, 21 an ancestor's or a
// global one), TAB, its label.
void printFunctionsPane(const TController& controller, std::FILE* out);

}  // namespace tavimor::cli
