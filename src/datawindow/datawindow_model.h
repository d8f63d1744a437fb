#pragma once
// A DataWindow object as its exported source describes it: release, bands, table columns,
// the retrieve text and its SQL, retrieval arguments, update settings and display objects.

#include <optional>
#include <string>
#include <vector>

namespace tavimor {

// Where and why a DataWindow source could not be read to its end. Line and column count from 1,
// the column in characters.
struct DataWindowReadError {
  int line = 0;
  int column = 0;
  std::string message;
};

// A band with its height in the DataWindow's units: "header", "detail", "footer", "summary",
// and for each group level N "header.N" and "trailer.N".
struct DataWindowBand {
  std::string name;
  int height = 0;
};

struct DataWindowGroup {
  int level = 0;
  std::vector<std::string> by;  // the column names the group breaks on
};

// A column of the table (the result set), in the order of the source; its position is the id
// that display objects name.
struct DataWindowColumn {
  std::string name;
  std::string type;  // as written: "char(50)", "decimal(2)", "long", "datetime"
  std::string dbName;
  bool key = false;
  bool update = false;
  bool updateWhereClause = false;
  std::string initial;
  std::string values;  // the code table, decoded ("Male\tM/Female\tF/")
};

struct RetrievalArgument {
  std::string name;
  std::string type;
};

// A display object of a band. kind is one of "column", "text", "compute", "line",
// "rectangle", "ellipse", "picture", "button", "report", "graph", "groupbox", or "other" for a
// keyword this reader does not know (keyword keeps it). text: a text's or button's text, a
// compute's expression, a column's column name, a report's DataWindow, a picture's file.
struct DataWindowObject {
  std::string kind;
  std::string keyword;  // as written in the source: "bitmap", "roundrectangle", ...
  std::string name;
  std::string band;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string text;
  std::string dataObject;  // a report's nested DataWindow, a column's drop-down DataWindow
  int line = 0;            // where the object starts in the source, from 1
};

struct DataWindowModel {
  std::string release;  // as written: "5", "12.5", "22"
  int units = 0;        // 0 PowerBuilder units, 1 pixels, 2 thousandths of an inch, 3 of a centimetre
  std::vector<DataWindowBand> bands;
  std::vector<DataWindowGroup> groups;
  std::vector<DataWindowColumn> columns;
  std::string retrieve;   // the retrieve (or procedure) text, decoded, as written
  bool pbSelect = false;  // retrieve is the painter's PBSELECT(...) form
  std::string sql;        // the SQL the retrieve stands for; the retrieve itself when not PBSELECT
  std::vector<std::string> tables;
  std::vector<RetrievalArgument> arguments;
  std::string updateTable;
  std::vector<std::string> updateKeys;  // the key columns
  std::vector<DataWindowObject> objects;
  std::vector<std::string> otherKeywords;    // top-level keywords read but not modelled, in order
  std::optional<DataWindowReadError> error;  // set when the source is malformed; the rest is what was read
};

}  // namespace tavimor
