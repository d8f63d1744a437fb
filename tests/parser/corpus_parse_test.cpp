// The parser over every class, function and structure entry of a real PowerBuilder 6
// application, read through our ORCA library.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/names.h"
#include "support/orca_corpus.h"
#include "support/parser_fixture.h"

namespace tavimor {
namespace {

using testing::CorpusEntry;
using testing::ParserFixture;

const std::string kCorpus = std::string(TAVIMOR_CORPUS_DIR) + "/openpay";

// The entry types the browser parses: application, function, menu, structure, user object, window.
const std::vector<int> kParsedTypes = {0, 2, 3, 5, 6, 7};

class CorpusParse : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kCorpus + "/openpay.pbl")) GTEST_SKIP() << "no corpus at " << kCorpus;
    std::string error;
    if (!testing::readCorpusEntries(kCorpus, testing::openpayLibraries(), kParsedTypes, 1253, entries, &error))
      GTEST_SKIP() << "corpus not readable: " << error;
  }

  std::vector<CorpusEntry> entries;
};

// The ancestor the source names on its "global type NAME from ANCESTOR" line, lower case.
std::string ancestorNamedBy(const std::string& source, const std::string& name) {
  const std::string header = "global type " + name + " from ";
  size_t at = source.find(header);
  if (at == std::string::npos) return "(none)";
  at += header.size();
  return asciiLower(source.substr(at, source.find("\r\n", at) - at));
}

TEST_F(CorpusParse, EveryEntryParsesInFullWithoutAMessage) {
  ASSERT_EQ(entries.size(),
            287u);  // 1 application, 113 functions, 18 menus, 16 structures, 33 user objects, 106 windows
  ParserFixture f;
  size_t events = 0, controls = 0, functions = 0, variables = 0;
  for (const CorpusEntry& e : entries) {
    TpLibObject& object = f.newEntry(e.name, e.entryType);
    EXPECT_EQ(f.parser.ParseEntry(object, e.source, true), ParseResult::Completed) << e.library << " " << e.name;
    EXPECT_TRUE(object.Parsed) << e.name;
    for (const auto& m : f.host.messages)
      ADD_FAILURE() << e.library << " " << e.name << ": box \"" << m.caption << "\": " << m.text.substr(0, 200);
    f.host.messages.clear();
    events += object.Events.size();
    controls += object.Controls.size();
    functions += object.Functions.size();
    variables += object.Variables.size();
    for (TpControl* control : object.Controls) events += control->Events.size();
  }
  // Global functions, global structures and the built-in and declared globals.
  EXPECT_EQ(f.globals->Functions.size(), 113u + 1u);  // the function entries and one external function
  EXPECT_EQ(f.globals->Structures.size(), 16u);
  EXPECT_NE(f.globals->Variables.find("sqlca"), nullptr);
  EXPECT_NE(f.globals->Variables.find("gs_app_name"), nullptr);
  EXPECT_GT(events, 500u);
  EXPECT_GT(controls, 200u);
  EXPECT_GT(functions, 50u);
  EXPECT_GT(variables, 50u);
}

// What a class's source says about its controls and events, read line by line: the
// controls of its "type X from Y within Z" sections (menu separators aside) with the type
// they derive from, and the events of its "event"/"on" sections under the object they belong
// to ("" for the class itself): the control of the last "type" section before them, or the
// one their header names with "::". Headers naming another object's event with "." are left
// out, as the browser does with menu "create" events switched off.
struct SourceMembers {
  std::map<std::string, std::string> controls;
  std::map<std::string, std::set<std::string>> events;
};

SourceMembers membersNamedBy(const CorpusEntry& e) {
  SourceMembers members;
  std::string owner, closing;
  bool inForward = false;
  size_t pos = 0;
  while (pos < e.source.size()) {
    size_t end = e.source.find("\r\n", pos);
    if (end == std::string::npos) end = e.source.size();
    std::string line = e.source.substr(pos, end - pos);
    pos = end + 2;
    auto starts = [&](const char* keyword) { return line.rfind(keyword, 0) == 0; };
    if (!closing.empty()) {
      while (!line.empty() && line.back() == ' ') line.pop_back();
      if (line == closing) closing.clear();
    } else if (inForward || line == "forward") {
      inForward = line != "end forward";
    } else if (starts("type variables") || starts("shared variables") || starts("global variables")) {
      closing = "end variables";
    } else if (starts("type prototypes") || starts("forward prototypes")) {
      closing = "end prototypes";
    } else if (starts("global type ")) {
      closing = "end type";
    } else if (starts("type ")) {
      closing = "end type";
      std::istringstream words(line.substr(5));
      std::string name, from, ancestor;
      words >> name >> from >> ancestor;
      if (name.rfind("m_-", 0) != 0) {
        members.controls.emplace(name, ancestor);
        owner = name;
      }
    } else if (starts("on ") || starts("event ")) {
      closing = starts("on ") ? "end on" : "end event";
      std::string header = line.substr(line.find(' ') + 1);
      header = header.substr(0, header.find(';'));
      if (header.find('.') != std::string::npos) continue;
      if (size_t colons = header.find("::"); colons != std::string::npos) {
        if (header.substr(0, colons) != e.name) owner = header.substr(0, colons);
        header = header.substr(colons + 2);
      }
      std::string name = header.substr(0, header.find('('));
      while (!name.empty() && name.back() == ' ') name.pop_back();
      members.events[owner].insert(name);
    } else if (starts("global ")) {
    } else if (line.find("function ") != std::string::npos) {
      closing = "end function";
    } else if (line.find("subroutine ") != std::string::npos) {
      closing = "end subroutine";
    }
  }
  return members;
}

TEST_F(CorpusParse, ControlsAndEventsOfEveryClassMatchItsSource) {
  ParserFixture f;
  f.controller.settings.MenuCreateEvents = false;
  size_t controls = 0, events = 0;
  for (const CorpusEntry& e : entries) {
    if (e.entryType != 3 && e.entryType != 6 && e.entryType != 7) continue;
    TpLibObject& object = f.newEntry(e.name, e.entryType);
    ASSERT_EQ(f.parser.ParseEntry(object, e.source, true), ParseResult::Completed) << e.name;
    const SourceMembers expected = membersNamedBy(e);
    std::map<std::string, std::string> parsedControls;
    std::map<std::string, std::set<std::string>> parsedEvents;
    auto eventsOf = [&](const std::string& owner, const TpObject& o) {
      for (const TpEvent* event : o.Events) parsedEvents[owner].insert(event->Name);
    };
    eventsOf("", object);
    for (const TpControl* control : object.Controls) {
      parsedControls.emplace(control->Name, control->AncestorName);
      eventsOf(control->Name, *control);
    }
    EXPECT_EQ(parsedControls, expected.controls) << e.name;
    EXPECT_EQ(parsedEvents, expected.events) << e.name;
    controls += expected.controls.size();
    for (const auto& [owner, names] : expected.events) events += names.size();
  }
  EXPECT_TRUE(f.host.messages.empty()) << ::testing::PrintToString(f.host.messageLines());
  EXPECT_GT(controls, 1000u);
  EXPECT_GT(events, 400u);
}

TEST_F(CorpusParse, ForwardOnlyGivesEachClassTheAncestorItsSourceNames) {
  ParserFixture f;
  std::map<std::string, std::string, NameLess> ancestors;
  for (const CorpusEntry& e : entries) {
    if (e.entryType != 3 && e.entryType != 6 && e.entryType != 7) continue;
    TpLibObject& object = f.newEntry(e.name, e.entryType);
    EXPECT_EQ(f.parser.ParseEntry(object, e.source, false), ParseResult::Completed) << e.name;
    EXPECT_FALSE(object.Parsed) << e.name;
    EXPECT_EQ(object.AncestorName, ancestorNamedBy(e.source, e.name)) << e.name;
    EXPECT_TRUE(object.Controls.empty() && object.Events.empty() && object.Variables.empty()) << e.name;
    ancestors[e.name] = object.AncestorName;
  }
  EXPECT_TRUE(f.host.messages.empty()) << ::testing::PrintToString(f.host.messageLines());
  EXPECT_EQ(ancestors.size(), 18u + 33u + 106u);
  EXPECT_EQ(ancestors["w_app"], "w_main");
  EXPECT_EQ(ancestors["m_misth"], "m_main");
}

}  // namespace
}  // namespace tavimor
