#include "browser/controller.h"

#include "parser/uparser.h"
#include "platform/text/utf.h"

namespace tavimor {

TController::TController(UiHost& host) : host_(host) { Parser = std::make_unique<TParser>(parserContext()); }

TController::~TController() = default;

void TController::ShowStatus(const std::string& text) {
  state.LastStatusText = cutToChars(text, 255);
  host_.setStatusCell(0, state.LastStatusText);
}

void TController::ShowObjectName(const std::string& text) { host_.setStatusCell(1, cutToChars(text, 255)); }

void TController::ShowLibraryName(const std::string& text) { host_.setStatusCell(2, cutToChars(text, 255)); }

void TController::DiscardObjectModel() {
  for (EntryRef& entry : Entries) entry.Object = nullptr;
  GlobalsObject = nullptr;
  state.CurrentClass = nullptr;
  CurrentScriptObject = nullptr;
  ScriptHistory.clear();
  HistoryPosition = 0;
  HistoryDepth = 0;
  ObjectManager.reset();
}

}  // namespace tavimor
