#pragma once
// Exported source files (w_main.srw, ...): their text encodings and the header lines that
// PowerBuilder adds when it writes an entry to a file. Shared by the source-folder reader
// and the PBL writer.

#include <string>
#include <string_view>

namespace tavimor::orca {

// The first line of every exported file: this marker and the file name.
inline constexpr std::string_view kExportHeaderMarker = "$PBExportHeader$";
// What the HEXASCII export form writes before the header marker.
inline constexpr std::string_view kHexAsciiMarker = "HA";
// The optional second line: this marker and the entry's comment.
inline constexpr std::string_view kExportCommentsMarker = "$PBExportComments$";
// PowerBuilder 2025's source files have no header lines; an object with a comment starts
// with this marker, a space and the comment.
inline constexpr std::string_view kObjectCommentsMarker = "//objectcomments";
// Newer versions append binary data from a line starting with this to the end of the file.
inline constexpr std::string_view kBinarySectionMarker = "Start of PowerBuilder Binary Data Section : Do NOT Edit";

// Decodes the bytes of an exported file to UTF-8: UTF-16LE or UTF-8 with a byte-order mark,
// BOM-less well-formed UTF-8, else text in the given Windows code page. A file of the
// HEXASCII form ("HA$PBExportHeader$...") is always read in the code page. $$HEX runs are
// left to hex_runs.h.
std::string decodeExportedFile(std::string_view bytes, int codePage);

struct ExportedSource {
  std::string text;     // the source as a library stores it
  std::string comment;  // from the $PBExportComments$ line, empty when there is none
};

// Splits decoded file text into the entry's source and comment: the $PBExportHeader$ line
// (also after a leading "HA") and the $PBExportComments$ line are removed, or in a file
// without them a first "//objectcomments" line, and so is the binary data section at the end.
ExportedSource splitExportedSource(std::string_view utf8);

}  // namespace tavimor::orca
