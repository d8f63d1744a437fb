#pragma once
// The functions of an ORCA library, looked up by name in a loaded library. Every caller that
// binds the ORCA library (the library access, the command-line tool, the tests, the
// benchmarks) binds it here.

#include <array>
#include <span>

#include "orca/orca_api.h"
#include "platform/library_loader.h"

namespace tavimor {

struct OrcaFunctions {
  PBORCA_SessionOpen_t sessionOpen = nullptr;
  PBORCA_SessionClose_t sessionClose = nullptr;
  PBORCA_LibraryDirectory_t libraryDirectory = nullptr;
  PBORCA_LibraryEntryInformation_t entryInformation = nullptr;
  PBORCA_LibraryEntryExport_t entryExport = nullptr;
  TAVIMOR_SetCodePage_t setCodePage = nullptr;                    // ours; absent from PowerBuilder's DLL, so optional
  TAVIMOR_CloseLibraryFiles_t closeLibraryFiles = nullptr;        // ours, optional as well
  TAVIMOR_SetDirectoryComments_t setDirectoryComments = nullptr;  // ours, optional as well
};

// The five required functions in the order the browser looks them up.
inline constexpr std::array<const char*, 5> kOrcaRequiredFunctions = {
    kOrcaSessionClose, kOrcaSessionOpen, kOrcaLibraryDirectory, kOrcaLibraryEntryExport, kOrcaLibraryEntryInformation};

// Looks up all eight functions of `library` into `functions`; a function the library lacks is
// left null. Returns the name of the first function of `order` (names of the five required
// functions) that the library lacks, or null when it has them all. The optional
// functions of our own (TAVIMOR_...) are never reported.
const char* bindOrcaFunctions(const LoadedLibrary& library, OrcaFunctions& functions,
                              std::span<const char* const> order = kOrcaRequiredFunctions);

}  // namespace tavimor
