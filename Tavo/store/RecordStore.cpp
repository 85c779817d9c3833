// Rows driven by the registry's local-table definitions: typed values, inserts, updates and
// reads of any local table, and the generic record insert the start-up synchronisation uses.
#include "Tavo/store/LogisticsDB.h"

#include <algorithm>

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/CutColumns.h"
#include "Tavo/store/LocalDefinitions.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

using namespace std::string_view_literals;

SqlValue CLogisticsDB::FormatValue(const CAPPParamItem* node, bool borrowText)
{
    const auto& type = node->type;
    const auto& value = node->value;
    const auto text = [&] { return borrowText ? SqlValue::BorrowedText(value) : SqlValue::Text(value); };
    if (type == "string"sv || type == "char"sv)
        return text();
    if (type == "date"sv || type == "datetime"sv)
        return value.empty() ? SqlValue::Null() : text();
    if (type == "id"sv)
        return SqlValue::Number(value);
    if (type == "float"sv || type == "int"sv || type == "bool"sv || type == "money"sv)
        return value.empty() || value == "."sv ? SqlValue::Int(0) : SqlValue::Number(value);
    return text();
}

CString CLogisticsDB::InsertAndGetId(const std::string& storedTable, bool hasIdColumn, bool idGiven,
                                     CSqlText columns, CSqlText values)
{
    CSqlText insert("insert into " + storedTable + "(");
    insert.Append(std::move(columns)).Add(") values(").Append(std::move(values)).Add(")");
    const bool rowKey = hasIdColumn && IdIsRowKey(storedTable);
    CLockGuard guard(m_lock);
    if (!RunStatement(insert))
        return CString();
    return InsertedId(storedTable, hasIdColumn && !rowKey, idGiven);
}

CString CLogisticsDB::InsertedId(const std::string& storedTable, bool readId, bool idGiven)
{
    const long long rowid = LastInsertRowId();
    if (!readId)
        return CString(std::to_string(rowid));
    CSqlText read("select id from " + storedTable + " where rowid=");
    read.BindInt(rowid);
    long long id = 0;
    {
        CSqlStatement stmt(*this, read);
        if (stmt.NextRow())
            id = stmt.Int64(0);
    }
    if (id > 0 || idGiven)
        return CString(std::to_string(id));
    // A table whose id is not its own key: a locally made row takes the next free id, so that
    // the rows that refer to it find it by the id that readers return.
    CSqlText assign("update " + storedTable + " set id=(select ifnull(max(id),0)+1 from " + storedTable +
                    ") where rowid=");
    assign.BindInt(rowid);
    if (!RunStatement(assign))
        return CString();
    CSqlStatement again(*this, read);
    return again.NextRow() ? CString(std::to_string(again.Int64(0))) : CString();
}

bool CLogisticsDB::IdIsRowKey(const std::string& storedTable)
{
    const auto known = m_idIsRowKey.find(storedTable);
    if (known != m_idIsRowKey.end())
        return known->second;
    bool isKey = false;
    const CSqlText sql("PRAGMA table_info('" + storedTable + "')");
    const bool read = ReadRows(sql, [&](CSqlStatement& row) {
        if (row.Text(1) == "id" && row.Int64(5) == 1 && row.Text(2).CompareNoCase("integer") == 0)
            isKey = true;
    });
    if (read)
        m_idIsRowKey[storedTable] = isKey;
    return isKey;
}

namespace
{

std::string RecordInsertText(const std::string& storedTable, const std::vector<const CControlItem*>& columns)
{
    std::string names;
    std::string marks;
    for (const CControlItem* column : columns) {
        names += (names.empty() ? "" : ",") + column->name.str();
        marks += marks.empty() ? "?" : ",?";
    }
    return "insert into " + storedTable + "(" + names + ") values(" + marks + ")";
}

} // namespace

CLogisticsDB::InsertSite::InsertSite(const std::string& storedTable,
                                     const std::vector<const CControlItem*>& written)
    : site(RecordInsertText(storedTable, written))
{
    names.reserve(written.size());
    for (const CControlItem* column : written)
        names.push_back(column->name.str());
}

CStatementSite& CLogisticsDB::InsertSiteOf(const std::string& storedTable,
                                           const std::vector<const CControlItem*>& written)
{
    // Rows of one table mostly come with the same fields: the last shape is kept and compared
    // by name, since definitions may be loaded anew at any time.
    std::unique_ptr<InsertSite>& kept = m_insertSites[storedTable];
    const auto sameName = [](const std::string& name, const CControlItem* column) {
        return name == column->name.str();
    };
    if (kept == nullptr ||
        !std::equal(kept->names.begin(), kept->names.end(), written.begin(), written.end(), sameName))
        kept = std::make_unique<InsertSite>(storedTable, written);
    return kept->site;
}

CStatementSite& CLogisticsDB::PlannedInsertSite(InsertPlan& plan, const std::string& storedTable,
                                                const std::vector<const CControlItem*>& written)
{
    // The columns are compared as the plan's own items: they stay valid while its stamp does,
    // and a column newly kept out of the local store (or back in) changes the list.
    if (plan.site == nullptr || plan.siteColumns != written) {
        plan.site = std::make_unique<InsertSite>(storedTable, written);
        plan.siteColumns = written;
    }
    return plan.site->site;
}

namespace
{

// Plans of definitions loaded anew linger under their old addresses; a few dozen tables take
// local rows, so the plans are simply dropped when there are many.
template <typename Plan>
Plan& KeptPlan(std::unordered_map<const CControlItem*, Plan>& plans, const CControlItem* definition)
{
    constexpr size_t kPlansKept = 64;
    if (plans.size() > kPlansKept && plans.find(definition) == plans.end())
        plans.clear();
    return plans[definition];
}

std::string RecordUpdateText(const std::string& storedTable, const std::vector<const CControlItem*>& columns,
                             const std::string& key)
{
    std::string assignments;
    for (const CControlItem* column : columns)
        assignments += (assignments.empty() ? "" : ",") + column->name.str() + "=?";
    return "update " + storedTable + " set " + assignments + " where " + key + "=?";
}

} // namespace

bool CLogisticsDB::PlanFields(FieldPlan& plan, const CControlItem* definition, const CAPPParamItem& node)
{
    bool same = plan.stamp == definition->IndexStamp() && plan.fields.size() == node.children.size();
    size_t i = 0;
    for (auto field = node.children.begin(); same && field != node.children.end(); ++field, ++i)
        same = (*field)->name == plan.fields[i];
    if (same)
        return false;
    plan.stamp = definition->IndexStamp();
    plan.fields.clear();
    plan.columns.clear();
    for (const auto& field : node.children) {
        const CControlItem* column = definition->FindIndexedChild(field->name);
        if (std::find(plan.columns.begin(), plan.columns.end(), column) != plan.columns.end())
            column = nullptr; // a name given twice counts once
        plan.fields.push_back(field->name);
        plan.columns.push_back(column);
    }
    plan.idColumn = definition->FindIndexedChild("id");
    return true;
}

CLogisticsDB::InsertPlan& CLogisticsDB::InsertPlanOf(const CControlItem* definition,
                                                     const CAPPParamItem& node)
{
    InsertPlan& plan = KeptPlan(m_insertPlans, definition);
    if (PlanFields(plan, definition, node)) {
        plan.site.reset();
        plan.siteColumns.clear();
    }
    return plan;
}

CLogisticsDB::UpdatePlan& CLogisticsDB::UpdatePlanOf(const CControlItem* definition,
                                                     const CAPPParamItem& node)
{
    UpdatePlan& plan = KeptPlan(m_updatePlans, definition);
    if (PlanFields(plan, definition, node)) {
        plan.site.reset();
        plan.siteColumns.clear();
    }
    return plan;
}

int CLogisticsDB::InsertLocalRow(const char* table, CAPPParamItem* node)
{
    const CControlItem* definition = FindLocalDefinition(table);
    if (definition == nullptr)
        return 423;
    bool idGiven = false;
    const std::string storedTable = StoredTableName(definition);
    CString id;
    {
        // The plans and their statements are shared: one hold from the plan to the insert, so
        // that no other thread replaces the plan in between.
        CLockGuard guard(m_lock);
        // The node's fields are looked up in the definition, not the other way round: a waybill
        // carries a few dozen of its table's hundreds of columns. A name given twice counts once.
        std::vector<const CControlItem*>& written = m_rowColumns;
        std::vector<SqlValue>& values = m_rowValues;
        written.clear();
        values.clear();
        InsertPlan* plan = definition->HasNameIndex() ? &InsertPlanOf(definition, *node) : nullptr;
        size_t field = 0;
        for (const auto& owned : node->children) {
            CAPPParamItem* child = owned.get();
            const CControlItem* column =
                plan != nullptr ? plan->columns[field++] : FindLocalColumn(definition, child->name);
            if (column == nullptr || !IsLocalColumn(column) ||
                (plan == nullptr && std::find(written.begin(), written.end(), column) != written.end()))
                continue;
            written.push_back(column);
            child->type = column->db_type.str();
            if (column->name.str() == std::string_view("id"))
                idGiven = !child->value.empty();
            // The node outlives the insert: its texts are bound where they are.
            values.push_back(FormatValue(child, true));
        }
        const bool hasId = plan != nullptr ? plan->idColumn != nullptr && IsLocalColumn(plan->idColumn)
                                           : FindLocalColumn(definition, "id") != nullptr;
        if (written.empty())
            return 0;
        const bool rowKey = hasId && IdIsRowKey(storedTable);
        CStatementSite& site = plan != nullptr ? PlannedInsertSite(*plan, storedTable, written)
                                               : InsertSiteOf(storedTable, written);
        if (RunStatement(site, values))
            id = InsertedId(storedTable, hasId && !rowKey, idGiven);
    }
    if (id.IsEmpty())
        return -1;
    SetNodeValue(node, "id", id.str());
    return 0;
}

int CLogisticsDB::QueryLocalRows(const char* table, CAPPParamItem* reply, const char* keyColumn,
                                 const CString& keyValue)
{
    const CControlItem* definition = FindLocalDefinition(table);
    if (definition == nullptr)
        return 0;
    const std::string key = keyColumn != nullptr ? keyColumn : "";
    if (!key.empty() && FindLocalColumn(definition, key) == nullptr) {
        theLog.Write(kLogError, "%s,%d\n no column %s in %s", "LogisticsDB", __LINE__, key.c_str(), table);
        return 500;
    }
    // Each text is read cut to its column: a stored text far beyond it costs what the column allows.
    const std::string storedTable = StoredTableName(definition);
    CCutColumns columns(*this);
    std::vector<std::string> names;
    for (const CControlItem* column : LocalColumns(definition)) {
        columns.Add(storedTable, "", column->name.str(), StoredTextCap(column));
        names.push_back(column->name.str());
    }
    CSqlText sql("select " + columns.SelectList() + " from " + storedTable);
    CSqlConditions where;
    if (!key.empty())
        where.Next().Add(key + "=").BindNumber(keyValue.str());
    if (FindLocalColumn(definition, "company_id") != nullptr)
        where.Next().Add("company_id=").BindNumber(m_companyId.str());
    if (FindLocalColumn(definition, "department_id") != nullptr)
        where.Next().Add("department_id=").BindNumber(m_departmentId.str());
    where.AppendWhere(sql);
    CLockGuard guard(m_lock);
    CSqlStatement stmt(*this, sql);
    if (!stmt.IsPrepared()) {
        theLog.Write(kLogError, "%s,%d\n %s", "LogisticsDB", __LINE__, stmt.ErrorMessage());
        return 500;
    }
    CAPPParamItem* items = reply->AddArray("items");
    while (stmt.NextRow()) {
        CAPPParamItem* item = items->AddChild("item", "");
        for (size_t i = 0; i < names.size(); ++i)
            item->AddChild(names[i], "")->value = columns.Text(stmt, i).str();
    }
    columns.CloseStored();
    return 0;
}

int CLogisticsDB::UpdateRow(const char* table, CAPPParamItem* record, const char* keyColumn,
                            const CString& keyValue)
{
    const CControlItem* definition = FindLocalDefinition(table);
    if (definition == nullptr)
        return 423;
    const std::string key = keyColumn != nullptr && *keyColumn != '\0' ? keyColumn : "id";
    const std::string storedTable = StoredTableName(definition);
    // As for inserts, the record's fields are looked up in the definition once per shape of
    // record, and the update of the columns they reach is kept with the plan. A name given
    // twice counts once, the first time. One hold of the lock from the plan to the update.
    CLockGuard guard(m_lock);
    UpdatePlan* plan = definition->HasNameIndex() ? &UpdatePlanOf(definition, *record) : nullptr;
    std::vector<const CControlItem*> written;
    std::vector<SqlValue> values;
    written.reserve(record->children.size());
    values.reserve(record->children.size() + 1);
    size_t field = 0;
    for (const auto& owned : record->children) {
        CAPPParamItem* child = owned.get();
        const CControlItem* column =
            plan != nullptr ? plan->columns[field++] : FindLocalColumn(definition, child->name);
        if (column == nullptr || !IsLocalColumn(column) ||
            (plan == nullptr && std::find(written.begin(), written.end(), column) != written.end()))
            continue;
        written.push_back(column);
        child->type = column->db_type.str();
        values.push_back(FormatValue(child));
    }
    if (written.empty())
        return 0;
    if (FindLocalColumn(definition, key) == nullptr) {
        theLog.Write(kLogError, "%s,%d\n no column %s in %s", "LogisticsDB", __LINE__, key.c_str(), table);
        return -1;
    }
    values.push_back(SqlValue::Number(keyValue.str()));
    if (plan == nullptr) {
        CStatementSite site(RecordUpdateText(storedTable, written, key));
        return RunStatement(site, values) ? 0 : -1;
    }
    // The columns are compared as the plan's own items, as for inserts; the key is the caller's.
    if (plan->site == nullptr || plan->siteColumns != written || plan->siteKey != key) {
        plan->site = std::make_unique<CStatementSite>(RecordUpdateText(storedTable, written, key));
        plan->siteColumns = written;
        plan->siteKey = key;
    }
    return RunStatement(*plan->site, values) ? 0 : -1;
}

long long CLogisticsDB::GetLastInsertId()
{
    CLockGuard guard(m_lock);
    return LastInsertRowId();
}

int CLogisticsDB::InsertRecord(CAPPParamItem* record)
{
    return InsertRecordTree(record, false);
}

int CLogisticsDB::InsertRecordKeepId(CAPPParamItem* record)
{
    return InsertRecordTree(record, true);
}

int CLogisticsDB::InsertRecordTree(CAPPParamItem* record, bool keepId)
{
    // Table and column names arrive in trees built from the service's replies: only names the
    // local definitions know reach a statement.
    const CControlItem* definition = FindLocalDefinition(record->name.c_str());
    if (definition == nullptr) {
        theLog.Write(kLogError, "%s,%d\n can't find table %s", "LogisticsDB", __LINE__, record->name.c_str());
        return -1;
    }
    const std::string now = GetDateTimeAfter(0, 0);
    CSqlText columns;
    CSqlText values;
    std::vector<CAPPParamItem*> details;
    bool idGiven = false;
    for (const auto& child : record->children) {
        if (child->type == "table") {
            details.push_back(child.get());
            continue;
        }
        if ((child->type.empty() && !keepId) || FindLocalColumn(definition, child->name) == nullptr)
            continue;
        if (child->name == "id") {
            // A given id (the service's) is the row's; an empty one is left to the store.
            if (child->value.empty())
                continue;
            idGiven = true;
        }
        const auto& type = child->type;
        if (child->name == "created_time" && (type == "string" || type == "date" || type == "datetime"))
            child->value = now;
        SqlValue value = type == "id" ? SqlValue::Number(child->value)
                         : type == "string" || type == "date" || type == "datetime" || type == "mediumtext"
                             ? SqlValue::Text(child->value)
                             : SqlValue::Number(child->value);
        columns.Add(columns.IsEmpty() ? "" : ",").Add(child->name);
        values.Add(values.IsEmpty() ? "" : ",").Bind(std::move(value));
    }
    if (!keepId && !details.empty())
        theLog.Write(kLogDebug, "%s,%d\n START TRANSACTION", "LogisticsDB", __LINE__);
    if (columns.IsEmpty())
        return -1;
    const CString id = InsertAndGetId(StoredTableName(definition),
                                      FindLocalColumn(definition, "id") != nullptr, idGiven, columns, values);
    if (id.IsEmpty())
        return -1;
    SetNodeValue(record, "id", id.str(), "id");

    std::string reference = record->name + "_id";
    StrToLower(reference);
    for (CAPPParamItem* detail : details) {
        const CControlItem* detailDefinition = FindLocalDefinition(detail->name.c_str());
        if (detailDefinition == nullptr) {
            theLog.Write(kLogError, "%s,%d\n can't find table %s", "LogisticsDB", __LINE__,
                         detail->name.c_str());
            return -1;
        }
        for (const auto& row : detail->children) {
            CSqlText rowColumns;
            CSqlText rowValues;
            int filled = 0;
            bool hasReference = false;
            for (const auto& child : row->children) {
                if (child->type == "table" || FindLocalColumn(detailDefinition, child->name) == nullptr)
                    continue;
                if (child->name == reference) {
                    child->value = id.str();
                    hasReference = true;
                }
                if (child->name == "id" && child->value.empty())
                    continue;
                if (child->type != "id" && !child->value.empty())
                    ++filled;
                const bool text = child->type == "string" || child->type == "date" ||
                                  child->type == "datetime" || child->type == "mediumtext";
                rowColumns.Add(rowColumns.IsEmpty() ? "" : ",").Add(child->name);
                rowValues.Add(rowValues.IsEmpty() ? "" : ",")
                    .Bind(text ? SqlValue::Text(child->value) : SqlValue::Number(child->value));
            }
            if (filled == 0)
                continue;
            if (!hasReference && FindLocalColumn(detailDefinition, reference) != nullptr) {
                rowColumns.Add("," + reference);
                rowValues.Add(",").BindNumber(id.str());
            }
            const CString rowId = InsertAndGetId(
                StoredTableName(detailDefinition), FindLocalColumn(detailDefinition, "id") != nullptr,
                !GetParamValue(row.get(), "id").empty(), rowColumns, rowValues);
            if (rowId.IsEmpty())
                return -1;
            SetNodeValue(row.get(), "id", rowId.str(), "id");
        }
    }
    return 0;
}
