# The Debian package: `cmake --build build --target package` writes
# build/package/tavimor_<version>_<architecture>.deb with what `cmake --install` installs, below
# /usr. Its dependencies are those dpkg-shlibdeps finds for the programs; the desktop and
# MIME databases are brought up to date by the triggers of desktop-file-utils and
# shared-mime-info when it is installed.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavimor)
set(CPACK_PACKAGE_CONTACT "Tavimor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Browser for the source of PowerBuilder applications")
set(CPACK_PACKAGE_DESCRIPTION "Tavimor shows the classes of a PowerBuilder application as an inheritance tree, \
with the variables, functions, events, controls and scripts of each. It reads PBL and PBD \
libraries of every PowerBuilder version and folders of exported source.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The build keeps its debugging information; the package does not.
set(CPACK_STRIP_FILES ON)
# Jump to PB Object and the PowerBuilder help run through Wine when it is there.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS wine)
include(CPack)
