#pragma once
// Fixture libraries for tests: PBL files built with the PBL writer into a scratch
// directory, and the little-endian patches that damage them on purpose.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "orca/writer/pbl_writer.h"
#include "support/scratch_dir.h"

namespace tavimor::testing {

using orca::PblImage;
using orca::PblWriterEntry;
using orca::PblWriterOptions;

// A source entry ("w_main.srw") with its text and comment.
PblWriterEntry sourceEntry(std::string name, std::string text, std::string comment = {}, uint32_t modified = 0);
// A compiled entry ("w_main.win") holding `bytes`.
PblWriterEntry compiledEntry(std::string name, std::string bytes);

PblWriterOptions ansiLibrary(int codePage = 1252, std::string comment = {});
PblWriterOptions unicodeLibrary(std::string comment = {});

PblImage buildFixture(const std::vector<PblWriterEntry>& entries, const PblWriterOptions& options);
// Builds the library and writes it as `fileName` into the scratch directory; returns its path.
std::string writeFixture(const ScratchDir& dir, std::string_view fileName, const std::vector<PblWriterEntry>& entries,
                         const PblWriterOptions& options);

void patch16(std::string& bytes, size_t at, uint16_t value);
void patch32(std::string& bytes, size_t at, uint32_t value);
uint32_t read32(const std::string& bytes, size_t at);

// An exported source file as PowerBuilder writes it: header line, comment line, text.
std::string exportedFile(std::string_view fileName, std::string_view comment, std::string_view text);

}  // namespace tavimor::testing
