#pragma once
// The captions of the three information windows and the lines of the two lists: the
// Duplicate Objects List shows the controller's Duplicates ("name in later-library"), the
// Library List its Libraries without the application library.

#include <cstddef>
#include <string>
#include <vector>

namespace tavimor {

inline constexpr const char* kObjectInformationCaption = "Object Information";
inline constexpr const char* kDuplicateObjectsListCaption = "Duplicate Objects List";
inline constexpr const char* kLibraryListCaption = "Library List";

// "Duplicate Objects List : 3 Duplicates"; "s" only for more than one line.
std::string duplicatesCaption(size_t lineCount);
// "Library List : 1 PBL", "Library List : 2 PBLs"; for a stand-in application followed by
// standInNote of its name.
std::string libraryListCaption(size_t lineCount, const std::string& standInName = {});

// " (no application object: stand-in application NAME)": what the Library List caption and
// the object count add for an application that stands in for libraries without one.
std::string standInNote(const std::string& name);

// The application's library list as PB.INI lists it: Libraries without its entry 0.
std::vector<std::string> libraryListLines(const std::vector<std::string>& libraries);

}  // namespace tavimor
