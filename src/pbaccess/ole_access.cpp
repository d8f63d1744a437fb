#include "pbaccess/ole_access.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "pbaccess/directory_text.h"
#include "pbaccess/lib_entry_list.h"
#include "pbaccess/ole_type_words.h"
#include "platform/registry_store.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

// The largest directory text a library can need: far above the directories of real
// libraries (a few hundred bytes an entry), and far below what would exhaust memory.
constexpr size_t kLargestDirectoryText = size_t{32} << 20;

}  // namespace

std::string oleServerName(char pbVersion) { return pbVersion == '5' ? "Tavimor5" : "Tavimor6"; }

std::string oleLaunchFailureText(const std::string& serverName) {
  return "Tavimor could not launch the OLE server named: " + serverName +
         ". Please ensure you have selected the correct PB Version on the PB tab of the Preferences dialog, and that "
         "you have Registered the OLE server using the Registry Update button.";
}

OleAccess::OleAccess(const LibraryAccessContext& context, std::chrono::milliseconds callTimeout)
    : context_(context), callTimeout_(callTimeout) {}

bool OleAccess::Open() {
  const std::string name = oleServerName(context_.settings.PBVersion);
  server_ = OleServerObject::create(RegistryStore(context_.prefix), context_.prefix, name, callTimeout_,
                                    {{kOleServerCodePageVariable, std::to_string(context_.settings.CodePage)}});
  if (server_) return true;
  showMessage(context_.host, oleLaunchFailureText(name), "Configuration Problem");
  return false;
}

std::string OleAccess::localPath(const std::string& libraryPath) const {
  return context_.prefix.toLocalPath(libraryPath);
}

bool OleAccess::readDirectory(LibEntryList& list, size_t position, const char* typeWord) {
  // Copied: the list may change while the server is being waited for.
  const std::string path = context_.libraries[position];
  std::vector<OleArgument> arguments{{true, {}}, {false, localPath(path)}, {false, typeWord}};
  if (!server_ || !server_->call("of_getlibrarydirectory", arguments, kLargestDirectoryText)) return false;
  return ParseDirectoryText(arguments[0].text, static_cast<int16_t>(position), path, *entryTypeOfWord(typeWord), list,
                            context_.duplicates);
}

bool OleAccess::ReadDirectories(LibEntryList& list) {
  const size_t count = context_.libraries.size();
  if (count == 0) return true;
  // The application entry first, from the first library after position 0 that is the
  // application library.
  for (size_t position = 1; position < count; ++position) {
    if (!sameName(context_.libraries[position], context_.libraries[0])) continue;
    if (!readDirectory(list, position, "application")) return true;
    break;
  }
  static const char* const kTypeWords[] = {"window", "menu", "userobject", "function", "structure"};
  for (size_t position = 1; position < context_.libraries.size(); ++position) {
    char progress[64];
    std::snprintf(progress, sizeof progress, "Reading PBL %d of %d", static_cast<int>(position),
                  static_cast<int>(context_.libraries.size() - 1));
    context_.showStatus(progress);
    context_.host.pumpMessages();
    if (position >= context_.libraries.size()) break;
    for (const char* word : kTypeWords)
      if (!readDirectory(list, position, word)) return true;  // what was read until then stays
  }
  return true;
}

bool OleAccess::ExportEntry(const std::string& name, const std::string& libraryPath, TLibEntryInfo& entry, bool,
                            std::string& buffer) {
  std::vector<OleArgument> arguments{
      {true, {}}, {false, localPath(libraryPath)}, {false, std::string(typeWordOf(entry.EntryType))}, {false, name}};
  // Errors are ignored; a failed call leaves the buffer empty rather than holding the
  // previous entry's source under this entry's name.
  const size_t largest = static_cast<size_t>(std::max(context_.settings.MaxObjectSize, 0));
  if (server_ && server_->call("of_export_object", arguments, largest))
    buffer = std::move(arguments[0].text);
  else
    buffer.clear();
  return true;
}

}  // namespace tavimor
