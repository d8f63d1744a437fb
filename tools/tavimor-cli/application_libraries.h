#pragma once
// The libraries of the application the options name, as local paths in the load's order, and
// a library source over the ORCA library the settings name: what the commands that take the
// whole application out (export-all, the lists, compare) start from.

#include <memory>
#include <string>
#include <vector>

#include "application_load.h"
#include "exchange/library_source.h"

namespace tavimor::cli {

struct CliContext;
struct HeadlessBrowser;

// Loads the application (with --libraries, those libraries are taken as they are, without a
// load) and fills `libraries`; kSuccess, else the exit status (the reason has been printed).
int applicationLibraries(const CliContext& context, const ApplicationOptions& options, HeadlessBrowser& browser,
                         std::vector<std::string>& libraries);

// The library source for the browser's settings; null (the reason printed) when it cannot be bound.
std::unique_ptr<LibrarySource> openLibrarySource(HeadlessBrowser& browser);

}  // namespace tavimor::cli
