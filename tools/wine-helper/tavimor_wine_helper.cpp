// tavimor-wine-helper.exe: the browser's hands inside a Wine prefix. It lists the windows of
// a class with their children, activates a window, and hands requests to the help viewer.
//
//   windows CLASS                                  one line per window:
//                                                  DEPTH \t HANDLE \t CLASS \t STATUS \t CAPTION
//   activate HANDLE                                restores a minimised window, else brings it
//                                                  to the front
//   help FILE contents|finder                      WinHelp with HELP_CONTENTS or HELP_FINDER
//   help FILE partialkey WORD                      WinHelp with HELP_PARTIALKEY at WORD
//
// Exit status 0 on success, 1 on a failure, 2 on a usage error, each failure with a one-line
// message on standard error.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string toUtf8(const std::wstring& text) {
  if (text.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr, nullptr);
  return result;
}

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

int fail(const char* message, int status = kFailed) {
  std::fprintf(stderr, "tavimor-wine-helper: %s\n", message);
  return status;
}

// Tabs and line breaks would break the line format of the listing.
std::wstring oneLine(std::wstring text) {
  for (wchar_t& c : text)
    if (c == L'\t' || c == L'\r' || c == L'\n') c = L' ';
  return text;
}

std::wstring classNameOf(HWND window) {
  wchar_t name[256];
  int length = GetClassNameW(window, name, 256);
  return length > 0 ? std::wstring(name, static_cast<size_t>(length)) : std::wstring();
}

// The caption and its status word: "ok", "empty", or "error" when reading it failed.
std::wstring captionOf(HWND window, const char*& status) {
  SetLastError(0);
  int length = GetWindowTextLengthW(window);
  std::vector<wchar_t> buffer(static_cast<size_t>(length) + 2, L'\0');
  SetLastError(0);
  int read = GetWindowTextW(window, buffer.data(), static_cast<int>(buffer.size()));
  if (read > 0) {
    status = "ok";
    return std::wstring(buffer.data(), static_cast<size_t>(read));
  }
  status = GetLastError() != 0 ? "error" : "empty";
  return {};
}

void printWindow(int depth, HWND window) {
  const char* status = "empty";
  std::wstring caption = captionOf(window, status);
  std::printf("%d\t%llx\t%s\t%s\t%s\n", depth,
              static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(window)),
              toUtf8(oneLine(classNameOf(window))).c_str(), status, toUtf8(oneLine(caption)).c_str());
}

// The frame's children in Z order at depth 1; below each multi-document client its children.
void printChildren(HWND frame) {
  for (HWND child = GetWindow(frame, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    printWindow(1, child);
    if (classNameOf(child) != L"MDIClient") continue;
    for (HWND painter = GetWindow(child, GW_CHILD); painter; painter = GetWindow(painter, GW_HWNDNEXT))
      printWindow(2, painter);
  }
}

int listWindows(const std::wstring& className) {
  std::vector<HWND> frames;
  for (HWND window = FindWindowExW(nullptr, nullptr, className.c_str(), nullptr); window;
       window = FindWindowExW(nullptr, window, className.c_str(), nullptr))
    frames.push_back(window);
  for (HWND frame : frames) {
    printWindow(0, frame);
    printChildren(frame);
  }
  std::fflush(stdout);
  return 0;
}

bool parseHandle(const std::wstring& text, HWND& window) {
  if (text.empty() || text.size() > 16) return false;
  std::uintptr_t value = 0;
  for (wchar_t c : text) {
    int digit = c >= L'0' && c <= L'9'   ? c - L'0'
                : c >= L'a' && c <= L'f' ? c - L'a' + 10
                : c >= L'A' && c <= L'F' ? c - L'A' + 10
                                         : -1;
    if (digit < 0) return false;
    value = value * 16 + static_cast<std::uintptr_t>(digit);
  }
  window = reinterpret_cast<HWND>(value);
  return true;
}

int activate(const std::wstring& handle) {
  HWND window = nullptr;
  if (!parseHandle(handle, window)) return fail("activate: the handle is not a hexadecimal number", kUsageError);
  if (!IsWindow(window)) return fail("activate: no such window");
  if (IsIconic(window))
    ShowWindow(window, SW_RESTORE);
  else
    SetForegroundWindow(window);
  return 0;
}

struct HelpRequest {
  std::wstring file;
  UINT command = 0;
  std::wstring word;
  BOOL done = FALSE;
};

DWORD WINAPI callWinHelp(void* parameter) {
  auto* request = static_cast<HelpRequest*>(parameter);
  // WinHelp wants an owner window; a hidden one of a standard class serves.
  HWND owner = CreateWindowExW(0, L"STATIC", L"tavimor-wine-helper", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  ULONG_PTR data = request->command == HELP_PARTIALKEY ? reinterpret_cast<ULONG_PTR>(request->word.c_str()) : 0;
  request->done = WinHelpW(owner, request->file.c_str(), request->command, data);
  return 0;
}

// The viewer was started behind the browser's window: it comes to the front, with the box it
// shows when it has one (a file it cannot open).
void bringViewerToFront() {
  HWND viewer = FindWindowW(L"MS_WINHELP", nullptr);
  if (!viewer) return;
  HWND shown = GetLastActivePopup(viewer);
  SetForegroundWindow(shown ? shown : viewer);
}

int help(const std::wstring& file, const std::wstring& request, const std::wstring& word) {
  HelpRequest call{file, 0, word};
  if (request == L"contents")
    call.command = HELP_CONTENTS;
  else if (request == L"finder")
    call.command = HELP_FINDER;
  else if (request == L"partialkey")
    call.command = HELP_PARTIALKEY;
  else
    return fail("help: the request is none of contents, finder, partialkey", kUsageError);
  // WinHelp waits until the viewer has handled the request, and the viewer may hold it while
  // it shows a message (a file it cannot open). The viewer has the request by then and goes
  // on without us, so after a moment we stop waiting and leave it running.
  HANDLE thread = CreateThread(nullptr, 0, callWinHelp, &call, 0, nullptr);
  if (!thread) return fail("help: cannot start the request");
  DWORD waited = WaitForSingleObject(thread, 3000);
  bringViewerToFront();
  if (waited == WAIT_TIMEOUT) {
    std::fflush(nullptr);
    ExitProcess(0);
  }
  CloseHandle(thread);
  return call.done ? 0 : fail("help: WinHelp failed");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  std::vector<std::wstring> arguments(argv + 1, argv + argc);
  const char* usage =
      "usage: tavimor-wine-helper windows CLASS | activate HANDLE | help FILE contents|finder | help FILE "
      "partialkey WORD";
  if (arguments.empty()) return fail(usage, kUsageError);
  const std::wstring& command = arguments[0];
  if (command == L"windows" && arguments.size() == 2 && !arguments[1].empty()) return listWindows(arguments[1]);
  if (command == L"activate" && arguments.size() == 2) return activate(arguments[1]);
  if (command == L"help" && arguments.size() == 3 && arguments[2] != L"partialkey")
    return help(arguments[1], arguments[2], L"");
  if (command == L"help" && arguments.size() == 4 && arguments[2] == L"partialkey")
    return help(arguments[1], arguments[2], arguments[3]);
  return fail(usage, kUsageError);
}
