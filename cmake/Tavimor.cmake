# Helpers shared by the build files. Every target lists its sources.

# The real PowerBuilder libraries the corpus tests and benchmarks read; they skip when the
# folder is absent.
# They are looked for as shared/corpus beside the source tree or beside any folder above it,
# so a clone finds them wherever it lies (a worktree one level deeper too).
set(corpus_default "${PROJECT_SOURCE_DIR}/../shared/corpus")
set(corpus_search "${PROJECT_SOURCE_DIR}")
while(TRUE)
  get_filename_component(corpus_parent "${corpus_search}" DIRECTORY)
  if(corpus_parent STREQUAL corpus_search)
    break()
  endif()
  if(IS_DIRECTORY "${corpus_parent}/shared/corpus")
    set(corpus_default "${corpus_parent}/shared/corpus")
    break()
  endif()
  set(corpus_search "${corpus_parent}")
endwhile()
set(TAVIMOR_CORPUS_DIR "${corpus_default}" CACHE PATH "Folder of real PowerBuilder libraries")

include(GoogleTest)

# One test program, run by CTest from bin/ on the offscreen platform. With CORPUS, its tests
# whose names hold "Corpus" (they read the shared libraries) are CTest tests of their own,
# one each, so that CTest reports them as skipped when the libraries are absent. SEPARATE
# names (full GoogleTest names) long tests that run as CTest tests of their own, beside the
# rest of the program, so that CTest runs them in parallel.
function(tavimor_add_test name)
  cmake_parse_arguments(ARG "CORPUS" "" "LIBS;SOURCES;SEPARATE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TAVIMOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TAVIMOR_CORPUS_DIR="${TAVIMOR_CORPUS_DIR}"
    TAVIMOR_BIN_DIR="${TAVIMOR_BIN_DIR}")
  set(excluded)
  if(ARG_CORPUS)
    list(APPEND excluded "*Corpus*")
  endif()
  foreach(test IN LISTS ARG_SEPARATE)
    add_test(NAME ${name}.${test} COMMAND ${name} --gtest_filter=${test} WORKING_DIRECTORY ${TAVIMOR_BIN_DIR})
    set_tests_properties(${name}.${test} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
    list(APPEND excluded ${test})
  endforeach()
  set(filter)
  if(excluded)
    list(JOIN excluded ":" filter)
    set(filter --gtest_filter=-${filter})
  endif()
  add_test(NAME ${name} COMMAND ${name} ${filter} WORKING_DIRECTORY ${TAVIMOR_BIN_DIR})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
  if(NOT ARG_CORPUS)
    return()
  endif()
  gtest_discover_tests(${name} TEST_FILTER *Corpus* TEST_PREFIX "${name}." WORKING_DIRECTORY ${TAVIMOR_BIN_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600 SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/TavimorMingw.cmake)
