#include "browser/inheritance_resolution.h"

#include <algorithm>
#include <string>
#include <vector>

#include "browser/application_load.h"
#include "browser/controller.h"
#include "browser/operation.h"

namespace tavimor {
namespace {

// Marks a control copied from an ancestor: its AncestorName is "ancestor`control". Such a
// copy is never resolved again as an instance of a library class.
constexpr char kCopyMark = '`';

bool cancelRequested(const TController& controller) { return controller.state.CancelRequested; }

const TObjectManager& objects(const TController& controller) {
  static const TObjectManager standIn;
  return controller.ObjectManager ? *controller.ObjectManager : standIn;
}

// Links target's events to source's events of the same name and adds, for each event only
// source has, an ancestor-only copy (kind 17). With setExtendKinds, a linked event that has
// a script of its own becomes kind 18 (extends) or 20 (overrides). A copy made by an earlier
// merge keeps kind 17, so merging again after a cancel changes nothing.
void inheritEvents(const TController& controller, TpObject& target, const TpObject& source, bool setExtendKinds) {
  for (auto it = source.Events.begin(); it != source.Events.end(); ++it) {
    TpEvent* origin = *it;
    if (TpEvent* own = target.Events.find(it.name())) {
      own->Inherited = true;
      own->AncestorLink = origin;
      if (setExtendKinds && !own->AncestorOnly)
        own->Kind = own->OverridesAncestor ? kKindEventOverride : kKindEventExtend;
      continue;
    }
    std::unique_ptr<TpEvent> copy = objects(controller).NewEvent();
    copy->Parent = &target;
    copy->Name = it.name();
    copy->Inherited = true;
    copy->AncestorLink = origin;
    copy->AncestorOnly = true;
    copy->Kind = kKindEventAncestor;
    target.Events.add(std::move(copy));
  }
}

// The ancestor name of a control copied from `ancestor`: "ancestor`control".
std::string copiedControlType(const TpLibObject& ancestor, const TpControl& control) {
  return ancestor.Name + kCopyMark + control.Name;
}

// The work of MergeAncestor and ResolveControlAncestry. Both stop as soon as a cancel is
// requested and leave the CancelOperation to the outermost caller, so that a cancel inside
// a nested step stops the whole completion instead of being used up by the inner step.
void mergeAncestor(TController& controller, TpLibObject& ancestor, TpLibObject& descendant) {
  if (descendant.AncestryResolved) return;
  if (!descendant.Parsed) {
    EnsureParsed(controller, descendant);
    if (cancelRequested(controller)) return;
  }
  for (TpControl* inherited : ancestor.Controls) {
    if (TpControl* own = descendant.Controls.find(inherited->Name)) {
      own->Inherited = true;
      own->AncestorLink = inherited;
      own->Kind = inherited->Kind;
      inheritEvents(controller, *own, *inherited, true);
      continue;
    }
    std::unique_ptr<TpControl> copy = objects(controller).NewControl();
    copy->Name = inherited->Name;
    copy->AncestorName = copiedControlType(ancestor, *inherited);
    copy->Inherited = true;
    copy->AncestorLink = inherited;
    copy->Parent = &descendant;
    copy->Kind = inherited->Kind;
    if (TpControl* stored = descendant.Controls.add(std::move(copy)))
      inheritEvents(controller, *stored, *inherited, true);
  }
  inheritEvents(controller, descendant, ancestor, true);
}

void resolveControlAncestry(TController& controller, TpLibObject& object) {
  if (object.AncestryResolved) return;
  if (!object.Parsed) {
    EnsureParsed(controller, object);
    if (cancelRequested(controller)) return;
  }
  object.AncestryResolved = true;

  // Nothing below changes this class's Controls: every class reached from here is either
  // marked already (this one is) or another class.
  for (const auto& owned : object.Controls) {
    TpControl& control = *owned;
    const std::string type = control.AncestorName;
    if (type.find(kCopyMark) != std::string::npos) continue;
    if (type == "userobject") {
      control.Kind = kKindUserobject;
      continue;
    }
    ObjectKind kind = kKindUnknown;
    std::vector<TpLibObject*> chain;
    ResolveAncestry(controller, type, kind, chain);
    control.Kind = kind;
    if (chain.empty()) continue;

    control.Inherited = true;
    control.AncestorLink = chain.front();
    // Root first, so that an event several classes have ends up linked to the nearest one.
    for (size_t j = chain.size(); j-- > 0;) {
      TpLibObject& current = *chain[j];
      if (!current.AncestryResolved) resolveControlAncestry(controller, current);
      if (cancelRequested(controller)) return;
      if (j >= 1 && !chain[j - 1]->AncestryResolved) mergeAncestor(controller, current, *chain[j - 1]);
      if (cancelRequested(controller)) return;
      if (!current.Parsed) EnsureParsed(controller, current);
      if (cancelRequested(controller)) return;
      inheritEvents(controller, control, current, false);
    }
  }
}

// Ends a cancelled completion once, at the outermost level.
void finishIfCancelled(TController& controller) {
  if (cancelRequested(controller)) CancelOperation(controller);
}

}  // namespace

bool ResolveClassAncestry(TController& controller, TpLibObject& object) {
  ObjectKind kind = kKindUnknown;
  std::vector<TpLibObject*> chain;
  ResolveAncestry(controller, object.Name, kind, chain);
  if (std::all_of(chain.begin(), chain.end(), [](const TpLibObject* c) { return c->AncestryResolved; })) return true;

  // Entries are read while messages are pumped; Busy keeps a load (which would free the
  // classes of the chain) and a second selection out until the completion is over.
  const bool ownOperation = !controller.state.Busy;
  if (ownOperation) BeginOperation(controller);
  for (size_t j = chain.size(); j-- > 0;) {
    if (!chain[j]->AncestryResolved) resolveControlAncestry(controller, *chain[j]);
    if (cancelRequested(controller)) break;
    if (j >= 1 && !chain[j - 1]->AncestryResolved) mergeAncestor(controller, *chain[j], *chain[j - 1]);
    if (cancelRequested(controller)) break;
  }
  if (cancelRequested(controller)) {
    CancelOperation(controller);
    return false;
  }
  if (ownOperation) EndOperation(controller);
  return true;
}

void ResolveControlAncestry(TController& controller, TpLibObject& object) {
  resolveControlAncestry(controller, object);
  finishIfCancelled(controller);
}

void MergeAncestor(TController& controller, TpLibObject& ancestor, TpLibObject& descendant) {
  mergeAncestor(controller, ancestor, descendant);
  finishIfCancelled(controller);
}

}  // namespace tavimor
