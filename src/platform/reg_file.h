#pragma once
// Registry files as regedit imports them ("REGEDIT4", or "Windows Registry Editor Version
// 5.00"): bracketed key paths under HKEY_CLASSES_ROOT or HKEY_LOCAL_MACHINE, then "@" or
// "name" = a string, dword:... or hex:... / hex(n):... value, hex data continued over lines
// ended by "\". Blank lines and ";" comments are skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry_store.h"

namespace tavimor {

// The keys and values of a registry file, the data in system.reg's form; nothing, with
// *error, when the text is not a registry file this store can import (another root key, a
// deletion, a line it does not understand).
std::optional<std::vector<RegistryImportKey>> parseRegFile(std::string_view text, std::string* error = nullptr);

}  // namespace tavimor
