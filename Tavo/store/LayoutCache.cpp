// Layout cache: the company's system layouts and the users' own layouts with their columns.
#include "Tavo/store/LogisticsDB.h"

#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <set>

namespace
{

std::string Value(const CAPPParamItem* node, const char* name)
{
    return GetParamValue(node, name);
}

} // namespace

CAPPParamItem* CLogisticsDB::AppendRow(CAPPParamItem* result, const CSqlStatement& row,
                                       std::initializer_list<ResultColumn> columns, bool nullAsEmpty)
{
    CAPPParamItem* item = result->AddChild("item", "");
    int index = 0;
    for (const ResultColumn& column : columns) {
        if (!row.IsNull(index) || nullAsEmpty)
            item->AddChild(column.name, "", column.type)->value = row.Text(index).str();
        ++index;
    }
    return item;
}

bool CLogisticsDB::ReadItems(const CSqlText& sql, CAPPParamItem* result,
                             std::initializer_list<ResultColumn> columns, bool nullAsEmpty)
{
    return ReadRows(sql, [&](CSqlStatement& row) { AppendRow(result, row, columns, nullAsEmpty); });
}

bool CLogisticsDB::ReplaceLayout(const char* table, const CAPPParamItem* layout, const CSqlText& sameCode,
                                 const char* itemTable, const char* itemKey, const CSqlText& insert)
{
    const std::string tableName(table);
    CLockGuard guard(m_lock);
    CStoreTransaction unit(*this);
    if (!unit.IsOpen())
        return false;
    CSqlText byId("delete from " + tableName + " where id=");
    byId.BindNumber(Value(layout, "id"));
    // Rows replaced under another id take their columns with them: nothing reads them again.
    CSqlText orphans("delete from " + std::string(itemTable) + " where " + itemKey + " in (select id from " +
                     tableName + " where ");
    orphans.Append(sameCode).Add(")");
    CSqlText byCode("delete from " + tableName + " where ");
    byCode.Append(sameCode);
    if (!RunStatement(byId) || !RunStatement(orphans) || !RunStatement(byCode) || !RunStatement(insert))
        return false;
    return unit.Commit();
}

bool CLogisticsDB::ReplaceUITable(const CAPPParamItem* layout)
{
    CSqlText sameCode("company_id=");
    sameCode.BindNumber(Value(layout, "company_id")).Add(" and code=").BindText(Value(layout, "code"));
    CSqlText insert("insert into UI_TABLE(id,company_id,code,name,version) values(");
    insert.BindNumber(Value(layout, "id")).Add(",").BindNumber(Value(layout, "company_id"));
    insert.Add(",").BindText(Value(layout, "code")).Add(",").BindText(Value(layout, "name"));
    insert.Add(",").BindNumber(Value(layout, "version")).Add(")");
    return ReplaceLayout("UI_TABLE", layout, sameCode, "UI_TABLE_ITEM", "ui_table_id", insert);
}

bool CLogisticsDB::ReplaceUITableUser(const CAPPParamItem* layout)
{
    CSqlText sameCode("company_id=");
    sameCode.BindNumber(Value(layout, "company_id"));
    sameCode.Add(" and LOWER(code)=LOWER(").BindText(Value(layout, "code"));
    sameCode.Add(") and LOWER(username)=LOWER(").BindText(Value(layout, "username")).Add(")");
    CSqlText insert("insert into UI_TABLE_USER(id,company_id,ui_table_code,code,username,name,"
                    "version) values(");
    insert.BindNumber(Value(layout, "id")).Add(",").BindNumber(Value(layout, "company_id"));
    insert.Add(",").BindText(Value(layout, "ui_table_code")).Add(",").BindText(Value(layout, "code"));
    insert.Add(",").BindText(Value(layout, "username")).Add(",").BindText(Value(layout, "name"));
    insert.Add(",").BindNumber(Value(layout, "version")).Add(")");
    return ReplaceLayout("UI_TABLE_USER", layout, sameCode, "UI_TABLE_USER_ITEM", "ui_table_user_id", insert);
}

bool CLogisticsDB::ReplaceLayoutItems(const char* itemTable, const char* itemKey, const char* layoutTable,
                                      const CString& layoutId, const CAPPParamItem* columns)
{
    const std::string table(itemTable);
    const std::string key(itemKey);
    {
        CLockGuard guard(m_lock);
        CStoreTransaction unit(*this);
        if (!unit.IsOpen())
            return false;
        CSqlText remove("delete from " + table + " where " + key + "=");
        remove.BindNumber(layoutId.str());
        bool written = RunStatement(remove);
        for (const auto& column : columns->children) {
            if (!written)
                break;
            CSqlText insert("insert into " + table + "(id," + key +
                            ",parent_code,name,code,width,seq) values(");
            insert.BindNumber(Value(column.get(), "id")).Add(",").BindNumber(layoutId.str());
            insert.Add(",").BindText(Value(column.get(), "parent_code"));
            insert.Add(",").BindText(Value(column.get(), "name"));
            insert.Add(",").BindText(Value(column.get(), "code"));
            insert.Add(",").BindNumber(Value(column.get(), "width"));
            insert.Add(",").BindNumber(Value(column.get(), "seq")).Add(")");
            written = RunStatement(insert);
            if (!written)
                theLog.Write(kLogError, "%s,%d\ninsert ui table item error. %s", "LogisticsDB", __LINE__,
                             insert.Text().c_str());
        }
        if (written && unit.Commit())
            return true;
    }
    // A layout whose columns could not be written must not keep its version, or it would
    // never be fetched again: it goes, and the next start fetches it whole.
    DeleteLayout(layoutTable, itemTable, itemKey, layoutId);
    return false;
}

bool CLogisticsDB::ReplaceUITableItems(const CString& layoutId, const CAPPParamItem* columns)
{
    return ReplaceLayoutItems("UI_TABLE_ITEM", "ui_table_id", "UI_TABLE", layoutId, columns);
}

bool CLogisticsDB::ReplaceUITableUserItems(const CString& layoutId, const CAPPParamItem* columns)
{
    return ReplaceLayoutItems("UI_TABLE_USER_ITEM", "ui_table_user_id", "UI_TABLE_USER", layoutId, columns);
}

void CLogisticsDB::DeleteLayout(const char* table, const char* itemTable, const char* itemKey,
                                const CString& layoutId)
{
    CLockGuard guard(m_lock);
    CStoreTransaction unit(*this);
    if (!unit.IsOpen())
        return;
    CSqlText row("delete from " + std::string(table) + " where id=");
    row.BindNumber(layoutId.str());
    CSqlText items("delete from " + std::string(itemTable) + " where " + itemKey + "=");
    items.BindNumber(layoutId.str());
    if (RunStatement(row) && RunStatement(items))
        (void)unit.Commit();
}

void CLogisticsDB::DeleteUITable(const CString& layoutId)
{
    DeleteLayout("UI_TABLE", "UI_TABLE_ITEM", "ui_table_id", layoutId);
}

void CLogisticsDB::DeleteUITableUser(const CString& layoutId)
{
    DeleteLayout("UI_TABLE_USER", "UI_TABLE_USER_ITEM", "ui_table_user_id", layoutId);
}

void CLogisticsDB::DeleteUITableUsers(const CString& companyId, const CString& code, const CString& userName)
{
    CAPPParamItem layouts;
    if (!GetUITableUser(companyId, code, userName, &layouts))
        return;
    for (const auto& layout : layouts.children) {
        const std::string id = layout->GetChildValue("id");
        if (IsPositiveIntString(id))
            DeleteUITableUser(CString(id));
    }
}

bool CLogisticsDB::GetUITable(const CString& companyId, const CString& code, const CString& userName,
                              CAPPParamItem* result)
{
    CSqlText sql("select id,company_id,name,code,version from UI_TABLE where is_deleted=0"
                 " and company_id=");
    sql.BindNumber(companyId.str());
    if (!code.IsEmpty())
        sql.Add(" and code=").BindText(code);
    if (!userName.IsEmpty())
        sql.Add(" and LOWER(username)=LOWER(").BindText(userName).Add(")");
    return ReadItems(sql, result, {{"id"}, {"company_id"}, {"name"}, {"code"}, {"version"}});
}

bool CLogisticsDB::GetUITableItems(const CString& layoutId, CAPPParamItem* result)
{
    CSqlText sql("select id,parent_code,name,code,width,seq from UI_TABLE_ITEM where ui_table_id=");
    sql.BindNumber(layoutId.str());
    return ReadItems(sql, result, {{"id"}, {"parent_code"}, {"name"}, {"code"}, {"width"}, {"seq"}});
}

bool CLogisticsDB::GetUITableUser(const CString& companyId, const CString& code, const CString& userName,
                                  CAPPParamItem* result)
{
    CSqlText sql("select id,company_id,username,name,ui_table_code,code,version from UI_TABLE_USER"
                 " where is_deleted=0 and company_id=");
    sql.BindNumber(companyId.str()).Add(" and code=").BindText(code);
    if (!userName.IsEmpty())
        sql.Add(" and LOWER(username)=LOWER(").BindText(userName).Add(")");
    return ReadItems(
        sql, result,
        {{"id"}, {"company_id"}, {"username"}, {"name"}, {"ui_table_code"}, {"code"}, {"version"}});
}

bool CLogisticsDB::GetUITableUserItems(const CString& layoutId, CAPPParamItem* result,
                                       const std::function<bool(const std::string& code)>& known)
{
    // No list has this many columns: a layout holding more is not read past them.
    constexpr size_t kMaxLayoutItems = 1000;
    std::set<std::string> groups;
    if (known) {
        CSqlText parents("select distinct parent_code from UI_TABLE_USER_ITEM where parent_code<>'' and "
                         "ui_table_user_id=");
        parents.BindNumber(layoutId.str()).Add(" limit ").BindInt(kMaxLayoutItems);
        if (!ReadRows(parents, [&](CSqlStatement& row) { groups.insert(row.Text(0).str()); }))
            return false;
    }
    CSqlText sql("select id,parent_code,name,code,width,seq from UI_TABLE_USER_ITEM where ui_table_user_id=");
    sql.BindNumber(layoutId.str());
    if (!known)
        sql.Add(" limit ").BindInt(kMaxLayoutItems);
    size_t kept = 0;
    return ReadRows(sql, [&](CSqlStatement& row) {
        if (kept >= kMaxLayoutItems)
            return;
        const std::string code = row.Text(3).str();
        if (known && !known(code) && (!row.Text(1).str().empty() || groups.count(code) == 0))
            return;
        AppendRow(result, row, {{"id"}, {"parent_code"}, {"name"}, {"code"}, {"width"}, {"seq"}});
        ++kept;
    });
}
