#pragma once
// Completion of a class with what it inherits: the controls and events of its ancestors are
// merged into it, root first, and each control that is an instance of a library class is
// linked to that class and given its events. Every inherited item links to the ancestor item
// it comes from; inherited events get kind 17 (only in the ancestor), 18 (extends it) or 20
// (overrides it). A class is completed at most once per load (AncestryResolved).
//
// Entries are parsed in full on first use (EnsureParsed), which pumps messages; a cancel
// stops the whole completion, leaves "Operation Cancelled" as the hint and keeps the
// classes marked so far as they are.

namespace tavimor {

class TController;
class TpLibObject;

// Completes the class and all its library ancestors. Runs as an operation of its own (Busy
// while entries are read) unless there is nothing to do or another operation runs already.
// Returns false when the completion was cancelled.
bool ResolveClassAncestry(TController& controller, TpLibObject& object);

// Completes the controls of one class: each control declared from a library class gets that
// class's root kind, a link to the class and the class's events.
void ResolveControlAncestry(TController& controller, TpLibObject& object);

// Copies the ancestor's controls and events into its direct descendant.
void MergeAncestor(TController& controller, TpLibObject& ancestor, TpLibObject& descendant);

}  // namespace tavimor
