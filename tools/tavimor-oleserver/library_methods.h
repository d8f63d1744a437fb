#pragma once
// The two methods of the automation server, answered over our ORCA library: the directory
// text of the entries of one type in a library, and the source text of one entry.

#include <memory>
#include <string>

#include "pbaccess/ole_protocol.h"
#include "pbaccess/orca_functions.h"
#include "pbaccess/orca_session.h"
#include "platform/library_loader.h"

namespace tavimor::oleserver {

class LibraryMethods {
 public:
  // Binds the ORCA library `dllName` of the server's own directory; null, with *error, when
  // it cannot be bound.
  // ANSI libraries are decoded with `codePage`.
  static std::unique_ptr<LibraryMethods> open(const std::string& dllName, int32_t codePage, std::string* error);

  // Answers one call: of_getlibrarydirectory (buffer by reference, library path, type word)
  // or of_export_object (buffer by reference, library path, type word, entry name).
  OleReply answer(const OleCall& call);

 private:
  LibraryMethods() = default;
  OleReply libraryDirectory(const OleCall& call);
  OleReply exportObject(const OleCall& call);

  std::unique_ptr<LoadedLibrary> library_;
  OrcaFunctions api_;
  std::unique_ptr<OrcaSession> session_;
};

}  // namespace tavimor::oleserver
