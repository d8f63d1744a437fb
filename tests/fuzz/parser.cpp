// Fuzz target: one entry's source of any type (fuzz_inputs.h says how the input gives it),
// parsed as a load parses it (forward section only) and then in full, as selecting its
// class completes it.

#include "parser/parser.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/fuzz_inputs.h"
#include "model/kind_table.h"
#include "model/object_manager.h"
#include "platform/ui_host.h"
#include "settings/settings.h"

namespace {

// Answers every box with its default button, as a user clicking OK would.
class QuietHost : public tavimor::UiHost {
 public:
  tavimor::MsgAnswer messageBox(const std::string&, const std::string&, tavimor::MsgButtons, tavimor::MsgIcon,
                                tavimor::MsgAnswer defaultButton) override {
    return defaultButton;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tavimor;
  const fuzzing::ParserInput input =
      fuzzing::readParserInput(std::string_view(reinterpret_cast<const char*>(data), size));
  QuietHost host;
  Settings settings;
  settings.ExportGlobals = input.exportGlobals;
  settings.MenuCreateEvents = input.menuCreateEvents;
  std::unique_ptr<TObjectManager> objects = std::make_unique<TObjectManager>();
  TpLibObject* globals = objects->newGlobalsObject();
  const bool cancelRequested = false;
  TParser parser(ParserContext{host, settings, globals, objects, cancelRequested});
  TpLibObject* entry = objects->NewLibObject();
  entry->Name = "fuzz";
  entry->EntryType = input.entryType;
  entry->Kind = kindOfEntryType(input.entryType);
  parser.ParseEntry(*entry, input.source, false);
  if (!entry->Parsed) parser.ParseEntry(*entry, input.source, true);
  return 0;
}
