/*
 * Translates entry type numbers to file extensions and words and back, and tells whether a name
 * can serve as a file name. The three type lookups search one table from the top, so a row added
 * there is known to all of them. The name check is independent of that table and returns the first
 * reason it finds.
 */
#include "exchange/source_file_names.h"

#include <array>
#include <charconv>

#include "orca/orca_api.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

struct EntryTypeName {
  std::int32_t type;
  std::string_view extension;
  std::string_view word;
};

constexpr std::array<EntryTypeName, 11> kEntryTypeNames = {{
    {PBORCA_APPLICATION, "sra", "application"},
    {PBORCA_DATAWINDOW, "srd", "datawindow"},
    {PBORCA_FUNCTION, "srf", "function"},
    {PBORCA_MENU, "srm", "menu"},
    {PBORCA_QUERY, "srq", "query"},
    {PBORCA_STRUCTURE, "srs", "structure"},
    {PBORCA_USEROBJECT, "sru", "userobject"},
    {PBORCA_WINDOW, "srw", "window"},
    {PBORCA_PIPELINE, "srp", "pipeline"},
    {PBORCA_PROJECT, "srj", "project"},
    {PBORCA_PROXYOBJECT, "srx", "proxyobject"},
}};

constexpr std::array<std::string_view, 22> kDeviceNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

}  // namespace

std::string_view entryExtension(std::int32_t entryType) {
  for (const EntryTypeName& e : kEntryTypeNames)
    if (e.type == entryType) return e.extension;
  return {};
}

// A number is accepted only if it fills the whole text, and it needn't be in the table: "42" gives
// 42. "42x" or a number too large for 32 bits goes on to the name search and ends as none.
std::optional<std::int32_t> entryTypeNamed(std::string_view text) {
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return number;
  for (const EntryTypeName& e : kEntryTypeNames)
    if (sameName(text, e.extension) || sameName(text, e.word)) return e.type;
  return std::nullopt;
}

std::string entryTypeWord(std::int32_t entryType) {
  for (const EntryTypeName& e : kEntryTypeNames)
    if (e.type == entryType) return std::string(e.word);
  // entryTypeNamed reads this number back to the same type.
  return std::to_string(entryType);
}

std::optional<std::string> unsafeFileNameReason(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name == "." || name == "..") return "the name is a folder's";
  for (const char c : name) {
    if (c == '/' || c == '\\') return "the name holds a path separator";
    // Where char is signed, bytes of 0x80 and above, as in UTF-8 letters, would be negative and
    // count as control characters without the cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return "the name holds a control character";
  }
  // Windows keeps these names for devices, with any extension.
  const std::string_view stem = name.substr(0, name.find('.'));
  // Only the part before the first dot is compared: "con.srw" is refused because of "con", while
  // "console.srw" passes.
  for (const std::string_view device : kDeviceNames)
    if (sameName(stem, device)) return "the name is a Windows device's";
  return std::nullopt;
}

}  // namespace tavimor
