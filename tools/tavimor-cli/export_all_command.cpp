// tavimor-cli export-all APPLICATION --to DIR [--layout ws_objects|flat] [--encoding E]
// [--types T,...] [--datawindows]: every source entry of the application's libraries to one
// file each, as PowerBuilder exports them. Standard output lists each file written, then the
// files left alone and the entries skipped; progress and failures go to standard error.
// Exits 0 when every entry was written, 1 naming each one that failed (after the rest).

#include <cstdio>
#include <string>
#include <vector>

#include "application_libraries.h"
#include "cli_context.h"
#include "commands.h"
#include "exchange/application_export.h"
#include "exchange/source_file_names.h"
#include "headless_host.h"
#include "platform/text/output_field.h"
#include "program_name.h"

namespace tavimor::cli {
namespace {

struct ExportAllOptions {
  ApplicationOptions application;
  ApplicationExportOptions exchange;
  bool help = false;
};

std::string usage() {
  return "usage: tavimor-cli export-all " + ApplicationOptions::usage() +
         " --to DIR [--layout ws_objects|flat] [--encoding utf-8|utf-8-bom|utf-16le] [--types TYPE,...]"
         " [--datawindows]\n"
         "TYPE: an entry type's word (window), extension (srw) or number\n";
}

// Adds each comma-separated type to the set, so duplicates collapse and a repeated --types extends
// the earlier list. Words before a bad one stay in the set, but the false result ends the parse
// and the command stops there.
bool takeTypes(const std::string& list, std::set<std::int32_t>& types, std::string* error) {
  std::size_t from = 0;
  // With "srw,srd" the words start at 0 and 4; the last word's end is taken as 7, so from becomes
  // 8 and the loop stops. The <= makes an empty list, or the end after a trailing comma, count as
  // one empty word instead of being passed over.
  while (from <= list.size()) {
    std::size_t comma = list.find(',', from);
    if (comma == std::string::npos) comma = list.size();
    const std::string word = list.substr(from, comma - from);
    const auto type = entryTypeNamed(word);
    // A known type without a source extension is refused too.
    if (!type || entryExtension(*type).empty()) {
      *error = "--types: unknown entry type " + word;
      return false;
    }
    types.insert(*type);
    from = comma + 1;
  }
  return true;
}

bool parseOptions(const std::vector<std::string>& arguments, ExportAllOptions& options, std::string* error) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // The application's own options get the first look at each argument. The break leaves only the
    // switch, so an argument that is not theirs goes on to the tests below.
    switch (options.application.take(arguments, i, error)) {
      case ApplicationOptions::Take::Taken: continue;
      case ApplicationOptions::Take::Invalid: return false;
      case ApplicationOptions::Take::NotOurs: break;
    }
    const std::string& arg = arguments[i];
    if (arg == "--help") {
      options.help = true;
      continue;
    }
    if (arg == "--datawindows") {
      options.exchange.DataWindows = true;
      continue;
    }
    if (arg != "--to" && arg != "--layout" && arg != "--encoding" && arg != "--types") {
      *error = "unknown option " + arg;
      return false;
    }
    // The four options that reach this point all take a value, so one check covers them. The next
    // argument is consumed whatever it looks like: "--to --layout" names a folder called
    // "--layout".
    if (i + 1 >= arguments.size()) {
      *error = arg + " needs a value";
      return false;
    }
    const std::string& value = arguments[++i];
    if (arg == "--to") {
      options.exchange.Folder = value;
    } else if (arg == "--layout") {
      if (value != "ws_objects" && value != "flat") {
        *error = "--layout takes ws_objects or flat";
        return false;
      }
      options.exchange.Layout = value == "flat" ? ExportLayout::Flat : ExportLayout::WsObjects;
    } else if (arg == "--encoding") {
      const auto encoding = exportEncodingNamed(value);
      if (!encoding) {
        *error = "--encoding takes utf-8, utf-8-bom or utf-16le";
        return false;
      }
      options.exchange.Encoding = *encoding;
    } else if (!takeTypes(value, options.exchange.Types, error)) {
      return false;
    }
  }
  // Help skips the checks for required options, so --help works alone, but a bad argument anywhere
  // on the line has already failed the parse.
  if (options.help) return true;
  if (options.exchange.Folder.empty()) {
    *error = "--to DIR is needed";
    return false;
  }
  return options.application.complete(error);
}

}  // namespace

int runExportAll(CliContext& context) {
  ExportAllOptions options;
  std::string error;
  const bool parsed = parseOptions(context.arguments, options, &error);
  if (const std::optional<int> answer = answerBeforeWork(parsed, options.help, error, usage())) return *answer;

  HeadlessBrowser browser(stderr);
  std::vector<std::string> libraries;
  if (const int result = applicationLibraries(context, options.application, browser, libraries); result != kSuccess)
    return result;
  // The source is opened from the browser and declared after it, so it is destroyed first.
  std::unique_ptr<LibrarySource> source = openLibrarySource(browser);
  if (!source) return kFailure;

  // Starts at -1 so that a first value of 0% is also printed.
  int shown = -1;
  const ApplicationExportResult result =
      exportApplication(*source, libraries, options.exchange, [&shown](std::size_t done, std::size_t total) {
        // Counts the current entry as done and rounds down, printing only when the whole
        // percentage changes. With 300 entries, done = 0 gives 0%, done = 1 gives 0% again and
        // stays silent, and done = 2 gives 1%. A total of zero gives 100 without dividing.
        const int percent = static_cast<int>(total ? (done + 1) * 100 / total : 100);
        if (percent != shown) std::fprintf(stderr, "Exporting... %d%%\n", shown = percent);
        return true;
      });
  // Written paths are printed bare; the prefixes on the next two lists tell them apart on the same
  // stream.
  for (const std::string& path : result.Written) std::printf("%s\n", outputField(path).c_str());
  for (const std::string& path : result.Stale) std::printf("left alone: %s\n", outputField(path).c_str());
  for (const std::string& name : result.Skipped) std::printf("skipped: %s\n", outputField(name).c_str());
  for (const std::string& failure : result.Failed)
    std::fprintf(stderr, "%s: %s\n", programName(), outputField(failure).c_str());
  // Buffered output may fail only when it is flushed, so a lost listing makes the command fail
  // even if every entry was written.
  if (std::fflush(stdout) != 0) return kFailure;
  return result.Failed.empty() ? kSuccess : kFailure;
}

}  // namespace tavimor::cli
