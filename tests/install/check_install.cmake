# Installs the build into a fresh prefix and checks what a desktop gets from it: the
# programs (linked from bin/, finding the ORCA library beside them), the desktop entry that
# opens workspaces, targets and libraries, the icon, and the MIME types of those files.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -DLIBRARY=<a .pbl> -P check_install.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

foreach(file bin/tavimor bin/tavimor-cli bin/tavimor-report lib/tavimor/PBORC050.DLL share/applications/tavimor.desktop
             share/mime/packages/tavimor.xml share/icons/hicolor/32x32/apps/tavimor.png)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# The Wine helper builds that the build made are installed beside the programs.
foreach(arch win32 win64)
  if(EXISTS "${BUILD_DIR}/bin/${arch}/tavimor-wine-helper.exe"
     AND NOT EXISTS "${PREFIX}/lib/tavimor/${arch}/tavimor-wine-helper.exe")
    message(FATAL_ERROR "not installed: lib/tavimor/${arch}/tavimor-wine-helper.exe")
  endif()
endforeach()
if(NOT IS_SYMLINK "${PREFIX}/bin/tavimor")
  message(FATAL_ERROR "bin/tavimor is no link to the program")
endif()

find_program(validate desktop-file-validate REQUIRED)
execute_process(COMMAND "${validate}" "${PREFIX}/share/applications/tavimor.desktop"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the desktop entry is not valid: ${out}")
endif()

file(READ "${PREFIX}/share/mime/globs2" globs)
file(READ "${PREFIX}/share/applications/mimeinfo.cache" handlers)
foreach(kind_and_glob "solution:*.pbsln" "project:*.pbproj" "workspace:*.pbw" "target:*.pbt" "library:*.pbl")
  string(REPLACE ":" ";" parts "${kind_and_glob}")
  list(GET parts 0 kind)
  list(GET parts 1 glob)
  string(FIND "${globs}" "application/x-powerbuilder-${kind}:${glob}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no MIME type for ${glob}")
  endif()
  string(FIND "${handlers}" "application/x-powerbuilder-${kind}=tavimor.desktop;" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry does not open ${glob}")
  endif()
endforeach()

# Run from bin/, the tool finds the ORCA library in its own folder.
execute_process(COMMAND "${PREFIX}/bin/tavimor-cli" list "${LIBRARY}" RESULT_VARIABLE result OUTPUT_VARIABLE out)
string(FIND "${out}" "longnames" at)
if(NOT result EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the installed tavimor-cli cannot read ${LIBRARY}: ${out}")
endif()
# And the report tool writes a PDF of it.
execute_process(COMMAND "${PREFIX}/bin/tavimor-report" --no-settings --libraries "${LIBRARY}" -- --pane classes
                        --pdf "${PREFIX}/classes.pdf"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/classes.pdf")
  message(FATAL_ERROR "the installed tavimor-report cannot write a PDF of ${LIBRARY}: ${out}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
