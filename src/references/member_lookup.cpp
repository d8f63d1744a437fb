/*
 * Resolves names along a class's chain of ancestors. walkChain hands each class to a visitor that
 * returns true to stop, and the lookups differ mainly in when they stop: variables and controls at
 * the first match, functions at the first matching argument count, events not before the end of
 * the chain. Names are compared exactly with the index's lower-case keys, so callers must pass
 * them in lower case.
 */
#include "references/member_lookup.h"

#include <string>

namespace tavimor {
namespace {

// The classes of the chain, the class first; a cycle of ancestors ends the walk.
template <typename Visit>
void walkChain(const ReferenceIndex& index, std::uint32_t cls, Visit visit) {
  // A chain without a loop has at most Classes.size() members, so the limit cuts short only a
  // cycle such as A, B, A, which would otherwise never reach kNoIndex.
  for (std::size_t steps = 0; cls != kNoIndex && steps <= index.Classes.size(); ++steps) {
    if (visit(index.Classes[cls])) return;
    cls = index.Classes[cls].Ancestor;
  }
}

}  // namespace

std::uint32_t findVariable(const ReferenceIndex& index, std::uint32_t cls, std::string_view name) {
  std::uint32_t found = kNoIndex;
  const std::string key(name);
  walkChain(index, cls, [&](const IndexedClass& c) {
    auto it = c.Variables.find(key);
    if (it == c.Variables.end()) return false;
    found = it->second;
    return true;
  });
  return found;
}

std::uint32_t findFunction(const ReferenceIndex& index, std::uint32_t cls, std::string_view name, int argumentCount) {
  std::uint32_t found = kNoIndex;
  const std::string key(name);
  walkChain(index, cls, [&](const IndexedClass& c) {
    auto it = c.Functions.find(key);
    if (it == c.Functions.end() || it->second.empty()) return false;
    for (std::uint32_t overload : it->second)
      if (index.Symbols[overload].ArgumentCount == argumentCount) {
        found = overload;
        return true;
      }
    // Kept as a fallback and set only once. If the class has f with one argument and its ancestor
    // f with two, a call with two first notes the class's f, then finds the ancestor's; a call
    // with three ends with the class's f.
    if (found == kNoIndex) found = it->second.front();
    // An overload of that count may still be inherited from further up.
    return argumentCount < 0;
  });
  return found;
}

std::uint32_t findEvent(const ReferenceIndex& index, std::uint32_t cls, std::string_view key) {
  std::uint32_t found = kNoIndex;
  const std::string name(key);
  walkChain(index, cls, [&](const IndexedClass& c) {
    // Returning false throughout lets each farther class replace the result, so the topmost
    // declaration is what remains.
    if (auto it = c.Events.find(name); it != c.Events.end()) found = it->second;
    return false;
  });
  return found;
}

bool hasControl(const ReferenceIndex& index, std::uint32_t cls, std::string_view control) {
  bool found = false;
  const std::string key(control);
  walkChain(index, cls, [&](const IndexedClass& c) { return found = c.Controls.contains(key); });
  return found;
}

std::uint32_t controlClass(const ReferenceIndex& index, std::uint32_t cls, std::string_view control) {
  std::string key(control);
  // This loop stands apart from walkChain because both the class and the key can change on the
  // way: for type "w_base`cb_ok" the search goes on in w_base with key "cb_ok". The step limit
  // covers these jumps too, and an unknown class ends the loop.
  for (std::size_t steps = 0; cls != kNoIndex && steps <= index.Classes.size(); ++steps) {
    const IndexedClass& c = index.Classes[cls];
    auto it = c.Controls.find(key);
    if (it == c.Controls.end()) {
      cls = c.Ancestor;
      continue;
    }
    const std::string& type = it->second;
    // "w_base`cb_ok": the control as the ancestor declares it.
    if (const std::size_t mark = type.find('`'); mark != std::string::npos) {
      cls = index.findClass(std::string_view(type).substr(0, mark));
      key = type.substr(mark + 1);
      continue;
    }
    return index.findClass(type);
  }
  return kNoIndex;
}

bool inheritsFrom(const ReferenceIndex& index, std::uint32_t cls, std::uint32_t ancestor) {
  bool found = false;
  // The walk starts at cls itself, so a class inherits from itself here. `ancestor` must be a
  // valid class number, as it is used without a check.
  walkChain(index, cls, [&](const IndexedClass& c) { return found = c.Symbol == index.Classes[ancestor].Symbol; });
  return found;
}

}  // namespace tavimor
