#include "analysis/uanalyse.h"

namespace tavimor {

std::string TcAnalyser::BuildHierarchyText(const std::vector<EntryRef>& entries) { return {}; }

void TcAnalyser::AppendDescendants(std::string& text, const TpLibObject& entry, int depth) {}

}  // namespace tavimor
