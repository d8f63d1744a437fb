#include "datawindow/pbselect_sql.h"

#include "datawindow/datawindow_syntax.h"
#include "platform/text/names.h"

namespace tavimor {
namespace {

bool isCall(const SyntaxNode& entry, std::string_view word) {
  return entry.key.empty() && entry.hasList && entry.isWord(word);
}

std::string field(SyntaxList list, std::string_view key) { return list.text(key); }

std::string renderSelect(SyntaxList select, const SyntaxList* outer, std::vector<std::string>* tables);

// One condition of WHERE or HAVING: "EXP1 OP EXP2" (a nested select in parentheses for NEST),
// followed by its LOGIC word when another condition follows.
std::string condition(SyntaxList list) {
  std::string text = field(list, "exp1") + " " + field(list, "op");
  const SyntaxNode* nest = list.find("nest");
  if (nest && nest->hasList && nest->isWord("pbselect"))
    text += " ( " + renderSelect(nest->list(), nullptr, nullptr) + " )";
  else
    text += " " + field(list, "exp2");
  const std::string logic = field(list, "logic");
  if (!logic.empty()) text += " " + logic;
  return text;
}

// A join as a condition. An outer join is written in the legacy form: *= keeps every row of
// the left table, =* every row of the right one.
std::string joinCondition(SyntaxList list) {
  const std::string left = field(list, "left");
  const std::string right = field(list, "right");
  std::string op = field(list, "op");
  const std::string outer = field(list, "outer1").empty() ? field(list, "outer2") : field(list, "outer1");
  if (!outer.empty() && op == "=") op = sameName(outer, right) ? "=*" : "*=";
  return left + " " + op + " " + right;
}

std::string orderItem(SyntaxList list) {
  const std::string asc = field(list, "asc");
  return field(list, "name") + (sameName(asc, "no") ? " DESC" : " ASC");
}

std::string renderSelect(SyntaxList select, const SyntaxList* outer, std::vector<std::string>* tables) {
  std::vector<std::string> columns, from, joins, where, groups, having, orders, unions;
  bool distinct = false;
  auto collect = [&](SyntaxList list) {
    for (const SyntaxNode& entry : list) {
      const SyntaxList args = entry.list();
      if (isCall(entry, "distinct")) distinct = true;
      if (isCall(entry, "table")) {
        const std::string name = field(args, "name");
        const std::string alias = field(args, "alias");
        from.push_back(alias.empty() ? name : name + " " + alias);
        if (tables) tables->push_back(name);
      }
      if (isCall(entry, "column") || isCall(entry, "compute")) {
        const std::string alias = field(args, "alias");
        columns.push_back(alias.empty() ? field(args, "name") : field(args, "name") + " AS " + alias);
      }
      if (isCall(entry, "join")) joins.push_back(joinCondition(args));
      if (isCall(entry, "where")) where.push_back(condition(args));
      if (isCall(entry, "group")) groups.push_back(field(args, "name"));
      if (isCall(entry, "having")) having.push_back(condition(args));
      if (isCall(entry, "order")) orders.push_back(orderItem(args));
      if (isCall(entry, "union")) {
        for (const SyntaxNode& inner : args)
          if (isCall(inner, "pbselect"))
            unions.push_back(std::string(sameName(field(args, "all"), "yes") ? "UNION ALL\n" : "UNION\n") +
                             renderSelect(inner.list(), nullptr, tables));
      }
    }
  };
  collect(select);
  if (outer) collect(*outer);

  std::string sql = std::string("SELECT ") + (distinct ? "DISTINCT " : "") + joinWith(columns, ",\n       ");
  if (!from.empty()) sql += "\nFROM " + joinWith(from, ",\n     ");
  std::vector<std::string> conditions;
  conditions.reserve(joins.size() + 1);
  for (const std::string& join : joins) conditions.push_back("( " + join + " )");
  if (!where.empty()) conditions.push_back(joins.empty() ? joinWith(where, " ") : "( " + joinWith(where, " ") + " )");
  if (!conditions.empty()) sql += "\nWHERE " + joinWith(conditions, "\n  and ");
  if (!groups.empty()) sql += "\nGROUP BY " + joinWith(groups, ", ");
  if (!having.empty()) sql += "\nHAVING " + joinWith(having, " ");
  for (const std::string& item : unions) sql += "\n" + item;
  if (!orders.empty()) sql += "\nORDER BY " + joinWith(orders, ", ");
  return sql;
}

}  // namespace

std::string joinWith(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += separator;
    text += item;
  }
  return text;
}

bool isPbSelect(std::string_view retrieve) {
  size_t start = 0;
  while (start < retrieve.size() &&
         (retrieve[start] == ' ' || retrieve[start] == '\t' || retrieve[start] == '\r' || retrieve[start] == '\n'))
    ++start;
  return retrieve.size() - start >= 8 && sameName(retrieve.substr(start, 8), "pbselect");
}

PbSelectSql renderPbSelect(std::string_view retrieve) {
  PbSelectSql result;
  SyntaxReadResult read = readSyntax(retrieve);
  if (read.error) {
    result.error = read.error;
    return result;
  }
  // ORDER and ARG follow the PBSELECT(...) list at the top level.
  const SyntaxList entries = read.entries();
  for (const SyntaxNode& entry : entries) {
    if (isCall(entry, "pbselect")) {
      result.sql = renderSelect(entry.list(), &entries, &result.tables);
      return result;
    }
  }
  result.error = DataWindowReadError{1, 1, "no PBSELECT list"};
  return result;
}

}  // namespace tavimor
