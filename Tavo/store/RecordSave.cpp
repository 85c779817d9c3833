// Saves described by request trees: insert, update and delete operations on local tables with
// their detail tables, each request as one unit.
#include "Tavo/store/LogisticsDB.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LocalDefinitions.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

namespace
{

std::string ReferenceColumn(const std::string& table)
{
    std::string column = table + "_id";
    StrToLower(column);
    return column;
}

bool IsConnector(const std::string& word)
{
    return word == "and" || word == "or" || word == "AND" || word == "OR";
}

} // namespace

bool CLogisticsDB::BuildConditions(const CAPPParamItem* node, const CControlItem* definition,
                                   CSqlText& conditions)
{
    for (const auto& child : node->children) {
        if (child->name == "opt") {
            if (!IsConnector(child->value))
                return false;
            conditions.Add(" " + child->value + " ");
            continue;
        }
        // An empty id names no row: it adds no condition rather than matching NULL.
        if (child->name == "id" && child->value.empty())
            continue;
        if (FindLocalColumn(definition, child->name) == nullptr)
            return false;
        conditions.Add(child->name + "=").Bind(FormatValue(child.get()));
    }
    return true;
}

int CLogisticsDB::SaveTable(const CString& referenceColumn, const CString& referenceValue,
                            CAPPParamItem* tableNode)
{
    // Table and column names come from the tree: only those of a local definition are used.
    const CControlItem* definition = FindLocalDefinition(tableNode->name);
    if (definition == nullptr) {
        theLog.Write(kLogError, "%s,%d\n can't find table %s", "LogisticsDB", __LINE__,
                     tableNode->name.c_str());
        return -1;
    }
    const std::string stored = StoredTableName(definition);
    const std::string ownReference = ReferenceColumn(tableNode->name);
    const bool marks = IdIsRowKey(stored);
    const auto isColumn = [definition](const std::string& name) {
        return FindLocalColumn(definition, name) != nullptr;
    };
    std::string insertedId;
    for (const auto& operation : tableNode->children) {
        std::vector<CAPPParamItem*> details;
        for (const auto& child : operation->children) {
            if (child->type == "table")
                details.push_back(child.get());
        }
        CString detailReference;
        if (operation->name == "insert") {
            CAPPParamItem* set = operation->FindChild("set");
            if (set == nullptr)
                continue;
            const CAPPParamItem* conflict = operation->FindChild("update");
            if (conflict != nullptr && !conflict->children.empty()) {
                // An upsert needs a unique target the tree does not name: refused, not guessed.
                theLog.Write(kLogError, "%s,%d\n %u", "LogisticsDB", __LINE__, static_cast<unsigned>(-4));
                return -4;
            }
            CSqlText columns;
            CSqlText values;
            bool idGiven = false;
            for (const auto& child : set->children) {
                if (!isColumn(child->name))
                    return -1;
                SqlValue value = FormatValue(child.get());
                if (child->name == "created_time")
                    value = SqlValue::Text(GetDateTimeAfter(0, 0));
                else if (!referenceValue.IsEmpty() && referenceColumn == child->name.c_str())
                    value = SqlValue::Number(referenceValue.str());
                if (child->name == "id")
                    idGiven = !child->value.empty();
                columns.Add(columns.IsEmpty() ? "" : ",").Add(child->name);
                values.Add(values.IsEmpty() ? "" : ",").Bind(std::move(value));
            }
            if (marks) {
                columns.Add(columns.IsEmpty() ? "is_new" : ",is_new");
                values.Add(values.IsEmpty() ? "1" : ",1");
            }
            const CString id = InsertAndGetId(stored, isColumn("id"), idGiven, columns, values);
            if (id.IsEmpty()) {
                theLog.Write(kLogError, "%s,%d\n %u", "LogisticsDB", __LINE__, static_cast<unsigned>(-4));
                return -4;
            }
            SetNodeValue(set, "id", id.str(), "id");
            insertedId = id.str();
            detailReference = id;
        } else if (operation->name == "update") {
            const CAPPParamItem* set = operation->FindChild("set");
            const CAPPParamItem* where = operation->FindChild("where");
            CSqlText assignments;
            if (set != nullptr) {
                for (const auto& child : set->children) {
                    if (!isColumn(child->name))
                        return -1;
                    SqlValue value = FormatValue(child.get());
                    if (child->name == ownReference && !insertedId.empty())
                        value = SqlValue::Number(insertedId);
                    assignments.Add(assignments.IsEmpty() ? "" : ",")
                        .Add(child->name + "=")
                        .Bind(std::move(value));
                }
                if (marks)
                    assignments.Add(assignments.IsEmpty() ? "is_dirty=1,is_new=1" : ",is_dirty=1,is_new=1");
            }
            CSqlText condition;
            if (where != nullptr && !BuildConditions(where, definition, condition))
                return -1;
            if (!assignments.IsEmpty() && !condition.IsEmpty()) {
                if (GetParamValue(where, "id").empty()) {
                    theLog.Write(kLogError, "%s,%d\n table item id is NULL", "LogisticsDB", __LINE__);
                    return -3;
                }
                CSqlText sql("update " + stored + " set ");
                sql.Append(assignments).Add(" where ").Append(condition);
                if (!Execute(sql)) {
                    theLog.Write(kLogError, "%s,%d\n%u", "LogisticsDB", __LINE__, static_cast<unsigned>(-2));
                    return -2;
                }
            }
        } else if (operation->name == "delete") {
            const CAPPParamItem* where = operation->FindChild("where");
            CSqlText condition;
            const std::string id = GetParamValue(where, "id");
            if (!id.empty())
                condition.Add("id=").BindNumber(id);
            else if (where != nullptr && !BuildConditions(where, definition, condition))
                return -1;
            if (condition.IsEmpty()) {
                theLog.Write(kLogError, "%s,%d\n no id", "LogisticsDB", __LINE__);
                return -1;
            }
            CSqlText sql("delete from " + stored + " where ");
            sql.Append(condition);
            if (!Execute(sql)) {
                theLog.Write(kLogError, "%s,%d\n%u", "LogisticsDB", __LINE__, static_cast<unsigned>(-2));
                return -2;
            }
        } else {
            continue;
        }
        for (CAPPParamItem* detail : details) {
            const int result = SaveTable(CString(ownReference), detailReference, detail);
            if (result != 0)
                return result;
        }
    }
    return 0;
}

int CLogisticsDB::SaveTables(CAPPParamItem* request)
{
    CStoreTransaction unit(*this);
    if (!unit.IsOpen())
        return -1;
    for (const auto& child : request->children) {
        if (child->type != "table" || child->name.empty())
            continue;
        const int result = SaveTable(CString(), CString(), child.get());
        if (result != 0)
            return result;
    }
    return unit.Commit() ? 0 : -1;
}

int CLogisticsDB::SaveRecordTree(CAPPParamItem* tree)
{
    CAPPParamItem* update = tree->FindChild("update");
    const CAPPParamItem* where = tree->FindChild("where");
    if (update == nullptr || update->children.empty() || where == nullptr) {
        theLog.Write(kLogWarning, "%s,%d\n pupdate or where is NULL", "LogisticsDB", __LINE__);
        return -2;
    }
    const std::string mainId = GetParamValue(where, "id");
    if (mainId.empty()) {
        theLog.Write(kLogWarning, "%s,%d\n pid is NULL", "LogisticsDB", __LINE__);
        return -2;
    }
    const CControlItem* definition = FindLocalDefinition(tree->name);
    if (definition == nullptr)
        return -1;
    const std::string reference = ReferenceColumn(tree->name);
    const auto value = [](const CAPPParamItem* node) {
        const auto& type = node->type;
        if (type == "string" || type == "date" || type == "datetime")
            return SqlValue::Text(node->value);
        return SqlValue::Number(node->value);
    };
    CStoreTransaction unit(*this);
    if (!unit.IsOpen())
        return -1;
    for (const auto& childTable : update->children) {
        if (childTable->type != "table")
            continue;
        const CControlItem* childDefinition = FindLocalDefinition(childTable->name);
        if (childDefinition == nullptr)
            return -1;
        const std::string stored = StoredTableName(childDefinition);
        for (const auto& row : childTable->children) {
            const std::string rowId = row->GetChildValue("id");
            CSqlText sql;
            if (!rowId.empty()) {
                sql.Add("update " + stored + " set ");
                bool any = false;
                for (const auto& field : row->children) {
                    if (field->name == "id")
                        continue;
                    if (FindLocalColumn(childDefinition, field->name) == nullptr)
                        return -1;
                    sql.Add(any ? "," : "").Add(field->name + "=").Bind(value(field.get()));
                    any = true;
                }
                if (!any)
                    continue;
                sql.Add(" where id=").BindNumber(rowId);
            } else {
                CSqlText columns;
                CSqlText values;
                bool hasReference = false;
                for (const auto& field : row->children) {
                    if (FindLocalColumn(childDefinition, field->name) == nullptr)
                        return -1;
                    const bool isReference = field->name == reference;
                    hasReference = hasReference || isReference;
                    columns.Add(columns.IsEmpty() ? "" : ",").Add(field->name);
                    values.Add(values.IsEmpty() ? "" : ",")
                        .Bind(isReference ? SqlValue::Number(mainId) : value(field.get()));
                }
                if (!hasReference && FindLocalColumn(childDefinition, reference) != nullptr) {
                    columns.Add(columns.IsEmpty() ? "" : ",").Add(reference);
                    values.Add(values.IsEmpty() ? "" : ",").BindNumber(mainId);
                }
                sql.Add("insert into " + stored + "(")
                    .Append(columns)
                    .Add(") values(")
                    .Append(values)
                    .Add(")");
            }
            if (!Execute(sql))
                return -1;
        }
    }
    CSqlText main("update " + StoredTableName(definition) + " set ");
    bool any = false;
    for (const auto& field : update->children) {
        if (field->type == "table" || field->name == "id")
            continue;
        if (FindLocalColumn(definition, field->name) == nullptr)
            return -1;
        main.Add(any ? "," : "").Add(field->name + "=").Bind(value(field.get()));
        any = true;
    }
    main.Add(" where id=").BindNumber(mainId);
    if (any && !Execute(main))
        return -1;
    return unit.Commit() ? 0 : -1;
}

bool CLogisticsDB::ExecWithFallback(const char* first, const char* second)
{
    if (first != nullptr && Execute(first))
        return true;
    return second == nullptr || Execute(second);
}
