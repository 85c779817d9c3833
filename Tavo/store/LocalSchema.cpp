// Local schema: CREATE statements from the registry's local-table definitions and the
// migration that brings the file's tables into line with them.
#include "Tavo/store/LogisticsDB.h"

#include <ctime>
#include <initializer_list>
#include <string_view>

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LocalDefinitions.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

namespace
{

// Bookkeeping columns the store adds to tables; a rebuild carries their values over.
constexpr const char* kBookkeeping[] = {"is_dirty", "is_new", "dirty"};

struct MigratedTable {
    const char* name;
    bool keyFlag;
};

// The tables of the start-up migration, in order.
constexpr MigratedTable kMigratedTables[] = {
    {"TEMP_USER", false},
    {"CONFIG", false},
    {"USER_CONFIG", false},
    {"CONFIG_PARAMS", false},
    {"RZ_PARAMS_SETTING", false},
    {"USER_TAB", false},
    {"RZ_CONSTANT", false},
    {"RZ_OPTIONS", true},
    {"RZ_ACCOUNT_SET", false},
    {"ACCOUNT_INFO", false},
    {"RZ_SETUP_PRINTER", false},
    {"LOCAL_PRINTER", false},
    {"UI_TABLE", false},
    {"UI_TABLE_ITEM", false},
    {"UI_TABLE_USER", false},
    {"UI_TABLE_USER_ITEM", false},
    {"RZ_PRINT_TEMP", false},
    {"RZ_ORIGIN_STATION", false},
    {"RZ_VIA_STATION", false},
    {"RZ_DEST_STATION", false},
    {"RZ_SHIPPING_ORDER_CONSIGNOR_NAME", false},
    {"RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT", false},
    {"RZ_SHIPPING_ORDER_CONSIGNOR_PHONE", false},
    {"RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS", false},
    {"RZ_SHIPPING_ORDER_CONSIGNEE_NAME", false},
    {"RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT", false},
    {"RZ_SHIPPING_ORDER_CONSIGNEE_PHONE", false},
    {"RZ_SHIPPING_ORDER_CONSIGNEE_ADDRESS", false},
    {"RZ_GOODS_NAME", false},
    {"RZ_PACKAGE_NAME", false},
    {"RZ_WAREHOUSE_NAME", false},
    {"RZ_REMARK_HISTORY", false},
    {"VEHICLE_TYPE", false},
    {"RZ_SHIPPING_ORDER", true},
    {"RZ_SHIPPING_ORDER_FEE", true},
    {"RZ_SHIPPING_ORDER_RECEIPT", true},
    {"RZ_SHIPPING_ORDER_GOODS_LIST", true},
    {"RZ_REGION", false},
};

struct LocalIndex {
    const char* table;
    const char* name;
    std::initializer_list<const char*> columns;
};

// The offline waybill list finds a page in the first index without reading or sorting whole
// rows (its usual filters are in it too), and each joined row by its waybill in the others.
const LocalIndex kLocalIndexes[] = {
    {"RZ_SHIPPING_ORDER",
     "RZ_SHIPPING_ORDER_by_accept_date",
     {"accept_date", "id", "is_deleted", "is_invalid", "company_id", "department_id"}},
    // The list of one department and the upload's next pending waybill: equality on the scope,
    // then the list's order, with is_new at hand in the index.
    {"RZ_SHIPPING_ORDER",
     "RZ_SHIPPING_ORDER_by_scope",
     {"company_id", "department_id", "is_deleted", "is_invalid", "accept_date", "id", "is_new"}},
    {"RZ_SHIPPING_ORDER_FEE", "RZ_SHIPPING_ORDER_FEE_by_waybill", {"shipping_order_id"}},
    {"RZ_SHIPPING_ORDER_RECEIPT", "RZ_SHIPPING_ORDER_RECEIPT_by_waybill", {"shipping_order_id"}},
    {"RZ_SHIPPING_ORDER_GOODS_LIST", "RZ_SHIPPING_ORDER_GOODS_LIST_by_waybill", {"shipping_order_id"}},
};

void AppendColumnDeclaration(std::string& sql, const CControlItem* column, bool keyFlag)
{
    const std::string& type = column->db_type.str();
    const std::string& value = column->default_value.str();
    const bool hasDefault = !value.empty();
    sql += column->name.str();
    if (type == "string") {
        sql += " varchar(" + std::to_string(column->length) + ")";
        sql += hasDefault ? " default '" + value + "'" : std::string(" default ''");
    } else if (type == "mediumtext") {
        sql += " mediumtext";
    } else if (type == "text") {
        sql += " text";
    } else if (type == "money") {
        sql += " float";
    } else if (type == "int" || type == "float" || type == "double" || type == "bool") {
        sql += type == "int" ? " integer " : type == "bool" ? " bool " : " double ";
        sql += " default " + (hasDefault ? value : std::string("0"));
    } else if (type == "date" || type == "datetime" || type == "timestamp") {
        sql += type == "date" ? " date " : " datetime ";
        sql += hasDefault ? " default '" + value + "'" : std::string(" default NULL");
    } else if (type == "id") {
        sql += " integer ";
        if (column->name == "id") {
            sql += keyFlag ? " PRIMARY KEY AUTOINCREMENT,is_dirty bool default 0,is_new bool default 0"
                           : " default 0";
        }
    }
}

// The file's declared type, normalised to the definition's word where they mean the same.
std::string NormalisedType(std::string fileType, const std::string& definedType)
{
    if (fileType == "integer")
        fileType = "int";
    else if (fileType == "varchar")
        fileType = "string";
    else if (fileType == "double")
        fileType = "float";
    if (fileType == "int" && definedType == "id")
        return "id";
    if (fileType == "float" && definedType == "money")
        return "money";
    if (fileType == "datetime" && definedType == "timestamp")
        return "timestamp";
    return fileType;
}

} // namespace

std::string CLogisticsDB::CreateTableStatement(const CControlItem* definition, bool keyFlag)
{
    std::string sql = "create table " + StoredTableName(definition) + "(";
    std::string unique;
    bool first = true;
    for (const CControlItem* column : LocalColumns(definition)) {
        if (!first)
            sql += ",";
        first = false;
        AppendColumnDeclaration(sql, column, keyFlag);
        if ((column->fmt & kFmtUniqueMember) != 0)
            unique += (unique.empty() ? "" : ",") + column->name.str();
    }
    sql += ",dirty bool default 0";
    sql += unique.empty() ? ")" : ",unique (" + unique + "))";
    return sql;
}

bool CLogisticsDB::CreateLocalIndexes(const CControlItem* definition)
{
    const std::string stored = StoredTableName(definition);
    for (const LocalIndex& index : kLocalIndexes) {
        if (stored != index.table)
            continue;
        std::string columns;
        bool defined = true;
        for (const char* column : index.columns) {
            // "id" is the row key, which every local table has; is_new goes with it.
            const std::string_view name(column);
            defined = defined &&
                      (name == "id" || name == "is_new" || FindLocalColumn(definition, column) != nullptr);
            columns += (columns.empty() ? "" : ",") + std::string(column);
        }
        if (!defined)
            continue;
        const std::string create =
            "create index if not exists " + std::string(index.name) + " on " + stored + "(" + columns + ")";
        if (!Execute(create.c_str())) {
            theLog.Write(kLogError, "%s,%d\n %s", "LogisticsDB", __LINE__, create.c_str());
            return false;
        }
    }
    return KeepWaybillTally(definition);
}

bool CLogisticsDB::BuildLocalTable(const CControlItem* definition, bool keyFlag)
{
    m_idIsRowKey.clear();
    const std::string drop = "drop table " + StoredTableName(definition);
    if (TableExists(StoredTableName(definition)) == 1)
        (void)Execute(drop.c_str());
    const std::string create = CreateTableStatement(definition, keyFlag);
    if (Execute(create.c_str()))
        return true;
    theLog.Write(kLogInfo, "%s,%d\n create table error. %s", "LogisticsDB", __LINE__, create.c_str());
    return false;
}

int CLogisticsDB::TableExists(const std::string& tableName)
{
    CSqlText sql("select count(*) from sqlite_master where type='table' and name=");
    sql.BindText(tableName);
    int exists = -1;
    (void)ReadRows(sql, [&](CSqlStatement& row) { exists = row.Int64(0) > 0 ? 1 : 0; });
    return exists;
}

bool CLogisticsDB::GetTableInfo(const char* tableName, CAPPParamItem* result)
{
    if (!IsSqlIdentifier(tableName))
        return false;
    const CSqlText sql(std::string("PRAGMA table_info('") + tableName + "')");
    return ReadRows(sql, [&](CSqlStatement& row) {
        CAPPParamItem* item = result->AddChild("item", "");
        item->AddChild("name", "", "string")->value = row.Text(1).str();
        std::string type = row.Text(2).str();
        for (char& c : type)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        const size_t open = type.find('(');
        const size_t close = type.find(')');
        if (type.find("varchar") != std::string::npos && open != std::string::npos &&
            close != std::string::npos && close > open)
            item->AddChild("len", "")->value = type.substr(open + 1, close - open - 1);
        if (type.size() > 6 && type.find("varchar") != std::string::npos)
            type.resize(7);
        item->AddChild("type", "", "string")->value = type;
    });
}

int CLogisticsDB::SyncLocalTable(const char* tableName, bool keyFlag)
{
    const CControlItem* definition = FindLocalDefinition(tableName);
    if (definition == nullptr) {
        theLog.Write(kLogError, "%s,%d\n can't find table %s", "LogisticsDB", __LINE__, tableName);
        return -1;
    }
    const std::string stored = StoredTableName(definition);
    // A table that cannot be read is left alone: only a table known to be missing is built.
    const int exists = TableExists(stored);
    CAPPParamItem columns;
    if (exists < 0 || (exists == 1 && !GetTableInfo(stored.c_str(), &columns))) {
        theLog.Write(kLogError, "%s,%d\n can't read table %s", "LogisticsDB", __LINE__, stored.c_str());
        return 500;
    }
    if (exists == 0) {
        CStoreTransaction unit(*this);
        if (unit.IsOpen() && BuildLocalTable(definition, keyFlag) && CreateLocalIndexes(definition) &&
            unit.Commit())
            return 0;
        theLog.Write(kLogError, "%s, %d\ncan't create table %s", "LogisticsDB", __LINE__, stored.c_str());
        return 500;
    }

    bool changed = false;
    for (const CControlItem* column : LocalColumns(definition)) {
        const CAPPParamItem* fileColumn = columns.FindChildWhere("name", column->name.str());
        if (fileColumn == nullptr) {
            changed = true;
            break;
        }
        const std::string& definedType = column->db_type.str();
        if (NormalisedType(fileColumn->GetChildValue("type"), definedType) != definedType) {
            changed = true;
        } else if (definedType == "string") {
            if (AtoiClamp(fileColumn->GetChildValue("len").c_str()) < column->length)
                changed = true;
        }
    }
    if (!changed) {
        // A file from before the indexes gets them at its next start.
        if (CreateLocalIndexes(definition))
            return 0;
        theLog.Write(kLogError, "%s, %d\ncan't index table %s", "LogisticsDB", __LINE__, stored.c_str());
        return 500;
    }

    // The rebuild is one unit: on any failure the old table stays exactly as it was.
    std::string copyList;
    for (const CControlItem* column : LocalColumns(definition)) {
        if (columns.FindChildWhere("name", column->name.str()) != nullptr)
            copyList += (copyList.empty() ? "" : ",") + column->name.str();
    }
    const std::string created = CreateTableStatement(definition, keyFlag);
    for (const char* mark : kBookkeeping) {
        const bool inNew = created.find(std::string(",") + mark + " bool") != std::string::npos;
        if (inNew && columns.FindChildWhere("name", mark) != nullptr)
            copyList += std::string(copyList.empty() ? "" : ",") + mark;
    }
    const std::string aside =
        stored + "_" + std::to_string(static_cast<unsigned long long>(GetWallClockTime()));
    CStoreTransaction unit(*this);
    bool rebuilt = unit.IsOpen() && Execute(("ALTER TABLE " + stored + " rename to " + aside).c_str()) &&
                   BuildLocalTable(definition, keyFlag);
    if (rebuilt && !copyList.empty()) {
        rebuilt = Execute(
            ("insert into " + stored + "(" + copyList + ") select " + copyList + " from " + aside).c_str());
    }
    // The indexes went with the renamed table: they are made again on the new one.
    rebuilt = rebuilt && Execute(("drop table " + aside).c_str()) && CreateLocalIndexes(definition) &&
              unit.Commit();
    if (rebuilt)
        return 0;
    unit.Rollback();
    theLog.Write(kLogError, "%s, %d\ncan't create table %s", "LogisticsDB", __LINE__, stored.c_str());
    return 500;
}

int CLogisticsDB::MigrateLocalTables()
{
    CStoreTransaction migration(*this);
    if (!migration.IsOpen()) {
        theLog.Write(kLogError, "%s,%d\n %s", "LogisticsDB", __LINE__, GetLastErrorText().GetString());
        return 500;
    }
    (void)Execute("PRAGMA cache_size=8000");
    (void)Execute("PRAGMA case_sensitive_like=1");
    int result = 0;
    for (const MigratedTable& table : kMigratedTables) {
        const int synced = SyncLocalTable(table.name, table.keyFlag);
        if (result == 0 && synced != 0)
            result = synced;
    }
    if (!migration.Commit()) {
        theLog.Write(kLogError, "%s,%d\n %s", "LogisticsDB", __LINE__, GetLastErrorText().GetString());
        return 500;
    }
    return result;
}

int SyncLocalTable(const char* tableName, BOOL keyFlag)
{
    return theLogisticsDB.SyncLocalTable(tableName, keyFlag != FALSE);
}
