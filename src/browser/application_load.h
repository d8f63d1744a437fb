#pragma once
// The application load pipeline: the libraries of the current application become the
// object model (kStepLoadApplication), entries read only up to their forward section are completed
// on first use, and the ancestor chain of a class is looked up by name.

#include <string_view>
#include <vector>

#include "model/kind_table.h"

namespace tavimor {

class TController;
class TpLibObject;
struct EntryRef;

// kStepLoadApplication: reads every library directory of Libraries, exports and parses every entry
// (applications, functions and structures in full, the others only up to their forward
// section unless ParseUpFront), adds "globals", sorts Entries, builds the class hierarchy
// and opens the Classes pane. Goes back to application selection (kStepSelectApplication) when nothing was
// read or the application entry is missing. Does nothing while another operation runs.
void LoadApplication(TController& controller);

// Empties the export buffer and gives it room for MaxObjectSize bytes.
void sizeExportBuffer(TController& controller);

// Exports the entry again, with its information, and parses it in full, unless it is
// parsed already. An entry whose full parse failed (the parser has said why) counts as
// parsed and keeps what was recorded; a cancelled parse leaves nothing behind, so the next
// call starts from a clean slate. Callers check CancelRequested afterwards.
void EnsureParsed(TController& controller, TpLibObject& object);

// The ancestor chain of the class `name`: chain[0] the class itself, chain.back() its most
// distant library ancestor. Returns 1 when the chain ends at a built-in class, which kind
// then names ("window", "menu", ..., "globals"); a built-in name gives 1 with an empty
// chain. Returns -1 with kind 0 when the chain breaks at a name that is neither built in
// nor an entry, or when it leads back to a class already in it; the partial chain stays.
// Names are compared in lower case with the built-in classes, without regard to case with
// the entries (which must be sorted).
int ResolveAncestry(const std::vector<EntryRef>& entries, std::string_view name, ObjectKind& kind,
                    std::vector<TpLibObject*>& chain);
int ResolveAncestry(const TController& controller, std::string_view name, ObjectKind& kind,
                    std::vector<TpLibObject*>& chain);

}  // namespace tavimor
