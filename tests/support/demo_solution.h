#pragma once
// The demo application of demo/ as PowerBuilder 2025 keeps it, written by the tests from the
// demo's exported sources:
//
//   ordentry.pbsln                     <Projects Default="ordentry\ordentry.pbproj">
//   ordentry/ordentry.pbproj           AppEntry "orders.pbl", then "lib\oebase.pbl", ...
//   ordentry/orders.pbl/               one source file per object: UTF-8 with a byte-order
//   ordentry/lib/oebase.pbl/ ...       mark, LF line ends, no export header, the comment on
//                                      a first "//objectcomments" line
//
// and the PBLs the build packs from the same sources, for what the solution must match.

#include <string>
#include <vector>

namespace tavimor::testing {

struct DemoSolution {
  std::string solution;  // ordentry.pbsln
  std::string project;   // ordentry/ordentry.pbproj
};

inline constexpr const char* kDemoApplication = "ordentry";

// Writes the solution into `directory`.
DemoSolution writeDemoSolution(const std::string& directory);

// The demo's packed libraries in the order of its library list; empty when the build has
// not packed them.
std::vector<std::string> demoLibraries();

}  // namespace tavimor::testing
