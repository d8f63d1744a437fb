#include "browser/memo_commands.h"

#include "browser/controller.h"
#include "platform/safe_file.h"
#include "platform/text/utf.h"
#include "platform/ui_host.h"

namespace tavimor {
namespace {

constexpr size_t kSelectedWordChars = 60;

// A tab counts like a space: exported scripts are indented with tabs, and a word that
// began with one would name no class or help topic.
bool isWordDelimiter(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '.':
    case ':':
    case ',':
    case '(':
    case ')':
    case ';':
    case '\r':
    case '\n': return true;
    default: return false;
  }
}

// The word of `line` around column `column` (bytes before the caret). Positions count from
// 1: the scan starts at the character before the caret, or at the first one at the line's
// start, and runs each way up to a delimiter.
std::string wordAtColumn(std::string_view line, size_t column) {
  size_t start = column == 0 ? 1 : column;
  size_t end = column == 0 ? 0 : column;
  for (size_t p = column; p >= 1 && !isWordDelimiter(line[p - 1]); --p) start = p;
  for (size_t p = column == 0 ? 1 : column; p <= line.size() && !isWordDelimiter(line[p - 1]); ++p) end = p;
  if (end < start) return std::string();
  return std::string(line.substr(start - 1, end - start + 1));
}

}  // namespace

void ClearMemo(MemoText& memo) {
  if (memo.selectionLength() == 0) {
    const std::string text = memo.text();
    const size_t caret = memo.selectionStart();
    if (caret >= text.size()) return;
    size_t next = caret;
    nextUtf8(text, next);
    memo.select(caret, next - caret);
  }
  memo.replaceSelection(std::string());
}

std::string WordAtCaret(const MemoText& memo) {
  if (memo.selectionLength() > 0) return cutToChars(selectedText(memo), kSelectedWordChars);
  const std::string text = memo.text();
  const size_t caret = std::min(memo.selectionStart(), text.size());
  const size_t lineBreak = caret == 0 ? std::string::npos : text.rfind('\n', caret - 1);
  const size_t lineStart = lineBreak == std::string::npos ? 0 : lineBreak + 1;
  const size_t lineEnd = std::min(text.find('\n', caret), text.size());
  return wordAtColumn(std::string_view(text).substr(lineStart, lineEnd - lineStart), caret - lineStart);
}

std::string scriptFileText(std::string_view memoText) {
  std::string file;
  file.reserve(memoText.size() + memoText.size() / 16 + 2);
  for (char c : memoText) {
    if (c == '\n') {
      file += "\r\n";
    } else {
      file += c;
    }
  }
  if (!memoText.empty() && memoText.back() != '\n') file += "\r\n";
  return file;
}

bool SaveScriptAs(UiHost& host, const std::string& path, std::string_view memoText) {
  std::string reason;
  if (replaceFileContents(path, scriptFileText(memoText), nullptr, &reason)) return true;
  showMessage(host, "Unable to save the script to " + path + ": " + reason + ".", "Save As Failed");
  return false;
}

std::string saveAsDirectory(const TController& controller) {
  const std::string& library = controller.state.CurrentLibraryPath;
  if (library.empty()) return std::string();
  const std::string local = controller.Prefix.toLocalPath(library);
  const size_t slash = local.rfind('/');
  if (slash == std::string::npos) return std::string();
  return local.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace tavimor
