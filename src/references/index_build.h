#pragma once
// The reference index of the loaded application, built on first use: every entry exported
// afresh (as the search reads them, so that a changed library is indexed as it is now), its
// declarations taken from a full parse of that text, then every entry's source read for
// references. It runs in the operation bracket with "Indexing... n%" in status cell 0 (the
// text before comes back however it ends) and stops at Cancel; the controller keeps the
// index until the object model is discarded (a load, Refresh).

namespace tavimor {

class ReferenceIndex;
class TController;

enum class IndexOutcome { Ready, Cancelled, Refused };

// The index, built now when the controller holds none; null when the build was cancelled
// (or an export failed, after its message) or refused because another operation runs.
ReferenceIndex* referenceIndex(TController& controller, IndexOutcome* outcome = nullptr);

}  // namespace tavimor
