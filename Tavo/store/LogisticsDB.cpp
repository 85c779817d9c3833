/*
 * Runs the store's basic statements over one SQLite connection: plain execution, inserts that
 * report their row id, row-by-row reads and scoped deletes. Public entry points take the statement
 * lock and pass the work to RunStatement, which expects the lock to be held and logs failures.
 * Deletes build their conditions from the company and department ids kept in the object, so those
 * must be set before the name deletes or ResetEmptyCacheVersions are used. Table names are pasted
 * into the statement text and have to come from the program itself, while ids and names are bound.
 */
#include "Tavo/store/LogisticsDB.h"

#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "src/system/GlobalOrder.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

CLogisticsDB theLogisticsDB TAVO_GLOBAL_ORDER(LogisticsDB);
TAVO_GLOBAL_MARK(LogisticsDB);

CLogisticsDB::CLogisticsDB() = default;

CLogisticsDB::~CLogisticsDB() = default;

bool CLogisticsDB::Open(const char* utf8Path)
{
    // Cleared before the open is tried, so even a failed open leaves no answers about the earlier
    // file behind.
    m_idIsRowKey.clear();
    m_wmsCustomerTable = -1;
    m_waybillTally = false;
    return CSQLite::Open(utf8Path);
}

bool CLogisticsDB::Execute(const char* sql)
{
    // This overload hands the text straight to Exec and does not pass through RunStatement, so the
    // logging there does not apply to it.
    CLockGuard guard(m_lock);
    return Exec(sql);
}

bool CLogisticsDB::Execute(const CSqlText& sql)
{
    CLockGuard guard(m_lock);
    return RunStatement(sql);
}

namespace
{

// Runs a statement that returns no rows, logging a failure with the statement as composed, with
// its placeholders: values never reach the log.
bool LogisticsRunLogged(CSqlStatement& stmt, const std::string& text)
{
    if (stmt.Run())
        return true;
    theLog.Write(kLogError, "%s,%d\n %s\n%s", "SQLite", __LINE__, stmt.ErrorMessage(), text.c_str());
    return false;
}

} // namespace

bool CLogisticsDB::RunStatement(const CSqlText& sql)
{
    // A closed store is refused before anything is prepared, and without a log entry.
    if (!IsOpen())
        return false;
    CSqlStatement stmt(*this, sql);
    return LogisticsRunLogged(stmt, sql.Text());
}

bool CLogisticsDB::RunStatement(CStatementSite& site, std::span<const SqlValue> values)
{
    if (!IsOpen())
        return false;
    // The site carries the statement text and the values come separately, so one site can serve
    // many rows with different values.
    CSqlStatement stmt(*this, site, values);
    return LogisticsRunLogged(stmt, site.Text());
}

CString CLogisticsDB::ExecuteInsert(const CSqlText& sql)
{
    // The lock covers both the insert and the reading of the row id. SQLite keeps the last row id
    // per connection, so an insert by another thread in between would hand back the wrong id.
    CLockGuard guard(m_lock);
    if (!RunStatement(sql))
        return CString();
    CString id;
    id.Format("%lu", static_cast<unsigned long>(static_cast<unsigned int>(LastInsertRowId())));
    return id;
}

int CLogisticsDB::DeleteById(const char* table, const CString& id)
{
    CSqlText sql(std::string("delete from ") + table + " where id=");
    sql.BindNumber(id.str());
    // An id that matches no row still gives 0, because a delete that removes nothing succeeds; 500
    // means that the statement failed.
    return Execute(sql) ? 0 : 500;
}

// The shared delete behind the station, goods, package and warehouse name methods and
// DeleteHistoryRows.
bool CLogisticsDB::DeleteNameRows(const char* table, const CString& id, const CString& name)
{
    CSqlText sql(std::string("delete from ") + table);
    CSqlConditions where;
    where.Next().Add("company_id=").BindText(m_companyId);
    where.Next().Add("department_id=").BindText(m_departmentId);
    // Name and id narrow further and must both match when both are given. With both empty only the
    // scope conditions remain, so every row of the current company and department is deleted.
    if (!name.IsEmpty())
        where.Next().Add("name=").BindText(name);
    if (!id.IsEmpty()) {
        // A malformed id narrows to nothing instead of widening to every row.
        if (IsPositiveIntString(id.str()))
            where.Next().Add("id=").BindNumber(id.str());
        else
            where.MatchNothing();
    }
    where.AppendWhere(sql);
    return Execute(sql);
}

bool CLogisticsDB::DeleteHistoryRows(const char* table, const CString& id, const CString& name)
{
    return DeleteNameRows(table, id, name);
}

void CLogisticsDB::DeleteDestStation(const CString& id, const CString& name)
{
    (void)DeleteNameRows("RZ_DEST_STATION", id, name);
}

void CLogisticsDB::DeleteGoodsName(const CString& id, const CString& name)
{
    (void)DeleteNameRows("RZ_GOODS_NAME", id, name);
}

void CLogisticsDB::DeleteOriginStation(const CString& id, const CString& name)
{
    (void)DeleteNameRows("RZ_ORIGIN_STATION", id, name);
}

void CLogisticsDB::DeletePackageName(const CString& id, const CString& name)
{
    (void)DeleteNameRows("RZ_PACKAGE_NAME", id, name);
}

void CLogisticsDB::DeleteViaStation(const CString& id, const CString& name)
{
    (void)DeleteNameRows("RZ_VIA_STATION", id, name);
}

void CLogisticsDB::DeleteWarehouseName(const CString& id, const CString& name)
{
    (void)DeleteNameRows("RZ_WAREHOUSE_NAME", id, name);
}

void CLogisticsDB::DeleteParamsSettings(const CString& companyId, const CString& departmentId,
                                        const CString& name)
{
    CSqlConditions where;
    // An unusable id drops its condition and so widens the delete: company "7" with an empty
    // department and name removes all settings of company 7.
    if (IsPositiveIntString(companyId.str()))
        where.Next().Add("company_id=").BindNumber(companyId.str());
    if (IsPositiveIntString(departmentId.str()))
        where.Next().Add("department_id=").BindNumber(departmentId.str());
    if (!name.IsEmpty())
        where.Next().Add("name=").BindText(name);
    // With no condition left the statement would empty the whole table, so nothing is run.
    if (where.IsEmpty())
        return;
    CSqlText sql("delete from RZ_PARAMS_SETTING");
    where.AppendWhere(sql);
    (void)Execute(sql);
}

void CLogisticsDB::DeletePrintTemplate(const CString& id)
{
    CSqlText sql("delete from RZ_PRINT_TEMP where id=");
    sql.BindNumber(id.str());
    (void)Execute(sql);
}

CString CLogisticsDB::ToText(const char* text)
{
    return text != nullptr ? CString(text) : CString();
}

bool CLogisticsDB::ReadRows(const CSqlText& sql, const std::function<void(CSqlStatement&)>& onRow)
{
    // The lock stays held while onRow runs, so a slow callback keeps other users of the store
    // waiting.
    CLockGuard guard(m_lock);
    CSqlStatement stmt(*this, sql);
    if (!stmt.IsPrepared()) {
        theLog.Write(kLogError, "%s,%d\n %s", "LogisticsDB", __LINE__, stmt.ErrorMessage());
        return false;
    }
    // The callback must take what it needs from the row before it returns, since the next step
    // moves the statement on. No rows at all still counts as a successful read.
    while (stmt.NextRow())
        onRow(stmt);
    return true;
}

void CLogisticsDB::DeleteGoodsType(const CString& id)
{
    DeleteByValidId("GOODS_TYPE", id);
}

void CLogisticsDB::DeleteWarehousePieceUnit(const CString& id)
{
    DeleteByValidId("WAREHOUSE_PIECE_UNIT", id);
}

void CLogisticsDB::DeleteByValidId(const char* table, const CString& id)
{
    // Without a usable id the statement would have no condition at all.
    if (!IsPositiveIntString(id.str()))
        return;
    CSqlText sql(std::string("delete from ") + table + " where id=");
    sql.BindNumber(id.str());
    (void)Execute(sql);
}

namespace
{

// Says which scope conditions are added to the delete of a version row, besides its code.
enum class CacheScope { kNone, kDepartment, kCompanyAndDepartment };

// The cache tables whose version row makes the next start-up fetch them again when empty.
struct CacheVersion {
    // The table that is counted. It must be a plain identifier, or CountRowsHeld answers 0 and the
    // version rows are deleted on every run.
    const char* table;
    // The code under which CONFIG_PARAMS keeps the table's version; a wrong one would leave the
    // stale version in place.
    const char* code;
    CacheScope scope;
};

const CacheVersion kCacheVersions[] = {
    {"DEPARTMENT", "department", CacheScope::kCompanyAndDepartment},
    {"DESTINATION", "destination", CacheScope::kCompanyAndDepartment},
    {"EMPLOYEE", "employee", CacheScope::kDepartment},
    {"VEHICLE_INFO", "vehicle_info", CacheScope::kDepartment},
    {"DEST_ADDRESS", "dest_address", CacheScope::kDepartment},
    {"CITY", "city", CacheScope::kNone},
    {"CONSIGNEE", "consignee", CacheScope::kDepartment},
    {"RZ_PRINT_TEMP", "print_bill_temp", CacheScope::kDepartment},
};

} // namespace

void CLogisticsDB::ResetEmptyCacheVersions()
{
    // Held for the whole run, so no writer fills a table between its count and its delete.
    CLockGuard guard(m_lock);
    for (const CacheVersion& cache : kCacheVersions) {
        // Any row in scope keeps the version. A table that is missing or cannot be read also
        // counts 0, so its version rows are deleted as well.
        if (CountRowsHeld(cache.table) != 0)
            continue;
        CSqlText sql("delete from CONFIG_PARAMS where code=");
        sql.BindText(cache.code);
        // For company 7 and department 12, 'destination' is deleted with both ids, 'employee' with
        // department_id=12 only, and 'city' by its code alone, whatever the scope of its rows.
        if (cache.scope == CacheScope::kCompanyAndDepartment)
            sql.Add(" and company_id=").BindNumber(m_companyId.str());
        if (cache.scope != CacheScope::kNone)
            sql.Add(" and department_id=").BindNumber(m_departmentId.str());
        (void)RunStatement(sql);
    }
}
