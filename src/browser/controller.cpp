#include "browser/controller.h"

#include "parser/parser.h"

namespace tavimor {

TController::TController(BrowserHost& host) : host_(host) { Parser = std::make_unique<TParser>(parserContext()); }

TController::~TController() = default;

void TController::ShowStatus(const std::string& text) {
  state.LastStatusText = statusCellText(text);
  host_.setStatusCell(0, state.LastStatusText);
}

void TController::ShowObjectName(const std::string& text) { host_.setStatusCell(1, statusCellText(text)); }

void TController::ShowLibraryName(const std::string& text) { host_.setStatusCell(2, statusCellText(text)); }

void TController::discardObjectModel() {
  for (EntryRef& entry : Entries) entry.Object = nullptr;
  GlobalsObject = nullptr;
  state.CurrentClass = nullptr;
  CurrentScriptObject = nullptr;
  ScriptHistory.clear();
  HistoryPosition = 0;
  HistoryDepth = 0;
  References.reset();
  ObjectManager.reset();
  DataWindows.clear();
  DataWindowUses.reset();
}

}  // namespace tavimor
