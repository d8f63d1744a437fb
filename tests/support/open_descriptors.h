#pragma once
// How many descriptors of this process are open on a file (from /proc/self/fd).

#include <string>

namespace tavimor::testing {

int openDescriptorsOn(const std::string& path);

}  // namespace tavimor::testing
