#include "hierarchy/hierarchy_analyser.h"

#include <map>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "model/entry_ref.h"
#include "model/kind_table.h"
#include "model/object_model.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

// The ancestor the parser records for a global function.
constexpr std::string_view kFunctionAncestor = "function_object";

void appendLine(std::string& text, int depth, std::string_view name) {
  text.append(static_cast<std::size_t>(depth), '\t');
  text.append(name);
  text.append("\r\n");
}

// Writes the descendants below entry, depth first in name order. The walk is iterative and
// visits each entry at most once, so neither a deep hierarchy nor a link loop can run away.
void writeDescendants(std::string& text, const TpLibObject& entry, int depth,
                      std::unordered_set<const TpLibObject*>& visited) {
  struct Level {
    DescendantList::iterator next;
    DescendantList::iterator end;
  };
  std::vector<Level> stack{{entry.Descendants.begin(), entry.Descendants.end()}};
  visited.insert(&entry);
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.end) {
      stack.pop_back();
      continue;
    }
    const TpLibObject* descendant = *level.next;
    ++level.next;
    if (!visited.insert(descendant).second) continue;
    appendLine(text, depth + static_cast<int>(stack.size()) - 1, descendant->Name);
    stack.push_back({descendant->Descendants.begin(), descendant->Descendants.end()});
  }
}

}  // namespace

std::string TcAnalyser::BuildHierarchyText(const std::vector<EntryRef>& entries) {
  // Entry lookup by name, letter case ignored; the first of equal names wins.
  std::map<std::string_view, TpLibObject*, NameLess> byName;
  for (const EntryRef& ref : entries) {
    if (!ref.Object) continue;
    ref.Object->Descendants.clear();
    ref.Object->AncestorLink = nullptr;
    ref.Object->Inherited = false;
    byName.emplace(ref.Name, ref.Object);
  }

  // Built-in class name -> the entries inheriting from it directly, in the order of entries.
  std::map<std::string, std::vector<TpLibObject*>, NameLess> roots;
  for (const EntryRef& ref : entries) {
    TpLibObject* entry = ref.Object;
    if (!entry) continue;
    const std::string& key = entry->AncestorName;
    if (auto root = roots.find(key); root != roots.end()) {
      root->second.push_back(entry);
    } else if (SystemClassKind(key) != kKindUnknown) {  // NOLINT(bugprone-branch-clone)
      // A built-in class is a root even where a loaded class has its name.
      roots[key].push_back(entry);
    } else if (auto ancestor = byName.find(std::string_view(key)); ancestor != byName.end()) {
      ancestor->second->Descendants.add(entry->Name, entry);
      entry->AncestorLink = ancestor->second;
      entry->Inherited = true;
    } else if (!key.empty() && key != kFunctionAncestor) {
      // An ancestor neither built in nor loaded (a class of a newer PowerBuilder, a library
      // missing from the list) still gets a root of its own, so no class vanishes.
      roots[key].push_back(entry);
    }
    // Global functions (and entries that name no ancestor) have no place in the tree.
  }

  std::string text;
  std::unordered_set<const TpLibObject*> visited;
  for (const auto& [rootName, members] : roots) {
    appendLine(text, 0, rootName);
    for (const TpLibObject* entry : members) {
      if (!visited.insert(entry).second) continue;
      appendLine(text, 1, entry->Name);
      writeDescendants(text, *entry, 2, visited);
    }
  }
  return text;
}

void TcAnalyser::AppendDescendants(std::string& text, const TpLibObject& entry, int depth) {
  std::unordered_set<const TpLibObject*> visited;
  writeDescendants(text, entry, depth, visited);
}

}  // namespace tavimor
