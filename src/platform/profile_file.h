#pragma once
// Profile ("INI") files with the semantics of the Windows profile functions, used for the
// settings file, PB.INI and WIN.INI.
//
// - Section and key names match without regard to letter case (surrounding blanks ignored).
// - Blanks around keys and values are trimmed; a value enclosed in double or single quotes
//   is read without them.
// - A missing file, section or key gives the caller's default, never an error. A file over
//   kLargestTextFile (16 MiB) is not read: it is a file that cannot be read.
// - Lines before the first section header, blank lines, comment lines (";" first) and lines
//   without "=" are kept but are not keys. Only the first section of a name is looked at.
// - Writing keeps every other byte of the file as it was, line ends included (CR LF or LF).
//   An existing key's value is replaced in place; a missing key is added after the last key
//   line of its section; a missing section is added at the end of the file. New lines use
//   the file's line end (CR LF for a new file).
// - Files are written through replaceFileContents (safe_file.h): a refused write returns
//   false with an error text naming the file.
// Names and values are the file's bytes, or, for a file in a Windows code page (PB.INI,
// WIN.INI), UTF-8 decoded from that code page; what is written is encoded into it, so a
// line the caller does not change keeps its bytes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

// "No cut" for the maxChars parameters below.
inline constexpr size_t kProfileNoLimit = static_cast<size_t>(-1);

// An integer value as the profile readers take it: optional blanks, then decimal text with
// an optional sign, or hexadecimal text after "0x"/"0X" (up to 8 digits, taken as 32-bit
// two's complement). Anything else, or a decimal value outside 32 bits, gives nullopt.
std::optional<int32_t> parseProfileInt(std::string_view text);

// A profile file parsed into memory: read many keys, edit, and serialise byte-exactly.
class ProfileDocument {
 public:
  ProfileDocument() = default;
  explicit ProfileDocument(std::string_view text);

  // Reads `path`. A missing file gives an empty document. A file that exists but cannot be
  // read gives an empty document that refuses to be saved (so the file is never replaced
  // by a document that lost its contents); *error then names the file.
  static ProfileDocument load(const std::string& path, std::string* error = nullptr);

  // Writes the document over `path` through replaceFileContents.
  bool save(const std::string& path, std::string* error = nullptr) const;

  // The whole text, byte for byte (the original text when nothing was edited).
  std::string text() const;

  // Reads and writes names and values in this Windows code page (code_page.h) from now on;
  // 0, the default, takes them as the bytes they are (UTF-8).
  void setCodePage(int codePage) { codePage_ = codePage; }

  // The value of a key (trimmed, quotes removed), or nullopt when section or key is missing.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;

  // The value, or `def` when missing; cut to its first maxChars characters (UTF-8 aware).
  std::string readString(std::string_view section, std::string_view key, std::string_view def,
                         size_t maxChars = kProfileNoLimit) const;
  // parseProfileInt of the value; `def` when missing or not an integer.
  int32_t readInt(std::string_view section, std::string_view key, int32_t def) const;
  // readInt(...) != 0.
  bool readBool(std::string_view section, std::string_view key, bool def) const;

  // Sets a key's value (adding the key, and its section, when missing). Line breaks in the
  // value or names become blanks so that the file keeps its structure.
  void writeString(std::string_view section, std::string_view key, std::string_view value);
  // writeString of the decimal text, or of "1"/"0".
  void writeInt(std::string_view section, std::string_view key, int32_t value);
  void writeBool(std::string_view section, std::string_view key, bool value);

  // Removes every line of the key in its section; false when there was none.
  bool deleteKey(std::string_view section, std::string_view key);

  // The key names of a section in file order, each once (first spelling kept).
  std::vector<std::string> sectionKeys(std::string_view section) const;
  // The section names in file order, each once (first spelling kept).
  std::vector<std::string> sectionNames() const;

 private:
  enum class LineKind { Other, Section, Key };
  struct Line {
    std::string raw;  // the line with its line end
    LineKind kind = LineKind::Other;
    std::string name;       // section or key name, trimmed, as the file's bytes
    size_t valueBegin = 0;  // key lines: the trimmed value's span in raw
    size_t valueEnd = 0;
  };
  static Line parseLine(std::string raw, bool first);
  std::optional<size_t> findSection(std::string_view section) const;
  size_t sectionEnd(size_t header) const;  // index of the next section header, or size
  std::optional<size_t> findKey(std::string_view section, std::string_view key) const;
  std::string lineEnd() const;
  std::string decoded(std::string_view bytes) const;  // the file's bytes as UTF-8
  std::string encoded(std::string_view utf8) const;   // UTF-8 as the file's bytes

  std::vector<Line> lines_;
  std::string loadError_;  // set when the file existed but could not be read
  int codePage_ = 0;
};

// Free functions that open the file for each call, as the Windows profile functions do.
std::string readProfileString(const std::string& path, std::string_view section, std::string_view key,
                              std::string_view def, size_t maxChars = kProfileNoLimit);
int32_t readProfileInt(const std::string& path, std::string_view section, std::string_view key, int32_t def);
bool readProfileBool(const std::string& path, std::string_view section, std::string_view key, bool def);
bool writeProfileString(const std::string& path, std::string_view section, std::string_view key, std::string_view value,
                        std::string* error = nullptr);
bool deleteProfileKey(const std::string& path, std::string_view section, std::string_view key,
                      std::string* error = nullptr);
std::vector<std::string> readProfileSectionKeys(const std::string& path, std::string_view section);
std::vector<std::string> readProfileSectionNames(const std::string& path);

// Loads `path`, applies `edit` and saves the result in one replacement: for callers that
// write several keys at once. writeProfileString, deleteProfileKey and this hold the file's
// FileUpdateLock from the read to the write, so edits of two programs are never lost; a
// lock that does not come within a few seconds is a refused write.
bool updateProfileFile(const std::string& path, const std::function<void(ProfileDocument&)>& edit,
                       std::string* error = nullptr);

}  // namespace tavimor
