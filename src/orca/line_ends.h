#pragma once
// Line ends of delivered source text.

#include <string>

namespace tavimor::orca {

// Turns every bare LF and every bare CR into CR LF, in place; CR LF pairs stay as they are.
// Libraries written by code generators hold such line ends; the browser's parser reads
// CR LF only.
void mendLineEnds(std::string& text);

}  // namespace tavimor::orca
