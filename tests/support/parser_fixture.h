#pragma once
// A parser over a fresh controller, object manager and globals object, with a recording UI
// host, and small helpers to look at what a parse recorded.

#include <memory>
#include <string>
#include <vector>

#include "browser/controller.h"
#include "parser/parser.h"
#include "support/recording_ui_host.h"

namespace tavimor::testing {

struct ParserFixture {
  ParserFixture() {
    controller.ObjectManager = std::make_unique<TObjectManager>();
    globals = controller.ObjectManager->newGlobalsObject();
    controller.GlobalsObject = globals;
  }

  TpLibObject& newEntry(const std::string& name, int entryType) {
    TpLibObject* entry = controller.ObjectManager->NewLibObject();
    entry->Name = name;
    entry->EntryType = entryType;
    entry->Kind = kindOfEntryType(entryType);
    return *entry;
  }

  RecordingUiHost host;
  TController controller{host};
  TParser parser{controller.parserContext()};
  TpLibObject* globals = nullptr;
};

// The names of a list, in list order.
template <class List>
std::vector<std::string> namesOf(const List& list) {
  std::vector<std::string> names;
  for (auto* item : list) names.push_back(item->Name);
  return names;
}

}  // namespace tavimor::testing
