#include "model/object_model.h"

namespace tavimor {

// Members go before the object's own texts, as the object owns them.
TpObject::~TpObject() { Events.clear(); }

TpLibObject::~TpLibObject() {
  Controls.clear();
  Functions.clear();
  Structures.clear();
  Variables.clear();
  Descendants.clear();  // links only: the descendants belong to the object manager
}

void TpLibObject::clearParsedContent() {
  Controls.clear();
  Functions.clear();
  Structures.clear();
  Variables.clear();
  Events.clear();
  Declaration.clear();
  Text.clear();
  Parsed = false;
  AncestryResolved = false;
}

}  // namespace tavimor
