#pragma once
// Run-time loading of shared libraries by file name (the stand-in for LoadLibrary and
// GetProcAddress). A DLL name is looked for in the executable's directory without regard
// to letter case, else by the system's own search. As Windows' loader does, a bare name
// without an extension gets ".DLL".

#include <memory>
#include <string>

namespace tavimor {

// The directory of the running executable, with a trailing "/".
std::string executableDirectory();

// The name with ".DLL" appended when it is a bare name holding no ".": "pborc60" gives
// "pborc60.DLL"; "PBORC60.DLL", "libx.so" and paths stay as they are.
std::string withDefaultDllExtension(const std::string& name);

class LoadedLibrary {
 public:
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  // Loads the library named `name` (a bare file name such as "PBORC050.DLL", or a path).
  // A bare name (given ".DLL" when it has no extension) is first matched case-insensitively
  // against the files of `searchDirectory` (the executable's directory when empty). On
  // failure returns null and sets *error.
  static std::unique_ptr<LoadedLibrary> open(const std::string& name, std::string* error,
                                             const std::string& searchDirectory = {});

  // The address of an exported function, or null.
  void* symbol(const std::string& name) const;

  const std::string& path() const { return path_; }

 private:
  LoadedLibrary(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
  void* handle_;
  std::string path_;
};

}  // namespace tavimor
