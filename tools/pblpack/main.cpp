// pblpack: writes a PowerBuilder library from exported source files.
//
//   pblpack [--unicode] [--code-page N] [--comment TEXT] OUTPUT.pbl FILE...
//
// Each FILE is an exported source file (*.sr?); its file name is the entry name, its
// $PBExportHeader$ and $PBExportComments$ lines are left out and the latter's text becomes
// the entry comment. ANSI files are read, and an ANSI library is written, in the code page
// (default 1252). The library replaces OUTPUT.pbl atomically.

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "orca/entry_types.h"
#include "orca/exported_source.h"
#include "orca/writer/pbl_writer.h"
#include "platform/safe_file.h"
#include "platform/text/code_page.h"
#include "platform/text/names.h"

namespace {

using namespace tavimor;
using namespace tavimor::orca;

int fail(const std::string& message) {
  std::fprintf(stderr, "pblpack: %s\n", message.c_str());
  return 1;
}

int usage() {
  std::fprintf(stderr, "usage: pblpack [--unicode] [--code-page N] [--comment TEXT] OUTPUT.pbl FILE...\n");
  return 2;
}

std::string fileNameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

uint32_t modificationTime(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && info.st_mtime > 0 ? static_cast<uint32_t>(info.st_mtime) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  PblWriterOptions options;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--unicode") {
      options.unicode = true;
    } else if (arg == "--code-page" && i + 1 < argc) {
      char* end = nullptr;
      long value = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || !isSupportedCodePage(static_cast<int>(value)))
        return fail(std::string("unsupported code page ") + argv[i]);
      options.codePage = static_cast<int>(value);
    } else if (arg == "--comment" && i + 1 < argc) {
      options.comment = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-' && paths.empty()) {
      return usage();
    } else {
      paths.emplace_back(arg);
    }
  }
  if (paths.size() < 2) return usage();
  const std::string output = paths.front();

  std::vector<PblWriterEntry> entries;
  std::set<std::string, NameLess> names;
  for (size_t i = 1; i < paths.size(); ++i) {
    const std::string& path = paths[i];
    std::string name = fileNameOf(path);
    std::string_view base, extension;
    splitEntryName(name, base, extension);
    if (base.empty() || !sourceEntryType(extension)) return fail(path + " is not an exported source file (*.sr?)");
    if (!names.insert(name).second) return fail("two files named " + name);
    std::string bytes, error;
    if (readWholeFile(path, bytes, &error) != ReadStatus::Ok)
      return fail(error.empty() ? "cannot read " + path : error);
    ExportedSource source = splitExportedSource(decodeExportedFile(bytes, options.codePage));
    PblWriterEntry entry;
    entry.name = name;
    entry.comment = std::move(source.comment);
    entry.text = std::move(source.text);
    entry.modified = modificationTime(path);
    entries.push_back(std::move(entry));
  }

  PblImage image;
  try {
    image = buildPbl(entries, options);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  std::string error;
  if (!replaceFileContents(output, image.bytes, &error)) return fail(error);
  return 0;
}
