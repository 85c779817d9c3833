// Existence checks over the customer and consignee address books, and their delete and clear.
// None of these tables is a local table: on the program's own file each check logs its failed
// prepare and answers false.
#include "Tavo/store/AddressBookRows.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreTransaction.h"
#include "src/system/Log.h"

#include <utility>
#include <vector>

namespace
{

// Counts the rows of the statement (first column selected); without anyRow only those whose
// column is not NULL. False also when it cannot be prepared.
bool AddressRowsFound(CLogisticsDB& db, const CSqlText& sql, bool anyRow)
{
    int count = 0;
    (void)db.ReadRows(sql, [&](CSqlStatement& row) {
        if (anyRow || !row.IsNull(0))
            ++count;
    });
    return count > 0;
}

// name, phone and address each narrow the contact rows only when given.
bool ContactFound(CLogisticsDB& db, const char* table, const char* keyColumn, const CString& key,
                  const CString& name, const CString& phone, const CString& address)
{
    CSqlText sql(std::string("select name from ") + table + " where " + keyColumn + "=");
    sql.BindNumber(key.str());
    const std::pair<const char*, const CString*> optional[] = {
        {"name", &name}, {"phone", &phone}, {"address", &address}};
    for (const auto& [column, value] : optional)
        if (!value->IsEmpty())
            sql.Add(std::string(" and ") + column + "=").BindText(*value);
    return AddressRowsFound(db, sql, false);
}

// The row of table whose key column is the key and whose name is the name.
bool NamedRowFound(CLogisticsDB& db, const char* selected, const char* table, const char* keyColumn,
                   const CString& key, const CString& name, bool anyRow)
{
    CSqlText sql(std::string("select ") + selected + " from " + table + " where " + keyColumn + "=");
    sql.BindNumber(key.str());
    sql.Add(" and name=").BindText(name);
    return AddressRowsFound(db, sql, anyRow);
}

// The ten tables of both books: the customer's own row first, then its sub-books.
const char* const kAddressBookTables[] = {
    "CUSTOM",      "CUSTOM_ADDRESS", "CUSTOM_CONTACT",    "CUSTOM_PHONE",      "CUSTOM_CUSTOM",
    "CUSTOM_SITE", "CONSIGNEE",      "CONSIGNEE_ADDRESS", "CONSIGNEE_CONTACT", "CONSIGNEE_PHONE"};

} // namespace

bool CLogisticsDB::HasConsigneeContact(const CString& consigneeId, const CString& name, const CString& phone,
                                       const CString& address)
{
    return ContactFound(*this, "CONSIGNEE_CONTACT", "consignee_id", consigneeId, name, phone, address);
}

bool CLogisticsDB::HasCustomContact(const CString& customId, const CString& name, const CString& phone,
                                    const CString& address)
{
    return ContactFound(*this, "CUSTOM_CONTACT", "custom_id", customId, name, phone, address);
}

bool CLogisticsDB::HasCustomAddressRow(const CString& customId, const CString& name)
{
    return NamedRowFound(*this, "id", "CUSTOM_ADDRESS", "custom_id", customId, name, true);
}

bool CLogisticsDB::HasCustomPhoneRow(const CString& customId, const CString& name)
{
    return NamedRowFound(*this, "id", "CUSTOM_PHONE", "custom_id", customId, name, true);
}

bool CLogisticsDB::HasCustomSite(const CString& customId, const CString& siteName)
{
    return NamedRowFound(*this, "name", "CUSTOM_SITE", "custom_id", customId, siteName, false);
}

bool CLogisticsDB::HasConsigneePhone(const CString& consigneeId, const CString& name)
{
    return NamedRowFound(*this, "name", "CONSIGNEE_PHONE", "consignee_id", consigneeId, name, false);
}

bool CLogisticsDB::HasCustomPhone(const CString& customId, const CString& name)
{
    return NamedRowFound(*this, "name", "CUSTOM_PHONE", "custom_id", customId, name, false);
}

bool CLogisticsDB::HasConsigneeAddress(const CString& customId, const CString& name, const CString& py)
{
    CSqlText sql("select name from CONSIGNEE_ADDRESS where custom_id=");
    sql.BindNumber(customId.str());
    sql.Add(" and (name=").BindText(name);
    if (!py.IsEmpty())
        sql.Add(" or py=").BindText(py);
    sql.Add(")");
    return AddressRowsFound(*this, sql, false);
}

bool CLogisticsDB::MatchCustomAddress(const CString& customId, const CString& name, const CString& py)
{
    CSqlText sql("select name from CUSTOM_ADDRESS where custom_id=");
    sql.BindNumber(customId.str());
    sql.Add(" and (").AddContains("name", name.str());
    if (!py.IsEmpty()) {
        sql.Add(" or ");
        addressbook::AddStartsWith(sql, "py", py.str());
    }
    sql.Add(")");
    return AddressRowsFound(*this, sql, false);
}

void CLogisticsDB::ClearAddressBooks()
{
    std::vector<const char*> present;
    for (const char* table : kAddressBookTables)
        if (TableExists(table) == 1)
            present.push_back(table);
    {
        // All of it or none: a failure half-way must not leave a customer without its sub-books.
        CLockGuard guard(m_lock);
        CStoreTransaction unit(*this);
        if (!unit.IsOpen())
            return;
        for (const char* table : present)
            if (!RunStatement(CSqlText(std::string("delete from ") + table)))
                return;
        for (const char* code : {"custom", "consignee"}) {
            CSqlText sql("delete from CONFIG_PARAMS where code=");
            sql.BindText(code).Add(" and company_id=").BindText(m_companyId);
            sql.Add(" and department_id=").BindText(m_departmentId);
            if (!RunStatement(sql))
                return;
        }
        if (!unit.Commit())
            return;
    }
    // Compacting cannot run inside a transaction, so it follows the commit.
    (void)Execute("vacuum");
}

void CLogisticsDB::DeleteCustom(const CString& customId)
{
    CLockGuard guard(m_lock);
    CStoreTransaction unit(*this);
    if (!unit.IsOpen())
        return;
    CSqlText own("delete from CUSTOM where id=");
    own.BindNumber(customId.str());
    if (!RunStatement(own))
        return;
    for (const char* table :
         {"CUSTOM_CONTACT", "CUSTOM_PHONE", "CUSTOM_ADDRESS", "CUSTOM_CUSTOM", "CUSTOM_SITE"}) {
        CSqlText sql(std::string("delete from ") + table + " where custom_id=");
        sql.BindNumber(customId.str());
        if (!RunStatement(sql))
            return;
    }
    if (!unit.Commit())
        theLog.Write(kLogError, "%s,%d\n %s", "LogisticsDB", __LINE__, "delete custom: commit failed");
}

int CLogisticsDB::LookupCustomSite(const CString& customId, const CString& siteName)
{
    CSqlText sql("select name,phone,address from CUSTOM_SITE where custom_id=");
    sql.BindNumber(customId.str());
    sql.Add(" and name=").BindText(siteName);
    (void)ReadRows(sql, [](CSqlStatement&) {});
    return 0;
}
