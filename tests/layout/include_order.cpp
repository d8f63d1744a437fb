#include "layout/include_order.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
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

// Whether a path from src/ runs through a folder named qt: the window layer, wherever it lies.
bool hasQtFolder(const fs::path& path) {
  const fs::path folders = path.parent_path();
  return std::find(folders.begin(), folders.end(), "qt") != folders.end();
}

// The folder of the order a path from src/ lies in: its top folder, or the top folder's qt/
// part ("printing/qt"), which is a folder of its own.
std::string folderOf(const fs::path& path) {
  const std::string top = path.begin()->string();
  const fs::path below = path.lexically_relative(top);
  return hasQtFolder(below) ? top + "/qt" : top;
}

// The included file as a path from src/. As the compiler does, a quoted name is looked for
// beside the including file first; a name without a folder, or one starting with ".", stays
// there; any other that is not there is taken from src/.
fs::path headerPath(const fs::path& src, const fs::path& file, const std::string& name) {
  const fs::path beside = (file.parent_path() / name).lexically_normal();
  if (name.starts_with('.') || name.find('/') == std::string::npos || fs::is_regular_file(src / beside)) return beside;
  return fs::path(name).lexically_normal();
}

// The top folder of src/ that holds the header; empty for a header that is not ours.
std::string headerFolder(const fs::path& src, const fs::path& header) {
  auto part = header.begin();
  if (part == header.end() || std::next(part) == header.end() || *part == "..") return {};
  return fs::is_directory(src / *part) ? part->string() : std::string();
}

// The header of a quoted include that lies in one of our folders (or in a qt folder, which is
// ours wherever it lies); none for Qt, the system's and third-party headers.
std::optional<fs::path> ourHeader(const fs::path& src, const fs::path& file, const Include& include) {
  if (isQtHeader(include) || include.written.starts_with('<')) return std::nullopt;
  fs::path header = headerPath(src, file, include.name);
  if (hasQtFolder(header) || !headerFolder(src, header).empty()) return header;
  return std::nullopt;
}

bool isWindowLayer(const fs::path& path) {
  if (hasQtFolder(path)) return true;
  const FolderRule* rule = findFolderRule(path.begin()->string());
  return rule && rule->windowLayer;
}

// What the include of a core file breaks, or empty when its folder's row allows it.
std::string coreBreachOf(const fs::path& src, const fs::path& file, const FolderRule& rule, const Include& include) {
  if (isQtHeader(include)) return "core files may not include Qt";
  const std::optional<fs::path> header = ourHeader(src, file, include);
  if (!header) return {};
  if (hasQtFolder(*header)) return "core files may not include the window layer";
  if (!allowsInclude(rule, headerFolder(src, *header), header->generic_string())) return describeRule(rule);
  return {};
}

// What the include of a window-layer file breaks, or empty. `rule` is the row of a top
// folder of the window layer, none for a qt/ folder.
std::string windowBreachOf(const fs::path& src, const fs::path& file, const FolderRule* rule, const Include& include) {
  const std::optional<fs::path> header = ourHeader(src, file, include);
  if (!header) return {};
  if (header->generic_string() == kMainWindowHeader && folderOf(file) != kMainWindowFolder)
    return "only shell includes the main window's header; window parts use window/pane_host.h";
  if (rule && !rule->anyWindowFolder && isWindowLayer(*header) && folderOf(*header) != folderOf(file))
    return describeRule(*rule);
  return {};
}

std::string breachMessage(const fs::path& file, const Include& include, const std::string& breach) {
  return "src/" + file.generic_string() + ":" + std::to_string(include.line) + ": includes " + include.written + "; " +
         breach;
}

// Which folder includes which, each link with the first include that makes it. Includes
// already reported as breaches make no links, so a fault is reported once.
using FolderLinks = std::map<std::string, std::map<std::string, std::string>>;

void addLink(FolderLinks& links, const fs::path& file, const fs::path& header, const Include& include) {
  const std::string from = folderOf(file);
  const std::string to = folderOf(header);
  if (from == to) return;
  links[from].try_emplace(
      to, "src/" + file.generic_string() + ":" + std::to_string(include.line) + " includes " + include.written);
}

// The folders reachable from `start` over the links, by the first link that reaches each.
std::map<std::string, std::string> reachedFrom(const FolderLinks& links, const std::string& start) {
  std::map<std::string, std::string> cameFrom;
  std::deque<std::string> queue{start};
  while (!queue.empty()) {
    const std::string folder = queue.front();
    queue.pop_front();
    const auto out = links.find(folder);
    if (out == links.end()) continue;
    for (const auto& [to, witness] : out->second) {
      if (cameFrom.contains(to)) continue;
      cameFrom[to] = folder;
      queue.push_back(to);
    }
  }
  return cameFrom;
}

// One message per group of folders that include each other, naming the shortest loop
// through the group's first folder and the include of each step.
std::vector<std::string> includeCycles(const FolderLinks& links) {
  std::vector<std::string> messages;
  std::set<std::string> reported;
  for (const auto& [folder, out] : links) {
    if (reported.contains(folder)) continue;
    const std::map<std::string, std::string> cameFrom = reachedFrom(links, folder);
    if (!cameFrom.contains(folder)) continue;
    std::vector<std::string> loop{folder};
    for (std::string at = cameFrom.at(folder); at != folder; at = cameFrom.at(at)) loop.insert(loop.begin(), at);
    loop.insert(loop.begin(), folder);
    std::string text = "folders include each other: " + loop.front();
    std::string witnesses;
    for (size_t i = 1; i < loop.size(); ++i) {
      text += " -> " + loop[i];
      witnesses += (i > 1 ? "; " : "") + links.at(loop[i - 1]).at(loop[i]);
      reported.insert(loop[i]);
    }
    // Every folder on a loop with this one belongs to the same group.
    for (const auto& [other, from] : cameFrom)
      if (reachedFrom(links, other).contains(folder)) reported.insert(other);
    messages.push_back(text + " (" + witnesses + ")");
  }
  return messages;
}

}  // namespace

std::vector<std::string> includeOrderViolations(const fs::path& root) {
  const fs::path src = root / "src";
  if (!fs::is_directory(src)) return {src.string() + ": no such folder"};
  std::vector<std::string> violations;
  FolderLinks links;
  for (const fs::path& file : sourceFilesBelow(src)) {
    const std::string name = "src/" + file.generic_string();
    if (!file.has_parent_path()) {
      violations.push_back(name + ": a file directly in src has no place in the include order");
      continue;
    }
    const std::string folder = file.begin()->string();
    const FolderRule* rule = findFolderRule(folder);
    if (!rule) {
      violations.push_back(name + ": folder " + folder + " has no place in the include order");
      continue;
    }
    const bool window = isWindowLayer(file);
    for (const Include& include : readIncludes(src / file)) {
      const std::string breach = window ? windowBreachOf(src, file, rule->windowLayer ? rule : nullptr, include)
                                        : coreBreachOf(src, file, *rule, include);
      if (!breach.empty())
        violations.push_back(breachMessage(file, include, breach));
      else if (const std::optional<fs::path> header = ourHeader(src, file, include))
        addLink(links, file, *header, include);
    }
  }
  for (std::string& cycle : includeCycles(links)) violations.push_back(std::move(cycle));
  return violations;
}

}  // namespace tavimor::layout
