// The Hierarchy and Script panes over the real application of the shared corpus: every
// class selected, every node of its Hierarchy pane shown in the Script pane without a
// message, and every event and function shows the script its exported source holds for it.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "browser/class_selection.h"
#include "browser/hierarchy_view.h"
#include "browser/script_view.h"
#include "navigation_fixture.h"
#include "platform/text/names.h"

namespace tavimor::testing {
namespace {

namespace fs = std::filesystem;

std::string trimmedRight(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return line;
}

// The name an event section's header gives: without the return type of a typed event and
// without the argument list.
std::string eventName(std::string header) {
  if (header.rfind("type ", 0) == 0 && header.find('(') != std::string::npos) {
    const size_t typeEnd = header.find(' ', header.find_first_not_of(' ', 5));
    if (typeEnd < header.find('(')) header = header.substr(typeEnd + 1);
  }
  header = trimmedRight(header.substr(0, header.find('(')));
  return header.substr(header.find_first_not_of(' '));
}

// The scripts a class's source holds, read line by line and independently of the parser:
// event scripts by owner ("" for the class itself, else the control of the last "type"
// section or the one a "::" or "." header names) and event name, the first of a name kept;
// of the "." headers only a menu's "create" events count. Function bodies by function name
// (overloads side by side).
struct SourceScripts {
  std::map<std::string, std::string> events;  // "owner.event"
  std::map<std::string, std::vector<std::string>, NameLess> functions;
};

SourceScripts scriptsOf(const std::string& className, int entryType, const std::string& source) {
  SourceScripts scripts;
  std::vector<std::string> lines;
  for (size_t pos = 0; pos < source.size();) {
    size_t end = source.find("\r\n", pos);
    if (end == std::string::npos) end = source.size();
    lines.push_back(source.substr(pos, end - pos));
    pos = end + 2;
  }
  std::string owner;
  // The text after the header's ";" (or from the next line) up to the closing line.
  auto scriptFrom = [&](size_t& i, size_t semicolon, const std::string& closing) {
    std::string text = semicolon == std::string::npos ? "" : lines[i].substr(semicolon + 1) + "\r\n";
    if (semicolon == std::string::npos) text.clear();
    for (++i; i < lines.size() && trimmedRight(lines[i]) != closing; ++i) text += lines[i] + "\r\n";
    return text;
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    auto starts = [&](const char* keyword) { return line.rfind(keyword, 0) == 0; };
    auto skipTo = [&](const char* closing) {
      while (i < lines.size() && trimmedRight(lines[i]) != closing) ++i;
    };
    if (line == "forward") {
      skipTo("end forward");
    } else if (starts("type variables") || starts("shared variables") || starts("global variables")) {
      skipTo("end variables");
    } else if (starts("type prototypes") || starts("forward prototypes")) {
      skipTo("end prototypes");
    } else if (starts("global type ")) {
      skipTo("end type");
    } else if (starts("type ")) {
      const std::string name = line.substr(5, line.find(' ', 5) - 5);
      if (name.rfind("m_-", 0) != 0) owner = name;
      skipTo("end type");
    } else if (starts("on ") || starts("event ")) {
      const std::string closing = starts("on ") ? "end on" : "end event";
      std::string header = line.substr(line.find(' ') + 1);
      const size_t semicolon = line.find(';');
      header = header.substr(0, header.find(';'));
      const std::string script = scriptFrom(i, semicolon, closing);
      const size_t dot = header.find('.');
      if (dot != std::string::npos &&
          (entryType != 3 || header.find("m_-") != std::string::npos || header.find(".create") == std::string::npos))
        continue;
      const size_t colons = header.find("::");
      const size_t split = colons != std::string::npos ? colons : dot;
      if (split != std::string::npos) {
        // Naming another object than the current one makes that object current.
        const std::string named = header.substr(0, split);
        if (named != (owner.empty() ? className : owner)) owner = named;
        header = header.substr(split + (colons != std::string::npos ? 2 : 1));
      }
      scripts.events.emplace(owner + "." + eventName(header), script);
    } else if (!starts("global ") || starts("global function ") || starts("global subroutine ")) {
      const bool function = line.find("function ") != std::string::npos;
      if (!function && line.find("subroutine ") == std::string::npos) continue;
      const size_t open = line.find('(');
      if (open == std::string::npos) continue;
      std::string beforeOpen = trimmedRight(line.substr(0, open));
      const std::string name = beforeOpen.substr(beforeOpen.rfind(' ') + 1);
      scripts.functions[name].push_back(
          scriptFrom(i, line.find(';', line.find(')')), function ? "end function" : "end subroutine"));
    }
  }
  return scripts;
}

// The event's body as shown, with the line break put after the ancestor's call taken out.
std::string ownScriptOf(const ScriptContent& content) {
  std::string body = content.Body;
  if (content.RowOffset == 1 || asciiLower(body.substr(0, 5)) == "call ") {
    const size_t semicolon = body.find(";\r\n");
    if (semicolon != std::string::npos) body.erase(semicolon + 1, 2);
  }
  return body;
}

TEST(PaneContentCorpusTest, EveryNodeOfEveryClassShowsTheScriptItsSourceHolds) {
  const std::string corpus = std::string(TAVIMOR_CORPUS_DIR) + "/openpay";
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "corpus not found at " << corpus;
  std::vector<CorpusEntry> entries;
  std::string error;
  ASSERT_TRUE(readCorpusEntries(corpus, openpayLibraries(), {0, 2, 3, 5, 6, 7}, 1253, entries, &error)) << error;
  std::map<std::string, SourceScripts, NameLess> sources;
  for (const CorpusEntry& e : entries) sources.emplace(e.name, scriptsOf(e.name, e.entryType, e.source));

  NavigationUiHost host;
  TController controller(host);
  loadOpenpay(controller, host, corpus);
  if (::testing::Test::HasFatalFailure()) return;

  std::vector<std::string> names;
  for (const EntryRef& e : controller.Entries) names.push_back(e.Name);
  size_t nodes = 0, events = 0, functions = 0;
  for (const std::string& name : names) {
    SelectClass(controller, name);
    TpLibObject* object = FindClassObject(controller, name);
    ASSERT_NE(object, nullptr) << name;
    for (const HierarchyNode& node : hierarchyNodes(object, true)) {
      SelectScript(controller, node.Entity, true);
      const ScriptContent content = ScriptPaneContent(controller, *node.Entity);
      ASSERT_TRUE(host.messages.empty()) << name << "." << node.Name << ": "
                                         << ::testing::PrintToString(host.messageLines());
      ASSERT_GE(content.HeaderLines, 1) << name << "." << node.Name;
      ++nodes;

      const TpObject* owner = node.Entity->Parent;
      if (const auto* event = dynamic_cast<const TpEvent*>(node.Entity); event && !event->AncestorOnly) {
        const auto* control = dynamic_cast<const TpControl*>(owner);
        const std::string key = (control ? control->Name : std::string()) + "." + event->Name;
        const auto& scripts = sources.at(name).events;
        const auto found = scripts.find(key);
        ASSERT_NE(found, scripts.end()) << name << " " << key;
        EXPECT_EQ(ownScriptOf(content), found->second) << name << " " << key;
        ++events;
      } else if (const auto* function = dynamic_cast<const TpFunction*>(node.Entity);
                 function && function->Scope.find("external") == std::string::npos) {
        // A global function's source is its own entry's.
        const std::string entry = owner == controller.GlobalsObject ? function->Name : name;
        const auto& bodies = sources.at(entry).functions[function->Name];
        EXPECT_NE(std::find(bodies.begin(), bodies.end(), content.Body), bodies.end())
            << entry << "." << function->Name << ": " << content.Body.substr(0, 200);
        ++functions;
      }
    }
  }
  EXPECT_GT(nodes, 4000u);
  EXPECT_GT(events, 1000u);
  EXPECT_GT(functions, 600u);
}

}  // namespace
}  // namespace tavimor::testing
