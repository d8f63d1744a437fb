#pragma once
// One way of reaching the libraries of an application, chosen by the PblAccessOrca setting:
// an ORCA library loaded at run time (OrcaDllAccess) or the OLE automation server. TOrca
// owns the entry records and does what both ways share (the entry list, the controller's
// Entries, the lookup and the status cells of an export); an access binds, reads the
// directories and exports.

#include <functional>
#include <string>

namespace tavimor {

class LibEntryList;
struct TLibEntryInfo;

// Maps a library path as configured (possibly a Windows path from PB.INI) to the local
// file path the access opens. Messages and status texts keep the configured path.
using PathResolver = std::function<std::string(const std::string&)>;

class LibraryAccess {
 public:
  virtual ~LibraryAccess() = default;

  // Binds the access. A failure is reported in a message box and gives false.
  virtual bool Open() = 0;

  // Reads the directory of every library of the controller's Libraries from position 1 into
  // `list`; a name already listed goes to the controller's Duplicates. Returns false when
  // the reading stopped (a message was shown, or Cancel was pressed).
  virtual bool ReadDirectories(LibEntryList& list) = 0;

  // Exports entry `name` of the library at `libraryPath` into `buffer`; with information it
  // first fills the record's Modified, EntrySize, SourceSize and Comment. A failure is
  // reported, sets CancelRequested and gives false; with SkipDamagedEntries a failure on
  // damage (-4, -7) is only recorded in the context's damagedEntries.
  virtual bool ExportEntry(const std::string& name, const std::string& libraryPath, TLibEntryInfo& entry,
                           bool withInformation, std::string& buffer) = 0;

  // Lets go of the files the access keeps open for a run of exports (the end of a load or a
  // search); the next export opens them again.
  virtual void CloseLibraryFiles() {}
};

}  // namespace tavimor
