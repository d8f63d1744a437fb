#pragma once
// How the fuzz targets read their inputs, shared by the targets and by the test that writes
// their seed corpora (tests/fuzz/seeds), so that a seed means to a target what it was made to.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/code_page.h"

namespace tavimor::fuzzing {

// The parser's input: one byte for the entry type (taken modulo 12), one for the settings that
// steer the parser (bit 0 ExportGlobals, bit 1 MenuCreateEvents), then the entry's source.
struct ParserInput {
  int entryType = 0;
  bool exportGlobals = true;
  bool menuCreateEvents = true;
  std::string_view source;
};

inline ParserInput readParserInput(std::string_view bytes) {
  ParserInput input;
  if (bytes.size() < 2) return input;
  input.entryType = static_cast<unsigned char>(bytes[0]) % 12;
  input.exportGlobals = (bytes[1] & 1) != 0;
  input.menuCreateEvents = (bytes[1] & 2) != 0;
  input.source = bytes.substr(2);
  return input;
}

inline std::string parserInput(int entryType, std::string_view source) {
  return std::string{static_cast<char>(entryType), '\x03'} + std::string(source);
}

// A folder's input: its files one after the other, each its name, a LF and its bytes,
// separated by kFileSeparator. Names are made into plain file names of the folder.
inline constexpr std::string_view kFileSeparator = "\n\x1e\n";
inline constexpr size_t kMaxFolderFiles = 32;

struct FolderFile {
  std::string name;
  std::string_view bytes;
};

inline std::vector<FolderFile> readFolderInput(std::string_view input) {
  std::vector<FolderFile> files;
  while (files.size() < kMaxFolderFiles) {
    const size_t end = input.find(kFileSeparator);
    std::string_view part = input.substr(0, end);
    const size_t lineEnd = part.find('\n');
    FolderFile file;
    file.name = std::string(part.substr(0, std::min<size_t>(lineEnd, 100)));
    for (char& c : file.name)
      if (c == '/' || c == '\0') c = '_';
    if (file.name.empty() || file.name == "." || file.name == "..") file.name = "_" + file.name;
    file.bytes = lineEnd == std::string_view::npos ? std::string_view() : part.substr(lineEnd + 1);
    files.push_back(std::move(file));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + kFileSeparator.size());
  }
  return files;
}

inline std::string folderInput(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string input;
  for (const auto& [name, bytes] : files) {
    if (!input.empty()) input += kFileSeparator;
    input += name + "\n" + bytes;
  }
  return input;
}

// A profile file's input: one byte that picks the code page it is read and written in (0 for
// none, UTF-8 as it is; n for the n-th of supportedCodePages(), taken modulo their count + 1),
// then the file's text.
struct ProfileInput {
  int codePage = 0;
  std::string_view text;
};

inline ProfileInput readProfileInput(std::string_view bytes) {
  ProfileInput input;
  if (bytes.empty()) return input;
  const std::span<const CodePageName> pages = supportedCodePages();
  const size_t choice = static_cast<unsigned char>(bytes[0]) % (pages.size() + 1);
  input.codePage = choice == 0 ? 0 : pages[choice - 1].codePage;
  input.text = bytes.substr(1);
  return input;
}

inline std::string profileInput(size_t codePageChoice, std::string_view text) {
  return std::string(1, static_cast<char>(codePageChoice)) + std::string(text);
}

}  // namespace tavimor::fuzzing
