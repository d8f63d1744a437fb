/*
 * Works out what a name means at a place in a script, given the class and control it is used in.
 * An unqualified name is tried as a member of its scope, then of the surrounding class, then as a
 * global variable, a class and a system type; a qualified one is looked up as a member only. Both
 * entry points go through one cache, and the lookups call back into it for partial questions. An
 * answer holds a symbol, the scope the name leads to, or both, so a name counts as found when
 * either is set.
 */
#include "references/scope_lookup.h"

#include <algorithm>
#include <iterator>

#include "model/kind_table.h"
#include "references/member_lookup.h"

namespace tavimor {
namespace {

template <typename Value>
void appendBytes(std::string& key, const Value& value) {
  // Copies the raw bytes, so it suits plain integers; padding bytes in a value could make equal
  // keys differ.
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

bool isSystemType(std::string_view lower) {
  // In order, for the binary search.
  static constexpr std::string_view kTypes[] = {"any",          "blob",        "boolean",     "byte",
                                                "char",         "character",   "date",        "datetime",
                                                "dec",          "decimal",     "double",      "dragobject",
                                                "dwobject",     "environment", "exception",   "graphicobject",
                                                "int",          "integer",     "long",        "longlong",
                                                "longptr",      "mdiclient",   "powerobject", "real",
                                                "runtimeerror", "string",      "throwable",   "time",
                                                "uint",         "ulong",       "unsignedint", "unsignedinteger",
                                                "unsignedlong", "windowobject"};
  // A type added out of order stops the build instead of making the binary search miss names.
  static_assert(std::ranges::is_sorted(kTypes));
  // Expects a lower-case name; "Long" would not match "long" in the table.
  return std::binary_search(std::begin(kTypes), std::end(kTypes), lower) || SystemClassKind(lower) != kKindUnknown;
}

template <typename Answer>
const Meaning& ScopeLookup::remembered(Question question, const Scope& scope, std::string_view name, bool isCall,
                                       bool isEvent, int arguments, Answer answer) {
  // Fixed-size parts first, then the control's length, so that no two questions spell alike.
  key_.clear();
  key_.push_back(static_cast<char>(question));
  // Both flags share one byte: 1 for a call, 2 for an event, 3 for a call of an event.
  key_.push_back(static_cast<char>((isCall ? 1 : 0) | (isEvent ? 2 : 0)));
  appendBytes(key_, scope.Class);
  appendBytes(key_, arguments);
  // Without the length, control "ab" with name "c" and control "a" with name "bc" would both end
  // in "abc" and share an answer. The name comes last and needs no length.
  appendBytes(key_, scope.Control.size());
  key_ += scope.Control;
  key_ += name;
  if (auto known = answers_.find(key_); known != answers_.end()) return known->second;
  std::string key = key_;  // answering may ask further questions, which reuse key_
  Meaning meaning = answer();
  return answers_.emplace(std::move(key), std::move(meaning)).first->second;
}

const Meaning& ScopeLookup::memberOf(const Scope& scope, std::string_view name, bool isCall, bool isEvent,
                                     int arguments) {
  // One shared empty answer, so that an unknown scope can also return a reference; it is not put
  // in the cache.
  static const Meaning kNothing;
  if (!scope.known()) return kNothing;
  return remembered(Question::Member, scope, name, isCall, isEvent, arguments,
                    [&] { return lookUpMember(scope, name, isCall, isEvent, arguments); });
}

const Meaning& ScopeLookup::nameIn(const Scope& self, std::string_view name, bool isCall, bool isEvent, int arguments) {
  return remembered(Question::Unqualified, self, name, isCall, isEvent, arguments,
                    [&] { return lookUpUnqualified(self, name, isCall, isEvent, arguments); });
}

Scope ScopeLookup::typeScope(std::string_view type) const {
  Scope scope;
  // Drops array bounds: in "w_main[5]" the bracket is at 6, leaving "w_main". Without a bracket
  // the whole text is used. A type that is no class of the index gives kNoIndex.
  scope.Class = index_.findClass(type.substr(0, type.find('[')));
  return scope;
}

Meaning ScopeLookup::lookUpMember(const Scope& scope, std::string_view name, bool isCall, bool isEvent, int arguments) {
  Meaning meaning;
  if (!scope.Control.empty()) {
    // An event scripted for the control in the window, keyed like "cb_1.clicked", comes before the
    // members of the control's own type. A plain call skips this and goes straight to the type.
    if (isEvent || !isCall) {
      meaning.Symbol = findEvent(index_, scope.Class, scope.Control + "." + std::string(name));
      if (meaning.Symbol != kNoIndex) return meaning;
    }
    Scope type;
    // This scope has no control, so the nested question cannot come back to this branch.
    type.Class = controlClass(index_, scope.Class, scope.Control);
    return memberOf(type, name, isCall, isEvent, arguments);
  }
  // An event reference ends here, found or not, and never falls through to variables or functions.
  if (isEvent) {
    meaning.Symbol = findEvent(index_, scope.Class, name);
    return meaning;
  }
  if (!isCall) {
    meaning.Symbol = findVariable(index_, scope.Class, name);
    if (meaning.Symbol != kNoIndex) {
      // The type is read from the class that declares the variable, which can be an ancestor of
      // the scope's class.
      const IndexedClass& owner = index_.Classes[index_.Symbols[meaning.Symbol].Owner];
      if (auto type = owner.VariableTypes.find(std::string(name)); type != owner.VariableTypes.end())
        meaning.Result = typeScope(type->second);
      return meaning;
    }
    // A control has no symbol of its own. Symbol stays kNoIndex and only Result is set, which is
    // why callers must test both.
    if (hasControl(index_, scope.Class, name)) {
      meaning.Result.Class = scope.Class;
      meaning.Result.Control = name;
      return meaning;
    }
  }
  // Also reached by a name that is not a call, once it proved to be neither a variable nor a
  // control.
  meaning.Symbol = findFunction(index_, scope.Class, name, arguments);
  if (meaning.Symbol == kNoIndex && isCall) meaning.Symbol = findEvent(index_, scope.Class, name);  // "super::ue_x()"
  return meaning;
}

Meaning ScopeLookup::lookUpUnqualified(const Scope& self, std::string_view name, bool isCall, bool isEvent,
                                       int arguments) {
  Meaning meaning = memberOf(self, name, isCall, isEvent, arguments);
  // In a control's script, a name the control does not know may belong to the class around it, so
  // the question is asked again without the control.
  if (meaning.Symbol == kNoIndex && !meaning.Result.known() && !self.Control.empty() && !isEvent) {
    Scope owner;
    owner.Class = self.Class;
    meaning = memberOf(owner, name, isCall, false, arguments);
  }
  // Globals come after every member, so a member hides a global of the same name. Events stop here
  // because none of the steps below can yield one.
  if (meaning.Symbol != kNoIndex || meaning.Result.known() || isEvent) return meaning;
  const std::string key(name);
  // The keys are lower case and the name is not converted, so it must arrive in lower case. A
  // global variable wins over a class of the same name.
  if (auto global = index_.GlobalVariables.find(key); global != index_.GlobalVariables.end()) {
    meaning.Symbol = global->second;
    if (auto type = index_.GlobalVariableTypes.find(key); type != index_.GlobalVariableTypes.end())
      meaning.Result = typeScope(type->second);
  } else if (std::uint32_t cls = index_.findClass(name); cls != kNoIndex) {
    meaning.Symbol = index_.Classes[cls].Symbol;
    meaning.Result.Class = cls;
  } else {
    // Asked last, so a class of the application that bears a system type's name is taken as that
    // class.
    meaning.SystemType = isSystemType(name);
  }
  return meaning;
}

}  // namespace tavimor
