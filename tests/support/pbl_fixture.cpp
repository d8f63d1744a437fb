#include "support/pbl_fixture.h"

#include <fstream>

namespace tavimor::testing {

PblWriterEntry sourceEntry(std::string name, std::string text, std::string comment, uint32_t modified) {
  PblWriterEntry entry;
  entry.name = std::move(name);
  entry.text = std::move(text);
  entry.comment = std::move(comment);
  entry.modified = modified;
  return entry;
}

PblWriterEntry compiledEntry(std::string name, std::string bytes) {
  PblWriterEntry entry;
  entry.name = std::move(name);
  entry.text = std::move(bytes);
  entry.raw = true;
  return entry;
}

PblWriterOptions ansiLibrary(int codePage, std::string comment) {
  PblWriterOptions options;
  options.codePage = codePage;
  options.comment = std::move(comment);
  return options;
}

PblWriterOptions unicodeLibrary(std::string comment) {
  PblWriterOptions options;
  options.unicode = true;
  options.comment = std::move(comment);
  return options;
}

PblImage buildFixture(const std::vector<PblWriterEntry>& entries, const PblWriterOptions& options) {
  return orca::buildPbl(entries, options);
}

std::string writeFixture(const ScratchDir& dir, std::string_view fileName, const std::vector<PblWriterEntry>& entries,
                         const PblWriterOptions& options) {
  return dir.write(fileName, buildFixture(entries, options).bytes);
}

void patch16(std::string& bytes, size_t at, uint16_t value) {
  bytes.at(at) = static_cast<char>(value & 0xFF);
  bytes.at(at + 1) = static_cast<char>(value >> 8);
}

void patch32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint32_t read32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes.at(at + i))) << (8 * i);
  return value;
}

std::string exportedFile(std::string_view fileName, std::string_view comment, std::string_view text) {
  std::string out = "$PBExportHeader$" + std::string(fileName) + "\r\n";
  if (!comment.empty()) out += "$PBExportComments$" + std::string(comment) + "\r\n";
  out += text;
  return out;
}

}  // namespace tavimor::testing
