#include "browser/datawindow_users.h"

#include "browser/controller.h"
#include "browser/datawindow_catalog.h"
#include "browser/search_results.h"
#include "model/object_model.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

// "dw_1.DataObject = ..." assigns; "string dataobject = ..." declares a control's (or the
// class's own) property.
bool isAssignment(std::string_view line) {
  const size_t at = asciiLower(line).find("dataobject");
  size_t before = at == std::string::npos ? 0 : at;
  while (before > 0 && (line[before - 1] == ' ' || line[before - 1] == '\t')) --before;
  return before > 0 && line[before - 1] == '.';
}

DataWindowUse useOfHit(std::string_view className, const SearchHit& hit, std::string dataWindow) {
  DataWindowUse use;
  use.DataWindow = std::move(dataWindow);
  use.EntryName = className;
  use.How = isAssignment(hit.Text) ? "assignment" : "dataobject";
  use.Item = hitLocator(hit);
  use.Line = hit.InScript ? hit.Line : hit.SourceLine;
  use.Column = hit.Column;
  use.Text = hit.Text;
  use.Hit = hit;
  use.Hit.EntryName = className;
  use.Locator = hitItemLocator(use.Hit);
  return use;
}

constexpr SearchOptions kDataObjectSearch{false, false, true};

// The uses among DataObject hits; className empty: each hit's entry.
void addHitUses(const std::vector<SearchHit>& hits, std::string_view className, std::vector<DataWindowUse>& uses) {
  for (const SearchHit& hit : hits) {
    std::string name = dataObjectNameOf(hit.Text);
    if (!name.empty()) uses.push_back(useOfHit(className.empty() ? hit.EntryName : className, hit, std::move(name)));
  }
}

// Classes: one search of every entry for the DataObject lines.
bool addClassUses(TController& controller, std::vector<DataWindowUse>& uses) {
  std::vector<SearchHit> hits;
  const SearchOutcome outcome = SearchApplication(controller, kDataObjectPattern, kDataObjectSearch, hits);
  addHitUses(hits, {}, uses);
  return outcome == SearchOutcome::Completed;
}

void addDataWindowUses(TController& controller, std::vector<DataWindowUse>& uses) {
  for (size_t i = 0; i < controller.DataWindows.size(); ++i) {
    // Opening a DataWindow may show a message, which pumps: the list is indexed afresh each time.
    const DataWindowEntry* entry = OpenDataWindow(controller, controller.DataWindows[i].Name);
    if (!entry) continue;
    for (const DataWindowObject& object : entry->Model.objects) {
      if (object.dataObject.empty()) continue;
      DataWindowUse use;
      use.DataWindow = object.dataObject;
      use.EntryName = entry->Name;
      use.ByDataWindow = true;
      use.How = object.kind == "report" ? "report" : "dropdown";
      use.Item = object.name;
      use.Line = object.line;
      use.Text = object.keyword + " " + object.name;
      uses.push_back(std::move(use));
    }
  }
}

}  // namespace

std::string dataObjectNameOf(std::string_view line) {
  const std::string lower = asciiLower(line);
  const size_t at = lower.find("dataobject");
  if (at == std::string::npos || lower.substr(0, at).find("//") != std::string::npos) return {};
  size_t pos = lower.find('=', at);
  if (pos == std::string::npos) return {};
  ++pos;
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
  if (pos >= line.size() || (line[pos] != '"' && line[pos] != '\'')) return {};
  const size_t end = line.find(line[pos], pos + 1);
  if (end == std::string_view::npos) return {};
  return std::string(line.substr(pos + 1, end - pos - 1));
}

std::string declaredDataObject(const TpRoot* entity) {
  // An ancestor chain is short; the bound guards against a chain that leads back into itself.
  for (int depth = 0; entity && depth < 100; ++depth, entity = entity->AncestorLink) {
    const auto* object = dynamic_cast<const TpObject*>(entity);
    if (!object) continue;
    std::string_view lines = object->Declaration;
    while (!lines.empty()) {
      const size_t end = lines.find('\n');
      const std::string_view line = lines.substr(0, end);
      lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
      if (isAssignment(line)) continue;
      std::string name = dataObjectNameOf(line);
      if (!name.empty()) return name;
    }
  }
  return {};
}

std::string dataObjectHint(const TpRoot* entity) {
  const std::string name = declaredDataObject(entity);
  return name.empty() ? std::string() : "DataWindow object " + name;
}

void classDataWindowUses(std::string_view className, std::string_view source, std::vector<DataWindowUse>& uses) {
  std::string error;
  const std::optional<SearchPattern> pattern = SearchPattern::compile(kDataObjectPattern, kDataObjectSearch, error);
  std::vector<SearchHit> hits;
  searchSource(source, *pattern, hits);
  addHitUses(hits, className, uses);
}

std::vector<DataWindowUse> DataWindowUsers(TController& controller, const std::string& name) {
  std::vector<DataWindowUse> all;
  const std::vector<DataWindowUse>* index = controller.DataWindowUses ? &*controller.DataWindowUses : nullptr;
  if (!index) {
    const bool complete = addClassUses(controller, all);
    addDataWindowUses(controller, all);
    if (complete) {
      controller.DataWindowUses = std::move(all);
      index = &*controller.DataWindowUses;
    } else {
      index = &all;
    }
  }
  std::vector<DataWindowUse> uses;
  for (const DataWindowUse& use : *index)
    if (sameName(use.DataWindow, name)) uses.push_back(use);
  return uses;
}

}  // namespace tavimor
