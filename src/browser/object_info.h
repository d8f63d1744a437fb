#pragma once
// What the Object Information window shows: the library facts of one entry and its ancestor
// chain, from the built-in class the chain starts from down to the entry itself. Names are
// shown whole.

#include <string>
#include <string_view>
#include <vector>

#include "platform/local_time.h"

namespace tavimor {

class TController;
class TpLibObject;

using DateTimeFormat = std::string (*)(DateTime);

// The lines for the entry `name` (letter case ignored): none for "globals" and for a name
// that is no entry. Dates in `format` (the locale's short date and long time by default).
std::vector<std::string> objectInfoLines(const TController& controller, std::string_view name,
                                         DateTimeFormat format = formatDateTime);

// The lines for one entry; `libraries` is the controller's library list (its LibraryIndex
// points into it).
std::vector<std::string> objectInfoLines(const TpLibObject& object, const std::vector<std::string>& libraries,
                                         DateTimeFormat format);

// The entry the Object Information command shows: the current class, or, while the globals
// are the current class, the item chosen among them (a global function or structure).
std::string objectInfoClassName(const TController& controller);

}  // namespace tavimor
