#include "platform/reg_file.h"

#include <cctype>
#include <cstdio>

#include "platform/text/names.h"

namespace tavimor {
namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> result;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    result.push_back(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
  }
  return result;
}

// A regedit string from just after its opening quote: \\ and \" are escapes. Sets *end past
// the closing quote; nothing when there is none.
std::optional<std::string> regString(std::string_view text, size_t start, size_t* end) {
  std::string value;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] == '"') {
      *end = i + 1;
      return value;
    }
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    value.push_back(text[i]);
  }
  return std::nullopt;
}

bool isHexData(std::string_view data) {
  for (char c : data)
    if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ',') return false;
  return true;
}

// A value's data as regedit writes it, in system.reg's form.
std::optional<std::string> valueData(std::string_view data) {
  data = trimmed(data);
  if (data.starts_with("\"")) {
    size_t end = 0;
    std::optional<std::string> value = regString(data, 1, &end);
    if (!value || !trimmed(data.substr(end)).empty()) return std::nullopt;
    return "\"" + escapeRegistryString(*value, '"') + "\"";
  }
  if (data.size() >= 6 && sameName(data.substr(0, 6), "dword:")) {
    std::string_view digits = data.substr(6);
    if (digits.empty() || digits.size() > 8 || !isHexData(digits) || digits.find(',') != std::string_view::npos)
      return std::nullopt;
    unsigned long value = std::stoul(std::string(digits), nullptr, 16);
    char text[32];
    std::snprintf(text, sizeof text, "dword:%08lx", value);
    return std::string(text);
  }
  size_t colon = data.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view type = data.substr(0, colon);
  std::string_view bytes = data.substr(colon + 1);
  bool hexType = sameName(type, "hex") || (type.size() > 5 && sameName(type.substr(0, 4), "hex(") &&
                                           type.back() == ')' && isHexData(type.substr(4, type.size() - 5)));
  std::string compact;
  for (char c : bytes)
    if (!std::isspace(static_cast<unsigned char>(c))) compact.push_back(c);
  if (!hexType || !isHexData(compact)) return std::nullopt;
  std::string result(type);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : compact) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result + ":" + compact;
}

std::optional<RegistryImportKey> keyOfHeader(std::string_view path) {
  struct Root {
    const char* name;
    RegistryRoot root;
  };
  static const Root kRoots[] = {{"HKEY_CLASSES_ROOT", RegistryRoot::ClassesRoot},
                                {"HKCR", RegistryRoot::ClassesRoot},
                                {"HKEY_LOCAL_MACHINE", RegistryRoot::LocalMachine},
                                {"HKLM", RegistryRoot::LocalMachine}};
  std::string_view rootName = path.substr(0, path.find('\\'));
  for (const Root& root : kRoots) {
    if (!sameName(rootName, root.name)) continue;
    std::string_view rest = path.substr(rootName.size());
    if (rest.starts_with("\\")) rest.remove_prefix(1);
    return RegistryImportKey{root.root, std::string(rest), {}};
  }
  return std::nullopt;
}

std::optional<std::vector<RegistryImportKey>> refuse(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<RegistryImportKey>> parseRegFile(std::string_view text, std::string* error) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> all = lines(text);
  size_t i = 0;
  while (i < all.size() && trimmed(all[i]).empty()) ++i;
  if (i == all.size() || (trimmed(all[i]) != "REGEDIT4" && trimmed(all[i]) != "Windows Registry Editor Version 5.00"))
    return refuse(error, "The file is not a registry file.");
  std::vector<RegistryImportKey> keys;
  for (++i; i < all.size(); ++i) {
    std::string line(trimmed(all[i]));
    // Hex data continues on the next line after a "\" (a string value ends with its quote).
    while (line.ends_with("\\") && i + 1 < all.size()) {
      line.pop_back();
      line += trimmed(all[++i]);
    }
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      if (!line.ends_with("]") || line.starts_with("[-"))
        return refuse(error, "The registry file has a key line that cannot be imported: " + line);
      std::optional<RegistryImportKey> key = keyOfHeader(std::string_view(line).substr(1, line.size() - 2));
      if (!key) return refuse(error, "The registry file names a root key that cannot be written: " + line);
      keys.push_back(std::move(*key));
      continue;
    }
    if (keys.empty()) return refuse(error, "The registry file has a value outside any key: " + line);
    std::string name;
    size_t dataStart = 0;
    if (line.starts_with("@=")) {
      dataStart = 2;
    } else if (line[0] == '"') {
      size_t end = 0;
      std::optional<std::string> parsed = regString(line, 1, &end);
      if (!parsed || end >= line.size() || line[end] != '=')
        return refuse(error, "The registry file has a line that cannot be read: " + line);
      name = *parsed;
      dataStart = end + 1;
    } else {
      return refuse(error, "The registry file has a line that cannot be read: " + line);
    }
    std::optional<std::string> data = valueData(std::string_view(line).substr(dataStart));
    if (!data) return refuse(error, "The registry file has a value that cannot be imported: " + line);
    keys.back().values.push_back({name, *data});
  }
  return keys;
}

}  // namespace tavimor
