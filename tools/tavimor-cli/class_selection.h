#pragma once
// `load ... --select CLASS [--item LOCATOR]`: selects the class after the load, as a click in
// the Classes pane does, and prints what the class really has once completed with what it
// inherits; then the item, as the Hierarchy pane selects it. tavimor-report takes the same
// options.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "application_load.h"
#include "browser/object_locator.h"

namespace tavimor {
class TController;
struct HeadlessPanes;
}  // namespace tavimor

namespace tavimor::cli {

struct SelectionOptions {
  std::string className;            // --select CLASS
  std::optional<std::string> item;  // --item LOCATOR

  // Takes the option at arguments[i] (and its value) when it is one of these.
  ApplicationOptions::Take take(const std::vector<std::string>& arguments, size_t& i, std::string* error);
  // False with the reason when --item comes without --select.
  bool complete(std::string* error) const;
  static std::string usage() { return "[--select CLASS [--item LOCATOR]]"; }
};

// Selects the class the options name, printing what it has on `contents` unless that is
// null, then the item. kNotFound (with a line on standard error) when the application has
// no such entry or the class no such item.
int selectWhatToShow(TController& controller, HeadlessPanes& panes, const SelectionOptions& options,
                     std::FILE* contents);

// Selects the class and prints
//   class NAME
//   event NAME: kind K, ancestor only true|false          (the class's events)
//   control NAME: ancestor TYPE, kind K, inherited true|false
//     event NAME: kind K, ancestor only true|false        (that control's events)
// with controls and events in list order. Returns kNotFound (with a line on standard error)
// when the application has no such entry.
int SelectAndPrintClass(TController& controller, const std::string& name, std::FILE* out);

// The node of the Hierarchy pane that `--item` names: "EVENT" or "FUNCTION" (an item of the
// class), "CONTROL.EVENT", or "CONTROL"; an empty text names the class's own node.
ObjectLocator itemLocator(std::string_view item, std::string_view className);

}  // namespace tavimor::cli
