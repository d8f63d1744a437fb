#pragma once
// The PowerScript tokens of UTF-8 source text, read one line after the other with the
// colouring's lexer: reserved words, comments, strings, numbers, ancestor calls and the
// identifiers between them. Positions are bytes of the line (to cut the text with) and
// characters (the columns the Script pane and the search count, from 1).

#include <cstddef>
#include <string_view>
#include <vector>

#include "parser/powerscript_lexer.h"

namespace tavimor {

struct SourceToken {
  std::size_t Offset = 0;  // in bytes from the line's start
  std::size_t Length = 0;  // in bytes
  int Column = 1;          // in characters, from 1
  ScriptTokenKind Kind = ScriptTokenKind::Identifier;
};

class SourceTokenReader {
 public:
  // The tokens of the next line (without its line end), comments opened by an earlier line
  // taken into account; identifiers only with `withIdentifiers`.
  void readLine(std::string_view line, std::vector<SourceToken>& tokens, bool withIdentifiers = true);

  // Starts over, outside any comment.
  void reset() { inBlockComment_ = false; }

 private:
  bool inBlockComment_ = false;
  std::vector<ScriptToken> lexed_;
};

// A range of bytes of a text.
struct TextSpan {
  std::size_t Start = 0;
  std::size_t End = 0;  // exclusive
};

// The comments and strings of a whole text (lines ending in LF or CR LF), in order; a
// comment's span stops at its line's end and goes on from the next line's start.
std::vector<TextSpan> commentAndStringSpans(std::string_view text);

// The span of `spans` (as commentAndStringSpans gives them) that holds position, or null.
const TextSpan* spanHolding(const std::vector<TextSpan>& spans, std::size_t position);

}  // namespace tavimor
