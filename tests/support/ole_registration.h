#pragma once
// Registers an automation server in a test's Wine prefix: the ProgID's CLSID and the class's
// LocalServer32 command line, as tavimor5.reg / tavimor6.reg register them.

#include <gtest/gtest.h>

#include <string>

#include "platform/registry_store.h"

namespace tavimor::testing {

inline void registerOleServer(RegistryStore& registry, const std::string& serverName, const std::string& commandLine) {
  const std::string classId = "{0E1E0000-0000-0000-0000-00000000" + serverName.substr(serverName.size() - 1) + "000}";
  RegistryKey key;
  ASSERT_TRUE(registry.createKey(RegistryRoot::ClassesRoot, serverName + "\\CLSID", &key));
  ASSERT_TRUE(registry.writeString(key, "", classId));
  ASSERT_TRUE(registry.createKey(RegistryRoot::ClassesRoot, "CLSID\\" + classId + "\\LocalServer32", &key));
  ASSERT_TRUE(registry.writeString(key, "", commandLine));
}

// The command line of one of bin/'s programs, quoted as a registration writes it.
inline std::string binCommandLine(const std::string& program, const std::string& arguments = {}) {
  return "\"" + std::string(TAVIMOR_BIN_DIR) + "/" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
}

}  // namespace tavimor::testing
