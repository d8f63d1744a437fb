#pragma once
// Where the benchmarks that read the real libraries find them: the corpus folder the build
// found beside the source tree (TAVIMOR_CORPUS_DIR), or none.

#include <cstdio>
#include <filesystem>
#include <string>

namespace tavimor::bench {

// The openpay folder of the corpus, or "" after saying on standard output that it is absent
// and how to name it, so that the benchmark can end without measuring (and without failing).
inline std::string corpusOpenpayFolder() {
  const std::string folder = std::string(TAVIMOR_CORPUS_DIR) + "/openpay";
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return folder;
  std::printf(
      "the corpus of real libraries is not at %s: nothing measured (configure with "
      "-DTAVIMOR_CORPUS_DIR=FOLDER to name it)\n",
      folder.c_str());
  return {};
}

}  // namespace tavimor::bench
