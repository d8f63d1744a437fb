#pragma once
// The classes whose members a class can use, as the Variables and Functions panes list them.

#include <vector>

namespace tavimor {

class TController;
class TpLibObject;

// The class first; with `withAncestors`, then its library ancestors nearest first (as far as
// the chain can be followed, however deep it is) and the globals object last. The globals
// object is its own only class.
std::vector<TpLibObject*> examinedClasses(const TController& controller, TpLibObject& object, bool withAncestors);

}  // namespace tavimor
