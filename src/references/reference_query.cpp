/*
 * Answers who uses a given thing in three steps: a name and locator become a target, the index is
 * scanned for references to it, and these become hits with the text of their row. The order of the
 * index is kept throughout, and both the one export per class and the class count in the caption
 * depend on it. Only the last lookup step needs the controller; the others work on the index
 * alone.
 */
#include "references/reference_query.h"

#include <algorithm>
#include <memory>

#include "browser/controller.h"
#include "browser/datawindow_catalog.h"
#include "browser/source_rows.h"
#include "platform/text/names.h"
#include "references/member_lookup.h"

namespace tavimor {
namespace {

// The overloads of the function of that name in the nearest class of the chain declaring one.
std::vector<std::uint32_t> functionOverloads(const ReferenceIndex& index, std::uint32_t cls, const std::string& name) {
  // The step limit ends the walk when the ancestor links form a loop. A chain without a loop
  // visits each class at most once, so the limit cannot cut it short. Overloads in farther
  // ancestors are not added to those of the nearest class.
  for (std::size_t steps = 0; cls != kNoIndex && steps <= index.Classes.size(); ++steps) {
    const IndexedClass& c = index.Classes[cls];
    if (auto it = c.Functions.find(name); it != c.Functions.end() && !it->second.empty()) return it->second;
    cls = c.Ancestor;
  }
  return {};
}

}  // namespace

TargetLookup findReferenceTarget(const ReferenceIndex& index, const std::string& name, const std::string& item,
                                 ReferenceTarget& target) {
  // Clears what an earlier lookup left, so a failed lookup does not return old symbols.
  target = ReferenceTarget();
  const std::uint32_t cls = index.findClass(name);
  if (cls == kNoIndex) {
    auto global = index.GlobalVariables.find(asciiLower(name));
    // A global variable has no items, so a locator after its name is answered with NoClass. A
    // class of the same name has already won at this point.
    if (global == index.GlobalVariables.end() || !item.empty()) return TargetLookup::NoClass;
    target.Symbols.push_back(global->second);
    target.Name = index.Symbols[global->second].Name;
    target.Member = true;
    return TargetLookup::Found;
  }
  const IndexedClass& owner = index.Classes[cls];
  if (item.empty()) {
    target.Symbols.push_back(owner.Symbol);
    target.Name = owner.Name;
    return TargetLookup::Found;
  }
  const std::string key = asciiLower(item);
  target.Member = true;
  target.Name = owner.Name + "." + item;
  // Events are tried first: when an event and a function share a name, the event is the target.
  if (std::uint32_t event = findEvent(index, cls, key); event != kNoIndex) {
    target.Symbols.push_back(event);
    return TargetLookup::Found;
  }
  // A locator with a dot, such as cb_1.clicked, can only be a control's event, so functions and
  // variables are tried just for plain names.
  if (key.find('.') == std::string::npos) {
    target.Symbols = functionOverloads(index, cls, key);
    if (!target.Symbols.empty()) return TargetLookup::Found;
    if (std::uint32_t variable = findVariable(index, cls, key); variable != kNoIndex) {
      target.Symbols.push_back(variable);
      return TargetLookup::Found;
    }
  }
  return TargetLookup::NoItem;
}

std::vector<const Reference*> referencesTo(const ReferenceIndex& index, const ReferenceTarget& target) {
  // The pointers lead into index.References and become invalid once that vector grows or is
  // replaced.
  std::vector<const Reference*> found;
  std::vector<std::uint32_t> names;
  // For a class target the list of names stays empty, so unresolved references never count for it.
  if (target.Member)
    for (std::uint32_t symbol : target.Symbols)
      if (std::uint32_t name = index.findName(asciiLower(index.Symbols[symbol].Name)); name != kNoIndex)
        names.push_back(name);
  for (const Reference& reference : index.References) {
    const bool resolved = reference.Target != kNoIndex && std::find(target.Symbols.begin(), target.Symbols.end(),
                                                                    reference.Target) != target.Symbols.end();
    // An unresolved reference matches by name alone. With target w_main.of_x, any unresolved of_x
    // is listed, whichever class it was meant for.
    const bool named =
        reference.Target == kNoIndex && std::find(names.begin(), names.end(), reference.Name) != names.end();
    if (resolved || named) found.push_back(&reference);
  }
  return found;
}

std::vector<ReferenceHit> referenceHits(TController& controller, const ReferenceIndex& index,
                                        const std::vector<const Reference*>& references) {
  std::vector<ReferenceHit> hits;
  std::string source;
  std::uint32_t exported = kNoIndex;
  bool haveSource = false;
  std::unique_ptr<SourceRows> rows;
  for (const Reference* reference : references) {
    const IndexedClass& user = index.Classes[reference->User];
    // The source is loaded when the class changes from one reference to the next. References that
    // were not grouped by class would cause repeated exports.
    if (reference->User != exported) {
      exported = reference->User;
      // A DataWindow's source was read with its model; a class is exported again.
      if (user.EntryType == kDataWindowEntryType) {
        const DataWindowEntry* dataWindow = findDataWindow(controller, user.Name);
        haveSource = dataWindow && dataWindow->Exported;
        if (haveSource) source = dataWindow->Source;
      } else {
        haveSource = controller.Orca && controller.Orca->ExportEntry(user.Name, source, false);
      }
      // After a failed load, source may still hold the previous class's text; the null rows keep
      // it from being used for this class.
      rows = haveSource ? std::make_unique<SourceRows>(source, sourceItems(source)) : nullptr;
    }
    ReferenceHit hit;
    hit.EntryName = user.Name;
    hit.EntryType = user.EntryType;
    hit.Locator = index.Items[reference->Item];
    hit.InScript = reference->InScript;
    hit.Line = reference->Line;
    hit.Column = reference->Column;
    hit.Length = reference->Length;
    hit.SourceLine = reference->SourceLine;
    hit.NameOnly = reference->Target == kNoIndex;
    // The position dates from when the index was built. If the source is shorter now, the hit
    // simply stays without text.
    if (rows && reference->Position < source.size()) {
      const SourceRows::Row row = rows->rowAt(reference->Position);
      hit.Text = source.substr(row.Start, row.End - row.Start);
    }
    hits.push_back(std::move(hit));
  }
  return hits;
}

std::string referencesCaption(const std::string& name, const std::vector<ReferenceHit>& hits) {
  std::size_t classes = 0;
  // Counts changes of name between neighbours: hits in w_a, w_a, u_b give "3 in 2 classes".
  for (std::size_t i = 0; i < hits.size(); ++i)
    if (i == 0 || hits[i].EntryName != hits[i - 1].EntryName) ++classes;
  return "References to " + name + " : " + std::to_string(hits.size()) + " in " + std::to_string(classes) + " classes";
}

}  // namespace tavimor
