// A stand-in for the PowerBuilder development environment, run under Wine by the integration
// test: a frame window of class "PBFRAME60" with a multi-document client and two painters,
// captioned as PowerBuilder captions them.
//
//   fake_powerbuilder.exe [--frame-class CLASS] [--title TEXT] [--front CAPTION]
//                         [--behind CAPTION] [--minimized] [--ready-file PATH]
//                         [--restored-file PATH]
//
// The ready file is written once the windows exist; the restored file when the frame is
// restored from its minimised state or activated after the ready file was written.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Options {
  std::wstring frameClass = L"PBFRAME60";
  std::wstring title = L"PowerBuilder - ordentry";
  std::wstring front = L"Script - clicked for cb_ok returns long";
  std::wstring behind = L"Window - w_main inherited from window";
  bool minimized = false;
  std::wstring readyFile;
  std::wstring restoredFile;
};

Options options;
HWND mdiClient = nullptr;
bool ready = false;
bool restoredWritten = false;

const wchar_t* kPainterClass = L"FakePainter";

void writeFile(const std::wstring& path, const char* text) {
  if (path.empty()) return;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, text, static_cast<DWORD>(std::char_traits<char>::length(text)), &written, nullptr);
  CloseHandle(file);
}

void noteRestored() {
  if (!ready || restoredWritten) return;
  restoredWritten = true;
  writeFile(options.restoredFile, "restored\n");
}

LRESULT CALLBACK frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      CLIENTCREATESTRUCT client{};
      client.hWindowMenu = nullptr;
      client.idFirstChild = 1000;
      mdiClient = CreateWindowExW(0, L"MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, window,
                                  nullptr, GetModuleHandleW(nullptr), &client);
      // A tool bar above the client in Z order, as PowerBuilder's frame has: the topmost
      // child is never taken for the client.
      HWND toolbar = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 800, 24, window, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
      if (!mdiClient || !toolbar) return -1;
      SetWindowPos(toolbar, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      return 0;
    }
    case WM_SIZE:
      if (wParam == SIZE_RESTORED) noteRestored();
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window)) noteRestored();
      break;
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefFrameProcW(window, mdiClient, message, wParam, lParam);
}

LRESULT CALLBACK painterProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefMDIChildProcW(window, message, wParam, lParam);
}

HWND openPainter(const std::wstring& caption) {
  return CreateMDIWindowW(kPainterClass, caption.c_str(), WS_VISIBLE | WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                          CW_USEDEFAULT, 400, 300, mdiClient, GetModuleHandleW(nullptr), 0);
}

bool parseOptions(int argc, wchar_t** argv) {
  for (int i = 1; i < argc; ++i) {
    std::wstring name = argv[i];
    if (name == L"--minimized") {
      options.minimized = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    std::wstring value = argv[++i];
    if (name == L"--frame-class")
      options.frameClass = value;
    else if (name == L"--title")
      options.title = value;
    else if (name == L"--front")
      options.front = value;
    else if (name == L"--behind")
      options.behind = value;
    else if (name == L"--ready-file")
      options.readyFile = value;
    else if (name == L"--restored-file")
      options.restoredFile = value;
    else
      return false;
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (!parseOptions(argc, argv)) {
    std::fprintf(stderr, "fake_powerbuilder: bad arguments\n");
    return 2;
  }
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW frameClass{};
  frameClass.lpfnWndProc = frameProc;
  frameClass.hInstance = instance;
  frameClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
  frameClass.lpszClassName = options.frameClass.c_str();
  WNDCLASSW painterClass = frameClass;
  painterClass.lpfnWndProc = painterProc;
  painterClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  painterClass.lpszClassName = kPainterClass;
  if (!RegisterClassW(&frameClass) || !RegisterClassW(&painterClass)) return 1;

  HWND frame =
      CreateWindowExW(0, options.frameClass.c_str(), options.title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                      800, 600, nullptr, nullptr, instance, nullptr);
  if (!frame) return 1;
  // The painter opened last is the one in front.
  if (!options.behind.empty() && !openPainter(options.behind)) return 1;
  if (!options.front.empty() && !openPainter(options.front)) return 1;
  ShowWindow(frame, options.minimized ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL);
  UpdateWindow(frame);
  ready = true;
  writeFile(options.readyFile, "ready\n");

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TranslateMDISysAccel(mdiClient, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
