#include "platform/xml_document.h"

#include <expat.h>

#include <climits>
#include <memory>

#include "platform/text/names.h"

namespace tavimor {
namespace {

// Deeper nesting than this is no file of ours, and the tree is destroyed recursively.
constexpr size_t kDeepestNesting = 256;

struct ParserDeleter {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// "line L, column C: why", at the parser's current position (columns counted from 1).
std::string faultHere(XML_Parser parser, const std::string& why) {
  return "line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
         std::to_string(XML_GetCurrentColumnNumber(parser) + 1) + ": " + why;
}

// What the handlers build: the open elements, innermost last, and the finished root.
struct TreeBuilder {
  XML_Parser parser = nullptr;
  std::vector<XmlElement> open;
  XmlElement root;
  std::string fault;  // our own reason to stop, when we stopped the parser

  void stop(const std::string& why) {
    fault = faultHere(parser, why);
    XML_StopParser(parser, XML_FALSE);
  }
};

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& builder = *static_cast<TreeBuilder*>(data);
  if (builder.open.size() >= kDeepestNesting) {
    builder.stop("elements are nested too deeply");
    return;
  }
  XmlElement element;
  element.name = name;
  for (const XML_Char** a = attributes; a[0] && a[1]; a += 2) element.attributes.emplace_back(a[0], a[1]);
  builder.open.push_back(std::move(element));
}

void XMLCALL endElement(void* data, const XML_Char*) {
  auto& builder = *static_cast<TreeBuilder*>(data);
  XmlElement finished = std::move(builder.open.back());
  builder.open.pop_back();
  if (builder.open.empty()) {
    builder.root = std::move(finished);
  } else {
    builder.open.back().children.push_back(std::move(finished));
  }
}

void XMLCALL startDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  static_cast<TreeBuilder*>(data)->stop("a document type declaration (DTD) is not allowed");
}

void XMLCALL declareEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                           const XML_Char*, const XML_Char*) {
  static_cast<TreeBuilder*>(data)->stop("an entity declaration is not allowed");
}

}  // namespace

const std::string* XmlElement::attribute(std::string_view attributeName) const {
  for (const auto& [key, value] : attributes)
    if (sameName(key, attributeName)) return &value;
  return nullptr;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
  for (const XmlElement& element : children)
    if (sameName(element.name, childName)) return &element;
  return nullptr;
}

XmlParseResult parseXmlDocument(std::string_view bytes) {
  XmlParseResult result;
  if (bytes.size() > static_cast<size_t>(INT_MAX)) {
    result.fault = "the file is too large";
    return result;
  }
  std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
  if (!parser) {
    result.fault = "out of memory";
    return result;
  }
  TreeBuilder builder;
  builder.parser = parser.get();
  XML_SetUserData(parser.get(), &builder);
  XML_SetElementHandler(parser.get(), startElement, endElement);
  XML_SetStartDoctypeDeclHandler(parser.get(), startDoctype);
  XML_SetEntityDeclHandler(parser.get(), declareEntity);
  XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);

  if (XML_Parse(parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) != XML_STATUS_OK) {
    if (builder.fault.empty()) builder.fault = faultHere(parser.get(), XML_ErrorString(XML_GetErrorCode(parser.get())));
    result.fault = std::move(builder.fault);
    return result;
  }
  result.ok = true;
  result.root = std::move(builder.root);
  return result;
}

}  // namespace tavimor
