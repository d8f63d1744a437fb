#include "platform/library_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/file_lookup.h"

namespace tavimor {
namespace fs = std::filesystem;

std::string executableDirectory() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  std::string dir = exe.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir.push_back('/');
  return dir;
}

std::string withDefaultDllExtension(const std::string& name) {
  if (name.find('/') != std::string::npos || name.find('.') != std::string::npos) return name;
  return name + ".DLL";
}

std::unique_ptr<LoadedLibrary> LoadedLibrary::open(const std::string& name, std::string* error,
                                                   const std::string& searchDirectory) {
  std::string target = withDefaultDllExtension(name);
  if (target.find('/') == std::string::npos) {
    const std::string dir = searchDirectory.empty() ? executableDirectory() : searchDirectory;
    if (std::string found = findNameIgnoringCase(dir, target); !found.empty())
      target = (fs::path(dir) / found).string();
  }
  dlerror();
  void* handle = dlopen(target.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (error) {
      const char* why = dlerror();
      *error = why ? why : ("cannot load " + name);
    }
    return nullptr;
  }
  return std::unique_ptr<LoadedLibrary>(new LoadedLibrary(handle, target));
}

LoadedLibrary::~LoadedLibrary() {
  if (handle_) dlclose(handle_);
}

void* LoadedLibrary::symbol(const std::string& name) const { return dlsym(handle_, name.c_str()); }

}  // namespace tavimor
