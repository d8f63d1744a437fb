#pragma once
// The kind code of every model entity: an index into the fixed table of PowerBuilder type
// keywords and kind icon names. The codes are fixed (they are also the image indexes of
// the tree panes), so the table is never re-sorted or renumbered.

#include <cstdint>
#include <span>
#include <string_view>

namespace tavimor {

using ObjectKind = std::uint8_t;

constexpr int kKindCount = 69;

// The codes the system assigns itself; every other code comes from SystemClassKind.
constexpr ObjectKind kKindUnknown = 0;
constexpr ObjectKind kKindApplication = 1;
constexpr ObjectKind kKindDatawindow = 9;
constexpr ObjectKind kKindEventAncestor = 17;
constexpr ObjectKind kKindEventExtend = 18;
constexpr ObjectKind kKindEventNew = 19;
constexpr ObjectKind kKindEventOverride = 20;
constexpr ObjectKind kKindFunctionAncestor = 21;
constexpr ObjectKind kKindFunction = 22;
constexpr ObjectKind kKindGlobals = 23;
constexpr ObjectKind kKindMenu = 33;
constexpr ObjectKind kKindStructure = 58;
constexpr ObjectKind kKindUserobject = 65;
constexpr ObjectKind kKindVariable = 66;
constexpr ObjectKind kKindWindow = 68;

struct KindInfo {
  const char* keyword;   // PowerBuilder type keyword, lower case (up to 25 characters)
  const char* iconName;  // name of the kind icon resource (up to 7 characters)
};

// The table row of a kind; a code outside 0..68 gives the row of 0 ("unknown").
const KindInfo& kindInfo(ObjectKind kind);

// A built-in class of a later PowerBuilder version (7 to 2025). It has no code of its own:
// it takes the code, and so the icon, of the family it belongs to (a month calendar is an
// edit-mask-like control, a .NET object a non-visual object).
struct LaterBuiltInClass {
  std::string_view keyword;  // lower case
  ObjectKind family;
};

// Every later built-in class, sorted by keyword; none repeats a keyword of the kind table.
std::span<const LaterBuiltInClass> laterBuiltInClasses();

// The code of the first keyword equal to name (exact, case-sensitive); else the family code
// of the later built-in class of that name; else 0. "unknown" gives 0 as well.
ObjectKind SystemClassKind(std::string_view name);

// The kind of a library entry from its entry type code (0 application, 1 datawindow,
// 2 function, 3 menu, 5 structure, 6 user object, 7 window; any other gives 0).
ObjectKind kindOfEntryType(int entryType);

}  // namespace tavimor
