// Fuzz target: the input is a PBL or PBD file, read through our ORCA library as a load reads
// a library.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"

// The ORCA library is loaded before fuzzing starts, so that its coverage counts from the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tavimor::fuzzing::orcaFunctions();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavimor::fuzzing;
  static const std::string path = scratchFolder() + "/fuzz.pbl";
  writeFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  readLibrary(path, 1253);
  return 0;
}
