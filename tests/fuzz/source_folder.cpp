// Fuzz target: the input is a folder of exported source files (fuzz_inputs.h says how), read
// through our ORCA library as a library both by its folder and as the "name.pbl" beside it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_inputs.h"
#include "fuzz/fuzz_support.h"

// The ORCA library is loaded before fuzzing starts, so that its coverage counts from the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tavimor::fuzzing::orcaFunctions();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavimor::fuzzing;
  static const std::string library = scratchFolder() + "/lib.pbl";
  const std::string folder = library + ".src";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  if (!std::filesystem::create_directory(folder, ignored)) fail("cannot make the folder");
  for (const FolderFile& file : readFolderInput(std::string_view(reinterpret_cast<const char*>(data), size)))
    writeFile(folder + "/" + file.name, file.bytes);
  readLibrary(library, 1253);
  readLibrary(folder, 1252);
  return 0;
}
