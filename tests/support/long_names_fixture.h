#pragma once
// The long-name fixture of tests/fixtures/longnames, packed by the build into
// <build>/fixtures/longnames: the application "longnames" in longnames.pbl, its classes in
// shared/longnames_base.pbl (both Unicode libraries), and the target and workspace that
// list them. Its class names run from 41 to 120 characters; two pairs are equal in their
// first 40.

#include <string>

namespace tavimor::testing::longnames {

inline const std::string kDirectory = std::string(TAVIMOR_FIXTURE_DIR) + "/longnames";
inline const std::string kApplicationLibrary = kDirectory + "/longnames.pbl";
inline const std::string kBaseLibrary = kDirectory + "/shared/longnames_base.pbl";
inline const std::string kTarget = kDirectory + "/longnames.pbt";
inline const std::string kWorkspace = kDirectory + "/longnames.pbw";

inline const std::string kWorkplan = "u_configuration_node_document_purpose_workplan";
inline const std::string kWorkplans = kWorkplan + "s";                             // inherits from kWorkplan
inline const std::string kApply = "cb_apply_configuration_node_document_purpose";  // kWorkplan's button
inline const std::string kEditor = "w_configuration_node_document_purpose_workplan_editor";
inline const std::string kRegionalEditor =  // 120 characters, inherits from kEditor
    kEditor + "_for_the_regional_planning_offices_with_the_long_approval_chains_v2";
inline const std::string kCount = "f_configuration_node_document_purpose_workplan_count";  // a global function

}  // namespace tavimor::testing::longnames
