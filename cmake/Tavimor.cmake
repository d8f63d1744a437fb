# Helpers shared by the build files. Sources are collected by folder so that adding a file
# needs no edit of a build file.

# Core source folders: standard C++ only. Window-layer files of these folders live in a
# "qt" subfolder and go to tavimor_gui instead.
set(TAVIMOR_CORE_DIRS platform settings model parser hierarchy pbaccess browser integration printing)
# Folders that belong to the window layer as a whole.
set(TAVIMOR_GUI_DIRS shell panes)

# The real PowerBuilder libraries the corpus tests and benchmarks read; they skip when the
# folder is absent.
set(TAVIMOR_CORPUS_DIR "${PROJECT_SOURCE_DIR}/../shared/corpus" CACHE PATH "Folder of real PowerBuilder libraries")

function(tavimor_collect out)
  set(files)
  foreach(pattern IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${pattern})
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# One test executable per folder of tests/, run by CTest.
function(tavimor_add_test_folder folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  tavimor_collect(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "tests_${folder}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TAVIMOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TAVIMOR_CORPUS_DIR="${TAVIMOR_CORPUS_DIR}"
    TAVIMOR_BIN_DIR="${TAVIMOR_BIN_DIR}")
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${TAVIMOR_BIN_DIR})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()
