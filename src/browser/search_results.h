#pragma once
// What the Search Results window shows of the hits of Find in Application, and what opening
// one does: the class selected, its item selected in the Hierarchy pane, and the hit's
// line and column selected in the Script pane when its script memo shows the line.

#include <string>
#include <vector>

#include "browser/application_search.h"
#include "browser/object_locator.h"

namespace tavimor {

class TController;

// "Search Results : 12 hits in 5 classes".
std::string searchResultsCaption(const std::vector<SearchHit>& hits);

// The Hierarchy pane node of the hit's item: the class for hits in the class's own text
// and variable sections.
ObjectLocator hitItemLocator(const SearchHit& hit);

void OpenSearchHit(TController& controller, const SearchHit& hit);

}  // namespace tavimor
