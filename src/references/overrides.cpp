/*
 * Works out what each descendant of a class does with one of its events or functions.
 * findOverrides resolves the class's ancestry, splits the locator and settles whether it names an
 * event or a function; DescendantWalk then goes down the class tree and adds a row per descendant.
 * A non-null function pointer is what makes the walk judge functions instead of events. After a
 * cancelled walk, the rows gathered so far are still in the caller's vector.
 */
#include "references/overrides.h"

#include <set>

#include "browser/application_load.h"
#include "browser/controller.h"
#include "browser/entry_lookup.h"
#include "browser/inheritance_resolution.h"
#include "model/object_model.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

struct ItemName {
  std::string Control;  // empty for the class's own item
  std::string Name;
};

ItemName splitLocator(const std::string& locator) {
  // "cb_ok.clicked" becomes control "cb_ok" and name "clicked"; without a dot the whole text is
  // the name.
  const std::size_t dot = locator.find('.');
  if (dot == std::string::npos) return {{}, locator};
  return {locator.substr(0, dot), locator.substr(dot + 1)};
}

TpEvent* findEventIn(TpLibObject& cls, const ItemName& item) {
  if (item.Control.empty()) return cls.Events.find(item.Name);
  TpControl* control = cls.Controls.find(item.Control);
  return control ? control->Events.find(item.Name) : nullptr;
}

// Arguments compared without regard to letter case and spacing.
std::string argumentKey(const std::string& arguments) {
  // "String as_a" and "string  as_a" both become "stringas_a".
  std::string key;
  for (char c : asciiLower(arguments))
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') key += c;
  return key;
}

std::string eventKind(const TpEvent* event) {
  if (!event || event->AncestorOnly) return "inherits";
  return event->OverridesAncestor ? "overrides" : "extends";
}

std::string functionKind(const TpLibObject& cls, const TpFunction& original) {
  const std::string key = argumentKey(original.Arguments);
  for (const TpFunction* function : cls.Functions) {
    // A function of the same name with other arguments is a different overload, so it is passed
    // over; if no other matches, the class counts as inheriting.
    if (!sameName(function->Name, original.Name) || argumentKey(function->Arguments) != key) continue;
    const std::string call = "super::" + asciiLower(original.Name);
    return asciiLower(function->Text).find(call) != std::string::npos ? "extends" : "overrides";
  }
  return "inherits";
}

// The function the class or its nearest ancestor declares under that name.
const TpFunction* declaredFunction(const std::vector<TpLibObject*>& chain, const std::string& name) {
  // The locator carries no arguments, so the first overload found under the name is the one
  // followed down the tree.
  for (const TpLibObject* cls : chain)
    for (const TpFunction* function : cls->Functions)
      if (sameName(function->Name, name)) return function;
  return nullptr;
}

class DescendantWalk {
 public:
  DescendantWalk(TController& controller, std::vector<OverrideRow>& rows) : controller_(controller), rows_(rows) {}

  // Returns false when the completion of a descendant was cancelled.
  bool walk(TpLibObject& cls, int depth, const ItemName& item, const TpFunction* function) {
    for (TpLibObject* descendant : cls.Descendants) {
      // Each descendant gets one row at most, and a class met again is not entered a second time,
      // which keeps a loop in the tree from recursing forever.
      if (!visited_.insert(descendant).second) continue;
      // The descendant's ancestry is completed before its members are judged and before its own
      // descendants are walked.
      if (!ResolveClassAncestry(controller_, *descendant)) return false;
      const std::string kind =
          function ? functionKind(*descendant, *function) : eventKind(findEventIn(*descendant, item));
      rows_.push_back({descendant->Name, depth, kind});
      if (!walk(*descendant, depth + 1, item, function)) return false;
    }
    return true;
  }

 private:
  TController& controller_;
  std::vector<OverrideRow>& rows_;
  std::set<const TpLibObject*> visited_;
};

}  // namespace

OverridesOutcome findOverrides(TController& controller, const std::string& className, const std::string& locator,
                               std::vector<OverrideRow>& rows) {
  rows.clear();
  TpLibObject* cls = findEntryObject(controller.Entries, className);
  if (!cls) return OverridesOutcome::NoClass;
  if (!ResolveClassAncestry(controller, *cls)) return OverridesOutcome::Cancelled;
  const ItemName item = splitLocator(locator);
  if (item.Name.empty()) return OverridesOutcome::NoItem;

  const TpFunction* function = nullptr;
  // Events are tried first, so a name that is both an event and a function is treated as the
  // event. A locator with a control can only mean an event.
  TpEvent* event = findEventIn(*cls, item);
  if (!event) {
    if (!item.Control.empty()) return OverridesOutcome::NoItem;
    ObjectKind kind = kKindUnknown;
    std::vector<TpLibObject*> chain;
    ResolveAncestry(controller, cls->Name, kind, chain);
    function = declaredFunction(chain, item.Name);
    if (!function) return OverridesOutcome::NoItem;
  } else if (event->AncestorOnly) {
    // The nearest ancestor with a script of its own for the event.
    int depth = 0;
    const TpRoot* origin = event;
    // Each link climbed lowers the depth by one: an event scripted two generations up ends with
    // depth -2. If the links run out before a script is found, no ancestor row is added.
    while (origin && origin->Inherited && static_cast<const TpEvent*>(origin)->AncestorOnly) {
      origin = origin->AncestorLink;
      --depth;
    }
    if (origin && origin != event) {
      const TpObject* owner = origin->Parent;
      // A control's event has the control as its parent, so one more step up is needed to name the
      // class.
      if (owner && !item.Control.empty() && owner->Parent) owner = owner->Parent;
      if (owner) rows.push_back({owner->Name, depth, "scripts"});
    }
  }
  DescendantWalk walk(controller, rows);
  if (!walk.walk(*cls, 1, item, function)) return OverridesOutcome::Cancelled;
  return OverridesOutcome::Done;
}

}  // namespace tavimor
