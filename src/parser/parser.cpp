#include "parser/parser.h"

#include <algorithm>
#include <array>

#include "platform/text/text_find.h"
#include "platform/text/utf.h"

namespace tavimor {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// The longest stretch of remaining source the "Parser() Unknown Token" box shows.
constexpr std::size_t kUnknownTokenShownChars = 1000;

struct SectionHeader {
  std::string_view keyword;            // with its trailing characters
  std::string_view marker;             // the closing line
  std::string_view alternativeMarker;  // tried when the marker is absent ("end on " with a space)
  bool searchFromBeforeBody;           // search from two characters before the body: an empty section's
                                       // header line end begins the marker
  SectionCode code;
};

// In the order they are tried; the first whose keyword starts the text decides.
constexpr SectionHeader kSectionHeaders[] = {
    {"forward\r\n", "\r\nend forward\r\n", {}, false, SectionCode::Forward},
    {"global variables\r\n", "\r\nend variables\r\n", {}, false, SectionCode::GlobalVariables},
    {"shared variables\r\n", "\r\nend variables\r\n", {}, true, SectionCode::SharedVariables},
    {"global type ", "end type\r\n", {}, false, SectionCode::GlobalType},
    {"global function ", "\r\nend function\r\n", {}, false, SectionCode::GlobalFunction},
    {"global subroutine ", "\r\nend subroutine\r\n", {}, false, SectionCode::GlobalSubroutine},
    {"global ", "\r\n", {}, false, SectionCode::GlobalLine},
    {"type prototypes\r\n", "\r\nend prototypes\r\n", {}, true, SectionCode::TypePrototypes},
    {"type variables\r\n", "\r\nend variables\r\n", {}, true, SectionCode::TypeVariables},
    {"forward prototypes\r\n", "\r\nend prototypes\r\n", {}, true, SectionCode::ForwardPrototypes},
    {"on ", "\r\nend on\r\n", "\r\nend on \r\n", false, SectionCode::Event},
    {"event ", "\r\nend event\r\n", "\r\nend event \r\n", false, SectionCode::Event},
    {"type ", "end type\r\n", {}, false, SectionCode::Type},
    {"public function ", "\r\nend function\r\n", {}, false, SectionCode::PublicFunction},
    {"private function ", "\r\nend function\r\n", {}, false, SectionCode::PrivateFunction},
    {"protected function ", "\r\nend function\r\n", {}, false, SectionCode::ProtectedFunction},
    {"public subroutine ", "\r\nend subroutine\r\n", {}, false, SectionCode::PublicSubroutine},
    {"private subroutine ", "\r\nend subroutine\r\n", {}, false, SectionCode::PrivateSubroutine},
    {"protected subroutine ", "\r\nend subroutine\r\n", {}, false, SectionCode::ProtectedSubroutine},
    {"function ", "\r\nend function\r\n", {}, false, SectionCode::PublicFunction},
    {"subroutine ", "\r\nend subroutine\r\n", {}, false, SectionCode::PublicSubroutine},
};

// What each header's closing line is searched for: the marker, or the part it shares with
// its variant ("\r\nend event" + "\r\n" or " \r\n"), with its rare bytes worked out once.
struct MarkerSearch {
  std::string_view needle;
  RareBytes rare;
};

const std::array<MarkerSearch, std::size(kSectionHeaders)>& markerSearches() {
  static const auto searches = [] {
    std::array<MarkerSearch, std::size(kSectionHeaders)> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
      const SectionHeader& header = kSectionHeaders[i];
      std::string_view needle = header.marker;
      if (!header.alternativeMarker.empty()) {
        std::size_t shared = 0;
        while (shared < needle.size() && shared < header.alternativeMarker.size() &&
               needle[shared] == header.alternativeMarker[shared])
          ++shared;
        needle = needle.substr(0, shared);
      }
      all[i] = {needle, rareBytesOf(needle)};
    }
    return all;
  }();
  return searches;
}

// Where the section's closing line stands: the nearer of the marker and its variant, which
// share all but their ends, so the text is searched once for what they share. marker
// becomes the one found.
std::size_t findMarker(std::string_view text, std::size_t from, std::string_view& marker, std::string_view alternative,
                       const MarkerSearch& search) {
  if (alternative.empty()) return findText(text, marker, from, search.rare);
  for (std::size_t at = findText(text, search.needle, from, search.rare); at != npos;
       at = findText(text, search.needle, at + 1, search.rare)) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(marker)) return at;
    if (rest.starts_with(alternative)) {
      marker = alternative;
      return at;
    }
  }
  return npos;
}

}  // namespace

std::size_t skipLineEnds(std::string_view text, std::size_t pos, std::size_t end) {
  while (pos + 2 <= end && text[pos] == '\r' && text[pos + 1] == '\n') pos += 2;
  return pos;
}

TParser::TParser(const ParserContext& context) : TScanner(context.host), context_(context) {}

const TObjectManager& TParser::objects() const {
  static const TObjectManager standIn;
  return context_.objects ? *context_.objects : standIn;
}

void TParser::message(const std::string& text, const std::string& caption) { report(text, caption); }

SectionFind findSection(std::string_view text, std::size_t& cursor, SourceSection& section,
                        std::string_view* missingMarker) {
  cursor = skipLineEnds(text, cursor, text.size());
  const std::string_view rest = text.substr(cursor);
  for (std::size_t index = 0; index < std::size(kSectionHeaders); ++index) {
    const SectionHeader& header = kSectionHeaders[index];
    // The first byte rules out nearly every header without a comparison of its own.
    if (rest.empty() || rest[0] != header.keyword[0] || !rest.starts_with(header.keyword)) continue;
    const std::size_t bodyStart = cursor + header.keyword.size();
    const std::size_t searchFrom = header.searchFromBeforeBody ? bodyStart - 2 : bodyStart;
    std::string_view marker = header.marker;
    const std::size_t at = findMarker(text, searchFrom, marker, header.alternativeMarker, markerSearches()[index]);
    if (at == npos) {
      if (missingMarker) *missingMarker = header.marker;
      return SectionFind::MissingMarker;
    }
    section.Code = header.code;
    section.BodyStart = bodyStart;
    // The line end that begins a marker belongs to the body's last line.
    section.BodyEnd = marker.starts_with("\r\n") ? at + 2 : at;
    section.Next = at + marker.size();
    return SectionFind::Found;
  }
  return SectionFind::UnknownHeader;
}

int TParser::Parser(std::string_view text, std::size_t& cursor, SourceSection& section) {
  std::string_view missingMarker;
  switch (findSection(text, cursor, section, &missingMarker)) {
    case SectionFind::Found: return 0;
    case SectionFind::MissingMarker: message("Missing", std::string(missingMarker)); return -1;
    case SectionFind::UnknownHeader: break;
  }
  message(cutToChars(text.substr(cursor), kUnknownTokenShownChars), "Parser() Unknown Token");
  return -1;
}

ParseResult TParser::ParseEntry(TpLibObject& entry, std::string_view text, bool full) {
  EntryMessages messages(*this);
  const ParseResult result = parseSections(entry, text, full);
  messages.finish(entry.Name);
  return result;
}

ParseResult TParser::parseSections(TpLibObject& entry, std::string_view text, bool full) {
  if (!full) {
    constexpr std::string_view kForwardEnd = "\r\nend forward\r\n";
    std::size_t forwardEnd = findText(text, kForwardEnd);
    if (forwardEnd != npos)
      text = text.substr(0, forwardEnd + kForwardEnd.size());
    else
      full = true;  // no forward section to stop at: everything gets read anyway
  }
  TpObject* currentObject = &entry;
  std::size_t cursor = 0;
  for (;;) {
    if (cursor >= text.size()) {
      entry.Parsed = full;
      return ParseResult::Completed;
    }
    context_.host.pumpMessages();
    if (context_.cancelRequested) return ParseResult::Cancelled;

    SourceSection section;
    if (Parser(text, cursor, section) != 0) return ParseResult::Failed;
    const std::size_t bodyStart = skipLineEnds(text, section.BodyStart, section.BodyEnd);
    const std::string_view body = text.substr(bodyStart, section.BodyEnd - std::min(bodyStart, section.BodyEnd));
    cursor = section.Next;
    if (!body.empty()) {
      if (section.Code == SectionCode::Forward && !full) {
        ParseForward(body, entry);
        return ParseResult::Completed;
      }
      dispatch(section.Code, body, entry, currentObject);
    }
    cursor = skipLineEnds(text, cursor, text.size());
  }
}

void TParser::dispatch(SectionCode code, std::string_view body, TpLibObject& entry, TpObject*& currentObject) {
  switch (code) {
    case SectionCode::Forward: ParseForward(body, entry); break;
    case SectionCode::GlobalType: ParseGlobalType(body, entry); break;
    case SectionCode::GlobalVariables: ParseVariables(body, entry, true, "global"); break;
    case SectionCode::GlobalLine: ParseVariables(body, entry, false, "global"); break;
    case SectionCode::GlobalFunction: ParseFunction(body, entry, "public", "global", "function"); break;
    case SectionCode::GlobalSubroutine: ParseFunction(body, entry, "public", "global", "subroutine"); break;
    case SectionCode::TypePrototypes: ParseTypePrototypes(body, entry); break;
    case SectionCode::SharedVariables:
      if (!entry.Parsed) ParseVariables(body, entry, true, "shared");
      break;
    case SectionCode::TypeVariables: ParseVariables(body, entry, true, "instance"); break;
    case SectionCode::PublicSubroutine: ParseFunction(body, entry, "public", "object", "subroutine"); break;
    case SectionCode::ProtectedSubroutine: ParseFunction(body, entry, "protected", "object", "subroutine"); break;
    case SectionCode::PrivateSubroutine: ParseFunction(body, entry, "private", "object", "subroutine"); break;
    case SectionCode::PublicFunction: ParseFunction(body, entry, "public", "object", "function"); break;
    case SectionCode::ProtectedFunction: ParseFunction(body, entry, "protected", "object", "function"); break;
    case SectionCode::PrivateFunction: ParseFunction(body, entry, "private", "object", "function"); break;
    case SectionCode::Type: ParseType(body, entry, currentObject); break;
    case SectionCode::Event: ParseEventBlock(body, entry, currentObject); break;
    case SectionCode::ForwardPrototypes: break;
  }
}

}  // namespace tavimor
