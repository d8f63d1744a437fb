# Writes the registration files of the automation servers Tavimor5 and Tavimor6 (run with
# cmake -P):
#
#   cmake -DOUTPUT_DIR=<dir> -DSERVER=<path of tavimor-oleserver> -P make_registration.cmake
#
# Written into OUTPUT_DIR, for each of 5 and 6:
#   tavimor<n>.reg   REGEDIT4 text: the ProgID, its CLSID, LocalServer32 (the server's command
#                    line), the TypeLib and the PowerBuilder LibraryList key; Registry Update
#                    fills in the paths of the .pbd and .tlb files and imports it
#   tavimor<n>.pbd   stand-in for the server's PowerBuilder library
#   tavimor<n>.tlb   stand-in for its type library

foreach(argument OUTPUT_DIR SERVER)
  if(NOT DEFINED ${argument} OR "${${argument}}" STREQUAL "")
    message(FATAL_ERROR "make_registration.cmake: -D${argument}=... is required")
  endif()
endforeach()

# REGEDIT4 strings escape backslashes and double quotes.
string(REPLACE "\\" "\\\\" server "${SERVER}")
string(REPLACE "\"" "\\\"" server "${server}")

set(clsid_5 "{6F1C2A50-3B7E-4D21-9A48-0C5E7B1D2F05}")
set(typelib_5 "{6F1C2A51-3B7E-4D21-9A48-0C5E7B1D2F05}")
set(clsid_6 "{6F1C2A60-3B7E-4D21-9A48-0C5E7B1D2F06}")
set(typelib_6 "{6F1C2A61-3B7E-4D21-9A48-0C5E7B1D2F06}")

foreach(version 5 6)
  set(name "Tavimor${version}")
  set(stem "tavimor${version}")
  set(clsid "${clsid_${version}}")
  set(typelib "${typelib_${version}}")
  string(CONCAT registration
    "REGEDIT4\r\n"
    "\r\n"
    "[HKEY_CLASSES_ROOT\\${name}]\r\n"
    "@=\"${name}\"\r\n"
    "\r\n"
    "[HKEY_CLASSES_ROOT\\${name}\\CLSID]\r\n"
    "@=\"${clsid}\"\r\n"
    "\r\n"
    "[HKEY_CLASSES_ROOT\\CLSID\\${clsid}]\r\n"
    "@=\"${name}\"\r\n"
    "\r\n"
    "[HKEY_CLASSES_ROOT\\CLSID\\${clsid}\\ProgID]\r\n"
    "@=\"${name}\"\r\n"
    "\r\n"
    "[HKEY_CLASSES_ROOT\\CLSID\\${clsid}\\LocalServer32]\r\n"
    "@=\"\\\"${server}\\\" /Automation\"\r\n"
    "\r\n"
    "[HKEY_CLASSES_ROOT\\CLSID\\${clsid}\\TypeLib]\r\n"
    "@=\"${typelib}\"\r\n"
    "\r\n"
    "[HKEY_CLASSES_ROOT\\CLSID\\${clsid}\\PowerBuilder\\LibraryList]\r\n"
    "@=\"\"\r\n"
    "\r\n"
    "[HKEY_CLASSES_ROOT\\TypeLib\\${typelib}\\1.0\\9\\Win32]\r\n"
    "@=\"\"\r\n")
  file(WRITE "${OUTPUT_DIR}/${stem}.reg" "${registration}")
  file(WRITE "${OUTPUT_DIR}/${stem}.pbd"
    "Stand-in for the PowerBuilder library of the automation server ${name}.\n"
    "The server is tavimor-oleserver; it reads libraries with Tavimor's ORCA library.\n")
  file(WRITE "${OUTPUT_DIR}/${stem}.tlb"
    "Stand-in for the type library of the automation server ${name}.\n"
    "Methods: of_getlibrarydirectory(ref string, string library, string type)\n"
    "         of_export_object(ref string, string library, string type, string name)\n")
endforeach()
