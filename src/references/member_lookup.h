#pragma once
// Finding what a name means in a class: its own members first, then those of its
// ancestors, nearest first, as far as the chain can be followed.

#include <cstdint>
#include <string_view>

#include "references/reference_index.h"

namespace tavimor {

// The variable of that lower-case name the class declares or inherits, or kNoIndex.
std::uint32_t findVariable(const ReferenceIndex& index, std::uint32_t cls, std::string_view name);

// The function of that lower-case name: the nearest class that declares one decides, and of
// its overloads the one taking argumentCount arguments (any of them when argumentCount is
// negative or none takes that many; the first then). kNoIndex when no class declares one.
std::uint32_t findFunction(const ReferenceIndex& index, std::uint32_t cls, std::string_view name, int argumentCount);

// The event of that lower-case key ("event" or "control.event"): the one of the most remote
// class that has it, since an event is one slot of the whole family; kNoIndex when none has.
std::uint32_t findEvent(const ReferenceIndex& index, std::uint32_t cls, std::string_view key);

// Whether the class or an ancestor has a control of that lower-case name.
bool hasControl(const ReferenceIndex& index, std::uint32_t cls, std::string_view control);

// The library class a control of the class is an instance of, following controls inherited
// from an ancestor ("w_base`cb_ok"), or kNoIndex for a system class or an unknown control.
std::uint32_t controlClass(const ReferenceIndex& index, std::uint32_t cls, std::string_view control);

// Whether `cls` is `ancestor` or one of its descendants.
bool inheritsFrom(const ReferenceIndex& index, std::uint32_t cls, std::uint32_t ancestor);

}  // namespace tavimor
