#include "browser/search_hit_kind.h"

#include <string>
#include <string_view>

#include "browser/application_load.h"
#include "browser/controller.h"
#include "browser/entry_lookup.h"
#include "model/object_model.h"

namespace tavimor {
namespace {

// An inherited control is declared from "ancestor`control"; an ancestor cycle must not loop.
constexpr char kCopyMark = '`';
constexpr int kMostAncestorSteps = 64;

// The kind of a control of `owner` declared from `type`, as the completion of the class would
// give it: the model's once the class's ancestry is resolved, else the declared type resolved
// through the entries (a control copied from an ancestor is looked up in that ancestor's
// parsed model), else unknown.
ObjectKind controlKind(const TController& controller, const TpLibObject* owner, std::string name, std::string type) {
  for (int step = 0; step < kMostAncestorSteps; ++step) {
    if (const TpControl* control = owner && owner->Parsed ? owner->Controls.find(name) : nullptr) {
      if (owner->AncestryResolved) return control->Kind;
      type = control->AncestorName;
    }
    const std::size_t mark = type.find(kCopyMark);
    if (mark == std::string::npos) {
      if (type == "userobject") return kKindUserobject;
      ObjectKind kind = kKindUnknown;
      std::vector<TpLibObject*> chain;
      ResolveAncestry(controller.Entries, type, kind, chain);
      return kind;
    }
    owner = findEntryObject(controller.Entries, std::string_view(type).substr(0, mark));
    if (!owner || !owner->Parsed) return kKindUnknown;
    name = type.substr(mark + 1);
    type.clear();
  }
  return kKindUnknown;
}

ObjectKind eventKind(const TpLibObject* object, const SearchHit& hit) {
  if (!object || !object->Parsed) return kKindEventNew;
  const TpObject* owner =
      hit.ControlName.empty() ? static_cast<const TpObject*>(object) : object->Controls.find(hit.ControlName);
  const TpEvent* event = owner ? owner->Events.find(hit.ItemName) : nullptr;
  return event ? event->Kind : kKindEventNew;
}

}  // namespace

ObjectKind searchHitKind(const TController& controller, const SearchHit& hit) {
  const TpLibObject* object = findEntryObject(controller.Entries, hit.EntryName);
  switch (hit.ItemKind) {
    case SourceItemKind::Class: return object ? object->Kind : kindOfEntryType(hit.EntryType);
    case SourceItemKind::Control: return controlKind(controller, object, hit.ControlName, hit.ControlType);
    case SourceItemKind::Event: return eventKind(object, hit);
    case SourceItemKind::Function: return kKindFunction;  // a class's own function, never an ancestor's
    case SourceItemKind::Structure: return kKindStructure;
    case SourceItemKind::Variables: return kKindVariable;
  }
  return kKindUnknown;
}

int searchHitKindStage(const TController& controller, const std::string& entryName) {
  const TpLibObject* object = findEntryObject(controller.Entries, entryName);
  if (!object || !object->Parsed) return 0;
  return object->AncestryResolved ? 2 : 1;
}

}  // namespace tavimor
