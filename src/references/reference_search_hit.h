#pragma once
// A reference hit as a Find in Application hit, so that the References window shows and
// opens it the way the Search Results window does (its item's kind icon, its line with the
// name emphasised, the class and item selected and the name selected in the Script pane).

#include "browser/application_search.h"
#include "references/reference_query.h"

namespace tavimor {

// The item of the hit's locator is told from what the index knows its class declares: a
// function, a control, else an event (a script of the class, or of a control for
// "CONTROL.EVENT").
SearchHit referenceSearchHit(const ReferenceIndex& index, const ReferenceHit& hit);

}  // namespace tavimor
