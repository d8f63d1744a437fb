#pragma once
// Reads the exported source of one class of the reference index and records every place
// where a name refers to something: in its scripts (events and functions), its declarations
// (type blocks, variable sections) and its prototypes. Comments never count, and strings
// only where they name an event (TriggerEvent, PostEvent), a DataWindow object (DataObject),
// or a class (Open, OpenWithParm, OpenSheet, OpenSheetWithParm, "create using"). The
// forward section only repeats what the rest declares and is passed over.

#include <cstdint>
#include <string_view>

namespace tavimor {

class ReferenceIndex;

// Appends the references of the source of class `cls` to the index's References. Every
// class's declarations must be in the index already, so that members resolve.
void indexClassSource(ReferenceIndex& index, std::uint32_t cls, std::string_view source);

}  // namespace tavimor
