#include "orca/entry_types.h"

#include <array>

#include "orca/orca_api.h"
#include "platform/text/names.h"

namespace tavimor::orca {
namespace {

struct ExtensionType {
  std::string_view source;
  std::string_view compiled;  // empty where no compiled form is known
  int32_t type;
};

constexpr std::array<ExtensionType, 11> kExtensions{{
    {"sra", "apl", PBORCA_APPLICATION},
    {"srd", "dwo", PBORCA_DATAWINDOW},
    {"srf", "fun", PBORCA_FUNCTION},
    {"srm", "men", PBORCA_MENU},
    {"srq", "qry", PBORCA_QUERY},
    {"srs", "str", PBORCA_STRUCTURE},
    {"sru", "udo", PBORCA_USEROBJECT},
    {"srw", "win", PBORCA_WINDOW},
    {"srp", "", PBORCA_PIPELINE},
    {"srj", "", PBORCA_PROJECT},
    {"srx", "", PBORCA_PROXYOBJECT},
}};

std::string_view withoutDot(std::string_view extension) {
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  return extension;
}

}  // namespace

std::optional<int32_t> sourceEntryType(std::string_view extension) {
  extension = withoutDot(extension);
  for (const auto& e : kExtensions)
    if (sameName(extension, e.source)) return e.type;
  return std::nullopt;
}

std::optional<int32_t> compiledEntryType(std::string_view extension) {
  extension = withoutDot(extension);
  if (extension.empty()) return std::nullopt;
  for (const auto& e : kExtensions)
    if (!e.compiled.empty() && sameName(extension, e.compiled)) return e.type;
  return std::nullopt;
}

std::string_view sourceExtension(int32_t entryType) {
  for (const auto& e : kExtensions)
    if (e.type == entryType) return e.source;
  return {};
}

void splitEntryName(std::string_view fileName, std::string_view& base, std::string_view& extension) {
  size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) {
    base = fileName;
    extension = {};
    return;
  }
  base = fileName.substr(0, dot);
  extension = fileName.substr(dot + 1);
}

}  // namespace tavimor::orca
