#pragma once
// An object's source cut into the items a comparison matches by name rather than by place:
// the type blocks of the class and its controls, events, functions and their prototypes,
// structures, variable sections, and the rest of the class's own text. The order of scripts
// in an export is not fixed, so two objects are the same when each item is.

#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

struct ObjectItem {
  std::string Key;    // what matches the item in the other object (kind, owner, name, header)
  std::string Label;  // what the user reads: "event cb_ok.clicked", "function of_total", ...
  std::string Text;   // its lines, LF line ends
};

struct TextNormalisation {
  bool IgnoreWhitespace = false;  // runs of blanks as one, none at the ends of lines, no empty lines
  bool IgnoreComments = false;    // PowerScript comments removed (strings kept)
};

// The items of the source, in source order; text outside every item is one last item.
std::vector<ObjectItem> objectItems(std::string_view source, const TextNormalisation& normalisation = {});

// The text with CR LF as LF, then normalised as asked.
std::string normalisedText(std::string_view text, const TextNormalisation& normalisation);

}  // namespace tavimor
