#pragma once
// What one class declares, taken into the reference index from a full parse of its source:
// its functions (with their argument counts, for overloads), its events and its controls'
// events (scripted ones and those its type blocks declare), its controls and the types they
// are declared from, its instance and shared variables and the global variables it declares.

#include <cstdint>
#include <string_view>

namespace tavimor {

class ReferenceIndex;
class TpLibObject;

// Adds the members of `entry`, the full parse of the class `cls`, to the index; `globals`
// holds the global variables that parse declared.
void addClassSymbols(ReferenceIndex& index, std::uint32_t cls, const TpLibObject& entry, const TpLibObject& globals);

// The number of arguments of a prototype's argument text ("string as_a, ref long al_b").
int countArguments(std::string_view arguments);

}  // namespace tavimor
