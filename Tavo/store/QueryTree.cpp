// Queries written as parameter trees: output columns, tables with aliases and joins, conditions,
// grouping, order and page, turned into one SELECT whose names are all checked.
#include "Tavo/store/LogisticsDB.h"

#include <map>

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LocalDefinitions.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

namespace
{

constexpr int kMaxJoinDepth = 5;

bool IsIn(const std::string& word, std::initializer_list<const char*> words)
{
    for (const char* allowed : words) {
        if (word == allowed)
            return true;
    }
    return false;
}

bool AllDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The tables a query names, by name and by alias, so that every column it names is checked.
class CQueryNames
{
  public:
    // Registers a table node (and its alias); false when it is not a local table.
    bool AddTable(const CAPPParamItem* table)
    {
        const CControlItem* definition = FindLocalDefinition(table->name);
        const CAPPParamItem* alias = table->FindChild("alias");
        if (definition == nullptr || (alias != nullptr && !IsSqlIdentifier(alias->value)))
            return false;
        m_tables[table->name] = definition;
        if (alias != nullptr)
            m_tables[alias->value] = definition;
        return true;
    }

    // "column" of any table, or "prefix.column" of the table or alias named prefix.
    bool IsColumn(const std::string& reference) const
    {
        const size_t dot = reference.find('.');
        if (dot == std::string::npos) {
            for (const auto& table : m_tables) {
                if (FindLocalColumn(table.second, reference) != nullptr)
                    return true;
            }
            return false;
        }
        const auto table = m_tables.find(reference.substr(0, dot));
        return table != m_tables.end() && FindLocalColumn(table->second, reference.substr(dot + 1));
    }

  private:
    std::map<std::string, const CControlItem*> m_tables;
};

// Registers every table of a table node's joins, nested; -2 malformed, -4 too deep.
int CollectJoins(const CAPPParamItem* table, int depth, CQueryNames& names)
{
    if (depth >= kMaxJoinDepth)
        return -4;
    for (const auto& join : table->children) {
        if (join->name != "join" || join->FindChild("type") == nullptr)
            continue;
        const CAPPParamItem* tables = join->FindChild("table");
        if (tables == nullptr || tables->children.empty() || join->FindChild("on") == nullptr)
            return -2;
        for (const auto& joined : tables->children) {
            if (!names.AddTable(joined.get()))
                return -2;
            const int nested = CollectJoins(joined.get(), depth + 1, names);
            if (nested != 0)
                return nested;
        }
    }
    return 0;
}

// Conditions in tree order: "opt" connectors and column comparisons; false when refused.
bool AppendConditions(const CAPPParamItem* node, const CQueryNames& names, bool foldText, CSqlText& sql)
{
    for (const auto& condition : node->children) {
        if (condition->name == "opt") {
            if (!IsIn(condition->value, {"and", "or", "AND", "OR"}))
                return false;
            sql.Add(" " + condition->value + " ");
            continue;
        }
        const std::string comparison = GetParamValue(condition.get(), "opt");
        if (!names.IsColumn(condition->name) ||
            (!comparison.empty() && !IsIn(comparison, {"=", "like", "<", ">", "<=", ">=", "<>"})))
            return false;
        sql.Add(condition->name).Add(comparison.empty() ? "=" : " " + comparison + " ");
        if (condition->type.empty()) {
            // An untyped value names the column it is compared with.
            if (!names.IsColumn(condition->value))
                return false;
            sql.Add(condition->value);
        } else {
            sql.Bind(CLogisticsDB::FormatValue(condition.get()));
            if (foldText && condition->type == "string")
                sql.Add(" COLLATE NOCASE");
        }
    }
    return true;
}

void AppendTable(const CAPPParamItem* table, CSqlText& sql)
{
    sql.Add(StoredTableName(FindLocalDefinition(table->name)));
    if (const CAPPParamItem* alias = table->FindChild("alias"); alias != nullptr)
        sql.Add(" " + alias->value);
}

bool AppendJoins(const CAPPParamItem* table, const CQueryNames& names, CSqlText& sql)
{
    for (const auto& join : table->children) {
        const CAPPParamItem* type = join->name == "join" ? join->FindChild("type") : nullptr;
        if (type == nullptr)
            continue;
        const CAPPParamItem* joined = join->FindChild("table")->children[0].get();
        // SQLite hides an alias inside a parenthesised group, so joins are written one after
        // another, each table followed by its ON and then by its own joins.
        if (!IsIn(type->value, {"left", "inner", "LEFT", "INNER"}) ||
            join->FindChild("table")->children.size() != 1)
            return false;
        sql.Add(" " + type->value + " JOIN ");
        AppendTable(joined, sql);
        sql.Add(" ON ");
        if (!AppendConditions(join->FindChild("on"), names, false, sql) || !AppendJoins(joined, names, sql))
            return false;
    }
    return true;
}

} // namespace

int CLogisticsDB::Select(const CAPPParamItem* query, CAPPParamItem* result)
{
    const CAPPParamItem* select = query->FindChild("select");
    const CAPPParamItem* from = query->FindChild("from");
    if (select == nullptr || select->children.empty()) {
        theLog.Write(kLogWarning, "%s,%d\n can't find select or select items is 0", "LogisticsDB", __LINE__);
        return -2;
    }
    if (from == nullptr || from->children.empty()) {
        theLog.Write(kLogWarning, "%s,%d\n can't find FROM or from items is 0", "LogisticsDB", __LINE__);
        return -2;
    }
    CQueryNames names;
    for (const auto& table : from->children) {
        if (!names.AddTable(table.get()))
            return -2;
        const int joins = CollectJoins(table.get(), 0, names);
        if (joins != 0)
            return joins;
    }
    std::vector<const CAPPParamItem*> columns;
    CSqlText sql("select ");
    for (const auto& group : select->children) {
        if (group->type != "table")
            return -2;
        for (const auto& column : group->children) {
            const std::string expression = column->value.empty() ? column->name.str() : column->value.str();
            if (!names.IsColumn(expression))
                return -2;
            sql.Add(columns.empty() ? "" : ",").Add(expression);
            columns.push_back(column.get());
        }
    }
    sql.Add(" from ");
    bool first = true;
    for (const auto& table : from->children) {
        sql.Add(first ? "" : ",");
        AppendTable(table.get(), sql);
        if (!AppendJoins(table.get(), names, sql))
            return -2;
        first = false;
    }
    if (const CAPPParamItem* where = query->FindChild("where"); where && !where->children.empty()) {
        sql.Add(" where ");
        if (!AppendConditions(where, names, true, sql))
            return -2;
    }
    const std::string groupBy = GetParamValue(query, "group_by");
    if (!groupBy.empty()) {
        if (!names.IsColumn(groupBy))
            return -2;
        sql.Add(" group by " + groupBy);
    }
    if (const CAPPParamItem* order = query->FindChild("order_by"); order && !order->children.empty()) {
        sql.Add(" order by ");
        bool firstKey = true;
        for (const auto& key : order->children) {
            if (!names.IsColumn(key->name) || !IsIn(key->value, {"", "asc", "desc", "ASC", "DESC"}))
                return -2;
            sql.Add(firstKey ? "" : ",").Add(key->name).Add(key->value.empty() ? "" : " " + key->value);
            firstKey = false;
        }
    }
    const CAPPParamItem* limit = query->FindChild("limit");
    const std::string offset = limit != nullptr ? GetParamValue(limit, "offset") : "0";
    const std::string rows =
        limit != nullptr ? GetParamValue(limit, "rows") : std::to_string(m_defaultRowLimit);
    if ((!offset.empty() && !AllDigits(offset)) || !AllDigits(rows))
        return -2;
    if (const CAPPParamItem* tag = query->FindChild("tag"); tag != nullptr)
        result->AddChild("tag", tag->value);
    result->AddChild("offset", offset);
    sql.Add(" limit ");
    if (!offset.empty())
        sql.BindNumber(offset).Add(",");
    sql.BindNumber(rows);

    CLockGuard guard(m_lock);
    CSqlStatement stmt(*this, sql);
    if (!stmt.IsPrepared()) {
        theLog.Write(kLogError, "%s,%d\n %s", "LogisticsDB", __LINE__, sql.Text().c_str());
        theLog.Write(kLogError, "%s,%d\n %s", "LogisticsDB", __LINE__, stmt.ErrorMessage());
        return -1;
    }
    unsigned long count = 0;
    while (stmt.NextRow()) {
        CAPPParamItem* item = result->AddChild("item", "");
        for (size_t i = 0; i < columns.size(); ++i)
            item->AddChild(columns[i]->name, "", columns[i]->type)->value =
                stmt.Text(static_cast<int>(i)).str();
        ++count;
    }
    result->AddChild("rows", std::to_string(count));
    return 0;
}

int CLogisticsDB::SelectTables(const CAPPParamItem* request, CAPPParamItem* result)
{
    int first = 0;
    for (const auto& child : request->children) {
        if (child->type != "table")
            continue;
        const int selected = Select(child.get(), result->AddChild(child->name, "", "table"));
        first = first != 0 ? first : selected;
    }
    return first;
}

bool CLogisticsDB::RowExists(const char* table, const char* column, const CString& value)
{
    const CControlItem* definition = FindLocalDefinition(table);
    if (definition == nullptr || FindLocalColumn(definition, column) == nullptr)
        return false;
    CSqlText sql("select " + std::string(column) + " from " + StoredTableName(definition) + " where " +
                 column + "=");
    sql.BindText(value).Add(" limit 0,1");
    bool found = false;
    (void)ReadRows(sql, [&found](CSqlStatement&) { found = true; });
    return found;
}

void CLogisticsDB::RemoveTimeRangeKeys(CAPPParamItem* node)
{
    for (const char* key : {"rz_start_date", "rz_stop_date", "rz_start_time", "rz_stop_time"})
        node->RemoveChildren(std::string_view(key));
}
