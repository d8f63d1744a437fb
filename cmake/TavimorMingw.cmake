# Windows programs of ours, cross-compiled with MinGW-w64 when its compilers are installed:
# the Wine helper and the test program that stands in for PowerBuilder. A missing compiler
# only skips that build.

find_program(TAVIMOR_MINGW_CXX_win32 i686-w64-mingw32-g++)
find_program(TAVIMOR_MINGW_CXX_win64 x86_64-w64-mingw32-g++)
foreach(arch win32 win64)
  if(NOT TAVIMOR_MINGW_CXX_${arch})
    message(STATUS "MinGW-w64 compiler for ${arch} not found: its Windows programs are not built")
  endif()
endforeach()

# tavimor_add_windows_program(<target> ARCH win32|win64 SOURCE <file> OUTPUT <path>)
# Builds one statically linked Unicode console program from one source file, so that Wine
# needs no DLLs beside it. Does nothing (and defines no target) without the compiler.
function(tavimor_add_windows_program target)
  cmake_parse_arguments(ARG "" "ARCH;SOURCE;OUTPUT" "" ${ARGN})
  set(compiler ${TAVIMOR_MINGW_CXX_${ARG_ARCH}})
  if(NOT compiler)
    return()
  endif()
  get_filename_component(output_dir ${ARG_OUTPUT} DIRECTORY)
  add_custom_command(OUTPUT ${ARG_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND ${compiler} -std=c++20 -municode -static -O2 -s -Wall -Wextra -Werror -o ${ARG_OUTPUT} ${ARG_SOURCE}
    DEPENDS ${ARG_SOURCE}
    COMMENT "Cross-compiling ${ARG_OUTPUT} for ${ARG_ARCH}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${ARG_OUTPUT})
endfunction()
