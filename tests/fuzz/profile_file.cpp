// Fuzz target: the input is a profile ("INI") file, read key by key and written to as the
// settings store and PB.INI handling do. Unedited, it must give its text back byte for byte.

#include "platform/profile_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavimor;
  const std::string text(reinterpret_cast<const char*>(data), size);
  ProfileDocument document(text);
  if (document.text() != text) fuzzing::fail("the text did not come back as it was");
  const std::vector<std::string> sections = document.sectionNames();
  for (const std::string& section : sections) {
    for (const std::string& key : document.sectionKeys(section)) {
      document.readString(section, key, "default", 8);
      document.readInt(section, key, -1);
      document.readBool(section, key, false);
    }
  }
  // Edits keep the file readable, and what was written reads back. (A name that holds a line
  // break is written with a blank for it, so it names another section then.)
  std::string section = "Fuzz";
  for (const std::string& name : sections)
    if (name.find_first_of("\r\n") == std::string::npos) {
      section = name;
      break;
    }
  document.writeString(section, "FuzzKey", "value");
  document.writeInt("Fuzz Section", "Count", 7);
  ProfileDocument reread(document.text());
  if (reread.readString(section, "FuzzKey", "") != "value" || reread.readInt("Fuzz Section", "Count", 0) != 7)
    fuzzing::fail("a written key did not read back");
  reread.deleteKey(section, "FuzzKey");
  return 0;
}
