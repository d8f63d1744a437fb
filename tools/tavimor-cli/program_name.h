#pragma once
// The name the tools' messages on standard error begin with: "tavimor-cli", or the name of
// another program that runs these commands (tavimor-report). Set once, by main.

namespace tavimor::cli {

inline const char*& programNameSlot() {
  static const char* name = "tavimor-cli";
  return name;
}
inline const char* programName() { return programNameSlot(); }
inline void setProgramName(const char* name) { programNameSlot() = name; }

}  // namespace tavimor::cli
