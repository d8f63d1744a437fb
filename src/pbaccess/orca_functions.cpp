#include "pbaccess/orca_functions.h"

#include <cstring>

namespace tavimor {
namespace {

template <typename Function>
void bindOne(const LoadedLibrary& library, const char* name, Function& slot) {
  slot = reinterpret_cast<Function>(library.symbol(name));
}

// Whether `functions` holds the required function named `name`.
bool has(const OrcaFunctions& functions, const char* name) {
  if (std::strcmp(name, kOrcaSessionOpen) == 0) return functions.sessionOpen != nullptr;
  if (std::strcmp(name, kOrcaSessionClose) == 0) return functions.sessionClose != nullptr;
  if (std::strcmp(name, kOrcaLibraryDirectory) == 0) return functions.libraryDirectory != nullptr;
  if (std::strcmp(name, kOrcaLibraryEntryInformation) == 0) return functions.entryInformation != nullptr;
  if (std::strcmp(name, kOrcaLibraryEntryExport) == 0) return functions.entryExport != nullptr;
  return true;  // not one of the required functions
}

}  // namespace

const char* bindOrcaFunctions(const LoadedLibrary& library, OrcaFunctions& functions,
                              std::span<const char* const> order) {
  bindOne(library, kOrcaSessionOpen, functions.sessionOpen);
  bindOne(library, kOrcaSessionClose, functions.sessionClose);
  bindOne(library, kOrcaLibraryDirectory, functions.libraryDirectory);
  bindOne(library, kOrcaLibraryEntryInformation, functions.entryInformation);
  bindOne(library, kOrcaLibraryEntryExport, functions.entryExport);
  bindOne(library, kOrcaSetCodePage, functions.setCodePage);
  bindOne(library, kOrcaCloseLibraryFiles, functions.closeLibraryFiles);
  bindOne(library, kOrcaSetDirectoryComments, functions.setDirectoryComments);
  for (const char* name : order)
    if (!has(functions, name)) return name;
  return nullptr;
}

}  // namespace tavimor
