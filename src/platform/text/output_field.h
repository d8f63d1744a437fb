#pragma once
// Text from a library made safe to print as one field of a line of command-line output.

#include <string>
#include <string_view>

namespace tavimor {

// TAB, CR and LF (a CR LF pair too) become one blank, so the field stays on its line and
// between its TABs; every other control character (C0, DEL and the C1 range U+0080 to
// U+009F) becomes "\xNN" (two lower-case hex digits of its code), so a name or comment
// cannot send escape sequences to a terminal. Everything else is kept byte for byte.
// Exported source and script bodies are printed as they are, not through this.
std::string outputField(std::string_view text);

// The same, appended to out (a line being built).
void appendOutputField(std::string& out, std::string_view text);

}  // namespace tavimor
