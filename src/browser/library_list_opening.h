#pragma once
// Applications opened from libraries alone, without PB.INI or a target: PBL or PBD files, or
// a folder of exported source taken as one library. The chosen libraries are the library
// list in the order chosen; the first that holds an application entry is the application
// library and that entry's name the application. The list, joined by ";", is what
// LastTarget remembers and what a pending file to open may hold.

#include <string>
#include <vector>

namespace tavimor {

class TController;

// Whether `path` names libraries: a ";"-joined list whose every part is a PBL or PBD file
// (by its extension) or an existing folder.
bool isLibraryListText(const std::string& path);

// The libraries a ";"-joined list names, in its order, made absolute.
std::vector<std::string> libraryListOf(const std::string& text);
std::string libraryListText(const std::vector<std::string>& libraries);

// The libraries named on the command line (the arguments that are PBL or PBD files or
// existing folders), joined; empty when there are none.
std::string libraryListArgument(const std::vector<std::string>& arguments);

// Whether every library exists and its directory can be read; false after the box that says
// which does not ("Library Missing", "ORCA LibraryDirectory Error").
bool VerifyLibraryList(TController& controller, const std::vector<std::string>& libraries);

// The name of the stand-in application of libraries without an application object: the
// first library's file name without its extensions ("pfcmain" for "pfcmain.pbl" and for the
// source folder "pfcmain.pbl.src").
std::string standInApplicationName(const std::string& library);

// Opens the application of the libraries: records it as the last application and makes it
// current (kStepLoadApplication follows). When no library holds an application entry, a
// stand-in application named after the first library is opened. A library that is missing or
// cannot be read is reported (VerifyLibraryList); then nothing changes and the result is false.
bool OpenLibraries(TController& controller, const std::vector<std::string>& libraries);

}  // namespace tavimor
