/*
 * Finds the classes, functions and instance variables that nothing in the index refers to, and
 * returns them as a sorted list of candidates. One pass over the references sorts them into
 * symbols that were resolved and names that were not; a second step marks the classes that have
 * descendants. Classes and then members are tested against these marks. The references must all be
 * recorded before the call, since a class not yet read would make what it uses look unused.
 */
#include "references/unused_code.h"

#include <algorithm>
#include <unordered_map>

#include "platform/text/names.h"
#include "references/member_lookup.h"
#include "references/reference_index.h"

namespace tavimor {
namespace {

constexpr std::int32_t kApplicationEntry = 0;
constexpr std::int32_t kFunctionEntry = 2;

const char* classKind(std::int32_t entryType) {
  switch (entryType) {
    case 1: return "datawindow";
    case 3: return "menu";
    case 4: return "query";
    case 5: return "structure";
    case 6: return "userobject";
    case 7: return "window";
    case 8: return "pipeline";
    case 9: return "project";
    default: return "object";
  }
}

// Every class kind shares rank 0, so windows, menus and the rest are listed together by name,
// ahead of global functions and members.
int kindOrder(const std::string& kind) {
  if (kind == "global function") return 1;
  if (kind == "function") return 2;
  if (kind == "instance variable") return 3;
  return 0;
}

}  // namespace

std::vector<UnusedCandidate> unusedCode(const ReferenceIndex& index) {
  std::vector<bool> usedByOthers(index.Symbols.size(), false);
  std::vector<bool> used(index.Symbols.size(), false);
  std::vector<bool> nameUsed(index.Names.size(), false);
  for (const Reference& reference : index.References) {
    // With no target, only the name is known, so it later spares every function and instance
    // variable of that name, whichever class owns it.
    if (reference.Target == kNoIndex) {
      nameUsed[reference.Name] = true;
      continue;
    }
    used[reference.Target] = true;
    // A class that only refers to itself still counts as unused, while for a member a use within
    // its own class is enough.
    if (index.Symbols[reference.Target].Owner != reference.User) usedByOthers[reference.Target] = true;
  }
  std::vector<bool> inherited(index.Classes.size(), false);
  for (const IndexedClass& cls : index.Classes)
    if (cls.Ancestor != kNoIndex) inherited[cls.Ancestor] = true;
  auto nameIsUsed = [&](const std::string& name) {
    const std::uint32_t id = index.findName(asciiLower(name));
    return id != kNoIndex && nameUsed[id];
  };
  // A function is used when a call resolves to it, or to a function of its name that it
  // overrides or that overrides it (the call may reach it at run time).
  std::unordered_map<std::string, std::vector<std::uint32_t>> calledFunctions;  // by lower-case name
  for (std::uint32_t s = 0; s < index.Symbols.size(); ++s)
    if (used[s] && index.Symbols[s].Kind == SymbolKind::Function)
      calledFunctions[asciiLower(index.Symbols[s].Name)].push_back(s);
  auto familyCalls = [&](const IndexSymbol& function) {
    auto called = calledFunctions.find(asciiLower(function.Name));
    if (called == calledFunctions.end()) return false;
    for (std::uint32_t s : called->second) {
      const std::uint32_t owner = index.Symbols[s].Owner;
      // Tested in both directions: a call resolved to of_x of w_base spares the of_x of its
      // descendant w_child, and the reverse. Two siblings that each declare of_x do not spare each
      // other.
      if (inheritsFrom(index, function.Owner, owner) || inheritsFrom(index, owner, function.Owner)) return true;
    }
    return false;
  };

  std::vector<UnusedCandidate> candidates;
  for (std::uint32_t c = 0; c < index.Classes.size(); ++c) {
    const IndexedClass& cls = index.Classes[c];
    if (cls.EntryType == kApplicationEntry || inherited[c] || usedByOthers[cls.Symbol]) continue;
    if (cls.EntryType == kFunctionEntry)
      candidates.push_back({"global function", cls.Name, cls.Library, "no other class calls it"});
    else
      candidates.push_back(
          {classKind(cls.EntryType), cls.Name, cls.Library, "no other class references or inherits it"});
  }
  for (std::uint32_t s = 0; s < index.Symbols.size(); ++s) {
    const IndexSymbol& symbol = index.Symbols[s];
    const IndexedClass& owner = index.Classes[symbol.Owner];
    // A function object's own function is left out here because the class loop above already
    // judges it as a global function.
    if (symbol.Kind == SymbolKind::Function && owner.EntryType != kFunctionEntry && !used[s] &&
        !nameIsUsed(symbol.Name) && !familyCalls(symbol))
      candidates.push_back({"function", symbol.Name, owner.Name, "no call of it or of its name anywhere"});
    if (symbol.Kind == SymbolKind::Variable && symbol.Scope == "instance" && !used[s] && !nameIsUsed(symbol.Name))
      candidates.push_back({"instance variable", symbol.Name, owner.Name, "no use of it or of its name anywhere"});
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const UnusedCandidate& a, const UnusedCandidate& b) {
    if (kindOrder(a.Kind) != kindOrder(b.Kind)) return kindOrder(a.Kind) < kindOrder(b.Kind);
    // Owner is a class for members but a library for classes and global functions, so only members
    // are grouped by it.
    if (int order = compareNames(a.Owner, b.Owner); order != 0 && kindOrder(a.Kind) >= 2) return order < 0;
    return compareNames(a.Name, b.Name) < 0;
  });
  return candidates;
}

}  // namespace tavimor
