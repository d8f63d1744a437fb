// tavimor-cli: reads PowerBuilder libraries through the ORCA library, as the browser does.
//
//   tavimor-cli list [--code-page N] LIBRARY...
//   tavimor-cli export [--code-page N] LIBRARY NAME TYPE
//   tavimor-cli load [--code-page N] --pbini FILE --app NAME --applib LIBRARY [OPTIONS] (load --help)
//   tavimor-cli load [--code-page N] --target FILE.pbt|FILE.pbw|FILE.pbproj|FILE.pbsln [--app NAME] [OPTIONS]
//   tavimor-cli grep APPLICATION [-i] [-w] [-E] [--code-only] PATTERN (grep --help)
//   tavimor-cli datawindows APPLICATION (datawindows --help)
//   tavimor-cli refs APPLICATION NAME [--item LOCATOR], overrides APPLICATION CLASS --item LOCATOR,
//   tavimor-cli unused APPLICATION
//   tavimor-cli load [--code-page N] --libraries LIBRARY... -- [OPTIONS]
//   tavimor-cli --help, tavimor-cli COMMAND --help

#include <cstdio>
#include <string>
#include <string_view>

#include "cli_context.h"
#include "commands.h"
#include "headless_host.h"
#include "program_name.h"

namespace {

using tavimor::cli::CliContext;

struct Subcommand {
  std::string_view name;
  int (*run)(CliContext&);
};

// One command per line, so that a new command is a line of its own.
// clang-format off
constexpr Subcommand kSubcommands[] = {
    {"list", tavimor::cli::runList},
    {"export", tavimor::cli::runExport},
    {"load", tavimor::cli::runLoad},
    {"grep", tavimor::cli::runGrep},
    {"datawindows", tavimor::cli::runDataWindows},
    {"refs", tavimor::cli::runRefs},
    {"overrides", tavimor::cli::runOverrides},
    {"unused", tavimor::cli::runUnused},
    {"export-all", tavimor::cli::runExportAll},
    {"compare", tavimor::cli::runCompare},
    {"list-objects", tavimor::cli::runListObjects},
    {"list-scripts", tavimor::cli::runListScripts},
    {"list-externals", tavimor::cli::runListExternals},
    {"list-controls", tavimor::cli::runListControls},
};
// clang-format on

constexpr const char* kUsageDetails =
    "COMMAND --help prints the usage of that command.\n"
    "\n"
    "load reads the browser's settings file ($XDG_CONFIG_HOME/tavimor/tavimor.ini, else\n"
    "~/.config/tavimor/tavimor.ini), or the one given by --settings FILE, or none with\n"
    "--no-settings; it never writes one. Windows paths (of PB.INI, targets, library lists)\n"
    "are looked up in the Wine prefix $WINEPREFIX, else ~/.wine; local paths need none.\n"
    "\n"
    "exit status:\n"
    "  0  done\n"
    "  1  the work failed: a library could not be read, an export or a load failed\n"
    "  2  usage error: unknown option, missing argument, bad value\n"
    "  3  the load went back to application selection\n"
    "  4  the named class or item does not exist in the loaded application\n"
    "  5  grep, refs, overrides or unused found nothing\n"
    "  6  compare: the two applications differ\n";

int usage(FILE* out, int status) {
  std::fprintf(out, "usage: tavimor-cli [--code-page N] COMMAND ARGUMENTS...\ncommands:");
  for (const Subcommand& s : kSubcommands) std::fprintf(out, " %.*s", static_cast<int>(s.name.size()), s.name.data());
  std::fprintf(out, "\n%s", kUsageDetails);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  tavimor::cli::bufferStandardError();
  CliContext context;
  std::string command;
  // Options may stand anywhere; the first other argument names the subcommand.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--code-page") {
      if (i + 1 >= argc || !tavimor::cli::setCodePage(context, argv[i + 1])) {
        std::fprintf(stderr, "%s: %s\n", tavimor::cli::programName(), tavimor::cli::kCodePageError);
        return tavimor::cli::kUsageError;
      }
      ++i;
    } else if (command.empty()) {
      command = arg;
    } else {
      context.arguments.emplace_back(arg);
    }
  }
  if (command == "--help" || command == "help") return usage(stdout, tavimor::cli::kSuccess);
  for (const Subcommand& s : kSubcommands)
    if (s.name == command) return s.run(context);
  return usage(stderr, tavimor::cli::kUsageError);
}
