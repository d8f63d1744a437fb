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

// Appends the text of the list's entry `key` (tilde escapes decoded).
void appendField(std::string& out, SyntaxList list, std::string_view key) {
  const SyntaxNode* node = list.find(key);
  if (!node) return;
  if (!node->quoted || node->raw.find('~') == std::string_view::npos)
    out += node->raw;
  else
    out += node->text();
}

// Appends each item rendered, the separator between two when the text so far is not empty.
template <class Render>
void appendJoined(std::string& out, const std::vector<const SyntaxNode*>& items, std::string_view separator,
                  const Render& render) {
  const size_t start = out.size();
  for (const SyntaxNode* item : items) {
    if (out.size() > start) out += separator;
    render(item->list());
  }
}

std::string renderSelect(SyntaxList select, const SyntaxList* outer, std::vector<std::string>* tables) {
  // The entries of each clause, in the order of the form; a union is rendered where it
  // stands, so that the tables come in the order of the form.
  std::vector<const SyntaxNode*> columns, from, joins, where, groups, having, orders;
  std::vector<std::string> joinTexts, unions;
  bool distinct = false;
  auto collect = [&](SyntaxList list) {
    for (const SyntaxNode& entry : list) {
      if (!entry.key.empty() || !entry.hasList || entry.quoted) continue;
      const SyntaxList args = entry.list();
      if (entry.isWord("distinct")) distinct = true;
      if (entry.isWord("table")) {
        from.push_back(&entry);
        if (tables) tables->push_back(field(args, "name"));
      }
      if (entry.isWord("column") || entry.isWord("compute")) columns.push_back(&entry);
      if (entry.isWord("join")) joinTexts.push_back(joinCondition(args));
      if (entry.isWord("where")) where.push_back(&entry);
      if (entry.isWord("group")) groups.push_back(&entry);
      if (entry.isWord("having")) having.push_back(&entry);
      if (entry.isWord("order")) orders.push_back(&entry);
      if (entry.isWord("union")) {
        for (const SyntaxNode& inner : args)
          if (isCall(inner, "pbselect"))
            unions.push_back(std::string(sameName(field(args, "all"), "yes") ? "UNION ALL\n" : "UNION\n") +
                             renderSelect(inner.list(), nullptr, tables));
      }
    }
  };
  collect(select);
  if (outer) collect(*outer);

  std::string sql = distinct ? "SELECT DISTINCT " : "SELECT ";
  appendJoined(sql, columns, ",\n       ", [&](SyntaxList args) {
    appendField(sql, args, "name");
    if (!field(args, "alias").empty()) {
      sql += " AS ";
      appendField(sql, args, "alias");
    }
  });
  if (!from.empty()) {
    sql += "\nFROM ";
    appendJoined(sql, from, ",\n     ", [&](SyntaxList args) {
      appendField(sql, args, "name");
      if (!field(args, "alias").empty()) {
        sql += ' ';
        appendField(sql, args, "alias");
      }
    });
  }
  if (!joinTexts.empty() || !where.empty()) {
    sql += "\nWHERE ";
    for (size_t i = 0; i < joinTexts.size(); ++i) sql += (i ? "\n  and ( " : "( ") + joinTexts[i] + " )";
    if (!where.empty()) {
      if (!joinTexts.empty()) sql += "\n  and ( ";
      appendJoined(sql, where, " ", [&](SyntaxList args) { sql += condition(args); });
      if (!joinTexts.empty()) sql += " )";
    }
  }
  if (!groups.empty()) {
    sql += "\nGROUP BY ";
    appendJoined(sql, groups, ", ", [&](SyntaxList args) { appendField(sql, args, "name"); });
  }
  if (!having.empty()) {
    sql += "\nHAVING ";
    appendJoined(sql, having, " ", [&](SyntaxList args) { sql += condition(args); });
  }
  for (const std::string& item : unions) sql += "\n" + item;
  if (!orders.empty()) {
    sql += "\nORDER BY ";
    appendJoined(sql, orders, ", ", [&](SyntaxList args) { sql += orderItem(args); });
  }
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
