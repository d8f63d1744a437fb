#pragma once
// The program's file version, shown by the splash and the About box.

namespace tavimor {

struct FileVersion {
  int major, minor, release, build;
};

inline constexpr FileVersion kFileVersion{6, 0, 0, 0};

}  // namespace tavimor
