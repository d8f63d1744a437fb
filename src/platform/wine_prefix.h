#pragma once
// The Windows installation the browser looks at: a Wine prefix. It answers where the
// Windows directory is, what a drive letter stands for, which local file a Windows path
// names, and where a bare file name is found. Windows names are case-insensitive, so every
// path component is matched without regard to case when the exact name is absent.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

class WinePrefix {
 public:
  // A prefix at an explicit directory (tests use a temporary one).
  explicit WinePrefix(std::string directory);

  // $WINEPREFIX, else ~/.wine.
  static WinePrefix fromEnvironment();

  // The prefix directory, without a trailing "/".
  const std::string& directory() const { return directory_; }

  // The Windows directory, drive_c/windows matched without regard to case. When it does not
  // exist, the path where it would be.
  std::string windowsDirectory() const;

  // The local directory a drive letter stands for: the dosdevices/x: link, else drive_x.
  // When neither exists, dosdevices/x: (a path that does not exist), since that is where
  // Wine looks.
  std::string driveRoot(char letter) const;

  // The local path of a Windows path ("C:\A\b.PBL", "c:/a/b.pbl", "C:b.pbl"). A path
  // without a drive but rooted ("\A\b.pbl") is on drive C:. A POSIX absolute path is
  // returned unchanged; a relative path is matched from the current directory. Components
  // are matched case-insensitively while they exist; the rest is appended as given.
  std::string toLocalPath(std::string_view path) const;

  // The directories a bare file name is looked for in, in order: the current directory,
  // the executable's directory, the Windows directory, its system32, then $PATH.
  std::vector<std::string> searchDirectories() const;

  // The full path of the first regular file named `name` (case-insensitive) in
  // searchDirectories(), or nothing.
  std::optional<std::string> findFile(std::string_view name) const;

 private:
  std::string directory_;
};

// The local path of a relative path (Windows or POSIX separators) below `directory`, its
// components matched without regard to case while they exist, the rest appended as given.
std::string resolveRelativePath(const std::string& directory, std::string_view relative);

}  // namespace tavimor
