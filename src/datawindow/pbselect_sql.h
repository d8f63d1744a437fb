#pragma once
// The SQL SELECT that the painter's graphical form of a retrieve, PBSELECT(...), stands for.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datawindow/datawindow_model.h"

namespace tavimor {

struct PbSelectSql {
  std::string sql;
  std::vector<std::string> tables;           // in the order of the form
  std::optional<DataWindowReadError> error;  // the form could not be read; sql is then empty
};

// The items with the separator between them.
std::string joinWith(const std::vector<std::string>& items, std::string_view separator);

// True when the retrieve text is a PBSELECT form (leading blanks and letter case aside).
bool isPbSelect(std::string_view retrieve);

// The SELECT of a PBSELECT retrieve: the select list (columns and computed columns, DISTINCT),
// FROM with the tables (and aliases), WHERE with the joins and the conditions as the form
// writes them (operators, retrieval arguments, nested selects), GROUP BY, HAVING, ORDER BY,
// and UNION with the selects it joins. A fault names its line and column in the retrieve text.
PbSelectSql renderPbSelect(std::string_view retrieve);

}  // namespace tavimor
