/*
 * Carries out the commands for references, overrides and unused code. Each handler gives up while
 * another operation runs, works out its result inside host_.guarded into local variables, and
 * touches a window only once that has succeeded, so a cancelled or failed command leaves an open
 * window as it was. A window still open is filled again; a closed one counts as absent and a new
 * one is made.
 */
#include "references/qt/reference_commands.h"

#include <algorithm>

#include "browser/controller.h"
#include "panes/pane_base.h"
#include "references/index_build.h"
#include "references/overrides.h"
#include "references/qt/overrides_window.h"
#include "references/qt/references_window.h"
#include "references/qt/unused_code_window.h"
#include "references/reference_query.h"
#include "references/reference_search_hit.h"
#include "references/unused_code.h"
#include "window/pane_host.h"

namespace tavimor {
namespace {

// Without a stored placement the window would open too small to read a row.
constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 320;

// Only a newly created window is enlarged, so an open one keeps the size the user gave it. Each
// side grows on its own: 500 by 400 becomes 640 by 400.
void showReadable(TwSheet& window, bool created) {
  window.showPane();
  QWidget& frame = window.frameWidget();
  if (created && (frame.width() < kSmallestWidth || frame.height() < kSmallestHeight))
    frame.resize(std::max(frame.width(), kSmallestWidth), std::max(frame.height(), kSmallestHeight));
}

}  // namespace

// Being a child of the host's widget, this object is deleted along with it.
ReferenceCommands::ReferenceCommands(PaneHost& host) : QObject(&host.hostWidget()), host_(host) {}

TwReferences* ReferenceCommands::references() const {
  return references_ && !references_->isClosed() ? references_.data() : nullptr;
}

void ReferenceCommands::FindReferences1Click() {
  TController& controller = host_.controller();
  // Building the index pumps messages, so a command can arrive while an operation is still
  // running.
  if (controller.state.Busy) return;
  TwSheet* pane = host_.currentPane();
  if (!pane) return;
  const SelectionTarget selected = pane->selectedTarget();
  // An empty item is let through here and passed on to findReferenceTarget, whereas Show Overrides
  // needs one.
  if (selected.ClassName.empty()) return;
  std::vector<SearchHit> hits;
  std::string caption;
  bool found = false;
  host_.guarded([&] {
    const ReferenceIndex* index = referenceIndex(controller);
    if (!index) return;
    ReferenceTarget target;
    if (findReferenceTarget(*index, selected.ClassName, selected.Item, target) != TargetLookup::Found) return;
    const std::vector<ReferenceHit> referenceRows = referenceHits(controller, *index, referencesTo(*index, target));
    caption = referencesCaption(target.Name, referenceRows);
    hits.reserve(referenceRows.size());
    for (const ReferenceHit& hit : referenceRows) hits.push_back(referenceSearchHit(*index, hit));
    // Set last, so a missing index or an unknown target leaves it false and the handler stops
    // before any window is made.
    found = true;
  });
  if (!found) return;
  // Must be noted before the window is made, because afterwards references() would no longer tell
  // a new window from an old one.
  const bool created = !references();
  if (created) references_ = new TwReferences(host_);
  references_->showReferences(std::move(hits), caption);
  showReadable(*references_, created);
}

TwOverrides* ReferenceCommands::overrides() const {
  return overrides_ && !overrides_->isClosed() ? overrides_.data() : nullptr;
}

void ReferenceCommands::ShowOverrides1Click() {
  TController& controller = host_.controller();
  if (controller.state.Busy) return;
  TwSheet* pane = host_.currentPane();
  if (!pane) return;
  const SelectionTarget selected = pane->selectedTarget();
  if (selected.ClassName.empty() || selected.Item.empty()) return;
  std::vector<OverrideRow> rows;
  // Starts as Cancelled so that the handler shows nothing unless findOverrides has really reported
  // Done.
  OverridesOutcome outcome = OverridesOutcome::Cancelled;
  host_.guarded([&] { outcome = findOverrides(controller, selected.ClassName, selected.Item, rows); });
  if (outcome != OverridesOutcome::Done) return;
  const bool created = !overrides();
  if (created) overrides_ = new TwOverrides(host_);
  overrides_->showOverrides(std::move(rows), selected.ClassName, selected.Item);
  showReadable(*overrides_, created);
}

TwUnusedCode* ReferenceCommands::unusedCode() const {
  return unusedCode_ && !unusedCode_->isClosed() ? unusedCode_.data() : nullptr;
}

void ReferenceCommands::UnusedCode1Click() {
  TController& controller = host_.controller();
  // This command covers the whole application, so it needs a loaded one but no selected class.
  if (controller.state.Busy || controller.state.CurrentAppName.empty()) return;
  std::vector<UnusedCandidate> candidates;
  bool indexed = false;
  host_.guarded([&] {
    const ReferenceIndex* index = referenceIndex(controller);
    if (!index) return;
    // The namespace is spelled out because the member function unusedCode() hides the free
    // function of that name.
    candidates = tavimor::unusedCode(*index);
    // Kept apart from the list itself, so that an index with no unused code still shows its empty
    // result.
    indexed = true;
  });
  if (!indexed) return;
  const bool created = !unusedCode();
  if (created) unusedCode_ = new TwUnusedCode(host_);
  unusedCode_->showCandidates(std::move(candidates));
  showReadable(*unusedCode_, created);
}

}  // namespace tavimor
