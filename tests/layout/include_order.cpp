#include "layout/include_order.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include "layout/include_rules.h"

namespace tavimor::layout {

namespace {

namespace fs = std::filesystem;

struct Include {
  int line;
  std::string written;  // as in the directive, with its quotes or angle brackets
  std::string name;     // between them
};

bool isSourceFile(const fs::path& path) {
  static const std::set<std::string> endings = {".h", ".hpp", ".inl", ".cpp", ".cc", ".cxx"};
  return endings.contains(path.extension().string());
}

std::vector<fs::path> sourceFilesBelow(const fs::path& src) {
  std::vector<fs::path> files;
  for (const auto& item : fs::recursive_directory_iterator(src))
    if (item.is_regular_file() && isSourceFile(item.path())) files.push_back(fs::relative(item.path(), src));
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<Include> readIncludes(const fs::path& file) {
  static const std::regex directive(R"(^\s*#\s*include\s*(([<"])([^>"]*)[>"]))");
  std::vector<Include> includes;
  std::ifstream in(file);
  std::string text;
  std::smatch match;
  for (int line = 1; std::getline(in, text); ++line)
    if (std::regex_search(text, match, directive)) includes.push_back({line, match[1], match[3]});
  return includes;
}

bool isQtHeader(const Include& include) { return include.name.starts_with('Q'); }

// Whether a path from src/ lies in a qt/ subfolder of its top folder.
bool inQtSubfolder(const fs::path& path) {
  const fs::path folders = path.parent_path();
  if (folders.empty()) return false;
  return std::find(std::next(folders.begin()), folders.end(), "qt") != folders.end();
}

// The included file as a path from src/: a name without a folder, or one starting with ".",
// is taken from the including file's folder; any other from src/.
fs::path headerPath(const fs::path& file, const std::string& name) {
  if (name.starts_with('.') || name.find('/') == std::string::npos)
    return (file.parent_path() / name).lexically_normal();
  return fs::path(name).lexically_normal();
}

// The top folder of src/ that holds the header; empty for a header that is not ours.
std::string headerFolder(const fs::path& src, const fs::path& header) {
  auto part = header.begin();
  if (part == header.end() || std::next(part) == header.end() || *part == "..") return {};
  return fs::is_directory(src / *part) ? part->string() : std::string();
}

// What the include breaks, or empty when a core file of the rule's folder may include it.
std::string breachOf(const fs::path& src, const fs::path& file, const FolderRule& rule, const Include& include) {
  if (isQtHeader(include)) return "core files may not include Qt";
  if (include.written.starts_with('<')) return {};
  const fs::path header = headerPath(file, include.name);
  const std::string folder = headerFolder(src, header);
  if (folder.empty()) return {};  // not in one of our folders: a third-party header
  if (inQtSubfolder(header)) return "core files may not include the window layer";
  if (!allowsInclude(rule, folder, header.generic_string())) return describeRule(rule);
  return {};
}

void checkCoreFile(const fs::path& src, const fs::path& file, const FolderRule& rule,
                   std::vector<std::string>& violations) {
  for (const Include& include : readIncludes(src / file)) {
    std::string breach = breachOf(src, file, rule, include);
    if (!breach.empty())
      violations.push_back("src/" + file.generic_string() + ":" + std::to_string(include.line) + ": includes " +
                           include.written + "; " + breach);
  }
}

}  // namespace

std::vector<std::string> includeOrderViolations(const fs::path& root) {
  const fs::path src = root / "src";
  if (!fs::is_directory(src)) return {src.string() + ": no such folder"};
  std::vector<std::string> violations;
  for (const fs::path& file : sourceFilesBelow(src)) {
    const std::string name = "src/" + file.generic_string();
    if (!file.has_parent_path()) {
      violations.push_back(name + ": a file directly in src has no place in the include order");
      continue;
    }
    const std::string folder = file.begin()->string();
    const FolderRule* rule = findFolderRule(folder);
    if (!rule)
      violations.push_back(name + ": folder " + folder + " has no place in the include order");
    else if (!rule->windowLayer && !inQtSubfolder(file))
      checkCoreFile(src, file, *rule, violations);
  }
  return violations;
}

}  // namespace tavimor::layout
