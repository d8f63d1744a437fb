# The fuzz build (TAVIMOR_FUZZ): the core and the ORCA library instrumented for libFuzzer and
# the sanitizers, and the targets of tests/fuzz. Without a clang that links libFuzzer it
# builds nothing and says why.
include(CheckCXXSourceCompiles)

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(STATUS "Fuzz targets: not built, libFuzzer needs clang (the compiler is ${CMAKE_CXX_COMPILER_ID})")
  return()
endif()
set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
check_cxx_source_compiles("
  #include <cstddef>
  #include <cstdint>
  extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }" TAVIMOR_LIBFUZZER_LINKS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(NOT TAVIMOR_LIBFUZZER_LINKS)
  message(STATUS "Fuzz targets: not built, clang cannot link -fsanitize=fuzzer (libclang-rt-14-dev is missing)")
  return()
endif()

message(STATUS "Fuzz targets: built with ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
set(TAVIMOR_CORE_ONLY ON)
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
add_link_options(-fsanitize=address,undefined)
add_subdirectory(src)
add_subdirectory(tests/fuzz)
