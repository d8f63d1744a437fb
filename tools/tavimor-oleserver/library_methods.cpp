#include "library_methods.h"

#include <optional>
#include <vector>

#include "pbaccess/ole_type_words.h"
#include "platform/local_time.h"

namespace tavimor::oleserver {
namespace {

OleReply failure(std::string why) { return OleReply{false, 0, {}, std::move(why)}; }

OleReply success(int32_t result, std::string buffer) { return OleReply{true, result, {std::move(buffer)}, {}}; }

// The argument list a method takes: a by-reference buffer, then `values` texts by value.
bool hasShape(const OleCall& call, size_t values) {
  if (call.arguments.size() != values + 1 || !call.arguments[0].byReference) return false;
  for (size_t i = 1; i < call.arguments.size(); ++i)
    if (call.arguments[i].byReference) return false;
  return true;
}

// A comment goes into one field of a directory line: its TABs and line ends become blanks.
std::string fieldText(const char* text) {
  std::string field = text;
  for (char& c : field)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return field;
}

struct DirectoryRequest {
  int32_t entryType;
  std::string text;
};

void collectEntry(PBORCA_DIRENTRY* entry, void* userData) {
  auto* request = static_cast<DirectoryRequest*>(userData);
  if (!entry || !entry->lpszEntryName || entry->otEntryType != request->entryType) return;
  request->text += entry->lpszEntryName;
  request->text += '\t';
  request->text += formatDateTime(localDateTimeOrDefault(entry->lCreateTime));
  request->text += '\t';
  request->text += fieldText(entry->szComments);
  request->text += "\t\n";
}

}  // namespace

std::unique_ptr<LibraryMethods> LibraryMethods::open(const std::string& dllName, int32_t codePage, std::string* error) {
  std::unique_ptr<LibraryMethods> methods(new LibraryMethods());
  methods->library_ = LoadedLibrary::open(dllName, error, executableDirectory());
  if (!methods->library_) return nullptr;
  if (const char* missing = bindOrcaFunctions(*methods->library_, methods->api_)) {
    if (error) *error = dllName + " lacks the function " + missing;
    return nullptr;
  }
  methods->session_ = std::make_unique<OrcaSession>(methods->api_);
  if (!*methods->session_) {
    if (error) *error = "cannot open an ORCA session";
    return nullptr;
  }
  if (methods->api_.setCodePage) methods->api_.setCodePage(methods->session_->handle(), codePage);
  return methods;
}

OleReply LibraryMethods::answer(const OleCall& call) {
  if (call.method == "of_getlibrarydirectory") return libraryDirectory(call);
  if (call.method == "of_export_object") return exportObject(call);
  return failure("unknown method " + call.method);
}

OleReply LibraryMethods::libraryDirectory(const OleCall& call) {
  if (!hasShape(call, 2)) return failure("of_getlibrarydirectory takes a buffer, a library path and a type word");
  std::optional<int32_t> type = entryTypeOfWord(call.arguments[2].text);
  if (!type) return failure("unknown entry type " + call.arguments[2].text);
  DirectoryRequest request{*type, {}};
  char comment[PBORCA_MAXCOMMENT + 1] = {};
  int32_t rc = api_.libraryDirectory(session_->handle(), call.arguments[1].text.c_str(), comment, sizeof comment,
                                     &collectEntry, &request);
  // A library that cannot be read fails the call: an empty directory would hide it.
  if (rc != PBORCA_OK) return failure("cannot read the library " + call.arguments[1].text);
  return success(rc, std::move(request.text));
}

OleReply LibraryMethods::exportObject(const OleCall& call) {
  if (!hasShape(call, 3)) return failure("of_export_object takes a buffer, a library path, a type word and a name");
  std::optional<int32_t> type = entryTypeOfWord(call.arguments[2].text);
  if (!type) return failure("unknown entry type " + call.arguments[2].text);
  // The source is as long as it is: the buffer grows until the export fits.
  std::vector<char> buffer(1 << 20);
  int32_t rc = PBORCA_BUFFERTOOSMALL;
  while (true) {
    rc = api_.entryExport(session_->handle(), call.arguments[1].text.c_str(), call.arguments[3].text.c_str(), *type,
                          buffer.data(), static_cast<int32_t>(buffer.size()));
    if (rc != PBORCA_BUFFERTOOSMALL || buffer.size() * 2 > kOleMaxFrameBytes / 2) break;
    buffer.resize(buffer.size() * 2);
  }
  if (rc != PBORCA_OK) return success(rc, {});
  return success(rc, std::string(buffer.data()));
}

}  // namespace tavimor::oleserver
