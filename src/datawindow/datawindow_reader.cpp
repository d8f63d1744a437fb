#include "datawindow/datawindow_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "datawindow/datawindow_syntax.h"
#include "datawindow/pbselect_sql.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

using Entries = std::vector<SyntaxEntry>;

std::string field(const Entries& list, std::string_view key) { return SyntaxEntry::text(list, key); }

// The leading integer of a value ("9", "-8", "56~tif(...)" after decoding); 0 when none.
int number(const Entries& list, std::string_view key) {
  const SyntaxValue* found = SyntaxEntry::find(list, key);
  int value = 0;
  // A number holds no escapes: its characters as written will do.
  if (found) std::from_chars(found->raw.data(), found->raw.data() + found->raw.size(), value);
  return value;
}

bool yes(const Entries& list, std::string_view key) { return sameName(field(list, key), "yes"); }

// The value as the source writes it ("char(10)"), blanks squeezed out of its list.
std::string written(std::string_view source, const SyntaxValue& value) {
  std::string text;
  for (size_t i = value.begin; i < value.end && i < source.size(); ++i)
    if (source[i] != ' ' && source[i] != '\t' && source[i] != '\r' && source[i] != '\n') text += source[i];
  return text;
}

// Where the syntax starts: after a byte-order mark and the export header lines.
size_t syntaxStart(std::string_view source, int& line) {
  size_t pos = source.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  line = 1;
  while (pos < source.size() && source[pos] == '$') {
    const size_t end = source.find('\n', pos);
    if (end == std::string_view::npos) return source.size();
    pos = end + 1;
    ++line;
  }
  return pos;
}

std::string objectKind(std::string_view keyword) {
  static const std::pair<std::string_view, std::string_view> kinds[] = {
      {"column", "column"},   {"text", "text"},           {"compute", "compute"},
      {"line", "line"},       {"rectangle", "rectangle"}, {"roundrectangle", "rectangle"},
      {"ellipse", "ellipse"}, {"bitmap", "picture"},      {"button", "button"},
      {"report", "report"},   {"graph", "graph"},         {"groupbox", "groupbox"},
  };
  for (const auto& [word, kind] : kinds)
    if (keyword == word) return std::string(kind);
  return "other";
}

class DataWindowReader {
 public:
  DataWindowReader(std::string_view source, DataWindowModel& model) : source_(source), model_(model) {}

  void read() {
    int firstLine = 1;
    const size_t start = syntaxStart(source_, firstLine);
    SyntaxReadResult syntax = readSyntax(source_, start, firstLine);
    model_.error = std::move(syntax.error);
    const Entries& entries = syntax.entries;
    for (size_t i = 0; i < entries.size(); ++i) {
      const SyntaxEntry& entry = entries[i];
      if (!entry.key.empty()) continue;
      const std::string keyword = asciiLower(entry.value.raw);
      if (keyword == "release" && !entry.value.hasList && i + 1 < entries.size()) {
        model_.release = entries[++i].value.text();
        continue;
      }
      if (!entry.value.hasList) continue;
      readItem(keyword, entry.value.list, lineAt(entry.value.begin));
    }
    finishBands();
    findTables();
  }

 private:
  // The line of a position; positions are asked for in increasing order, so the source is
  // counted through once.
  int lineAt(size_t position) {
    const size_t end = std::min(position, source_.size());
    if (end > countedTo_) {
      line_ += static_cast<int>(std::count(source_.begin() + countedTo_, source_.begin() + end, '\n'));
      countedTo_ = end;
    }
    return line_;
  }

  void readItem(const std::string& keyword, const Entries& list, int line) {
    if (keyword == "datawindow") {
      model_.units = number(list, "units");
    } else if (keyword == "header" || keyword == "detail" || keyword == "footer" || keyword == "summary") {
      bandHeights_.push_back({keyword, number(list, "height")});
    } else if (keyword == "group") {
      readGroup(list);
    } else if (keyword == "table") {
      readTable(list);
    } else if (SyntaxEntry::find(list, "band")) {
      readObject(keyword, list, line);
    } else {
      model_.otherKeywords.push_back(keyword);
    }
  }

  void readGroup(const Entries& list) {
    DataWindowGroup group;
    group.level = number(list, "level");
    if (const SyntaxValue* by = SyntaxEntry::find(list, "by"))
      for (const SyntaxEntry& item : by->list) group.by.push_back(item.value.text());
    const std::string level = std::to_string(group.level);
    groupHeaders_.push_back({"header." + level, number(list, "header.height")});
    groupTrailers_.push_back({"trailer." + level, number(list, "trailer.height")});
    model_.groups.push_back(std::move(group));
  }

  void readTable(const Entries& list) {
    for (const SyntaxEntry& entry : list) {
      const SyntaxValue& value = entry.value;
      if (entry.hasKey("column") && value.hasList) readColumn(value.list);
      if ((entry.hasKey("retrieve") || entry.hasKey("procedure")) && model_.retrieve.empty())
        model_.retrieve = value.text();
      if (entry.hasKey("update")) model_.updateTable = value.text();
      if (entry.hasKey("arguments"))
        for (const SyntaxEntry& argument : value.list) {
          RetrievalArgument parsed;
          if (!argument.value.list.empty()) parsed.name = argument.value.list[0].value.text();
          if (argument.value.list.size() > 1) parsed.type = written(source_, argument.value.list[1].value);
          model_.arguments.push_back(std::move(parsed));
        }
    }
    model_.pbSelect = isPbSelect(model_.retrieve);
    model_.sql = model_.retrieve;
    if (model_.pbSelect) {
      PbSelectSql rendered = renderPbSelect(model_.retrieve);
      // A form that cannot be read is shown as written.
      if (!rendered.error) {
        model_.sql = std::move(rendered.sql);
        model_.tables = std::move(rendered.tables);
      }
    }
  }

  void readColumn(const Entries& list) {
    DataWindowColumn column;
    column.name = field(list, "name");
    if (const SyntaxValue* type = SyntaxEntry::find(list, "type")) column.type = written(source_, *type);
    column.dbName = field(list, "dbname");
    column.key = yes(list, "key");
    column.update = yes(list, "update");
    column.updateWhereClause = yes(list, "updatewhereclause");
    column.initial = field(list, "initial");
    column.values = field(list, "values");
    if (column.key) model_.updateKeys.push_back(column.name);
    model_.columns.push_back(std::move(column));
  }

  void readObject(const std::string& keyword, const Entries& list, int line) {
    DataWindowObject object;
    object.line = line;
    object.keyword = keyword;
    object.kind = objectKind(keyword);
    object.name = field(list, "name");
    object.band = field(list, "band");
    object.x = number(list, "x");
    object.y = number(list, "y");
    object.width = number(list, "width");
    object.height = number(list, "height");
    if (object.kind == "line") {
      const int x1 = number(list, "x1"), x2 = number(list, "x2");
      const int y1 = number(list, "y1"), y2 = number(list, "y2");
      object.x = std::min(x1, x2);
      object.y = std::min(y1, y2);
      object.width = std::abs(x2 - x1);
      object.height = std::abs(y2 - y1);
    }
    if (object.kind == "text" || object.kind == "button" || object.kind == "groupbox")
      object.text = field(list, "text");
    if (object.kind == "compute") object.text = field(list, "expression");
    if (object.kind == "picture") object.text = field(list, "filename");
    if (object.kind == "report") object.text = object.dataObject = field(list, "dataobject");
    if (object.kind == "column") {
      const int id = number(list, "id");
      object.text =
          id > 0 && static_cast<size_t>(id) <= model_.columns.size() ? model_.columns[id - 1].name : object.name;
      object.dataObject = field(list, "dddw.name");
    }
    model_.objects.push_back(std::move(object));
  }

  // The bands top to bottom: header, the group headers by level, detail, the group trailers
  // from the innermost level out, summary, footer.
  void finishBands() {
    auto add = [&](std::string_view name) {
      for (const DataWindowBand& band : bandHeights_)
        if (band.name == name) model_.bands.push_back(band);
    };
    add("header");
    model_.bands.insert(model_.bands.end(), groupHeaders_.begin(), groupHeaders_.end());
    add("detail");
    model_.bands.insert(model_.bands.end(), groupTrailers_.rbegin(), groupTrailers_.rend());
    add("summary");
    add("footer");
  }

  // Without a PBSELECT form, the tables are the qualifiers of the columns' database names.
  void findTables() {
    if (model_.pbSelect && !model_.tables.empty()) return;
    for (const DataWindowColumn& column : model_.columns) {
      const size_t dot = column.dbName.rfind('.');
      if (dot == std::string::npos || dot == 0) continue;
      const std::string table = column.dbName.substr(0, dot);
      if (std::none_of(model_.tables.begin(), model_.tables.end(),
                       [&](const std::string& known) { return sameName(known, table); }))
        model_.tables.push_back(table);
    }
  }

  std::string_view source_;
  DataWindowModel& model_;
  std::vector<DataWindowBand> bandHeights_;
  std::vector<DataWindowBand> groupHeaders_;
  std::vector<DataWindowBand> groupTrailers_;
  size_t countedTo_ = 0;
  int line_ = 1;
};

}  // namespace

DataWindowModel readDataWindow(std::string_view source) {
  DataWindowModel model;
  DataWindowReader(source, model).read();
  return model;
}

}  // namespace tavimor
