# Writes the demo's Wine prefix and settings directory (run with cmake -P):
#
#   cmake -DDEMO_DIR=<dir> -DAPP_NAME=<application> -DLIBRARIES=<lib,lib,...> -P make_prefix.cmake
#
# DEMO_DIR holds the packed <lib>.pbl files; LIBRARIES is the library list in search order,
# the application's own library first. Written under DEMO_DIR:
#
#   prefix/system.reg               App Paths of PowerBuilder 6: C:\PB6\PB60.EXE
#   prefix/drive_c/windows/win.ini  [PowerBuilder] initpath060=C:\PB6
#   prefix/drive_c/PB6/PB.INI       [Application] with the application and its library list
#   prefix/drive_c/DEMO/<LIB>.PBL   copies of the packed libraries
#   prefix/dosdevices/c:            link to drive_c, as Wine lays a prefix out
#   config/tavimor/tavimor.ini      start-up settings: PB.INI from PowerBuilder's location,
#                                   the Select Application pane with the demo preselected,
#                                   and a main window large enough to browse in

foreach(argument DEMO_DIR APP_NAME LIBRARIES)
  if(NOT DEFINED ${argument} OR "${${argument}}" STREQUAL "")
    message(FATAL_ERROR "make_prefix.cmake: -D${argument}=... is required")
  endif()
endforeach()
# Names end up inside INI keys and paths: allow plain identifiers only.
string(REPLACE "," ";" libraries "${LIBRARIES}")
foreach(name IN LISTS APP_NAME libraries)
  if(NOT name MATCHES "^[A-Za-z0-9_]+$")
    message(FATAL_ERROR "make_prefix.cmake: \"${name}\" is not a plain library or application name")
  endif()
endforeach()

set(prefix "${DEMO_DIR}/prefix")
set(drive_c "${prefix}/drive_c")

# Windows text files (PB.INI, WIN.INI, the settings file) get CR LF line ends.
function(write_windows_text path text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${path}" "${text}")
endfunction()

# The libraries as PowerBuilder's PB.INI names them: C:\DEMO\<LIB>.PBL.
file(MAKE_DIRECTORY "${drive_c}/DEMO" "${drive_c}/windows" "${drive_c}/PB6" "${prefix}/dosdevices")
set(library_paths)
foreach(library IN LISTS libraries)
  string(TOUPPER "${library}" upper)
  if(NOT EXISTS "${DEMO_DIR}/${library}.pbl")
    message(FATAL_ERROR "make_prefix.cmake: ${DEMO_DIR}/${library}.pbl has not been packed")
  endif()
  file(COPY_FILE "${DEMO_DIR}/${library}.pbl" "${drive_c}/DEMO/${upper}.PBL")
  list(APPEND library_paths "C:\\DEMO\\${upper}.PBL")
endforeach()
list(GET library_paths 0 app_library)
list(JOIN library_paths ";" library_list)

file(REMOVE "${prefix}/dosdevices/c:")
file(CREATE_LINK "../drive_c" "${prefix}/dosdevices/c:" SYMBOLIC)

# Wine's registry text: key names relative to HKEY_LOCAL_MACHINE, backslashes doubled.
file(WRITE "${prefix}/system.reg" [=[
WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win32

[Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\PB60.EXE] 1700000000
@="C:\\PB6\\PB60.EXE"
"Path"="C:\\PB6"
]=])

write_windows_text("${drive_c}/windows/win.ini" [=[
[windows]
load=
run=

[PowerBuilder]
initpath060=C:\PB6
]=])

set(pb_ini [=[
[PB]
CompilerWarnings=1
DatabaseWarnings=1

[Application]
AppName=@APP_NAME@
AppLib=@app_library@
$@app_library@(@APP_NAME@)=@library_list@

[Database]
DBMS=ODBC
Database=OrderEntry
DbParm=ConnectString='DSN=OrderEntry'
]=])
string(CONFIGURE "${pb_ini}" pb_ini @ONLY)
write_windows_text("${drive_c}/PB6/PB.INI" "${pb_ini}")

set(settings [=[
[StartUp]
IniPrecedence=pb
PBVersion=6
ORCAName=PBORC60.DLL
StartUpOption=select
ConfirmExit=0
AppName=@APP_NAME@
AppLib=@app_library@

[TMainForm]
x=40
y=40
width=1100
height=760

[TwClasses]
x=0
y=0
width=260
height=620
FontName=default

[TwVariables]
x=510
y=0
width=290
height=230
FontName=default

[TwFunctions]
x=800
y=0
width=290
height=230
FontName=default

[TwSelapp]
x=0
y=0
width=1090
height=620
FontName=default

[TwHierarchy]
x=260
y=0
width=250
height=620
FontName=default

[TwScript]
x=510
y=230
width=580
height=390
FontName=default

[TwOInfo]
x=560
y=60
width=480
height=420
FontName=default

[TwDups]
x=300
y=120
width=460
height=300
FontName=default

[TwLibList]
x=300
y=160
width=620
height=300
FontName=default
]=])
string(CONFIGURE "${settings}" settings @ONLY)
write_windows_text("${DEMO_DIR}/config/tavimor/tavimor.ini" "${settings}")
