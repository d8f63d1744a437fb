/*
 * Cuts an object's source into labelled, keyed pieces of text so that two versions can be matched
 * piece by piece. objectItems walks the ranges that sourceItems finds, names each one with
 * itemLabel, builds its key from the raw header, and passes its text through normalisedText.
 * Source that lies outside the ranges is gathered on the way and becomes one final item unless it
 * is blank. Comment removal and whitespace folding work on whole strings and share no state, but
 * comments have to go first.
 */
#include "exchange/object_items.h"

#include <cctype>

#include "browser/source_items.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// PowerScript comments out: "//" to the end of the line and "/* */" (which may nest), outside
// strings in double or single quotes, where "~" escapes the next character.
std::string withoutComments(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  int depth = 0;
  char quote = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (depth > 0) {
      if (c == '*' && next == '/') {
        --depth;
        ++i;
      } else if (c == '/' && next == '*') {
        ++depth;
        ++i;
      } else if (c == '\n') {
        out += c;
      }
      continue;
    }
    if (quote) {
      out += c;
      if (c == '~' && next) {
        out += next;
        ++i;
      } else if (c == quote || c == '\n') {
        // A line end also closes the string, so an unclosed quote can't hide the comments on the
        // lines after it.
        quote = 0;
      }
      continue;
    }
    if (c == '/' && next == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      if (i < text.size()) out += '\n';
      continue;
    }
    if (c == '/' && next == '*') {
      depth = 1;
      ++i;
      continue;
    }
    if (c == '"' || c == '\'') quote = c;
    out += c;
  }
  return out;
}

// A run of blanks is only remembered, and becomes one space when another character follows on the
// same line. Leading and trailing blanks therefore vanish: "\tif  a \n\n" gives "if a\n". Blanks
// inside strings are folded too, and a last line without a line end gains one.
std::string withoutExtraWhitespace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    std::string line;
    bool blank = false;
    for (std::size_t i = from; i < end; ++i) {
      if (isBlank(text[i])) {
        blank = true;
        continue;
      }
      if (blank && !line.empty()) line += ' ';
      blank = false;
      line += text[i];
    }
    if (!line.empty()) out.append(line).append("\n");
    from = end + 1;
  }
  return out;
}

// The item's header line with its blanks folded, without its line end.
std::string firstLine(std::string_view text) {
  const std::size_t end = text.find('\n');
  std::string line = withoutExtraWhitespace(text.substr(0, end == std::string_view::npos ? text.size() : end));
  if (!line.empty()) line.pop_back();
  return line;
}

std::string itemLabel(const SourceItem& item, std::string_view text) {
  const std::string owner = item.ControlName.empty() ? std::string() : item.ControlName + ".";
  switch (item.Kind) {
    case SourceItemKind::Class: return firstLine(text);
    case SourceItemKind::Control: return "control " + item.ControlName;
    case SourceItemKind::Event: return "event " + owner + item.ItemName;
    case SourceItemKind::Function:
      // An item whose MemoStart equals its End has no text after that point, which is what marks a
      // prototype here.
      return (item.MemoStart == item.End ? "prototype " : "function ") + owner + item.ItemName;
    case SourceItemKind::Structure: return "structure " + item.ItemName;
    case SourceItemKind::Variables: return firstLine(text);
  }
  return {};
}

}  // namespace

std::string normalisedText(std::string_view text, const TextNormalisation& normalisation) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  // Comments go first: a line that held only a comment is then empty, and the whitespace step can
  // drop it.
  if (normalisation.IgnoreComments) out = withoutComments(out);
  if (normalisation.IgnoreWhitespace) out = withoutExtraWhitespace(out);
  return out;
}

std::vector<ObjectItem> objectItems(std::string_view source, const TextNormalisation& normalisation) {
  std::vector<ObjectItem> items;
  std::string rest;
  std::size_t covered = 0;
  for (const SourceItem& item : sourceItems(source)) {
    if (item.Start > covered) rest.append(source.substr(covered, item.Start - covered));
    // The maximum keeps covered from moving back when an item ends inside an earlier one, so text
    // already taken is not added to the rest again.
    covered = std::max(covered, item.End);
    const std::string_view text = source.substr(item.Start, item.End - item.Start);
    ObjectItem found;
    found.Label = itemLabel(item, text);
    // Overloads share a name: the header (its first line up to the ";" that may begin the
    // script), blanks folded and letter case ignored, tells them apart.
    const std::string header = firstLine(text.substr(0, text.find(';')));
    // The header comes from the raw text, so the normalisation options change Text but never the
    // key. Tabs separate the four fields.
    found.Key = std::to_string(static_cast<int>(item.Kind)) + "\t" + asciiLower(item.ControlName) + "\t" +
                asciiLower(item.ItemName) + "\t" + asciiLower(header);
    found.Text = normalisedText(text, normalisation);
    items.push_back(std::move(found));
  }
  if (covered < source.size()) rest.append(source.substr(covered));
  std::string text = normalisedText(rest, normalisation);
  // The key "rest" holds no tab, so it can't equal the key of an item built above.
  if (!withoutExtraWhitespace(text).empty()) items.push_back({"rest", "other text of the object", std::move(text)});
  return items;
}

}  // namespace tavimor
