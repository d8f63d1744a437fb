#pragma once
// The library access: the browser's one door to the libraries of an application. It binds
// the access chosen by the PblAccessOrca setting, reads the directory of every library on
// the application's library list into one list of entry records (which it owns), copies
// that list into the controller's Entries, and exports single entries into a buffer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "pbaccess/lib_entry_info.h"
#include "pbaccess/lib_entry_list.h"
#include "pbaccess/library_access.h"
#include "pbaccess/library_access_context.h"

namespace tavimor {

class OrcaDllAccess;

class TOrca {
 public:
  // Creates the access for the OLE automation server; set by the OLE access when it is
  // built. Without it, OLE access cannot be bound.
  using OleAccessFactory = std::function<std::unique_ptr<LibraryAccess>(const LibraryAccessContext&)>;

  // An empty resolver maps library paths through the context's Wine prefix (a POSIX
  // absolute path stays as it is).
  explicit TOrca(const LibraryAccessContext& context, PathResolver resolvePath = {}, OleAccessFactory oleAccess = {});
  ~TOrca();
  TOrca(const TOrca&) = delete;
  TOrca& operator=(const TOrca&) = delete;

  // Binds the ORCA library named by the OrcaName setting (or the OLE server); false, after a
  // message, when that fails.
  bool OpenLibraryAccess();

  // Opens an ORCA session unless one is open (ORCA access only).
  void OpenSession();

  // Reads every library of the controller's Libraries from position 1 and replaces the
  // controller's Entries by the entries found. When the reading stops (a library that
  // cannot be read, or Cancel) Entries is left as it was, less references to the records
  // this destroyed.
  void ReadDirectories();

  // The name of the first application entry of a library (empty when it holds none, or with
  // OLE access, which lists no single library); the ORCA result code.
  int32_t ApplicationEntryOf(const std::string& libraryPath, std::string& name);

  // Whether the directory of a library can be read; a library that cannot is reported as a
  // load would report it. OLE access reads no single library and answers true.
  bool VerifyLibrary(const std::string& libraryPath);

  // Fills the ORCA entry information record of one entry; the ORCA result code.
  int32_t EntryInformation(const std::string& libraryPath, const std::string& name, int32_t entryType);

  // Exports entry `name` into `buffer`; `entry` receives its record (null when the name is
  // not listed). With information the record's Modified, EntrySize, SourceSize and Comment
  // are filled first. A failure is reported, leaves the buffer empty (an entry-information
  // failure leaves it as it was) and sets CancelRequested; the result is then false. With
  // SkipDamagedEntries a failure on damage is recorded in damagedEntries instead.
  bool ExportEntry(const std::string& name, std::string& buffer, bool withInformation, TLibEntryInfo*& entry);
  bool ExportEntry(const std::string& name, std::string& buffer, bool withInformation);

  // Lets go of the library files kept open for the exports of a load or a search; a later
  // export opens its library again, as it is then.
  void CloseLibraryFiles();

  // Whether ReadDirectories lists the DataWindow entries too (ORCA access only; the OLE
  // server lists none). They never enter the controller's Entries.
  void setListsDataWindows(bool lists) { listsDataWindows_ = lists; }
  // The DataWindow entries of the last ReadDirectories, in the order found.
  const LibEntryList& dataWindows() const { return dataWindows_; }
  // Exports DataWindow entry `name` (as listed) into `buffer`. A failure is reported and
  // gives false with an empty buffer; it does not ask for a cancel.
  bool ExportDataWindow(const std::string& name, std::string& buffer);

  // The entry records of the last ReadDirectories, in the order found.
  const LibEntryList& entries() const { return entries_; }

 private:
  void destroyRecords();

  LibraryAccessContext context_;
  PathResolver resolvePath_;
  OleAccessFactory oleAccess_;
  LibEntryList entries_;
  LibEntryList dataWindows_;
  bool listsDataWindows_ = true;
  std::unique_ptr<LibraryAccess> access_;
  OrcaDllAccess* orca_ = nullptr;  // access_ when it is the ORCA library
};

}  // namespace tavimor
