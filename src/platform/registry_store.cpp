#include "platform/registry_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/file_lookup.h"
#include "platform/safe_file.h"
#include "platform/text/names.h"
#include "platform/text/utf.h"

namespace tavimor {

// ---- Wine's string escapes ----

namespace {

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }

unsigned hexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  return static_cast<unsigned>(std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
}

// UTF-8 to UTF-16 code units (what Wine escapes unit by unit).
std::u16string toUtf16(std::string_view utf8) {
  std::string le = utf8ToUtf16le(utf8);
  std::u16string units;
  for (size_t i = 0; i + 1 < le.size(); i += 2) {
    units.push_back(
        static_cast<char16_t>(static_cast<unsigned char>(le[i]) | (static_cast<unsigned char>(le[i + 1]) << 8)));
  }
  return units;
}

void appendUnit(std::string& le, unsigned unit) {
  le.push_back(static_cast<char>(unit & 0xFF));
  le.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

}  // namespace

std::string escapeRegistryString(std::string_view utf8, char delimiter) {
  static const char controlEscapes[33] = ".......abtnvfr.............e....";
  std::u16string units = toUtf16(utf8);
  std::string out;
  char buf[16];
  for (size_t i = 0; i < units.size(); ++i) {
    unsigned c = units[i];
    bool more = i + 1 < units.size();
    if (c > 127) {
      bool nextIsHex = more && units[i + 1] < 128 && isHexDigit(static_cast<char>(units[i + 1]));
      std::snprintf(buf, sizeof buf, nextIsHex ? "\\x%04x" : "\\x%x", c);
      out += buf;
    } else if (c < 32) {
      if (controlEscapes[c] != '.') {
        out.push_back('\\');
        out.push_back(controlEscapes[c]);
      } else {
        bool nextIsOctal = more && isOctalDigit(static_cast<char>(units[i + 1]));
        std::snprintf(buf, sizeof buf, nextIsOctal ? "\\%03o" : "\\%o", c);
        out += buf;
      }
    } else {
      char ch = static_cast<char>(c);
      if (ch == '\\' || ch == delimiter || (delimiter == ']' && ch == '[')) out.push_back('\\');
      out.push_back(ch);
    }
  }
  return out;
}

std::string unescapeRegistryString(std::string_view text, size_t start, char delimiter, size_t* end) {
  std::string le;  // UTF-16LE, so that \x escapes of surrogate halves pair up
  size_t i = start;
  while (i < text.size() && text[i] != delimiter) {
    char c = text[i];
    if (c != '\\') {
      // Wine writes plain ASCII; other bytes are taken as UTF-8 when they form it, else as Latin-1.
      size_t pos = i;
      char32_t cp = nextUtf8(text, pos);
      if (cp == 0xFFFD && pos == i + 1) cp = static_cast<unsigned char>(c);  // malformed: a Latin-1 byte
      std::string utf8;
      appendUtf8(utf8, cp);
      le += utf8ToUtf16le(utf8);
      i = pos;
      continue;
    }
    if (++i >= text.size()) break;
    c = text[i];
    switch (c) {
      case 'a':
        appendUnit(le, '\a');
        ++i;
        break;
      case 'b':
        appendUnit(le, '\b');
        ++i;
        break;
      case 'e':
        appendUnit(le, 27);
        ++i;
        break;
      case 'f':
        appendUnit(le, '\f');
        ++i;
        break;
      case 'n':
        appendUnit(le, '\n');
        ++i;
        break;
      case 'r':
        appendUnit(le, '\r');
        ++i;
        break;
      case 't':
        appendUnit(le, '\t');
        ++i;
        break;
      case 'v':
        appendUnit(le, '\v');
        ++i;
        break;
      case 'x': {
        ++i;
        unsigned value = 0;
        int digits = 0;
        while (digits < 4 && i < text.size() && isHexDigit(text[i])) {
          value = value * 16 + hexValue(text[i]);
          ++i;
          ++digits;
        }
        if (digits == 0)
          appendUnit(le, 'x');
        else
          appendUnit(le, value);
        break;
      }
      default:
        if (isOctalDigit(c)) {
          unsigned value = 0;
          for (int digits = 0; digits < 3 && i < text.size() && isOctalDigit(text[i]); ++digits, ++i)
            value = value * 8 + static_cast<unsigned>(text[i] - '0');
          appendUnit(le, value);
        } else {
          appendUnit(le, static_cast<unsigned char>(c));  // \\, \", \] and any other escaped ASCII
          ++i;
        }
    }
  }
  if (end) *end = i < text.size() ? i + 1 : std::string_view::npos;
  return utf16leToUtf8(le);
}

// ---- The document: system.reg as lines, with its key sections located ----

namespace {

std::vector<std::string> splitKeyPath(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

std::string joinKeyPath(const std::vector<std::string>& parts) {
  std::string path;
  for (const std::string& part : parts) {
    if (!path.empty()) path.push_back('\\');
    path += part;
  }
  return path;
}

// Whether `key` equals `path` (exact) or lies below it (below) without regard to case.
bool keyStartsWith(const std::vector<std::string>& key, const std::vector<std::string>& path, bool exact) {
  if (key.size() < path.size() || (exact && key.size() != path.size())) return false;
  for (size_t i = 0; i < path.size(); ++i)
    if (!sameName(key[i], path[i])) return false;
  return true;
}

std::string_view withoutCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

struct Section {
  size_t header = 0;  // index of the "[...]" line
  size_t end = 0;     // index of the next header, or the line count
  std::vector<std::string> path;
};

// A value of a section: its first line, the number of lines it spans (continuations of
// hex data), its name and where its data begins in the first line.
struct ValueLine {
  size_t line = 0;
  size_t count = 1;
  std::string name;
  size_t dataStart = 0;
};

struct Document {
  std::vector<std::string> lines;
  bool finalNewline = true;
  std::vector<Section> sections;

  explicit Document(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size()) {
      size_t nl = text.find('\n', pos);
      if (nl == std::string::npos) {
        lines.push_back(text.substr(pos));
        finalNewline = false;
        break;
      }
      lines.push_back(text.substr(pos, nl - pos));
      pos = nl + 1;
    }
    locateSections();
  }

  std::string text() const {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
      out += lines[i];
      if (i + 1 < lines.size() || finalNewline) out.push_back('\n');
    }
    return out;
  }

  // The line end this file uses, for lines we add.
  std::string lineEnd() const { return !lines.empty() && lines[0].ends_with('\r') ? "\r" : ""; }

  void locateSections() {
    sections.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
      std::string_view line = lines[i];
      if (line.empty() || line[0] != '[') continue;
      size_t end = 0;
      std::string path = unescapeRegistryString(line, 1, ']', &end);
      if (end == std::string_view::npos) continue;  // not a section header we understand
      if (!sections.empty()) sections.back().end = i;
      sections.push_back({i, lines.size(), splitKeyPath(path)});
    }
  }

  const Section* findSection(const std::vector<std::string>& path) const {
    for (const Section& s : sections)
      if (keyStartsWith(s.path, path, true)) return &s;
    return nullptr;
  }

  // A key exists when it has a section of its own or any key below it has one (Wine leaves
  // out sections of keys that hold only subkeys). The root always exists.
  // Returns the key's path as the file spells it.
  std::optional<std::vector<std::string>> findKey(const std::vector<std::string>& path) const {
    if (path.empty()) return path;
    for (const Section& s : sections)
      if (keyStartsWith(s.path, path, false))
        return std::vector<std::string>(s.path.begin(), s.path.begin() + static_cast<std::ptrdiff_t>(path.size()));
    return std::nullopt;
  }

  std::vector<ValueLine> values(const Section& s) const {
    std::vector<ValueLine> out;
    for (size_t i = s.header + 1; i < s.end; ++i) {
      std::string_view line = withoutCr(lines[i]);
      ValueLine v;
      v.line = i;
      size_t pos;
      if (line.starts_with("@=")) {
        pos = 1;
      } else if (line.starts_with("\"")) {
        v.name = unescapeRegistryString(line, 1, '"', &pos);
        if (pos == std::string_view::npos || pos >= line.size() || line[pos] != '=') continue;
      } else {
        continue;
      }
      v.dataStart = pos + 1;
      bool quoted = line.substr(v.dataStart).starts_with("\"");
      while (!quoted && withoutCr(lines[v.line + v.count - 1]).ends_with('\\') && v.line + v.count < s.end) ++v.count;
      out.push_back(v);
      i = v.line + v.count - 1;
    }
    return out;
  }

  std::optional<ValueLine> findValue(const Section& s, std::string_view name) const {
    for (const ValueLine& v : values(s))
      if (sameName(v.name, name)) return v;
    return std::nullopt;
  }

  // Appends a new section for the key at the end of the file.
  void appendSection(const std::vector<std::string>& path) {
    std::time_t now = std::time(nullptr);
    unsigned long long filetime = (static_cast<unsigned long long>(now) + 11644473600ULL) * 10000000ULL;
    std::string cr = lineEnd();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%lld", static_cast<long long>(now));
    char time[64];
    std::snprintf(time, sizeof time, "#time=%llx", filetime);
    if (!lines.empty() && !withoutCr(lines.back()).empty()) lines.push_back(cr);
    lines.push_back("[" + escapeRegistryString(joinKeyPath(path), ']') + "] " + stamp + cr);
    lines.push_back(time + cr);
    finalNewline = true;
    locateSections();
  }
};

constexpr char kNewFileHeader[] = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n";

std::vector<std::string> rootedPath(RegistryRoot root, std::string_view path) {
  std::vector<std::string> parts = splitKeyPath(path);
  if (root == RegistryRoot::ClassesRoot) parts.insert(parts.begin(), {"Software", "Classes"});
  return parts;
}

// The same key as a 32-bit program sees it in a 64-bit prefix, or empty when the path is
// not below Software.
std::vector<std::string> wow64Path(const std::vector<std::string>& path) {
  if (path.size() < 2 || !sameName(path[0], "Software") || sameName(path[1], "Wow6432Node")) return {};
  std::vector<std::string> redirected = path;
  redirected.insert(redirected.begin() + 1, "Wow6432Node");
  return redirected;
}

std::optional<std::vector<std::string>> resolveKey(const Document& doc, RegistryRoot root, std::string_view path) {
  std::vector<std::string> parts = rootedPath(root, path);
  if (std::optional<std::vector<std::string>> found = doc.findKey(parts)) return found;
  std::vector<std::string> redirected = wow64Path(parts);
  if (redirected.empty()) return std::nullopt;
  return doc.findKey(redirected);
}

}  // namespace

// ---- The store ----

RegistryStore::RegistryStore(WinePrefix prefix, std::string serverTempRoot)
    : prefix_(std::move(prefix)), serverTempRoot_(std::move(serverTempRoot)) {}

std::string RegistryStore::filePath() const {
  std::string found = findNameIgnoringCase(prefix_.directory(), "system.reg");
  return prefix_.directory() + "/" + (found.empty() ? "system.reg" : found);
}

std::string RegistryStore::loadText() const {
  std::string text;
  readWholeFile(filePath(), text);
  return text;
}

RegistryStatus RegistryStore::loadForWrite(std::string& text, FileUpdateLock& lock) const {
  if (RegistryStatus status = checkWritable(); !status) return status;
  std::string error;
  if (!lock.acquire(filePath(), &error)) return RegistryStatus::failure(error);
  switch (readWholeFile(filePath(), text, &error)) {
    case ReadStatus::Ok: return {};
    case ReadStatus::Missing: text = kNewFileHeader; return {};
    case ReadStatus::Failed: break;  // never replace a file we could not read
  }
  return RegistryStatus::failure(error);
}

// Wine keeps a server's socket in <temp>/.wine-UID/server-DEV-INODE/ (DEV and INODE those of
// the prefix). Debian's Wine makes the first directory with mkdtemp instead and writes its
// name into the prefix's "wineserver" file; that name is used only when it is one plain
// directory name.
bool RegistryStore::serverRunning() const {
  struct stat prefixStat {};
  if (::stat(prefix_.directory().c_str(), &prefixStat) != 0) return false;
  char serverName[64];
  std::snprintf(serverName, sizeof serverName, "/server-%llx-%llx/socket",
                static_cast<unsigned long long>(prefixStat.st_dev), static_cast<unsigned long long>(prefixStat.st_ino));
  std::vector<std::string> directories{".wine-" + std::to_string(::getuid())};
  std::string named;
  if (readWholeFile(prefix_.directory() + "/wineserver", named) == ReadStatus::Ok) {
    while (!named.empty() && (named.back() == '\n' || named.back() == '\r')) named.pop_back();
    if (!named.empty() && named.size() < 64 && named.find('/') == std::string::npos && named != "." && named != "..")
      directories.push_back(named);
  }
  for (const std::string& directory : directories) {
    struct stat socketStat {};
    const std::string socket = serverTempRoot_ + "/" + directory + serverName;
    if (::lstat(socket.c_str(), &socketStat) == 0 && S_ISSOCK(socketStat.st_mode)) return true;
  }
  return false;
}

RegistryStatus RegistryStore::checkWritable() const {
  if (serverRunning())
    return RegistryStatus::failure("A Wine server is running for " + prefix_.directory() + " and owns " + filePath() +
                                   ".");
  return {};
}

RegistryStatus RegistryStore::saveText(const std::string& text) {
  std::string error;
  if (!replaceFileContents(filePath(), text, &error)) return RegistryStatus::failure(error);
  return {};
}

std::optional<RegistryKey> RegistryStore::openKey(RegistryRoot root, std::string_view path) const {
  Document doc(loadText());
  std::optional<std::vector<std::string>> found = resolveKey(doc, root, path);
  if (!found) return std::nullopt;
  return RegistryKey{joinKeyPath(*found)};
}

RegistryStatus RegistryStore::createKey(RegistryRoot root, std::string_view path, RegistryKey* key) {
  if (std::optional<RegistryKey> found = openKey(root, path)) {
    if (key) *key = *found;
    return {};
  }
  std::string text;
  FileUpdateLock lock;
  if (RegistryStatus status = loadForWrite(text, lock); !status) return status;
  Document doc(text);
  if (std::optional<std::vector<std::string>> found = resolveKey(doc, root, path)) {  // made meanwhile
    if (key) key->path = joinKeyPath(*found);
    return {};
  }
  std::vector<std::string> parts = rootedPath(root, path);
  doc.appendSection(parts);
  if (RegistryStatus status = saveText(doc.text()); !status) return status;
  if (key) key->path = joinKeyPath(parts);
  return {};
}

RegistryStatus RegistryStore::deleteKey(RegistryRoot root, std::string_view path) {
  std::string text;
  FileUpdateLock lock;
  if (RegistryStatus status = loadForWrite(text, lock); !status) return status;
  Document doc(text);
  std::optional<std::vector<std::string>> found = resolveKey(doc, root, path);
  if (!found || found->empty())
    return RegistryStatus::failure("The registry key " + std::string(path) + " does not exist.");
  // Remove the sections of the key and of every key below it, last first so indices hold.
  for (auto it = doc.sections.rbegin(); it != doc.sections.rend(); ++it) {
    if (keyStartsWith(it->path, *found, false))
      doc.lines.erase(doc.lines.begin() + static_cast<std::ptrdiff_t>(it->header),
                      doc.lines.begin() + static_cast<std::ptrdiff_t>(it->end));
  }
  return saveText(doc.text());
}

std::optional<std::string> RegistryStore::readString(const RegistryKey& key, std::string_view name) const {
  Document doc(loadText());
  const Section* section = doc.findSection(splitKeyPath(key.path));
  if (!section) return std::nullopt;
  std::optional<ValueLine> value = doc.findValue(*section, name);
  if (!value) return std::nullopt;
  std::string_view data = withoutCr(doc.lines[value->line]).substr(value->dataStart);
  size_t quote;
  if (data.starts_with("\""))
    quote = 0;
  else if (data.starts_with("str(2):\""))
    quote = 7;  // REG_EXPAND_SZ reads as a string too
  else
    return std::nullopt;
  size_t end = 0;
  std::string result = unescapeRegistryString(data, quote + 1, '"', &end);
  if (end == std::string_view::npos) return std::nullopt;
  return result;
}

std::optional<std::string> RegistryStore::readString(RegistryRoot root, std::string_view keyPath,
                                                     std::string_view name) const {
  std::optional<RegistryKey> key = openKey(root, keyPath);
  if (!key) return std::nullopt;
  return readString(*key, name);
}

namespace {

// Sets value `name` of the key at `path` to `data` (system.reg's form), adding the key's
// section when it has none.
void setValueData(Document& doc, const std::vector<std::string>& path, std::string_view name, std::string_view data) {
  if (!doc.findSection(path)) doc.appendSection(path);
  const Section& section = *doc.findSection(path);
  std::string line = std::string(data) + doc.lineEnd();
  if (std::optional<ValueLine> old = doc.findValue(section, name)) {
    // The name keeps its spelling, as Windows keeps it; the data and its continuations go.
    doc.lines[old->line] = doc.lines[old->line].substr(0, old->dataStart) + line;
    doc.lines.erase(doc.lines.begin() + static_cast<std::ptrdiff_t>(old->line + 1),
                    doc.lines.begin() + static_cast<std::ptrdiff_t>(old->line + old->count));
  } else {
    // After the section's last non-blank line, so the blank line before the next section stays.
    size_t at = section.end;
    while (at > section.header + 1 && withoutCr(doc.lines[at - 1]).empty()) --at;
    std::string nameToken = name.empty() ? std::string("@") : "\"" + escapeRegistryString(name, '"') + "\"";
    doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(at), nameToken + "=" + line);
    if (at == doc.lines.size() - 1) doc.finalNewline = true;
  }
  doc.locateSections();
}

}  // namespace

RegistryStatus RegistryStore::writeString(const RegistryKey& key, std::string_view name, std::string_view value) {
  std::string text;
  FileUpdateLock lock;
  if (RegistryStatus status = loadForWrite(text, lock); !status) return status;
  Document doc(text);
  setValueData(doc, splitKeyPath(key.path), name, "\"" + escapeRegistryString(value, '"') + "\"");
  return saveText(doc.text());
}

RegistryStatus RegistryStore::importKeys(const std::vector<RegistryImportKey>& keys) {
  std::string text;
  FileUpdateLock lock;
  if (RegistryStatus status = loadForWrite(text, lock); !status) return status;
  Document doc(text);
  for (const RegistryImportKey& key : keys) {
    std::optional<std::vector<std::string>> found = resolveKey(doc, key.root, key.path);
    std::vector<std::string> path = found ? *found : rootedPath(key.root, key.path);
    if (path.empty()) return RegistryStatus::failure("A registry file cannot write into the root key.");
    if (!doc.findSection(path)) doc.appendSection(path);
    for (const RegistryImportKey::Value& value : key.values) setValueData(doc, path, value.name, value.data);
  }
  return saveText(doc.text());
}

}  // namespace tavimor
