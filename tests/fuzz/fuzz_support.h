#pragma once
// What the fuzz targets share: a scratch folder for the files they read, and our ORCA library
// loaded from the executable's folder and bound by name through the interface's own function
// types, as the browser binds it (a call through any other type is undefined, and UBSan
// reports it).

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orca/orca_api.h"
#include "pbaccess/orca_functions.h"
#include "platform/library_loader.h"

namespace tavimor::fuzzing {

[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "fuzz target: %s\n", what);
  std::abort();
}

// A folder of this process, in memory where the system has /dev/shm, removed at exit.
inline const std::string& scratchFolder() {
  struct Folder {
    std::string path;
    Folder() {
      const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
      std::string pattern = std::string(base) + "/tavimor-fuzz-XXXXXX";
      if (!mkdtemp(pattern.data())) fail("cannot make a scratch folder");
      path = pattern;
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

inline void writeFile(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) fail("cannot write a scratch file");
  for (size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) fail("cannot write a scratch file");
    done += static_cast<size_t>(n);
  }
  ::close(fd);
}

inline const OrcaFunctions& orcaFunctions() {
  static const OrcaFunctions functions = [] {
    static std::unique_ptr<LoadedLibrary> library;
    std::string error;
    library = LoadedLibrary::open("PBORC050.DLL", &error);
    if (!library) fail(error.c_str());
    OrcaFunctions bound;
    if (bindOrcaFunctions(*library, bound) || !bound.setCodePage) fail("the ORCA library lacks a function");
    return bound;
  }();
  return functions;
}

// Reads the library at `path` as a load does: the directory, then for each entry listed its
// information and its text in a buffer of the size the information gives (and once in a
// buffer too small). Aborts when a result breaks what the interface promises.
inline void readLibrary(const std::string& path, int codePage) {
  const OrcaFunctions& orca = orcaFunctions();
  HPBORCA session = orca.sessionOpen();
  if (!session) fail("no session");
  orca.setCodePage(session, codePage);
  struct Listed {
    std::string name;
    int32_t type;
  };
  std::vector<Listed> listed;
  PBORCA_LISTPROC collect = [](PBORCA_DIRENTRY* entry, void* data) {
    if (!entry->lpszEntryName || !std::memchr(entry->szComments, '\0', sizeof entry->szComments))
      fail("a directory record without its terminators");
    static_cast<std::vector<Listed>*>(data)->push_back({entry->lpszEntryName, entry->otEntryType});
  };
  char comment[PBORCA_MAXCOMMENT + 1];
  if (orca.libraryDirectory(session, path.c_str(), comment, sizeof comment, collect, &listed) == PBORCA_OK) {
    for (const Listed& entry : listed) {
      PBORCA_ENTRYINFO info{};
      if (orca.entryInformation(session, path.c_str(), entry.name.c_str(), entry.type, &info) != PBORCA_OK) continue;
      if (info.lSourceSize < 0) fail("a negative source size");
      // The size is the stored one, so the buffer allows three bytes of UTF-8 for each.
      std::vector<char> text(static_cast<size_t>(info.lSourceSize) * 3 + 1, '\x7f');
      const int32_t rc = orca.entryExport(session, path.c_str(), entry.name.c_str(), entry.type, text.data(),
                                          static_cast<int32_t>(text.size()));
      if (rc == PBORCA_OK && !std::memchr(text.data(), '\0', text.size())) fail("an export without its terminator");
      char tooSmall[1];
      if (rc == PBORCA_OK && text[0] != '\0' &&
          orca.entryExport(session, path.c_str(), entry.name.c_str(), entry.type, tooSmall, 1) == PBORCA_OK)
        fail("an export into a buffer too small");
    }
  }
  orca.sessionClose(session);
}

}  // namespace tavimor::fuzzing
