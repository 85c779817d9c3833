// Name histories and the consignor and consignee address book offered while entering waybills.
#include "Tavo/store/LogisticsDB.h"

#include <cstdio>
#include <ctime>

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

// The history tables whose service synchronisation resumes from a stored point.
constexpr const char* kSyncedHistories[] = {
    "RZ_SHIPPING_ORDER_CONSIGNOR_NAME",
    "RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT",
    "RZ_SHIPPING_ORDER_CONSIGNOR_PHONE",
    "RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS",
    "RZ_SHIPPING_ORDER_CONSIGNEE_NAME",
    "RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT",
    "RZ_SHIPPING_ORDER_CONSIGNEE_PHONE",
    "RZ_SHIPPING_ORDER_CONSIGNEE_ADDRESS",
    "RZ_ORIGIN_STATION",
    "RZ_DEST_STATION",
    "RZ_VIA_STATION",
    "RZ_GOODS_NAME",
    "RZ_PACKAGE_NAME",
    "RZ_WAREHOUSE_NAME",
};

bool IsSyncedHistory(const CString& table)
{
    for (const char* name : kSyncedHistories) {
        if (table == name)
            return true;
    }
    return false;
}

std::string MemberValue(const CAPPParamItem* node, const char* name)
{
    return GetParamValue(node, name);
}

// column = value for an id filter: applies to a positive integer, narrows to nothing otherwise.
void AddIdFilter(CSqlConditions& where, const std::string& column, const std::string& value)
{
    if (value.empty())
        return;
    if (IsPositiveIntString(value))
        where.Next().Add(column + "=").BindNumber(value);
    else
        where.MatchNothing();
}

void AddContains(CSqlConditions& where, const std::string& column, const std::string& value)
{
    if (!value.empty())
        where.Next().AddContains(column, value);
}

// The picker's name match: exact with "strict", else contained without regard to ASCII case.
void AddNameMatch(CSqlConditions& where, const std::string& column, const CAPPParamItem* request)
{
    const std::string name = MemberValue(request, column.c_str());
    if (name.empty())
        return;
    if (MemberValue(request, "strict") == "1")
        where.Next().Add(column + "=").BindText(name);
    else
        where.Next().AddContains(column, name, true);
}

std::string NowSeconds()
{
    return std::to_string(static_cast<unsigned long long>(GetWallClockTime()));
}

// Rows of a name search: id and name always, the texts only when not empty.
void AppendNameRow(CAPPParamItem* result, const CSqlStatement& row, const char* names[5])
{
    if (row.IsNull(0) || row.Text(1).IsEmpty())
        return;
    CAPPParamItem* item = result->AddChild("item", "");
    item->AddChild(names[0], "", "id")->value = row.Text(0).str();
    item->AddChild(names[1], "", "string")->value = row.Text(1).str();
    for (int i = 2; i < 5; ++i) {
        if (!row.Text(i).IsEmpty())
            item->AddChild(names[i], "", "string")->value = row.Text(i).str();
    }
}

// Rows of a contact search: every row with an id, the texts when not NULL.
void AppendContactRow(CAPPParamItem* result, const CSqlStatement& row, const char* names[4])
{
    if (row.IsNull(0))
        return;
    CAPPParamItem* item = result->AddChild("item", "");
    item->AddChild(names[0], "", "id")->value = row.Text(0).str();
    for (int i = 1; i < 4; ++i) {
        if (!row.IsNull(i))
            item->AddChild(names[i], "", "string")->value = row.Text(i).str();
    }
}

} // namespace

int CLogisticsDB::QueryConsignorNames(const CAPPParamItem* request, CAPPParamItem* result)
{
    CSqlText sql("select id,consignor_name,consignor_contact,consignor_phone,consignor_address "
                 "from RZ_SHIPPING_ORDER_CONSIGNOR_NAME");
    CSqlConditions where;
    AddNameMatch(where, "consignor_name", request);
    AddContains(where, "consignor_phone", MemberValue(request, "consignor_phone"));
    AddContains(where, "consignor_address", MemberValue(request, "consignor_address"));
    AddContains(where, "consignor_contact", MemberValue(request, "consignor_contact"));
    AddIdFilter(where, "company_id", MemberValue(request, "company_id"));
    AddIdFilter(where, "department_id", MemberValue(request, "department_id"));
    // The consignor's own id: the name table calls it id.
    AddIdFilter(where, "id", MemberValue(request, "consignor_id"));
    where.AppendWhere(sql);
    sql.Add(" order by update_time desc");
    static const char* names[5] = {"id", "consignor_name", "consignor_contact", "consignor_phone",
                                   "consignor_address"};
    return ReadRows(sql, [&](CSqlStatement& row) { AppendNameRow(result, row, names); }) ? 0 : -1;
}

int CLogisticsDB::QueryConsignorContacts(const CAPPParamItem* request, CAPPParamItem* result)
{
    CSqlText sql("select t.id,t.consignor_contact,t.consignor_phone,t.consignor_address "
                 "from RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT t");
    CSqlConditions where;
    AddIdFilter(where, "t.consignor_id", MemberValue(request, "consignor_id"));
    AddContains(where, "consignor_phone", MemberValue(request, "consignor_phone"));
    AddContains(where, "consignor_address", MemberValue(request, "consignor_address"));
    AddContains(where, "consignor_contact", MemberValue(request, "consignor_contact"));
    where.AppendWhere(sql);
    sql.Add(" order by update_time desc");
    static const char* names[4] = {"id", "consignor_contact", "consignor_phone", "consignor_address"};
    return ReadRows(sql, [&](CSqlStatement& row) { AppendContactRow(result, row, names); }) ? 0 : -1;
}

int CLogisticsDB::QueryConsigneeNames(const CAPPParamItem* request, CAPPParamItem* result)
{
    CSqlText sql("select id,consignee_name,consignee_contact,consignee_phone,consignee_address "
                 "from RZ_SHIPPING_ORDER_CONSIGNEE_NAME");
    CSqlConditions where;
    AddNameMatch(where, "consignee_name", request);
    AddContains(where, "consignee_phone", MemberValue(request, "consignee_phone"));
    AddContains(where, "consignee_address", MemberValue(request, "consignee_address"));
    AddContains(where, "consignee_contact", MemberValue(request, "consignee_contact"));
    AddIdFilter(where, "consignor_id", MemberValue(request, "consignor_id"));
    // Without an id the consignor is named: its consignees hang on its name row's id.
    const std::string consignor = MemberValue(request, "consignor_name");
    if (!consignor.empty()) {
        where.Next()
            .Add("consignor_id in (select id from RZ_SHIPPING_ORDER_CONSIGNOR_NAME "
                 "where consignor_name=")
            .BindText(consignor)
            .Add(")");
    }
    where.AppendWhere(sql);
    sql.Add(" order by update_time desc");
    static const char* names[5] = {"id", "consignee_name", "consignee_contact", "consignee_phone",
                                   "consignee_address"};
    if (ReadRows(sql, [&](CSqlStatement& row) { AppendNameRow(result, row, names); }))
        return 0;
    theLog.Write(kLogError, "%s,%d\n %s", "LogisticsDB", __LINE__, sql.Text().c_str());
    return -1;
}

int CLogisticsDB::QueryConsigneeContacts(const CAPPParamItem* request, CAPPParamItem* result)
{
    CSqlText sql("select t.id,t.consignee_contact,t.consignee_phone,t.consignee_address "
                 "from RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT t");
    CSqlConditions where;
    AddIdFilter(where, "t.consignee_id", MemberValue(request, "consignee_id"));
    AddContains(where, "consignee_phone", MemberValue(request, "consignee_phone"));
    AddContains(where, "consignee_address", MemberValue(request, "consignee_address"));
    AddContains(where, "consignee_contact", MemberValue(request, "consignee_contact"));
    where.AppendWhere(sql);
    sql.Add(" order by update_time desc");
    static const char* names[4] = {"id", "consignee_contact", "consignee_phone", "consignee_address"};
    return ReadRows(sql, [&](CSqlStatement& row) { AppendContactRow(result, row, names); }) ? 0 : -1;
}

int CLogisticsDB::QueryConsigneeNamesOfConsignor(const CString& consignorId, CAPPParamItem* result)
{
    CAPPParamItem request;
    request.AddChild("consignor_id", consignorId.str());
    return QueryConsigneeNames(&request, result);
}

int CLogisticsDB::QueryGoodsNames(const CString& companyId, const CString& departmentId,
                                  CAPPParamItem* result)
{
    CSqlText sql("select id,name from RZ_GOODS_NAME where company_id=");
    sql.BindNumber(companyId.str()).Add(" and department_id=").BindNumber(departmentId.str());
    sql.Add(" order by update_time desc");
    return ReadItems(sql, result, {{"id", "id"}, {"name", "string"}}, true) ? 0 : -1;
}

int CLogisticsDB::QueryPackageNames(const CString& companyId, const CString& departmentId,
                                    CAPPParamItem* result)
{
    return QueryLatestNames("RZ_PACKAGE_NAME", companyId, departmentId, result);
}

int CLogisticsDB::QueryWarehouseNames(const CString& companyId, const CString& departmentId,
                                      CAPPParamItem* result)
{
    return QueryLatestNames("RZ_WAREHOUSE_NAME", companyId, departmentId, result);
}

int CLogisticsDB::QueryLatestNames(const char* table, const CString& companyId, const CString& departmentId,
                                   CAPPParamItem* result)
{
    // The drop lists stay short: the hundred names used last.
    CSqlText sql(std::string("select id,name from ") + table + " where company_id=");
    sql.BindNumber(companyId.str()).Add(" and department_id=").BindNumber(departmentId.str());
    sql.Add(" order by update_time desc limit 100");
    return ReadItems(sql, result, {{"id", "id"}, {"name", "string"}}, true) ? 0 : -1;
}

void CLogisticsDB::QueryRemarkHistory(const CString& remarkType, CAPPParamItem* result)
{
    CSqlText sql("select id,remark_type,remark,department_id from RZ_REMARK_HISTORY "
                 "where department_id=");
    sql.BindNumber(m_departmentId.str());
    if (!remarkType.IsEmpty())
        sql.Add(" and remark_type=").BindText(remarkType);
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        if (row.IsNull(0))
            return;
        AppendRow(result, row,
                  {{"id", "id"}, {"remark_type", "string"}, {"remark", "string"}, {"department_id", "id"}});
    });
}

void CLogisticsDB::GetLatestHistoryTime(const CString& table, const CString& companyId,
                                        const CString& departmentId, CAPPParamItem* result)
{
    // Rows saved on this machine carry the local clock's time; resuming from them would skip
    // the service's changes made since, so only the point the service gave counts.
    if (!IsSyncedHistory(table))
        return;
    CSqlText sql("select content,value from CONFIG_PARAMS where type='sync_cursor' and code=");
    sql.BindText(table).Add(" and company_id=").BindNumber(companyId.str());
    sql.Add(" and department_id=").BindNumber(departmentId.str());
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        if (result->FindChild("update_time") != nullptr || row.Text(1).IsEmpty())
            return;
        result->AddChild("id", "")->value = row.Text(0).str();
        result->AddChild("update_time", "")->value = std::to_string(row.Int64(1));
    });
}

bool CLogisticsDB::SetHistorySyncCursor(const CString& table, const CString& companyId,
                                        const CString& departmentId, const CString& id,
                                        const CString& updateTime)
{
    if (!IsSyncedHistory(table) || !IsPositiveIntString(updateTime.str()))
        return false;
    return SetConfigParam(companyId, departmentId, "sync_cursor", table, CString(), id, CString(),
                          updateTime.GetString());
}

CLogisticsDB::NameHistorySites::NameHistorySites(const char* tableName)
    : table(tableName), remove("delete from " + table + " where company_id=? and department_id=? and name=?"),
      insert("insert into " + table + "(company_id,department_id,name,update_time) values(?,?,?,?)")
{
}

CLogisticsDB::NameHistorySites* CLogisticsDB::NameHistorySitesOf(const char* table)
{
    for (const auto& sites : m_nameHistorySites) {
        if (sites->table == table)
            return sites.get();
    }
    if (!IsSqlIdentifier(table))
        return nullptr;
    return m_nameHistorySites.emplace_back(std::make_unique<NameHistorySites>(table)).get();
}

int CLogisticsDB::SaveNameHistory(const char* table, const CString& companyId, const CString& departmentId,
                                  const CString& name, const CString& updateTime)
{
    // The delete binds the first three, the insert all four.
    const SqlValue values[] = {SqlValue::Number(companyId.str()), SqlValue::Number(departmentId.str()),
                               SqlValue::Text(name.str()), SqlValue::Number(updateTime.str())};
    CLockGuard guard(m_lock);
    NameHistorySites* sites = NameHistorySitesOf(table);
    if (sites == nullptr)
        return -1;
    CStoreTransaction unit(*this);
    if (!unit.IsOpen() || !RunStatement(sites->remove, std::span(values, 3)) ||
        !RunStatement(sites->insert, values))
        return -1;
    return unit.Commit() ? 0 : -1;
}

int CLogisticsDB::SaveOriginStationHistory(const CString& companyId, const CString& departmentId,
                                           const CString& name, const CString& updateTime)
{
    return SaveNameHistory("RZ_ORIGIN_STATION", companyId, departmentId, name, updateTime);
}

int CLogisticsDB::SaveDestStationHistory(const CString& companyId, const CString& departmentId,
                                         const CString& name, const CString& updateTime)
{
    return SaveNameHistory("RZ_DEST_STATION", companyId, departmentId, name, updateTime);
}

int CLogisticsDB::SaveViaStationHistory(const CString& companyId, const CString& departmentId,
                                        const CString& name, const CString& updateTime)
{
    return SaveNameHistory("RZ_VIA_STATION", companyId, departmentId, name, updateTime);
}

int CLogisticsDB::SaveGoodsNameHistory(const CString& companyId, const CString& departmentId,
                                       const CString& name, const CString& updateTime)
{
    return SaveNameHistory("RZ_GOODS_NAME", companyId, departmentId, name, updateTime);
}

int CLogisticsDB::SavePackageNameHistory(const CString& companyId, const CString& departmentId,
                                         const CString& name, const CString& updateTime)
{
    return SaveNameHistory("RZ_PACKAGE_NAME", companyId, departmentId, name, updateTime);
}

int CLogisticsDB::SaveWarehouseNameHistory(const CString& companyId, const CString& departmentId,
                                           const CString& name, const CString& updateTime)
{
    return SaveNameHistory("RZ_WAREHOUSE_NAME", companyId, departmentId, name, updateTime);
}

int CLogisticsDB::SaveConsignor(CAPPParamItem* record)
{
    const std::string companyId = MemberValue(record, "company_id");
    const std::string departmentId = MemberValue(record, "department_id");
    if (companyId.empty())
        return 400;
    std::string name = MemberValue(record, "consignor_name");
    if (name.empty())
        name = MemberValue(record, "customer_name");
    // Without a name the lookup would match every consignor: nothing is filed.
    if (name.empty())
        return 0;
    const std::string contact = MemberValue(record, "consignor_contact");
    const std::string phone = MemberValue(record, "consignor_phone");
    const std::string address = MemberValue(record, "consignor_address");

    CAPPParamItem lookup;
    lookup.AddChild("consignor_name", name);
    lookup.AddChild("company_id", companyId);
    lookup.AddChild("department_id", departmentId);
    lookup.AddChild("strict", "1");
    CAPPParamItem found;
    int result = QueryConsignorNames(&lookup, &found);
    if (result != 0) {
        theLog.Write(kLogError, "%s,%d\nquery consignor error", "LogisticsDB", __LINE__);
        return result;
    }
    std::string id = found.children.empty() ? "" : found.children[0]->GetChildValue("id");
    const std::string now = NowSeconds();
    if (IsPositiveIntString(id)) {
        CAPPParamItem update;
        update.AddChild("consignor_contact", contact);
        update.AddChild("consignor_phone", phone);
        update.AddChild("consignor_address", address);
        update.AddChild("update_time", now);
        result = UpdateRow("RZ_SHIPPING_ORDER_CONSIGNOR_NAME", &update, "id", CString(id));
        if (result != 0) {
            theLog.Write(kLogError, "%s,%d\nupdate consignor error", "LogisticsDB", __LINE__);
            return result;
        }
        if (!contact.empty()) {
            CAPPParamItem contactLookup;
            contactLookup.AddChild("consignor_id", id);
            contactLookup.AddChild("consignor_contact", contact);
            CAPPParamItem contacts;
            result = QueryConsignorContacts(&contactLookup, &contacts);
            if (result == 0) {
                CAPPParamItem row;
                row.AddChild("consignor_phone", phone);
                row.AddChild("consignor_address", address);
                row.AddChild("update_time", now);
                if (!contacts.children.empty()) {
                    result = UpdateRow("RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT", &row, "id",
                                       CString(contacts.children[0]->GetChildValue("id")));
                } else {
                    row.AddChild("consignor_id", id);
                    row.AddChild("consignor_contact", contact);
                    result = InsertLocalRow("RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT", &row);
                }
            }
            if (result != 0) {
                theLog.Write(kLogError, "%s,%d\ninsert consignor_contact error", "LogisticsDB", __LINE__);
                return result;
            }
        }
    } else {
        CAPPParamItem row;
        row.AddChild("company_id", companyId);
        row.AddChild("department_id", departmentId);
        row.AddChild("consignor_name", name);
        row.AddChild("consignor_contact", contact);
        row.AddChild("consignor_phone", phone);
        row.AddChild("consignor_address", address);
        row.AddChild("update_time", now);
        result = InsertLocalRow("RZ_SHIPPING_ORDER_CONSIGNOR_NAME", &row);
        if (result != 0) {
            theLog.Write(kLogError, "%s,%d\ninsert consignor error", "LogisticsDB", __LINE__);
            return result;
        }
        id = row.GetChildValue("id");
        if (IsPositiveIntString(id)) {
            // The contact row is written even when empty; phone and address only with text.
            const auto insertDetail = [&](const char* table,
                                          std::initializer_list<std::pair<const char*, std::string>> values,
                                          const char* error) {
                CAPPParamItem detail;
                detail.AddChild("consignor_id", id);
                for (const auto& value : values)
                    detail.AddChild(value.first, value.second);
                detail.AddChild("update_time", now);
                const int inserted = InsertLocalRow(table, &detail);
                if (inserted != 0)
                    theLog.Write(kLogError, error, "LogisticsDB", __LINE__);
                return inserted;
            };
            result = insertDetail(
                "RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT",
                {{"consignor_contact", contact}, {"consignor_phone", phone}, {"consignor_address", address}},
                "%s,%d\ninsert consignor_contact error");
            if (result == 0 && !phone.empty())
                result = insertDetail("RZ_SHIPPING_ORDER_CONSIGNOR_PHONE", {{"consignor_phone", phone}},
                                      "%s,%d\ninsert consignor_phone error");
            if (result == 0 && !address.empty())
                result = insertDetail("RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS", {{"consignor_address", address}},
                                      "%s,%d\ninsert consignor_address error");
            if (result != 0)
                return result;
        }
    }
    SetNodeValue(record, "customer_id", id);
    return 0;
}

int CLogisticsDB::SaveConsignee(CAPPParamItem* record)
{
    std::string key = MemberValue(record, "customer_id");
    if (!IsPositiveIntString(key))
        key = MemberValue(record, "consignor_id");
    if (!IsPositiveIntString(key))
        return 301;
    const std::string companyId = MemberValue(record, "company_id");
    if (companyId.empty())
        return 400;
    const std::string name = MemberValue(record, "consignee_name");
    // Without a name the lookup would match every consignee of the consignor.
    if (name.empty())
        return 0;
    const std::string contact = MemberValue(record, "consignee_contact");
    const std::string phone = MemberValue(record, "consignee_phone");
    const std::string address = MemberValue(record, "consignee_address");

    CAPPParamItem lookup;
    lookup.AddChild("consignor_id", key);
    lookup.AddChild("consignee_name", name);
    lookup.AddChild("strict", "1");
    CAPPParamItem found;
    int result = QueryConsigneeNames(&lookup, &found);
    if (result != 0) {
        theLog.Write(kLogError, "%s,%d\nquery consignee error", "LogisticsDB", __LINE__);
        return result;
    }
    const std::string id = found.children.empty() ? "" : found.children[0]->GetChildValue("id");
    const std::string now = NowSeconds();
    if (IsPositiveIntString(id)) {
        CAPPParamItem update;
        if (!contact.empty())
            update.AddChild("consignee_contact", contact);
        if (!phone.empty())
            update.AddChild("consignee_phone", phone);
        if (!address.empty())
            update.AddChild("consignee_address", address);
        update.AddChild("update_time", now);
        result = UpdateRow("RZ_SHIPPING_ORDER_CONSIGNEE_NAME", &update, "id", CString(id));
        if (result != 0) {
            theLog.Write(kLogError, "%s,%d\nupdate consignee error", "LogisticsDB", __LINE__);
            return result;
        }
        if (!contact.empty()) {
            CAPPParamItem contactLookup;
            contactLookup.AddChild("consignee_id", id);
            contactLookup.AddChild("consignee_contact", contact);
            CAPPParamItem contacts;
            result = QueryConsigneeContacts(&contactLookup, &contacts);
            if (result == 0) {
                CAPPParamItem row;
                if (!phone.empty())
                    row.AddChild("consignee_phone", phone);
                if (!address.empty())
                    row.AddChild("consignee_address", address);
                row.AddChild("update_time", now);
                if (!contacts.children.empty()) {
                    result = UpdateRow("RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT", &row, "id",
                                       CString(contacts.children[0]->GetChildValue("id")));
                } else {
                    row.AddChild("consignee_id", id);
                    row.AddChild("consignee_contact", contact);
                    SetNodeValue(&row, "consignee_phone", phone);
                    SetNodeValue(&row, "consignee_address", address);
                    result = InsertLocalRow("RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT", &row);
                }
            }
            if (result != 0) {
                theLog.Write(kLogError, "%s,%d\ninsert consignee_contact error", "LogisticsDB", __LINE__);
                return result;
            }
        }
        return 0;
    }
    CAPPParamItem row;
    row.AddChild("company_id", companyId);
    row.AddChild("department_id", MemberValue(record, "department_id"));
    row.AddChild("consignor_id", key);
    row.AddChild("consignee_name", name);
    row.AddChild("consignee_contact", contact);
    row.AddChild("consignee_phone", phone);
    row.AddChild("consignee_address", address);
    row.AddChild("update_time", now);
    result = InsertLocalRow("RZ_SHIPPING_ORDER_CONSIGNEE_NAME", &row);
    if (result != 0) {
        theLog.Write(kLogError, "%s,%d\ninsert consignee error", "LogisticsDB", __LINE__);
        return result;
    }
    const std::string newId = row.GetChildValue("id");
    if (IsPositiveIntString(newId) && !contact.empty()) {
        CAPPParamItem contactRow;
        contactRow.AddChild("consignee_id", newId);
        contactRow.AddChild("consignee_contact", contact);
        contactRow.AddChild("consignee_phone", phone);
        contactRow.AddChild("consignee_address", address);
        contactRow.AddChild("update_time", now);
        result = InsertLocalRow("RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT", &contactRow);
        if (result != 0) {
            theLog.Write(kLogError, "%s,%d\ninsert consignee_contact error", "LogisticsDB", __LINE__);
            return result;
        }
    }
    return 0;
}

int CLogisticsDB::SaveAddressBook(CAPPParamItem* record)
{
    const int consignor = SaveConsignor(record);
    return consignor != 0 ? consignor : SaveConsignee(record);
}

namespace
{

// The names of one contact's remembered addresses or phones, ordered by name.
void ReadContactNames(CLogisticsDB& db, const char* table, const CString& contactId, CAPPParamItem* result)
{
    CSqlText sql(std::string("select name from ") + table + " where consignor_contact_id=");
    sql.BindNumber(contactId.str()).Add(" order by name");
    (void)db.ReadRows(sql, [&](CSqlStatement& row) {
        if (!row.IsNull(0))
            result->AddChild("item", "")->AddChild("name", "", "string")->value = row.Text(0).str();
    });
}

} // namespace

void CLogisticsDB::QueryAutoContactAddresses(const CString& contactId, CAPPParamItem* result)
{
    ReadContactNames(*this, "AUTO_CONSIGNOR_CONTACT_ADDRESS", contactId, result);
}

void CLogisticsDB::QueryAutoContactPhones(const CString& contactId, CAPPParamItem* result)
{
    ReadContactNames(*this, "AUTO_CONSIGNOR_CONTACT_PHONE", contactId, result);
}
