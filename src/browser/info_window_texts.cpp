#include "browser/info_window_texts.h"

namespace tavimor {
namespace {

std::string countedCaption(const char* caption, size_t count, const char* noun) {
  return std::string(caption) + " : " + std::to_string(count) + " " + noun + (count > 1 ? "s" : "");
}

}  // namespace

std::string duplicatesCaption(size_t lineCount) {
  return countedCaption(kDuplicateObjectsListCaption, lineCount, "Duplicate");
}

std::string libraryListCaption(size_t lineCount, const std::string& standInName) {
  return countedCaption(kLibraryListCaption, lineCount, "PBL") + (standInName.empty() ? "" : standInNote(standInName));
}

std::string standInNote(const std::string& name) {
  return " (no application object: stand-in application " + name + ")";
}

std::vector<std::string> libraryListLines(const std::vector<std::string>& libraries) {
  if (libraries.empty()) return {};
  return {libraries.begin() + 1, libraries.end()};
}

}  // namespace tavimor
