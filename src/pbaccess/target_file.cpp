#include "pbaccess/target_file.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "pbaccess/project_file.h"
#include "platform/safe_file.h"
#include "platform/text/names.h"
#include "platform/text/text_file.h"

namespace tavimor {
namespace {

struct Token {
  std::string text;
  bool quoted = false;
};

// One statement: its tokens, and the block it stands in ("" at the top level).
struct Statement {
  std::string block;
  std::vector<Token> tokens;
};

// Reads a quoted value from just after its opening quote; false when it is not closed on
// its line.
bool readQuoted(std::string_view text, size_t& pos, std::string& value) {
  while (pos < text.size()) {
    const char c = text[pos++];
    if (c == '"') return true;
    if (c == '\r' || c == '\n') return false;
    if (c == '\\' && pos < text.size() && text[pos] != '\r' && text[pos] != '\n') {
      value.push_back(text[pos++]);
      continue;
    }
    value.push_back(c);
  }
  return false;
}

// The statements of the text, one a line, each ended by ";" or its line end. "@begin NAME"
// opens a block and "@end" closes it; a statement whose quote is not closed is dropped.
std::vector<Statement> parseStatements(std::string_view text) {
  std::vector<Statement> statements;
  std::string block;
  Statement current;
  bool broken = false;
  auto finish = [&] {
    if (current.tokens.size() == 1 && sameName(current.tokens[0].text, "@end")) {
      block.clear();
    } else if (!broken && !current.tokens.empty()) {
      current.block = block;
      statements.push_back(std::move(current));
    }
    current = {};
    broken = false;
  };
  size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == ' ' || c == '\t' || c == '\f') {
      ++pos;
    } else if (c == ';' || c == '\r' || c == '\n') {
      ++pos;
      finish();
    } else if (c == '"') {
      Token token{{}, true};
      ++pos;
      if (!readQuoted(text, pos, token.text)) broken = true;
      current.tokens.push_back(std::move(token));
    } else {
      const size_t end = std::min(text.find_first_of(" \t\r\n\f;\"", pos), text.size());
      std::string word(text.substr(pos, end - pos));
      pos = end;
      if (current.tokens.empty() && sameName(word, "@begin")) {
        // The block's name is the rest of its line.
        const size_t lineEnd = std::min(text.find_first_of("\r\n", pos), text.size());
        std::string_view name = text.substr(pos, lineEnd - pos);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
        block = std::string(name);
        pos = lineEnd;
        continue;
      }
      current.tokens.push_back({std::move(word), false});
    }
  }
  finish();
  return statements;
}

// The first quoted value of the top-level statement `keyword`, or nothing.
const std::string* topLevelValue(const std::vector<Statement>& statements, std::string_view keyword) {
  for (const Statement& s : statements) {
    if (!s.block.empty() || s.tokens.size() < 2 || s.tokens[0].quoted || !sameName(s.tokens[0].text, keyword)) continue;
    for (size_t i = 1; i < s.tokens.size(); ++i)
      if (s.tokens[i].quoted) return &s.tokens[i].text;
  }
  return nullptr;
}

bool isTextByte(unsigned char c) { return c >= 0x20 || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == 0x1A; }

// The file's bytes; an error when there are none to be had, with *fault saying why a file
// that is there cannot be read (a loop of symbolic links, no permission).
TargetFileError readBytes(const std::string& path, std::string& bytes, std::string* fault) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
    if (fault) *fault = ec.message();
    return TargetFileError::Unreadable;
  }
  if (!std::filesystem::exists(status)) return TargetFileError::Missing;
  // Only a regular file is read: a pipe or a device would block or never end.
  if (!std::filesystem::is_regular_file(status)) return TargetFileError::Unreadable;
  // Real target and workspace files hold a few kilobytes; anything this large is no such file.
  if (std::filesystem::file_size(path, ec) > kLargestTextFile) return TargetFileError::NotText;
  std::string error;
  switch (readWholeFile(path, bytes, &error)) {
    case ReadStatus::Missing: return TargetFileError::Missing;
    case ReadStatus::Failed:
      if (fault) *fault = error.substr(error.find(": ") == std::string::npos ? 0 : error.find(": ") + 2);
      return TargetFileError::Unreadable;
    case ReadStatus::Ok: break;
  }
  return TargetFileError::None;
}

// The file's text, decoded; an error when there is none to be had.
TargetFileError readText(const std::string& path, int codePage, std::string& text, std::string* fault) {
  std::string bytes;
  if (TargetFileError error = readBytes(path, bytes, fault); error != TargetFileError::None) return error;
  text = decodeTextFile(bytes, codePage);
  for (unsigned char c : text)
    if (!isTextByte(c)) return TargetFileError::NotText;
  return TargetFileError::None;
}

std::vector<std::string> splitLibraryList(const std::string& value) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= value.size()) {
    size_t semicolon = value.find(';', start);
    if (semicolon == std::string::npos) semicolon = value.size();
    if (semicolon > start) pieces.push_back(value.substr(start, semicolon - start));
    start = semicolon + 1;
  }
  return pieces;
}

bool hasExtension(const std::string& path, std::string_view extension) {
  return path.size() >= extension.size() &&
         sameName(std::string_view(path).substr(path.size() - extension.size()), extension);
}

// Reads a project or a solution with `read`, passing its XML fault on.
template <class Record>
TargetFileError readXmlFile(const std::string& path, Record& record, std::string* fault,
                            TargetFileError (*read)(std::string_view, Record&, std::string&)) {
  std::string bytes;
  if (TargetFileError error = readBytes(path, bytes, fault); error != TargetFileError::None) return error;
  std::string xmlFault;
  const TargetFileError error = read(bytes, record, xmlFault);
  if (fault) *fault = std::move(xmlFault);
  return error;
}

}  // namespace

TargetFileError readTargetFile(const std::string& path, int codePage, TargetFile& target, std::string* fault) {
  target = {};
  if (isProjectPath(path)) return readXmlFile(path, target, fault, readProjectXml);
  std::string text;
  if (TargetFileError error = readText(path, codePage, text, fault); error != TargetFileError::None) return error;
  const std::vector<Statement> statements = parseStatements(text);
  const std::string* appName = topLevelValue(statements, "appname");
  if (!appName || appName->empty()) return TargetFileError::NoAppName;
  const std::string* libList = topLevelValue(statements, "LibList");
  std::vector<std::string> libraries = libList ? splitLibraryList(*libList) : std::vector<std::string>{};
  if (libraries.empty()) return TargetFileError::NoLibList;
  const std::string* appLib = topLevelValue(statements, "applib");
  target.AppName = *appName;
  target.AppLib = appLib && !appLib->empty() ? *appLib : libraries.front();
  target.LibList = std::move(libraries);
  return TargetFileError::None;
}

TargetFileError readWorkspaceFile(const std::string& path, int codePage, WorkspaceFile& workspace, std::string* fault) {
  workspace = {};
  if (isSolutionPath(path)) return readXmlFile(path, workspace, fault, readSolutionXml);
  std::string text;
  if (TargetFileError error = readText(path, codePage, text, fault); error != TargetFileError::None) return error;
  const std::vector<Statement> statements = parseStatements(text);
  std::vector<std::string> targets;
  for (const Statement& s : statements) {
    if (!sameName(s.block, "Targets")) continue;
    for (const Token& token : s.tokens)
      if (token.quoted && !token.text.empty()) {
        targets.push_back(token.text);
        break;
      }
  }
  if (targets.empty()) return TargetFileError::NoTargets;
  workspace.Targets = std::move(targets);
  if (const std::string* defaultTarget = topLevelValue(statements, "DefaultTarget"))
    workspace.DefaultTarget = *defaultTarget;
  return TargetFileError::None;
}

bool isProjectPath(const std::string& path) { return hasExtension(path, ".pbproj"); }
bool isSolutionPath(const std::string& path) { return hasExtension(path, ".pbsln"); }
bool isWorkspacePath(const std::string& path) { return hasExtension(path, ".pbw") || isSolutionPath(path); }
bool isTargetPath(const std::string& path) { return hasExtension(path, ".pbt") || isProjectPath(path); }

std::string targetFileErrorText(TargetFileError error, const std::string& path, const std::string& fault) {
  const bool project = isProjectPath(path);
  const bool solution = isSolutionPath(path);
  const char* kind = project ? "project" : solution ? "solution" : isWorkspacePath(path) ? "workspace" : "target";
  const std::string file = std::string("The ") + kind + " file \"" + path + "\"";
  switch (error) {
    case TargetFileError::None: return {};
    case TargetFileError::Missing: return file + " was not found.";
    case TargetFileError::Unreadable: return file + " cannot be read" + (fault.empty() ? "." : ": " + fault + ".");
    case TargetFileError::NamesItself:
      return file + (solution ? " names itself as one of its projects." : " names itself as one of its targets.");
    case TargetFileError::NotText: return file + " is not a text file, so it is no PowerBuilder target or workspace.";
    case TargetFileError::NoAppName:
      return file + (project ? " names no application (Application Name)." : " names no application (appname).");
    case TargetFileError::NoLibList:
      return file + (project ? " has no library list (Libraries)." : " has no library list (LibList).");
    case TargetFileError::NoTargets: return file + (solution ? " lists no projects." : " lists no targets.");
    case TargetFileError::NotXml: return file + " is not a well-formed XML file: " + fault + ".";
  }
  return {};
}

std::string noSuchTargetText(const std::string& workspacePath, const std::string& name) {
  const bool solution = isSolutionPath(workspacePath);
  return std::string(solution ? "The solution file \"" : "The workspace file \"") + workspacePath + "\" has no " +
         (solution ? "project" : "target") + " named \"" + name + "\".";
}

}  // namespace tavimor
