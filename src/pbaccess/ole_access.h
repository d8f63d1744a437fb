#pragma once
// Library access through the automation server "Tavimor5" (PowerBuilder 5) or "Tavimor6"
// (any other version): the server is started as registered in the Wine prefix's registry,
// and the directory reading and the export call its methods of_getlibrarydirectory and
// of_export_object. Unlike the ORCA library, the server is not filtered by the entry-type
// settings, and its failures end the reading or the export without a message.

#include <memory>
#include <optional>
#include <string>

#include "pbaccess/library_access.h"
#include "pbaccess/library_access_context.h"
#include "pbaccess/ole_server.h"

namespace tavimor {

// "Tavimor5" when the PBVersion setting is '5', else "Tavimor6".
std::string oleServerName(char pbVersion);

// The message shown when the server cannot be launched (caption "Configuration Problem").
std::string oleLaunchFailureText(const std::string& serverName);

class OleAccess : public LibraryAccess {
 public:
  explicit OleAccess(const LibraryAccessContext& context, std::chrono::milliseconds callTimeout = kOleCallTimeout);

  // OpenOleServer: starts the server; a failure is reported ("Configuration Problem").
  bool Open() override;
  // ReadDirectoriesOle.
  bool ReadDirectories(LibEntryList& list) override;
  // ExportEntryOle: the buffer holds the entry's source, or is empty when the call failed.
  bool ExportEntry(const std::string& name, const std::string& libraryPath, TLibEntryInfo& entry, bool withInformation,
                   std::string& buffer) override;

 private:
  bool readDirectory(LibEntryList& list, size_t position, const char* typeWord);
  std::string localPath(const std::string& libraryPath) const;

  LibraryAccessContext context_;
  std::chrono::milliseconds callTimeout_;
  std::optional<OleServerObject> server_;
};

}  // namespace tavimor
