#pragma once
// The kind icon of a Find in Application hit: the kind of the item it lies in, as the
// Hierarchy pane shows that item. Decided from what the loaded model knows, never by
// parsing: a class not yet parsed gives its events the plain script kind, and its controls
// the kind their declared type resolves to through the entries' ancestors.

#include <string>

#include "browser/application_search.h"
#include "model/kind_table.h"

namespace tavimor {

class TController;

ObjectKind searchHitKind(const TController& controller, const SearchHit& hit);

// How much the model knows of an entry, which is what the kinds of its hits follow: 0 not
// parsed (or no such entry), 1 parsed, 2 parsed with its ancestry resolved. A window showing
// the kinds redraws them when an entry's stage has changed.
int searchHitKindStage(const TController& controller, const std::string& entryName);

}  // namespace tavimor
