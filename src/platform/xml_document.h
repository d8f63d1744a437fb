#pragma once
// A small XML document read with expat: the element tree (names, attributes, children; text
// content is dropped), or the first fault with its line and column. Documents with a type
// declaration (DTD) are refused, so no entity can be declared, expanded or fetched from
// outside; the predefined entities and character references are read as usual.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavimor {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  // in document order
  std::vector<XmlElement> children;

  // The value of the attribute `name` (letter case ignored), or nullptr.
  const std::string* attribute(std::string_view attributeName) const;
  // The first child named `name` (letter case ignored), or nullptr.
  const XmlElement* child(std::string_view childName) const;
};

struct XmlParseResult {
  bool ok = false;
  XmlElement root;    // when ok
  std::string fault;  // when not ok: "line L, column C: what is wrong"
};

// Parses a whole document. The bytes are UTF-8 or UTF-16 (by byte-order mark or XML
// declaration), or another encoding expat knows by name; names and values come out UTF-8.
XmlParseResult parseXmlDocument(std::string_view bytes);

}  // namespace tavimor
