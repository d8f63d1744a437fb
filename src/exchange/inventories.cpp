/*
 * Turns the sources of an application into one of four tables, or a table into CSV. The Inventory
 * class reads each source once into facts (its items, its ancestor's name, the items it scripts)
 * and indexes them by lower-case name, so that a class can be followed up its ancestors. The table
 * functions then walk these facts in the order of the objects. The facts point into the caller's
 * vector, which must stay unchanged while the Inventory is in use; the finished tables hold their
 * own strings.
 */
#include "exchange/inventories.h"

#include <map>
#include <set>

#include "browser/source_items.h"
#include "exchange/source_file_names.h"
#include "orca/orca_api.h"
#include "platform/local_time.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The result is a view into the given text, so it lives no longer than that text.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The text with its blanks and line ends folded into single blanks.
std::string folded(std::string_view text) {
  std::string out;
  bool blank = false;
  for (const char c : trimmed(text)) {
    if (isSpace(c)) {
      blank = true;
      continue;
    }
    // A blank is written only when another character follows it, so a run such as CR LF TAB
    // becomes one blank.
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// The words of a line, "global type w_a from w_base" and the like.
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && isSpace(line[at])) ++at;
    std::size_t end = at;
    while (end < line.size() && !isSpace(line[end])) ++end;
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The ancestor a class's source names in its "global type NAME from ANCESTOR" line; empty
// for an entry without one (a function, a DataWindow).
std::string ancestorOf(std::string_view source) {
  std::size_t at = 0;
  while (at < source.size()) {
    std::size_t end = source.find('\n', at);
    if (end == npos) end = source.size();
    const std::vector<std::string_view> words = wordsOf(source.substr(at, end - at));
    // The first line that fits wins: "global type w_a from w_base" has five words, and the fifth,
    // "w_base", is the answer. The CR of a CR LF counts as a blank and so never sticks to the
    // name.
    if (words.size() >= 5 && sameName(words[0], "global") && sameName(words[1], "type") && sameName(words[3], "from"))
      return std::string(words[4]);
    at = end + 1;
  }
  return {};
}

struct ScriptRow {
  std::string locator;
  std::string kind;  // own, extended, overridden
  int lines = 0;
  std::string firstLine;
};

std::string locatorOf(const SourceItem& item) {
  // An item of a control becomes "cb_ok.clicked", one of the class itself just "open". The
  // override check compares these texts, so both sides must be built here.
  return item.ControlName.empty() ? item.ItemName : item.ControlName + "." + item.ItemName;
}

// What the class's ancestors script, by kind and locator: an item the class scripts again
// overrides it (or extends it, when it starts by calling the ancestor's).
using ScriptedItems = std::set<std::pair<int, std::string>>;

struct ObjectFacts {
  // Not owned: it points to the caller's object.
  const ObjectSource* object = nullptr;
  std::vector<SourceItem> items;
  std::string ancestor;
  ScriptedItems scripted;
};

int lineCount(std::string_view text) {
  // Blank lines around the script do not count, those inside it do: "\n a\n\n b\n" has three
  // lines. A script of blanks alone has none.
  text = trimmed(text);
  if (text.empty()) return 0;
  int lines = 1;
  for (const char c : text)
    if (c == '\n') ++lines;
  return lines;
}

std::string firstScriptLine(std::string_view text) {
  // Trimming first makes this the first line with text in it, even when the script begins with
  // empty lines.
  text = trimmed(text);
  const std::size_t end = text.find('\n');
  return folded(text.substr(0, end == npos ? text.size() : end));
}

class Inventory {
 public:
  explicit Inventory(const std::vector<ObjectSource>& objects) {
    facts_.reserve(objects.size());
    for (const ObjectSource& object : objects) {
      ObjectFacts facts{&object, sourceItems(object.Text), ancestorOf(object.Text), {}};
      // The kind is part of the key, so an event and a function of the same name are kept apart.
      // The key is in lower case because names are compared without regard to case.
      for (const SourceItem& item : facts.items)
        if (hasScript(item)) facts.scripted.insert({static_cast<int>(item.Kind), asciiLower(locatorOf(item))});
      // The size before the push is the index the new facts will get, so this must come before
      // push_back. Of two objects with the same name, both keep their rows but the later one is
      // found as ancestor.
      byName_[asciiLower(object.Entry.Name)] = facts_.size();
      facts_.push_back(std::move(facts));
    }
  }

  const std::vector<ObjectFacts>& facts() const { return facts_; }

  // The ancestor entries of a class, nearest first (a cycle ends the chain).
  std::vector<const ObjectFacts*> ancestors(const ObjectFacts& facts) const {
    std::vector<const ObjectFacts*> chain;
    std::set<std::size_t> seen;
    const ObjectFacts* at = &facts;
    for (;;) {
      auto found = byName_.find(asciiLower(at->ancestor));
      // The set of visited indexes stops a loop that does not include the starting class: with a
      // from b, b from c and c from b, the chain of a is b, c.
      if (at->ancestor.empty() || found == byName_.end() || !seen.insert(found->second).second) break;
      at = &facts_[found->second];
      // Keeps a class out of its own chain: with a from b and b from a, the chain of a is just b.
      if (at == &facts) break;
      chain.push_back(at);
    }
    return chain;
  }

  // Gives one row per scripted item, in the order of the items. The chain is fetched once for the
  // whole class, since it is the same for each of its items.
  std::vector<ScriptRow> scripts(const ObjectFacts& facts) const {
    std::vector<ScriptRow> rows;
    const std::vector<const ObjectFacts*> chain = ancestors(facts);
    for (const SourceItem& item : facts.items) {
      if (!hasScript(item)) continue;
      const std::string_view text = facts.object->Text;
      const std::string_view script = text.substr(item.MemoStart, item.MemoEnd - item.MemoStart);
      ScriptRow row{locatorOf(item), "own", lineCount(script), firstScriptLine(script)};
      const std::pair<int, std::string> key{static_cast<int>(item.Kind), asciiLower(row.locator)};
      // This is asked before the chain is searched, so a script can be "extended" even when its
      // ancestor is not among the objects.
      if (item.RowOffset == 1) {
        row.kind = "extended";
      } else {
        for (const ObjectFacts* ancestor : chain)
          if (ancestor->scripted.count(key)) {
            // One hit is enough, as the row does not say which ancestor it was.
            row.kind = "overridden";
            break;
          }
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  // An empty memo range means an item without script text. The externals table relies on the
  // opposite case to find prototypes, so a change here must be matched there.
  static bool hasScript(const SourceItem& item) {
    return (item.Kind == SourceItemKind::Event || item.Kind == SourceItemKind::Function) &&
           item.MemoStart < item.MemoEnd;
  }

 private:
  std::vector<ObjectFacts> facts_;
  std::map<std::string, std::size_t> byName_;
};

std::string isoTime(std::int64_t seconds) {
  const std::optional<DateTime> local = localDateTimeFromUnixSeconds(seconds);
  // A time that cannot be converted gives an empty cell, and the row is still written.
  return local ? formatIsoDateTime(*local) : std::string();
}

InventoryTable objectsTable(const Inventory& inventory) {
  InventoryTable table{
      {"name", "type", "library", "ancestor", "depth", "comment", "modified", "source size", "scripts", "script lines"},
      {}};
  for (const ObjectFacts& facts : inventory.facts()) {
    const SourceEntry& entry = facts.object->Entry;
    int lines = 0;
    // The cells below must stay in the order of the header. The depth counts just the ancestors
    // found among the objects, the source size is in bytes, and a script of blanks alone counts as
    // a script with zero lines.
    const std::vector<ScriptRow> scripts = inventory.scripts(facts);
    for (const ScriptRow& row : scripts) lines += row.lines;
    table.Rows.push_back({entry.Name, entryTypeWord(entry.EntryType), entry.Library, facts.ancestor,
                          std::to_string(inventory.ancestors(facts).size()), entry.Comment, isoTime(entry.Modified),
                          std::to_string(facts.object->Text.size()), std::to_string(scripts.size()),
                          std::to_string(lines)});
  }
  return table;
}

InventoryTable scriptsTable(const Inventory& inventory) {
  InventoryTable table{{"class", "item", "kind", "lines", "first line"}, {}};
  for (const ObjectFacts& facts : inventory.facts())
    for (ScriptRow& row : inventory.scripts(facts))
      table.Rows.push_back({facts.object->Entry.Name, row.locator, row.kind, std::to_string(row.lines), row.firstLine});
  return table;
}

// A statement that runs over several lines: each "&" that ends a line removed.
std::string withoutContinuations(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      std::size_t after = i + 1;
      while (after < text.size() && (text[after] == ' ' || text[after] == '\t' || text[after] == '\r')) ++after;
      // An "&" inside a line stays. The line end after a removed one stays too, and folded() later
      // makes it a single blank: "long a, &\r\n long b" ends as "long a, long b".
      if (after == text.size() || text[after] == '\n') continue;
    }
    out += text[i];
  }
  return out;
}

// The quoted text after a keyword of a prototype ("library", "alias for"), or empty.
std::string quotedAfter(std::string_view prototype, std::string_view keyword) {
  // Positions found in the lower-case copy are used in the prototype, so both must match byte for
  // byte. The keyword itself must be given in lower case.
  const std::string lower = asciiLower(prototype);
  std::size_t at = 0;
  while ((at = lower.find(keyword, at)) != npos) {
    // Accepts the keyword after a blank or directly after the closing bracket, as in ")library",
    // but not as the tail of a longer name such as "mylibrary".
    const bool wordStart = at == 0 || isSpace(lower[at - 1]) || lower[at - 1] == ')';
    std::size_t quote = at + keyword.size();
    while (quote < lower.size() && isSpace(lower[quote])) ++quote;
    // Without a quote after it, the word may be an argument's name, so the search goes on. With
    // library "user32.dll" the result is user32.dll; the closing quote must be of the same sort as
    // the opening one.
    if (wordStart && quote < lower.size() && (lower[quote] == '"' || lower[quote] == '\'')) {
      const std::size_t end = prototype.find(prototype[quote], quote + 1);
      if (end != npos) return std::string(prototype.substr(quote + 1, end - quote - 1));
    }
    at += keyword.size();
  }
  return {};
}

InventoryTable externalsTable(const Inventory& inventory) {
  InventoryTable table{{"class", "name", "library", "alias", "prototype"}, {}};
  for (const ObjectFacts& facts : inventory.facts()) {
    const SourceEntry& entry = facts.object->Entry;
    for (const SourceItem& item : facts.items) {
      // A prototype is a function item without a script; an external one names its DLL.
      if (item.Kind != SourceItemKind::Function || item.MemoStart < item.MemoEnd) continue;
      const std::string prototype =
          folded(withoutContinuations(std::string_view(facts.object->Text).substr(item.Start, item.End - item.Start)));
      const std::string library = quotedAfter(prototype, "library");
      // Drops declarations of functions that are not external. An empty quoted name is dropped as
      // well, since it looks the same as none.
      if (library.empty()) continue;
      table.Rows.push_back({entry.EntryType == PBORCA_APPLICATION ? "global" : entry.Name, item.ItemName, library,
                            quotedAfter(prototype, "alias for"), prototype});
    }
  }
  return table;
}

InventoryTable controlsTable(const Inventory& inventory) {
  InventoryTable table{{"class", "control", "type", "origin", "event scripts"}, {}};
  for (const ObjectFacts& facts : inventory.facts()) {
    for (const SourceItem& control : facts.items) {
      if (control.Kind != SourceItemKind::Control) continue;
      std::string events;
      // Collects the control's scripted events from the class's whole item list, as
      // "clicked,constructor". A control without any still gets its row, with an empty cell.
      for (const SourceItem& item : facts.items)
        if (item.Kind == SourceItemKind::Event && sameName(item.ControlName, control.ControlName) &&
            Inventory::hasScript(item))
          events += (events.empty() ? "" : ",") + item.ItemName;
      // A control taken over from an ancestor is declared from the ancestor's control ("w_base`cb_ok").
      const bool inherited = control.ControlType.find('`') != npos;
      table.Rows.push_back({facts.object->Entry.Name, control.ControlName, control.ControlType,
                            inherited ? "inherited" : "own", events});
    }
  }
  return table;
}

void appendCsvField(std::string& out, std::string_view field) {
  // A field without these characters goes out unquoted; say "hi" becomes "say ""hi""".
  if (field.find_first_of(",\"\r\n") == npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void appendCsvRow(std::string& out, const std::vector<std::string>& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) out += ',';
    appendCsvField(out, row[i]);
  }
  out += "\r\n";
}

}  // namespace

// The match is exact, letter case included, and kind is left untouched when nothing matches.
bool inventoryKindNamed(std::string_view text, InventoryKind& kind) {
  static const std::pair<std::string_view, InventoryKind> kNames[] = {{"objects", InventoryKind::Objects},
                                                                      {"scripts", InventoryKind::Scripts},
                                                                      {"externals", InventoryKind::Externals},
                                                                      {"controls", InventoryKind::Controls}};
  for (const auto& [name, value] : kNames)
    if (text == name) {
      kind = value;
      return true;
    }
  return false;
}

InventoryTable inventory(InventoryKind kind, const std::vector<ObjectSource>& objects) {
  // The facts are needed just for this call, because the tables copy what they show.
  const Inventory facts(objects);
  switch (kind) {
    case InventoryKind::Objects: return objectsTable(facts);
    case InventoryKind::Scripts: return scriptsTable(facts);
    case InventoryKind::Externals: return externalsTable(facts);
    case InventoryKind::Controls: return controlsTable(facts);
  }
  // Reached only with a value outside the enumeration; the table then has neither header nor rows.
  return {};
}

std::string csvText(const InventoryTable& table) {
  std::string out;
  appendCsvRow(out, table.Header);
  for (const std::vector<std::string>& row : table.Rows) appendCsvRow(out, row);
  return out;
}

}  // namespace tavimor
