// Fuzz target: the input is a code page and a profile ("INI") file, read key by key and
// written to as the settings store and PB.INI handling do (profile_round_trip.h).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "fuzz/profile_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavimor;
  if (const char* failure = fuzzing::checkProfileRoundTrip({reinterpret_cast<const char*>(data), size}))
    fuzzing::fail(failure);
  return 0;
}
