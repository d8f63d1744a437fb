# What `cmake --install` puts where. The programs look for the ORCA library beside
# themselves, so they and its copies share one folder below lib/, and bin/ links to them.
# The desktop entry, the icon and the shared-MIME-info types let a file manager open
# workspaces, targets and libraries with Tavimor.

include(GNUInstallDirs)

set(tavimor_program_dir ${CMAKE_INSTALL_LIBDIR}/tavimor)
install(TARGETS tavimor tavimor-cli tavimor-report tavimor-oleserver RUNTIME DESTINATION ${tavimor_program_dir})
# The automation server's registration files name the installed server, so they are written
# anew at install time rather than copied from the build.
install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\"
  -DOUTPUT_DIR=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${tavimor_program_dir}
  -DSERVER=\${CMAKE_INSTALL_PREFIX}/${tavimor_program_dir}/tavimor-oleserver
  -P \"${PROJECT_SOURCE_DIR}/tools/tavimor-oleserver/make_registration.cmake\")")
# The Wine helper builds that were made go to win32/ and win64/ beside the programs.
foreach(arch win32 win64)
  if(TARGET tavimor_wine_helper_${arch})
    install(PROGRAMS ${TAVIMOR_BIN_DIR}/${arch}/tavimor-wine-helper.exe DESTINATION ${tavimor_program_dir}/${arch})
  endif()
endforeach()
install(FILES ${TAVIMOR_BIN_DIR}/PBORC040.DLL ${TAVIMOR_BIN_DIR}/PBORC050.DLL ${TAVIMOR_BIN_DIR}/PBORC60.DLL
        DESTINATION ${tavimor_program_dir})

set(tavimor_desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${tavimor_desktop}/tavimor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tavimor_desktop}/tavimor-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME tavimor.xml)
install(FILES ${PROJECT_SOURCE_DIR}/resources/tavimor.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

# The links in bin/, and the caches of the desktop databases (left to the package manager
# when installing into a staging folder through DESTDIR).
set(tavimor_install_code [[
  foreach(program tavimor tavimor-cli tavimor-report)
    set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/${program}")
    file(RELATIVE_PATH target "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@"
         "${CMAKE_INSTALL_PREFIX}/@tavimor_program_dir@/${program}")
    get_filename_component(link_dir "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${link_dir}")
    file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
    message(STATUS "Installing: ${link} -> ${target}")
  endforeach()
  if("$ENV{DESTDIR}" STREQUAL "")
    find_program(update_mime update-mime-database)
    find_program(update_desktop update-desktop-database)
    if(update_mime)
      execute_process(COMMAND "${update_mime}" "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@/mime")
    endif()
    if(update_desktop)
      execute_process(COMMAND "${update_desktop}" "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@/applications")
    endif()
  endif()
]])
string(CONFIGURE "${tavimor_install_code}" tavimor_install_code @ONLY)
install(CODE "${tavimor_install_code}")
