#pragma once
// The registry of a Wine prefix, read from and written to its system.reg in Wine's text
// format. HKEY_LOCAL_MACHINE is the file's root; HKEY_CLASSES_ROOT is its Software\Classes.
// Key and value names match without regard to case. A key missing under Software is also
// looked for under Software\Wow6432Node, where a 32-bit program's keys live in a 64-bit
// prefix. Lines this store does not understand (dword, hex and #time lines, comments) are
// kept byte for byte on every write.
//
// While a Wine server runs for the prefix it owns system.reg and rewrites it from memory,
// so every write is refused then.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_update_lock.h"
#include "platform/wine_prefix.h"

namespace tavimor {

enum class RegistryRoot { LocalMachine, ClassesRoot };

// The outcome of a registry change; on failure `error` says why.
struct RegistryStatus {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
  static RegistryStatus failure(std::string why) { return {false, std::move(why)}; }
};

// An opened key: its path below the file's root (HKEY_LOCAL_MACHINE), as found.
struct RegistryKey {
  std::string path;
};

// A key and values to import, as a .reg file gives them. Each value's data is in
// system.reg's form: "\"text\"" (escaped as escapeRegistryString does), "dword:0000002a",
// "hex:01,02", "hex(7):...".
struct RegistryImportKey {
  struct Value {
    std::string name;  // empty: the default value
    std::string data;
  };
  RegistryRoot root = RegistryRoot::LocalMachine;
  std::string path;
  std::vector<Value> values;
};

class RegistryStore {
 public:
  // The registry of `prefix`. `serverTempRoot` is where Wine servers keep their socket
  // directories ("/tmp"; tests pass their own).
  explicit RegistryStore(WinePrefix prefix, std::string serverTempRoot = "/tmp");

  // The system.reg file this store reads and writes.
  std::string filePath() const;

  // Opens an existing key (with the Wow6432Node fallback); nothing when absent.
  std::optional<RegistryKey> openKey(RegistryRoot root, std::string_view path) const;

  // Opens the key, creating it (at the path given) when it is absent.
  RegistryStatus createKey(RegistryRoot root, std::string_view path, RegistryKey* key = nullptr);

  // Deletes the key (as openKey finds it) with all its subkeys and values.
  RegistryStatus deleteKey(RegistryRoot root, std::string_view path);

  // A string value of an opened key; an empty name is the default value. Nothing when the
  // value is absent or is not a string.
  std::optional<std::string> readString(const RegistryKey& key, std::string_view name) const;

  // Shortcut: opens the key and reads the value.
  std::optional<std::string> readString(RegistryRoot root, std::string_view keyPath, std::string_view name) const;

  // Writes a string value (REG_SZ) into an opened key; an empty name is the default value.
  RegistryStatus writeString(const RegistryKey& key, std::string_view name, std::string_view value);

  // Creates every key and writes every value, in one replacement of the file: all or nothing.
  RegistryStatus importKeys(const std::vector<RegistryImportKey>& keys);

  // Whether a Wine server is running for the prefix (its socket exists, where upstream Wine or
  // Debian's Wine keeps it).
  bool serverRunning() const;

 private:
  std::string loadText() const;  // empty when the file is absent or unreadable
  // The text to edit, with the file's FileUpdateLock taken until `lock` goes: refused while
  // a Wine server runs, while another program holds the lock, or when the file exists but
  // cannot be read; an absent file gives a new file's header.
  RegistryStatus loadForWrite(std::string& text, FileUpdateLock& lock) const;
  RegistryStatus checkWritable() const;
  RegistryStatus saveText(const std::string& text);

  WinePrefix prefix_;
  std::string serverTempRoot_;
};

// Wine's string escapes as used in system.reg, exposed for tests and for the registry
// import: `escapeRegistryString` writes what Wine writes for a string between the given
// delimiters ('"' for names and values, ']' for key paths); `unescapeRegistryString` reads
// from just after an opening delimiter up to the closing one, and sets *end to the index
// after it (npos when the text ends first).
std::string escapeRegistryString(std::string_view utf8, char delimiter);
std::string unescapeRegistryString(std::string_view text, size_t start, char delimiter, size_t* end);

}  // namespace tavimor
