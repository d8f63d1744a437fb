#pragma once
// What a name means where the reference index reads it: in a class, or in a control of a
// class (the control's events first, then the class it is an instance of). The answers are
// kept for as long as the lookup lives, since a class's source asks the same few names again
// and again and each question goes through the whole ancestry.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "references/reference_index.h"

namespace tavimor {

// Where names are looked up.
struct Scope {
  std::uint32_t Class = kNoIndex;
  std::string Control;  // lower case
  bool known() const { return Class != kNoIndex; }
};

// What a name means, and the scope of what it gives (a variable's type, a control of a class).
struct Meaning {
  std::uint32_t Symbol = kNoIndex;
  Scope Result;
  bool SystemType = false;  // a data type or system class, no name of the application
};

// Whether the lower-case name is a data type or a system class that a declaration can start
// with, which no library class is.
bool isSystemType(std::string_view lower);

class ScopeLookup {
 public:
  explicit ScopeLookup(const ReferenceIndex& index) : index_(index) {}

  // What the lower-case name means as a member of the scope. `arguments` picks an overload
  // of a function (negative: unknown).
  const Meaning& memberOf(const Scope& scope, std::string_view name, bool isCall, bool isEvent, int arguments);

  // What the lower-case name means unqualified in the script of `self`: a member of the class
  // (of the control first, for a control's script), else a global variable, a class or a
  // system type. Local variables are the caller's to look up first.
  const Meaning& nameIn(const Scope& self, std::string_view name, bool isCall, bool isEvent, int arguments);

  // The scope of a value of the lower-case type ("w_x", "n_x[10]"): its library class, if any.
  Scope typeScope(std::string_view type) const;

 private:
  enum class Question : char { Member, Unqualified };

  // The answer kept for the question, found or worked out with `answer`.
  template <typename Answer>
  const Meaning& remembered(Question question, const Scope& scope, std::string_view name, bool isCall, bool isEvent,
                            int arguments, Answer answer);
  Meaning lookUpMember(const Scope& scope, std::string_view name, bool isCall, bool isEvent, int arguments);
  Meaning lookUpUnqualified(const Scope& self, std::string_view name, bool isCall, bool isEvent, int arguments);

  const ReferenceIndex& index_;
  // Keyed by every part of the question spelt out in one string (see remembered()).
  std::unordered_map<std::string, Meaning> answers_;
  std::string key_;
};

}  // namespace tavimor
