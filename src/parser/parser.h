#pragma once
// The parser of exported PowerBuilder entry source. ParseEntry cuts the source into
// sections with the section dispatcher Parser, hands declaration sections to the
// declaration parsers and turns "on"/"event" sections into events of the entry or of its
// controls. Every message goes through the context's UI host with its exact text and
// caption; a failing declaration section is skipped and the entry goes on. Of one entry's
// boxes of one caption only the first ten are shown; one more then says how many were not.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/object_manager.h"
#include "model/object_model.h"
#include "parser/parser_context.h"
#include "parser/scanner.h"

namespace tavimor {

// The kinds of section the dispatcher recognises.
enum class SectionCode {
  Forward = 0,
  GlobalType = 1,
  GlobalVariables = 2,
  GlobalLine = 3,
  GlobalFunction = 4,
  GlobalSubroutine = 5,
  TypePrototypes = 6,
  SharedVariables = 7,
  TypeVariables = 8,
  PublicSubroutine = 9,
  ProtectedSubroutine = 10,
  PrivateSubroutine = 11,
  PublicFunction = 12,
  ProtectedFunction = 13,
  PrivateFunction = 14,
  Type = 15,
  Event = 16,
  ForwardPrototypes = 17,
};

// One section found by the dispatcher, as positions in the text it was given.
struct SourceSection {
  SectionCode Code = SectionCode::Forward;
  std::size_t BodyStart = 0;  // just after the header keyword
  std::size_t BodyEnd = 0;    // exclusive; includes the last line's CR LF where the closing marker begins with one
  std::size_t Next = 0;       // just after the closing marker
};

// How findSection ended.
enum class SectionFind { Found, MissingMarker, UnknownHeader };

// Finds the section at cursor (moved past leading CR LF pairs) with the dispatcher's
// header keywords and closing markers, without any message; on MissingMarker,
// missingMarker (when given) names the closing line that was searched.
SectionFind findSection(std::string_view text, std::size_t& cursor, SourceSection& section,
                        std::string_view* missingMarker = nullptr);

// The position after the CR LF pairs that start text at pos, never beyond end.
std::size_t skipLineEnds(std::string_view text, std::size_t pos, std::size_t end);

// The header of an "on"/"event" section body and where its script starts.
struct EventHeader {
  std::string_view text;
  std::size_t scriptStart;
};
EventHeader eventHeaderOf(std::string_view section);

// The event's own name from the name part of an event header, without argument list and
// return type.
std::string_view bareEventName(std::string_view name);

// How a ParseEntry call ended. What a Failed or Cancelled parse recorded stays in the
// entry and Parsed is left as it was, so the caller tells the two apart: a Failed entry
// cannot be read further, and parsing it again only records the same members twice.
enum class ParseResult { Completed, Failed, Cancelled };

class TParser : public TScanner {
 public:
  explicit TParser(const ParserContext& context);

  // Parses one entry's exported source: with full false only its forward section (the
  // entry's ancestor, or the application's built-in globals), with full true everything,
  // setting Parsed at the end. A source without a forward section has nothing to stop at,
  // so a forward-only parse of it reads it all and marks the entry Parsed.
  ParseResult ParseEntry(TpLibObject& entry, std::string_view text, bool full);

  // Finds the section at cursor (moved past leading CR LF pairs). Returns 0, or -1 after a
  // "Missing" or "Parser() Unknown Token" message.
  int Parser(std::string_view text, std::size_t& cursor, SourceSection& section);

  // An "on"/"event" section: adds the event to currentObject, or to the control its header
  // names (which then becomes currentObject). Always 0.
  int ParseEventBlock(std::string_view text, TpLibObject& entry, TpObject*& currentObject);

  // Declaration sections; each returns 0, or -1 after its message.
  int ParseForward(std::string_view text, TpLibObject& entry);
  int ParseGlobalType(std::string_view text, TpLibObject& entry);
  int ParseType(std::string_view text, TpLibObject& target, TpObject*& currentObject);
  int ParseTypePrototypes(std::string_view text, TpLibObject& entry);
  int ParseVariables(std::string_view text, TpLibObject& entry, bool recordGlobals, std::string_view scope);
  int ParseFunction(std::string_view text, TpLibObject& entry, std::string_view access, std::string_view scope,
                    std::string_view kind);

 private:
  struct Declaration;
  // ParseEntry's work, inside the entry's message limit.
  ParseResult parseSections(TpLibObject& entry, std::string_view text, bool full);
  void CreateVariable(const Declaration& declaration, std::string_view name, const std::string* initialValue);
  void dispatch(SectionCode code, std::string_view body, TpLibObject& entry, TpObject*& currentObject);
  void message(const std::string& text, const std::string& caption);
  // The manager that creates entities (a stand-in while the context has none).
  const TObjectManager& objects() const;

  ParserContext context_;
  std::vector<std::string> tokens_;  // the words of the type line being read
};

}  // namespace tavimor
