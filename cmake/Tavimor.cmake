# Helpers shared by the build files. Every target lists its sources.

# The real PowerBuilder libraries the corpus tests and benchmarks read; they skip when the
# folder is absent.
set(TAVIMOR_CORPUS_DIR "${PROJECT_SOURCE_DIR}/../shared/corpus" CACHE PATH "Folder of real PowerBuilder libraries")

# One test program, run by CTest from bin/ on the offscreen platform.
function(tavimor_add_test name)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TAVIMOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TAVIMOR_CORPUS_DIR="${TAVIMOR_CORPUS_DIR}"
    TAVIMOR_BIN_DIR="${TAVIMOR_BIN_DIR}")
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${TAVIMOR_BIN_DIR})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()
