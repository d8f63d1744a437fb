#pragma once
// `load ... --pane object-info|duplicates|library-list`: what an information window shows.
// The window's caption (with its count) comes first, then one line per text line; dates are
// in ISO form, so that the output is the same in every locale.

#include <cstdio>
#include <string>

namespace tavimor {
class TController;
}

namespace tavimor::cli {

// Whether `pane` names one of the three information windows.
bool isInfoWindowPane(const std::string& pane);

// Prints the window as it would open now: Object Information shows what its command would
// show (the selected class, or the item chosen among the globals).
void printInfoWindowPane(const TController& controller, const std::string& pane, std::FILE* out);

}  // namespace tavimor::cli
