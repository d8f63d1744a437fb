#include "integration/painter_target.h"

#include "parser/scanner.h"
#include "platform/ui_host.h"

namespace tavimor {

namespace {

constexpr const char* kScriptPainterMark = " for ";
constexpr const char* kClientClass = "MDIClient";

bool beginsWithPainterType(std::string_view caption) {
  for (const char* type : kPainterTypes)
    if (caption.starts_with(type)) return true;
  return false;
}

// "User Object - u_base" becomes "User_Object - u_base", so that the type is one word.
void joinUserObjectType(std::string& caption) {
  if (caption.starts_with("User Object")) caption[4] = '_';
}

// Word n (counted from 1), empty when the caption has fewer words.
std::string word(const std::vector<std::string>& words, size_t n) { return n <= words.size() ? words[n - 1] : ""; }

// A caption read into `text`; false when it is empty or cannot be read.
bool readCaption(WindowList& windows, WindowHandle window, std::string& text) {
  WindowCaption caption = windows.caption(window);
  text = caption.status == CaptionStatus::Ok ? std::move(caption.text) : std::string();
  return !text.empty();
}

}  // namespace

std::optional<std::string> frameWindowClass(char pbVersion) {
  switch (pbVersion) {
    case '4': return "PBFRAME040";
    case '5': return "PBFRAME050";
    case '6': return "PBFRAME60";
    default: return std::nullopt;
  }
}

std::vector<std::string> captionWords(UiHost& host, std::string_view caption) {
  // Separators at the end would come back one at a time as words of their own.
  while (!caption.empty() && kWordSeparators.contains(caption.back())) caption.remove_suffix(1);
  TScanner scanner(host);
  std::vector<std::string> words;
  bool endOfLine = false;
  while (!caption.empty()) {
    std::string next = scanner.GetToken(caption, endOfLine);
    if (!next.empty()) words.push_back(std::move(next));
  }
  return words;
}

int FindPainterCaptions(WindowList& windows, WindowHandle frame, std::string& caption1, std::string& caption2) {
  caption1.clear();
  caption2.clear();
  std::optional<WindowHandle> child = windows.firstChild(frame);
  if (!child) return 0;
  // The topmost child itself is never looked at; the client is one of the windows after it.
  while ((child = windows.nextWindow(*child))) {
    const std::optional<std::string> className = windows.className(*child);
    if (!className) return 0;
    if (*className != kClientClass) continue;
    const std::optional<WindowHandle> painter = windows.firstChild(*child);
    if (!painter) continue;
    if (!readCaption(windows, *painter, caption1)) return 0;
    if (caption1.find(kScriptPainterMark) == std::string::npos) return 1;
    const std::optional<WindowHandle> behind = windows.nextWindow(*painter);
    if (!behind) return 1;
    return readCaption(windows, *behind, caption2) ? 2 : 0;
  }
  return 0;
}

ObjectLocator ReadPainterTarget(UiHost& host, WindowList& windows, char pbVersion) {
  ObjectLocator locator;
  const std::optional<std::string> frameClass = frameWindowClass(pbVersion);
  if (!frameClass) return locator;
  const std::optional<WindowHandle> frame = windows.findTopLevelWindow(*frameClass);
  if (!frame) return locator;
  if (windows.caption(*frame).status == CaptionStatus::Error) {
    showMessage(host, "Internal error.", "GetWindowText", MsgIcon::None);
    return locator;
  }

  std::string caption1;
  std::string caption2;
  const int kind = FindPainterCaptions(windows, *frame, caption1, caption2);
  if (kind == 0) return locator;
  if (kind == 1 && !beginsWithPainterType(caption1)) return locator;
  joinUserObjectType(caption1);
  joinUserObjectType(caption2);

  const std::vector<std::string> words1 = captionWords(host, caption1);
  locator.Kind = kind;
  if (kind == ObjectLocator::kSelectItem) {
    const std::vector<std::string> words2 = captionWords(host, caption2);
    locator.ObjectType = word(words2, 1);
    locator.ClassName = word(words2, 3);
    locator.ItemName = word(words1, 3);
    locator.ObjectName = word(words1, 6) == ":" ? word(words1, 8) : word(words1, 5);
    if (locator.ObjectName == locator.ClassName) locator.ObjectName.clear();
  } else {
    locator.ObjectType = word(words1, 1);
    locator.ClassName = word(words1, 3);
  }
  return locator;
}

}  // namespace tavimor
