#pragma once
// The pieces of PowerScript that the script memo colours: reserved words (letter case
// ignored), comments ("//" to the end of the line, "/* ... */" across lines), strings in
// double or single quotes with "~" escapes, numbers, and the qualifier of a call of an
// ancestor's script ("super::", "w_base::", "w_base`cb_ok::"). Identifiers may hold "-",
// "$", "#", "%" and "_" ("ls_name-1" is one name), so a colour never splits one.
//
// A line is read in UTF-16 code units, the unit of the editor's text, so that positions
// need no conversion; only ASCII characters have a meaning here.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tavimor {

enum class ScriptTokenKind : std::uint8_t { Keyword, Comment, String, Number, AncestorCall, Identifier };

struct ScriptToken {
  std::size_t Start = 0;   // in UTF-16 code units from the line's start
  std::size_t Length = 0;  // in UTF-16 code units
  ScriptTokenKind Kind = ScriptTokenKind::Keyword;
  bool operator==(const ScriptToken&) const = default;
};

// Appends the tokens of one line (without its line end) to `tokens`, in order.
// `inBlockComment` says whether a "/*" of an earlier line is still open, and is left saying
// whether one is open at the end of this line. With `withIdentifiers` the names that are no
// reserved word come as Identifier tokens too (the colouring needs none of them).
void lexScriptLine(std::u16string_view line, bool& inBlockComment, std::vector<ScriptToken>& tokens,
                   bool withIdentifiers = false);
// The same of a line of bytes, positions and lengths in bytes: every byte from 0x80 up counts
// as a letter, so UTF-8 text comes apart at the places where its UTF-16 units would.
void lexScriptLine(std::string_view line, bool& inBlockComment, std::vector<ScriptToken>& tokens,
                   bool withIdentifiers = false);

// Whether the word is a reserved word of PowerScript, letter case ignored.
bool isPowerScriptKeyword(std::u16string_view word);

}  // namespace tavimor
