#include "support/demo_solution.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "orca/exported_source.h"
#include "platform/text/text_file.h"

namespace tavimor::testing {
namespace {

namespace fs = std::filesystem;

// The demo's library list, the application's library first, as demo/CMakeLists.txt packs it.
const char* const kLibraries[] = {"orders", "oebase", "oecust", "oeorder", "oereport"};

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string withLfLineEnds(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') out.push_back(text[i]);
  return out;
}

// A PowerBuilder 6 export file as PowerBuilder 2025 writes the same object.
std::string sourceFile2025(const std::string& exported) {
  const orca::ExportedSource source = orca::splitExportedSource(decodeTextFile(exported, 1252));
  std::string text =
      source.comment.empty() ? "" : std::string(orca::kObjectCommentsMarker) + " " + source.comment + "\n";
  text += withLfLineEnds(source.text);
  return "\xEF\xBB\xBF" + text;
}

}  // namespace

DemoSolution writeDemoSolution(const std::string& directory) {
  const fs::path root(directory);
  const fs::path sources = fs::path(TAVIMOR_SOURCE_DIR) / "demo" / "src";
  std::string libraries;
  for (const char* library : kLibraries) {
    const std::string written =
        library == std::string(kLibraries[0]) ? std::string(library) + ".pbl" : std::string("lib\\") + library + ".pbl";
    libraries += "    <Library Path=\"" + written + "\"/>\n";
    const fs::path folder =
        root / "ordentry" / (library == std::string(kLibraries[0]) ? "" : "lib") / (std::string(library) + ".pbl");
    fs::create_directories(folder);
    for (const auto& file : fs::directory_iterator(sources / library))
      writeBytes(folder / file.path().filename(), sourceFile2025(readBytes(file.path())));
  }
  DemoSolution solution{(root / "ordentry.pbsln").string(), (root / "ordentry" / "ordentry.pbproj").string()};
  writeBytes(solution.project,
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<Project>\n  <Type Name=\"pb\"/>\n"
             "  <Application Name=\"ordentry\"/>\n  <Libraries AppEntry=\"orders.pbl\">\n" +
                 libraries + "  </Libraries>\n</Project>\n");
  writeBytes(solution.solution,
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<Solution>\n"
             "  <Projects Default=\"ordentry\\ordentry.pbproj\">\n    <Project Path=\"ordentry\\ordentry.pbproj\"/>\n"
             "  </Projects>\n</Solution>\n");
  return solution;
}

std::vector<std::string> demoLibraries() {
  const fs::path demo = fs::path(TAVIMOR_BIN_DIR) / ".." / "demo";
  std::vector<std::string> libraries;
  for (const char* library : kLibraries) {
    const fs::path pbl = (demo / (std::string(library) + ".pbl")).lexically_normal();
    if (!fs::is_regular_file(pbl)) return {};
    libraries.push_back(pbl.string());
  }
  return libraries;
}

}  // namespace tavimor::testing
