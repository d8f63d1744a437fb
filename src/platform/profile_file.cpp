#include "platform/profile_file.h"

#include <set>

#include "platform/file_update_lock.h"
#include "platform/safe_file.h"
#include "platform/text/code_page.h"
#include "platform/text/names.h"
#include "platform/text/utf.h"

namespace tavimor {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Names and values are written on one line: a line break would split the entry.
std::string oneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<int32_t> parseProfileInt(std::string_view text) {
  text = trim(text);
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    uint64_t value = 0;
    for (char c : text.substr(2)) {
      int d = hexDigit(c);
      if (d < 0) return std::nullopt;
      value = value * 16 + static_cast<uint64_t>(d);
      if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(value));
  }
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

ProfileDocument::Line ProfileDocument::parseLine(std::string raw, bool first) {
  Line line;
  line.raw = std::move(raw);
  std::string_view all = line.raw;
  size_t end = all.size();
  if (end > 0 && all[end - 1] == '\n') --end;
  size_t start = 0;
  if (first && all.substr(0, 3) == "\xEF\xBB\xBF") start = 3;  // a UTF-8 byte-order mark
  while (start < end && isBlank(all[start])) ++start;
  while (end > start && isBlank(all[end - 1])) --end;
  std::string_view content = all.substr(start, end - start);
  if (content.empty() || content[0] == ';') return line;

  if (content[0] == '[') {
    size_t close = content.rfind(']');
    if (close != std::string_view::npos) {
      line.kind = LineKind::Section;
      line.name = std::string(trim(content.substr(1, close - 1)));
      return line;
    }
  }
  size_t equals = content.find('=');
  if (equals == std::string_view::npos) return line;
  std::string_view name = trim(content.substr(0, equals));
  if (name.empty()) return line;
  line.kind = LineKind::Key;
  line.name = std::string(name);
  size_t valueBegin = start + equals + 1;
  while (valueBegin < end && isBlank(all[valueBegin])) ++valueBegin;
  line.valueBegin = valueBegin;
  line.valueEnd = end;
  return line;
}

ProfileDocument::ProfileDocument(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t newline = text.find('\n', pos);
    size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
    lines_.push_back(parseLine(std::string(text.substr(pos, next - pos)), lines_.empty()));
    pos = next;
  }
}

ProfileDocument ProfileDocument::load(const std::string& path, std::string* error) {
  std::string contents, readError;
  ReadStatus status = readWholeFile(path, contents, &readError, kLargestTextFile);
  if (status == ReadStatus::Ok) return ProfileDocument(contents);
  ProfileDocument empty;
  if (status == ReadStatus::Failed) {
    empty.loadError_ = readError;
    if (error) *error = readError;
  }
  return empty;
}

bool ProfileDocument::save(const std::string& path, std::string* error) const {
  if (!loadError_.empty()) {
    if (error) *error = loadError_;
    return false;
  }
  return replaceFileContents(path, text(), error);
}

std::string ProfileDocument::text() const {
  std::string out;
  for (const Line& line : lines_) out += line.raw;
  return out;
}

std::string ProfileDocument::decoded(std::string_view bytes) const {
  return codePage_ ? decodeCodePage(bytes, codePage_) : std::string(bytes);
}

std::string ProfileDocument::encoded(std::string_view utf8) const {
  return codePage_ ? encodeCodePage(utf8, codePage_) : std::string(utf8);
}

std::optional<size_t> ProfileDocument::findSection(std::string_view section) const {
  section = trim(section);
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == LineKind::Section && sameName(decoded(lines_[i].name), section)) return i;
  return std::nullopt;
}

size_t ProfileDocument::sectionEnd(size_t header) const {
  for (size_t i = header + 1; i < lines_.size(); ++i)
    if (lines_[i].kind == LineKind::Section) return i;
  return lines_.size();
}

std::optional<size_t> ProfileDocument::findKey(std::string_view section, std::string_view key) const {
  std::optional<size_t> header = findSection(section);
  if (!header) return std::nullopt;
  key = trim(key);
  for (size_t i = *header + 1, end = sectionEnd(*header); i < end; ++i)
    if (lines_[i].kind == LineKind::Key && sameName(decoded(lines_[i].name), key)) return i;
  return std::nullopt;
}

std::string ProfileDocument::lineEnd() const {
  for (const Line& line : lines_)
    if (!line.raw.empty() && line.raw.back() == '\n')
      return line.raw.size() >= 2 && line.raw[line.raw.size() - 2] == '\r' ? "\r\n" : "\n";
  return "\r\n";
}

std::optional<std::string> ProfileDocument::value(std::string_view section, std::string_view key) const {
  std::optional<size_t> index = findKey(section, key);
  if (!index) return std::nullopt;
  const Line& line = lines_[*index];
  std::string_view v = std::string_view(line.raw).substr(line.valueBegin, line.valueEnd - line.valueBegin);
  // Windows drops a pair of enclosing quotes, double or single.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return decoded(v);
}

std::string ProfileDocument::readString(std::string_view section, std::string_view key, std::string_view def,
                                        size_t maxChars) const {
  std::optional<std::string> v = value(section, key);
  std::string result = v ? std::move(*v) : std::string(def);
  return maxChars == kProfileNoLimit ? result : cutToChars(result, maxChars);
}

int32_t ProfileDocument::readInt(std::string_view section, std::string_view key, int32_t def) const {
  std::optional<std::string> v = value(section, key);
  if (!v) return def;
  return parseProfileInt(*v).value_or(def);
}

bool ProfileDocument::readBool(std::string_view section, std::string_view key, bool def) const {
  return readInt(section, key, def ? 1 : 0) != 0;
}

void ProfileDocument::writeString(std::string_view section, std::string_view key, std::string_view value) {
  std::string sectionName = oneLine(trim(section));
  std::string keyName = oneLine(trim(key));
  std::string newValue = encoded(oneLine(value));
  std::string eol = lineEnd();

  if (std::optional<size_t> index = findKey(sectionName, keyName)) {
    Line& line = lines_[*index];
    std::string raw = line.raw.substr(0, line.valueBegin) + newValue + line.raw.substr(line.valueEnd);
    line = parseLine(std::move(raw), *index == 0);
    return;
  }

  // The line before an insertion must end, or the new line would join it.
  auto endLineBefore = [&](size_t position) {
    if (position == 0) return;
    std::string& raw = lines_[position - 1].raw;
    if (raw.empty() || raw.back() != '\n') raw += eol;
  };
  Line keyLine = parseLine(encoded(keyName) + "=" + newValue + eol, false);

  if (std::optional<size_t> header = findSection(sectionName)) {
    size_t insertAt = *header + 1;
    for (size_t i = *header + 1, end = sectionEnd(*header); i < end; ++i)
      if (lines_[i].kind == LineKind::Key) insertAt = i + 1;
    endLineBefore(insertAt);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(keyLine));
    return;
  }
  endLineBefore(lines_.size());
  lines_.push_back(parseLine("[" + encoded(sectionName) + "]" + eol, lines_.empty()));
  lines_.push_back(std::move(keyLine));
}

void ProfileDocument::writeInt(std::string_view section, std::string_view key, int32_t value) {
  writeString(section, key, std::to_string(value));
}

void ProfileDocument::writeBool(std::string_view section, std::string_view key, bool value) {
  writeString(section, key, value ? "1" : "0");
}

bool ProfileDocument::deleteKey(std::string_view section, std::string_view key) {
  std::optional<size_t> header = findSection(section);
  if (!header) return false;
  key = trim(key);
  bool removed = false;
  for (size_t i = sectionEnd(*header); i-- > *header + 1;) {
    if (lines_[i].kind == LineKind::Key && sameName(decoded(lines_[i].name), key)) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
    }
  }
  return removed;
}

std::vector<std::string> ProfileDocument::sectionKeys(std::string_view section) const {
  std::vector<std::string> keys;
  std::optional<size_t> header = findSection(section);
  if (!header) return keys;
  std::set<std::string, NameLess> seen;
  for (size_t i = *header + 1, end = sectionEnd(*header); i < end; ++i) {
    if (lines_[i].kind != LineKind::Key) continue;
    std::string name = decoded(lines_[i].name);
    if (seen.insert(name).second) keys.push_back(std::move(name));
  }
  return keys;
}

std::vector<std::string> ProfileDocument::sectionNames() const {
  std::vector<std::string> names;
  std::set<std::string, NameLess> seen;
  for (const Line& line : lines_) {
    if (line.kind != LineKind::Section) continue;
    std::string name = decoded(line.name);
    if (seen.insert(name).second) names.push_back(std::move(name));
  }
  return names;
}

std::string readProfileString(const std::string& path, std::string_view section, std::string_view key,
                              std::string_view def, size_t maxChars) {
  return ProfileDocument::load(path).readString(section, key, def, maxChars);
}

int32_t readProfileInt(const std::string& path, std::string_view section, std::string_view key, int32_t def) {
  return ProfileDocument::load(path).readInt(section, key, def);
}

bool readProfileBool(const std::string& path, std::string_view section, std::string_view key, bool def) {
  return ProfileDocument::load(path).readBool(section, key, def);
}

namespace {

// Loads the file to be edited; a file that exists but cannot be read is an error, so that
// it is never replaced by a document that lost its contents.
bool loadForEdit(const std::string& path, ProfileDocument& doc, std::string* error) {
  std::string loadError;
  doc = ProfileDocument::load(path, &loadError);
  if (loadError.empty()) return true;
  if (error) *error = loadError;
  return false;
}

}  // namespace

bool writeProfileString(const std::string& path, std::string_view section, std::string_view key, std::string_view value,
                        std::string* error) {
  return updateProfileFile(
      path, [&](ProfileDocument& doc) { doc.writeString(section, key, value); }, error);
}

bool deleteProfileKey(const std::string& path, std::string_view section, std::string_view key, std::string* error) {
  FileUpdateLock lock;
  if (!lock.acquire(path, error)) return false;
  ProfileDocument doc;
  if (!loadForEdit(path, doc, error)) return false;
  // Nothing to remove: the file is left alone (and a missing file is not created).
  if (!doc.deleteKey(section, key)) return true;
  return doc.save(path, error);
}

std::vector<std::string> readProfileSectionKeys(const std::string& path, std::string_view section) {
  return ProfileDocument::load(path).sectionKeys(section);
}

std::vector<std::string> readProfileSectionNames(const std::string& path) {
  return ProfileDocument::load(path).sectionNames();
}

bool updateProfileFile(const std::string& path, const std::function<void(ProfileDocument&)>& edit, std::string* error) {
  FileUpdateLock lock;
  if (!lock.acquire(path, error)) return false;
  ProfileDocument doc;
  if (!loadForEdit(path, doc, error)) return false;
  edit(doc);
  return doc.save(path, error);
}

}  // namespace tavimor
