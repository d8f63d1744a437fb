#include "support/open_descriptors.h"

#include <filesystem>

namespace tavimor::testing {

int openDescriptorsOn(const std::string& path) {
  int count = 0;
  std::error_code error;
  const auto file = std::filesystem::canonical(path, error);
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    std::error_code linkError;
    if (std::filesystem::read_symlink(fd.path(), linkError) == file) ++count;
  }
  return count;
}

}  // namespace tavimor::testing
