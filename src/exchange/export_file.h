#pragma once
// The bytes of one exported source file as PowerBuilder writes it: the $PBExportHeader$ line
// naming the file, the $PBExportComments$ line when the entry has a comment (its line breaks
// as blanks), then the source
// with CR LF line ends, in the encoding asked for.

#include <optional>
#include <string>
#include <string_view>

namespace tavimor {

enum class ExportEncoding { Utf8Bom, Utf8, Utf16le };

// "utf-8-bom", "utf-8" or "utf-16le"; none for anything else.
std::optional<ExportEncoding> exportEncodingNamed(std::string_view text);

// `source` is UTF-8 as a library stores it; `fileName` is the file's name with extension.
std::string exportFileBytes(std::string_view source, std::string_view fileName, std::string_view comment,
                            ExportEncoding encoding);

// The text with every line end made CR LF (a lone LF gets its CR; CR LF stays).
std::string withCrLf(std::string_view text);

}  // namespace tavimor
