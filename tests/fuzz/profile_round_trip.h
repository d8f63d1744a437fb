#pragma once
// What the profile-file fuzz target checks of an input, shared with the test of its seeds:
// read in the input's code page, the text comes back byte for byte; every key reads; and
// what is written, in that code page, reads back.

#include <string>
#include <string_view>

#include "fuzz/fuzz_inputs.h"
#include "platform/profile_file.h"

namespace tavimor::fuzzing {

// Whether a value read from the file comes back the same once written: a value with a
// character the code page left undefined (U+FFFD, which encodes as '?'), a line break (which
// is written as a blank), or blanks or quotes at an end (which reading removes) does not.
inline bool survivesRewriting(std::string_view value) {
  if (value.find("\xEF\xBF\xBD") != std::string_view::npos || value.find_first_of("\r\n") != std::string_view::npos)
    return false;
  constexpr std::string_view kEnds = " \t\v\f\"'";
  return value.empty() ||
         (kEnds.find(value.front()) == std::string_view::npos && kEnds.find(value.back()) == std::string_view::npos);
}

// nullptr when the input passes; else what went wrong.
inline const char* checkProfileRoundTrip(std::string_view bytes) {
  const ProfileInput input = readProfileInput(bytes);
  const std::string text(input.text);
  ProfileDocument document(text);
  document.setCodePage(input.codePage);
  if (document.text() != text) return "the text did not come back as it was";
  const std::vector<std::string> sections = document.sectionNames();
  std::string value;  // the first value that survives rewriting, if any
  for (const std::string& section : sections) {
    for (const std::string& key : document.sectionKeys(section)) {
      const std::string read = document.readString(section, key, "default");
      if (value.empty() && survivesRewriting(read)) value = read;
      document.readString(section, key, "default", 8);
      document.readInt(section, key, -1);
      document.readBool(section, key, false);
    }
  }
  // Edits keep the file readable, and what was written reads back. (A name that holds a line
  // break is written with a blank for it, so it names another section then.)
  std::string section = "Fuzz";
  for (const std::string& name : sections)
    if (name.find_first_of("\r\n") == std::string::npos && survivesRewriting(name)) {
      section = name;
      break;
    }
  if (value.empty()) value = "value";
  document.writeString(section, "FuzzKey", value);
  document.writeInt("Fuzz Section", "Count", 7);
  ProfileDocument reread(document.text());
  reread.setCodePage(input.codePage);
  if (reread.readString(section, "FuzzKey", "") != value || reread.readInt("Fuzz Section", "Count", 0) != 7)
    return "a written key did not read back";
  reread.deleteKey(section, "FuzzKey");
  return nullptr;
}

}  // namespace tavimor::fuzzing
