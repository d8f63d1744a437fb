#include "datawindow/datawindow_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include "datawindow/datawindow_syntax.h"
#include "datawindow/pbselect_sql.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

// The leading integer of a value ("9", "-8", "56~tif(...)" after decoding); 0 when none.
int number(const SyntaxNode* found) {
  int value = 0;
  // A number holds no escapes: its characters as written will do.
  if (found) std::from_chars(found->raw.data(), found->raw.data() + found->raw.size(), value);
  return value;
}

int number(SyntaxList list, std::string_view key) { return number(list.find(key)); }

std::string text(const SyntaxNode* found) { return found ? found->text() : std::string(); }

bool yes(const SyntaxNode* found) { return found && found->textIs("yes"); }

// The value as the source writes it ("char(10)"), blanks squeezed out of its list.
std::string written(std::string_view source, const SyntaxNode& value) {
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

// What a display object's keyword makes it: the kind the model names, and which of its texts
// the object shows.
enum class Shows { nothing, text, expression, fileName, dataObject, column, endPoints };
struct ObjectKind {
  std::string_view name;
  Shows shows;
};

ObjectKind objectKind(std::string_view keyword) {
  static constexpr std::pair<std::string_view, ObjectKind> kinds[] = {
      {"column", {"column", Shows::column}},        {"text", {"text", Shows::text}},
      {"compute", {"compute", Shows::expression}},  {"line", {"line", Shows::endPoints}},
      {"rectangle", {"rectangle", Shows::nothing}}, {"roundrectangle", {"rectangle", Shows::nothing}},
      {"ellipse", {"ellipse", Shows::nothing}},     {"bitmap", {"picture", Shows::fileName}},
      {"button", {"button", Shows::text}},          {"report", {"report", Shows::dataObject}},
      {"graph", {"graph", Shows::nothing}},         {"groupbox", {"groupbox", Shows::text}},
  };
  for (const auto& [word, kind] : kinds)
    if (keyword == word) return kind;
  return {"other", Shows::nothing};
}

// The keys of a display object that its model takes, in the order of ObjectKey.
enum ObjectKey {
  kBand,
  kName,
  kX,
  kY,
  kWidth,
  kHeight,
  kX1,
  kX2,
  kY1,
  kY2,
  kId,
  kText,
  kExpression,
  kFileName,
  kDataObject,
  kDddwName,
  kObjectKeyCount
};
constexpr KeySet<kObjectKeyCount> kObjectKeys({"band", "name", "x", "y", "width", "height", "x1", "x2", "y1", "y2",
                                               "id", "text", "expression", "filename", "dataobject", "dddw.name"});

// The keys of a table column, in the order of ColumnKey.
enum ColumnKey { kColumnName, kType, kDbName, kKey, kUpdate, kUpdateWhereClause, kInitial, kValues, kColumnKeyCount };
constexpr KeySet<kColumnKeyCount> kColumnKeys({"name", "type", "dbname", "key", "update", "updatewhereclause",
                                               "initial", "values"});

class DataWindowReader {
 public:
  DataWindowReader(std::string_view source, DataWindowModel& model) : source_(source), model_(model) {}

  // Reads one top-level entry at a time, so that only that entry's nodes are kept.
  void read() {
    int firstLine = 1;
    const size_t start = syntaxStart(source_, firstLine);
    SyntaxReader reader(source_, start, firstLine);
    std::vector<SyntaxNode> nodes;
    nodes.reserve(256);
    bool releaseFollows = false;
    while (reader.readEntry(nodes)) {
      const SyntaxNode& entry = nodes.front();
      if (releaseFollows) {
        model_.release = entry.text();
        releaseFollows = false;
      } else if (entry.key.empty()) {
        const std::string keyword = asciiLower(entry.raw);
        if (keyword == "release" && !entry.hasList)
          releaseFollows = true;
        else if (entry.hasList)
          readItem(keyword, entry);
      }
      nodes.clear();
    }
    model_.error = reader.error();
    finishBands();
    findTables();
  }

 private:
  // The line of a position; positions are asked for in increasing order, so the source is
  // counted through once.
  int lineAt(size_t position) {
    const size_t end = std::min(position, source_.size());
    const char* const text = source_.data();
    while (countedTo_ < end) {
      const void* newline = std::memchr(text + countedTo_, '\n', end - countedTo_);
      if (!newline) {
        countedTo_ = end;
        break;
      }
      countedTo_ = static_cast<const char*>(newline) - text + 1;
      ++line_;
    }
    return line_;
  }

  void readItem(std::string_view keyword, const SyntaxNode& item) {
    const SyntaxList list = item.list();
    if (keyword == "datawindow") {
      model_.units = number(list, "units");
    } else if (keyword == "header" || keyword == "detail" || keyword == "footer" || keyword == "summary") {
      bandHeights_.push_back({std::string(keyword), number(list, "height")});
    } else if (keyword == "group") {
      readGroup(list);
    } else if (keyword == "table") {
      readTable(list);
    } else if (const auto entries = kObjectKeys.find(list); entries[kBand]) {
      readObject(keyword, entries, lineAt(item.begin));
    } else {
      model_.otherKeywords.emplace_back(keyword);
    }
  }

  void readGroup(SyntaxList list) {
    DataWindowGroup group;
    group.level = number(list, "level");
    if (const SyntaxNode* by = list.find("by"))
      for (const SyntaxNode& item : by->list()) group.by.push_back(item.text());
    const std::string level = std::to_string(group.level);
    groupHeaders_.push_back({"header." + level, number(list, "header.height")});
    groupTrailers_.push_back({"trailer." + level, number(list, "trailer.height")});
    model_.groups.push_back(std::move(group));
  }

  void readTable(SyntaxList list) {
    size_t columns = 0;
    for (const SyntaxNode& entry : list) columns += entry.hasKey("column");
    model_.columns.reserve(model_.columns.size() + columns);
    for (const SyntaxNode& entry : list) {
      if (entry.hasKey("column") && entry.hasList) readColumn(entry.list());
      if ((entry.hasKey("retrieve") || entry.hasKey("procedure")) && model_.retrieve.empty())
        model_.retrieve = entry.text();
      if (entry.hasKey("update")) model_.updateTable = entry.text();
      if (entry.hasKey("arguments"))
        for (const SyntaxNode& argument : entry.list()) {
          RetrievalArgument parsed;
          const SyntaxList parts = argument.list();
          if (const SyntaxNode* name = parts.at(0)) parsed.name = name->text();
          if (const SyntaxNode* type = parts.at(1)) parsed.type = written(source_, *type);
          model_.arguments.push_back(std::move(parsed));
        }
    }
    model_.pbSelect = isPbSelect(model_.retrieve);
    PbSelectSql rendered;
    if (model_.pbSelect) rendered = renderPbSelect(model_.retrieve);
    if (model_.pbSelect && !rendered.error) {
      model_.sql = std::move(rendered.sql);
      model_.tables = std::move(rendered.tables);
    } else {
      // Plain SQL, and a form that cannot be read, are shown as written.
      model_.sql = model_.retrieve;
    }
  }

  void readColumn(SyntaxList list) {
    DataWindowColumn& column = model_.columns.emplace_back();
    const auto of = kColumnKeys.find(list);
    column.name = text(of[kColumnName]);
    if (of[kType]) column.type = written(source_, *of[kType]);
    column.dbName = text(of[kDbName]);
    column.key = yes(of[kKey]);
    column.update = yes(of[kUpdate]);
    column.updateWhereClause = yes(of[kUpdateWhereClause]);
    column.initial = text(of[kInitial]);
    column.values = text(of[kValues]);
    if (column.key) model_.updateKeys.push_back(column.name);
  }

  void readObject(std::string_view keyword, const KeySet<kObjectKeyCount>::Found& of, int line) {
    const ObjectKind kind = objectKind(keyword);
    DataWindowObject& object = model_.objects.emplace_back();
    object.line = line;
    object.keyword = keyword;
    object.kind = kind.name;
    object.name = text(of[kName]);
    object.band = text(of[kBand]);
    object.x = number(of[kX]);
    object.y = number(of[kY]);
    object.width = number(of[kWidth]);
    object.height = number(of[kHeight]);
    switch (kind.shows) {
      case Shows::endPoints: {
        const int x1 = number(of[kX1]), x2 = number(of[kX2]);
        const int y1 = number(of[kY1]), y2 = number(of[kY2]);
        object.x = std::min(x1, x2);
        object.y = std::min(y1, y2);
        object.width = std::abs(x2 - x1);
        object.height = std::abs(y2 - y1);
        break;
      }
      case Shows::text: object.text = text(of[kText]); break;
      case Shows::expression: object.text = text(of[kExpression]); break;
      case Shows::fileName: object.text = text(of[kFileName]); break;
      case Shows::dataObject: object.text = object.dataObject = text(of[kDataObject]); break;
      case Shows::column: {
        const int id = number(of[kId]);
        object.text =
            id > 0 && static_cast<size_t>(id) <= model_.columns.size() ? model_.columns[id - 1].name : object.name;
        object.dataObject = text(of[kDddwName]);
        break;
      }
      case Shows::nothing: break;
    }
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
  // A display object takes some 250 to 650 characters of a real source: room for the denser
  // sources spares most of the regrowing.
  model.objects.reserve(std::min<size_t>(source.size() / 256, 4096));
  DataWindowReader(source, model).read();
  return model;
}

}  // namespace tavimor
