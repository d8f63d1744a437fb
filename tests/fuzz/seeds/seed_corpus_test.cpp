// Writes the seed corpora of the fuzz targets (tests/fuzz) into <build>/fuzz/seeds/<target>/,
// from the demo application and from fixtures like those of the reader and parser tests;
// scripts/fuzz starts each target from its folder. Each seed is read here as its target
// reads it, so a seed that no longer takes its reader deep fails here first.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "datawindow/datawindow_reader.h"
#include "fuzz/fuzz_inputs.h"
#include "fuzz/profile_round_trip.h"
#include "orca/entry_types.h"
#include "orca/exported_source.h"
#include "pbaccess/project_file.h"
#include "platform/profile_file.h"
#include "platform/text/utf.h"
#include "support/demo_solution.h"
#include "support/orca_client.h"
#include "support/parser_fixture.h"
#include "support/pbl_fixture.h"

namespace tavimor::testing {
namespace {

namespace fs = std::filesystem;
using fuzzing::folderInput;
using fuzzing::parserInput;

const fs::path kSeeds = fs::path(TAVIMOR_BIN_DIR) / ".." / "fuzz" / "seeds";
const fs::path kDemo = fs::path(TAVIMOR_SOURCE_DIR) / "demo" / "src";

void writeSeed(const fs::path& folder, const std::string& name, std::string_view bytes) {
  std::ofstream(folder / name, std::ios::binary) << bytes;
}

// A seed folder emptied of what an earlier run wrote.
fs::path freshSeedFolder(const std::string& target) {
  const fs::path folder = kSeeds / target;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// One exported source file of the demo.
struct DemoFile {
  std::string fileName;
  std::string bytes;  // as on disk
  std::string text;   // as a library stores it
  std::string comment;
  int32_t type = 0;
};

// The demo's libraries by name, each its exported files.
std::map<std::string, std::vector<DemoFile>> demoLibraries() {
  std::map<std::string, std::vector<DemoFile>> libraries;
  for (const auto& folder : fs::directory_iterator(kDemo)) {
    for (const auto& item : fs::directory_iterator(folder.path())) {
      DemoFile file;
      file.fileName = item.path().filename().string();
      std::string_view base, extension;
      orca::splitEntryName(file.fileName, base, extension);
      auto type = orca::sourceEntryType(extension);
      if (!type) continue;
      file.type = *type;
      file.bytes = ScratchDir::read(item.path().string());
      orca::ExportedSource source = orca::splitExportedSource(orca::decodeExportedFile(file.bytes, 1252));
      file.text = source.text;
      file.comment = source.comment;
      libraries[folder.path().filename().string()].push_back(std::move(file));
    }
  }
  return libraries;
}

std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

class FuzzSeeds : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orca.ready()) << orca.error();
    demo = demoLibraries();
    ASSERT_FALSE(demo.empty()) << "no demo sources at " << kDemo;
  }
  std::map<std::string, std::vector<DemoFile>> demo;
  ScratchDir dir;
  OrcaClient orca;
};

TEST_F(FuzzSeeds, PblReaderStartsFromTheDemoAndFixtureLibraries) {
  const fs::path folder = freshSeedFolder("pbl_reader");
  std::map<std::string, std::string> seeds;
  for (const auto& [library, files] : demo) {
    std::vector<PblWriterEntry> entries;
    for (const DemoFile& file : files) entries.push_back(sourceEntry(file.fileName, file.text, file.comment));
    seeds["demo_" + library + ".pbl"] = buildFixture(entries, ansiLibrary(1252, "demo " + library)).bytes;
    seeds["demo_" + library + "_unicode.pbl"] = buildFixture(entries, unicodeLibrary("demo " + library)).bytes;
  }
  std::string script;
  while (script.size() < 1200) script += "// some script line\r\n";
  const std::vector<PblWriterEntry> mixed{sourceEntry("w_a.srw", script, "comment \u03b1"),
                                          compiledEntry("w_a.win", "obj"), sourceEntry("f_b.srf", "forward\r\n")};
  seeds["mixed_ansi.pbl"] = buildFixture(mixed, ansiLibrary(1253, "\u03b2\u03b9\u03b2")).bytes;
  seeds["mixed_unicode.pbl"] = buildFixture(mixed, unicodeLibrary("lib")).bytes;
  std::vector<PblWriterEntry> many;
  for (int i = 0; i < 220; ++i) many.push_back(sourceEntry("f_" + std::to_string(i) + ".srf", "x"));
  seeds["many_nodes.pbl"] = buildFixture(many, ansiLibrary()).bytes;
  seeds["compiled_only.pbd"] = buildFixture({compiledEntry("w_main.win", "compiled")}, ansiLibrary()).bytes;
  seeds["empty.pbl"] = buildFixture({}, unicodeLibrary()).bytes;

  for (const auto& [name, bytes] : seeds) {
    const std::string path = dir.write(name, bytes);
    std::vector<ListedEntry> entries;
    EXPECT_EQ(orca.list(path, entries), PBORCA_OK) << name;
    writeSeed(folder, name, bytes);
  }
}

TEST_F(FuzzSeeds, SourceFolderStartsFromTheDemoFoldersAndEveryEncoding) {
  const fs::path folder = freshSeedFolder("source_folder");
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> seeds;
  for (const auto& [library, files] : demo)
    for (const DemoFile& file : files) seeds["demo_" + library].emplace_back(file.fileName, file.bytes);
  const std::string body = "forward\r\nglobal type x from window\r\nend type\r\n";
  seeds["encodings"] = {
      {"w_utf8.srw", exportedFile("w_utf8.srw", "\u03c3\u03c7", body)},
      {"f_bom.srf", "\xEF\xBB\xBF" + exportedFile("f_bom.srf", "bom", body)},
      {"m_utf16.srm", "\xFF\xFE" + utf8ToUtf16le(exportedFile("m_utf16.srm", "wide", body))},
      {"d_new.srd", "HA" + exportedFile("d_new.srd", "new",
                                        "release 12;\r\n\r\nStart of PowerBuilder Binary Data Section : Do NOT "
                                        "Edit\r\n0A00\r\n")},
      {"app.sra", "$PBExportHeader$app.sra\n$PBExportComments$unix\nforward\nend forward\r\r\n"},
      {"W_UTF8.srw", exportedFile("W_UTF8.srw", "", "same name, other case\r\n")},
      {"readme.txt", "not a source file"},
  };
  for (const auto& [name, files] : seeds) {
    const std::string input = folderInput(files);
    // As the target writes it out, it reads as a library of these files.
    const fs::path library = fs::path(dir.path()) / (name + ".pbl.src");
    fs::create_directory(library);
    size_t sources = 0;
    for (const fuzzing::FolderFile& file : fuzzing::readFolderInput(input)) {
      writeSeed(library, file.name, file.bytes);
      std::string_view base, extension;
      orca::splitEntryName(file.name, base, extension);
      if (orca::sourceEntryType(extension)) ++sources;
    }
    std::vector<ListedEntry> entries;
    EXPECT_EQ(orca.list(library.string(), entries), PBORCA_OK) << name;
    EXPECT_GE(entries.size(), sources - 1) << name;  // less one of two names that differ in case alone
    writeSeed(folder, name, input);
  }
}

TEST_F(FuzzSeeds, ParserStartsFromTheDemoSourcesAndTheTextsThatStressIt) {
  const fs::path folder = freshSeedFolder("parser");
  std::map<std::string, std::string> seeds;
  for (const auto& [library, files] : demo)
    for (const DemoFile& file : files)
      if (file.type != PBORCA_DATAWINDOW)  // DataWindow source is not PowerScript
        seeds["demo_" + library + "_" + file.fileName] = parserInput(file.type, file.text);
  const std::string forward = "forward\r\nglobal type w_x from window\r\nend type\r\nend forward\r\n\r\n";
  seeds["separator_runs"] =
      parserInput(7, forward + "type variables\r\n" + repeated(";\r\n", 300) + "end variables\r\ntype prototypes\r\n" +
                         repeated(";\r\n", 300) + "end prototypes\r\n");
  seeds["declare_statements"] = parserInput(7, forward + "type variables\r\ndeclare c1 cursor for select a;\r\n" +
                                                   repeated("declare //;", 100) + "\r\nend variables\r\n");
  seeds["duplicates_and_long_words"] = parserInput(
      7, forward + "type variables\r\n" + repeated("integer a\r\n", 30) + "string " + std::string(300, 'w') +
             "\r\nstring s = \"" + std::string(100, 'q') + repeated("\" + &\r\n\"", 40) + "\"\r\nend variables\r\n");
  seeds["many_controls_and_events"] = [&] {
    std::string text = forward;
    for (int i = 0; i < 50; ++i) {
      const std::string control = "cb_" + std::to_string(i);
      text += "type " + control + " from commandbutton within w_x\r\nend type\r\n\r\non " + control +
              ".clicked\r\nclose(parent)\r\nend on\r\n\r\nevent " + control + "::ue_" + std::to_string(i) +
              "(integer ai);return 1\r\nend event\r\n\r\n";
    }
    return parserInput(7, text);
  }();
  seeds["menu_create_events"] = parserInput(
      3,
      "forward\r\nglobal type m_x from menu\r\nend type\r\ntype m_file from menu within m_x\r\nend type\r\n"
      "end forward\r\n\r\non m_x.create\r\nthis.Text = \"x\"\r\nend on\r\n\r\non m_file.create\r\nend on\r\n");
  for (const auto& [name, input] : seeds) {
    const fuzzing::ParserInput parsed = fuzzing::readParserInput(input);
    ParserFixture f;
    TpLibObject& entry = f.newEntry("entry", parsed.entryType);
    EXPECT_NE(f.parser.ParseEntry(entry, parsed.source, true), ParseResult::Failed) << name;
    writeSeed(folder, name, input);
  }
}

TEST_F(FuzzSeeds, DataWindowReaderStartsFromTheDemoDataWindowsAndBrokenOnes) {
  const fs::path folder = freshSeedFolder("datawindow_reader");
  std::map<std::string, std::string> seeds;
  for (const auto& [library, files] : demo)
    for (const DemoFile& file : files)
      if (file.type == PBORCA_DATAWINDOW) seeds["demo_" + library + "_" + file.fileName] = file.bytes;
  ASSERT_FALSE(seeds.empty());
  const std::string sales = seeds.begin()->second;
  seeds["cut_in_an_object"] = sales.substr(0, sales.size() / 2);
  seeds["open_string"] = "release 9;\r\ntext(band=detail text=\"~\"never closed x=\"1\" )\r\n";
  seeds["deep_lists"] = "release 9;\r\ntable(" + std::string(300, '(') + ")\r\n";
  seeds["stray_parenthesis"] = "release 9;\r\ndetail(height=10 ))\r\n";
  for (const auto& [name, text] : seeds) {
    const bool broken = !name.starts_with("demo_");
    EXPECT_EQ(readDataWindow(text).error.has_value(), broken) << name;
    writeSeed(folder, name, text);
  }
}

TEST_F(FuzzSeeds, ProfileFileStartsFromTheDemoSettingsAndIniFixtures) {
  const fs::path folder = freshSeedFolder("profile_file");
  std::map<std::string, std::string> seeds{
      {"pb_ini",
       "[Application]\r\nAppName=ordentry\r\nAppLib=C:\\DEMO\\ORDERS.PBL\r\n"
       "$C:\\DEMO\\ORDERS.PBL(ordentry)=C:\\DEMO\\ORDERS.PBL;C:\\DEMO\\OEBASE.PBL\r\n\r\n[Window]\r\n"
       "x=10\r\n"},
      {"quotes_comments_and_numbers",
       "; comment\nbefore=section\n[StartUp]\n  Name = \" spaced \" \nHex=0x1F\nNeg=-12\nBool=1\n"
       "Single='q'\n[startup]\nName=second\n[Empty]\n\n=no key\nno equals\n[Last]\nkey=value"},
      {"line_ends", "[A]\r\na=1\rb=2\nc=3\r\n\r\n[B]\nd=\r\n"},
  };
  // The settings and PB.INI of the demo, where this build wrote them.
  const fs::path demoFiles = fs::path(TAVIMOR_BIN_DIR) / ".." / "demo";
  for (const char* file : {"config/tavimor/tavimor.ini", "prefix/drive_c/PB6/PB.INI", "prefix/drive_c/windows/win.ini"})
    if (fs::exists(demoFiles / file))
      seeds["demo_" + fs::path(file).filename().string()] = ScratchDir::read((demoFiles / file).string());
  // Greek, Cyrillic, Japanese and Thai text as well, which each code page reads its own way.
  seeds["national_text"] =
      "[\xC1\xE8\xEA]\r\nName=\x82\xA0\xC0\xE1 \x93\xFA\x96\x7B\r\n"
      "\xA1\xA2=\xDF\xE0\r\nTrail=\x81\r\n";
  // Each seed in every code page (and as UTF-8): read, edited and read back.
  const size_t choices = supportedCodePages().size() + 1;
  for (const auto& [name, text] : seeds) {
    EXPECT_FALSE(ProfileDocument(text).sectionNames().empty()) << name;
    for (size_t choice = 0; choice < choices; ++choice) {
      const std::string input = fuzzing::profileInput(choice, text);
      const char* failure = fuzzing::checkProfileRoundTrip(input);
      EXPECT_EQ(failure, nullptr) << name << " in code page " << fuzzing::readProfileInput(input).codePage << ": "
                                  << (failure ? failure : "");
      writeSeed(folder, name + "_" + std::to_string(fuzzing::readProfileInput(input).codePage), input);
    }
  }
}

TEST_F(FuzzSeeds, ProjectFileStartsFromTheDemoSolutionAndXmlThatStressesIt) {
  const fs::path folder = freshSeedFolder("project_file");
  const DemoSolution solution = writeDemoSolution(dir.file("sln"));
  std::map<std::string, std::pair<std::string, bool>> seeds{
      // bytes, and whether they read
      {"demo_project", {ScratchDir::read(solution.project), true}},
      {"demo_solution", {ScratchDir::read(solution.solution), true}},
      {"utf16_project",
       {"\xFF\xFE" + utf8ToUtf16le("<Project><Application Name=\"\u03b1\"/><Libraries AppEntry=\"a.pbl\">"
                                   "<Library Path=\"a.pbl\"/></Libraries></Project>"),
        true}},
      {"entities_and_references",
       {"<Project><Application Name=\"a&amp;b&#x3b1;&lt;\"/><Libraries><Library Path=\"&quot;x&quot;\"/>"
        "</Libraries><!-- comment --><![CDATA[<x>]]></Project>",
        true}},
      {"doctype", {"<?xml version=\"1.0\"?><!DOCTYPE p [<!ENTITY e \"eee\">]><Project>&e;</Project>", false}},
      {"nested", {"<Solution>" + repeated("<Projects>", 40) + "<Project Path=\"a\"/>", false}},
  };
  for (const auto& [name, seed] : seeds) {
    TargetFile project;
    WorkspaceFile workspace;
    std::string fault;
    const bool reads = readProjectXml(seed.first, project, fault) != TargetFileError::NotXml &&
                       readSolutionXml(seed.first, workspace, fault) != TargetFileError::NotXml;
    EXPECT_EQ(reads, seed.second) << name << ": " << fault;
    writeSeed(folder, name, seed.first);
  }
}

}  // namespace
}  // namespace tavimor::testing
