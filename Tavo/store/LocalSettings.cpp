// Local settings: CONFIG, CONFIG_PARAMS, USER_CONFIG, USER_TAB and RZ_PARAMS_SETTING.
#include "Tavo/store/LogisticsDB.h"

#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

namespace
{

// The first column of the first row, empty when there is none.
CString FirstValue(CLogisticsDB& db, const CSqlText& sql)
{
    // Stays empty when no row comes, when the first row holds NULL and when the statement cannot
    // be prepared, so callers cannot tell these cases apart.
    CString value;
    // ReadRows has no way to stop early, so the flag keeps the first row's value while the later
    // rows are still stepped through. It drops even when the first row holds NULL: rows NULL, 'a'
    // give an empty text, not 'a'.
    bool first = true;
    (void)db.ReadRows(sql, [&](CSqlStatement& row) {
        if (first && !row.IsNull(0))
            value = row.Text(0);
        first = false;
    });
    return value;
}

} // namespace

// Steps the statement itself instead of using FirstValue, because ReadRows logs a failed prepare
// and this reader has to stay silent.
CString CLogisticsDB::GetConfig(const CString& name)
{
    // A file locked by another program is waited for by the connection (about a second);
    // any failure reads as an absent setting, silently, as callers apply their defaults.
    CLockGuard guard(m_lock);
    CSqlText sql("select value from CONFIG where name=");
    sql.BindText(name);
    // Declared after the guard, so the statement is destroyed before the lock is released.
    CSqlStatement stmt(*this, sql);
    if (stmt.NextRow() && !stmt.IsNull(0))
        return stmt.Text(0);
    return CString();
}

// Reads the value column, where GetTypedParamContent reads content. Nothing orders the rows, so
// when several match, the one SQLite delivers first wins.
CString CLogisticsDB::GetConfigParam(const CString& type, const CString& code, const CString& userName)
{
    CSqlText sql("select value from CONFIG_PARAMS");
    CSqlConditions where;
    // The type global_variables is looked up across all companies and departments. For other types
    // each scope id narrows the search only once it is set, so before a login the lookup runs on
    // code and type alone.
    if (type != "global_variables") {
        if (!m_companyId.IsEmpty())
            where.Next().Add("company_id=").BindNumber(m_companyId.str());
        if (!m_departmentId.IsEmpty())
            where.Next().Add("department_id=").BindNumber(m_departmentId.str());
    }
    // Without a user name the condition is left out altogether, so rows of any user match, not
    // just those that have none.
    if (!userName.IsEmpty())
        where.Next().Add("LOWER(username)=LOWER(").BindText(userName).Add(")");
    where.Next().Add("code=").BindText(code);
    where.Next().Add("type=").BindText(type);
    where.AppendWhere(sql);
    // The logged text is the statement with its placeholders, so codes and user names stay out of
    // the log.
    theLog.Write(kLogInfo, "%s,%d\n %s", "LogisticsDB", __LINE__, sql.Text().c_str());
    return FirstValue(*this, sql);
}

// The scope comes from the arguments here, not from the ids set at login. The code is compared
// without regard to case; SQLite's built-in LOWER folds ASCII letters only, so other letters must
// match exactly.
CString CLogisticsDB::GetParamContent(const CString& companyId, const CString& departmentId,
                                      const CString& code, const CString& userName, const CString& value)
{
    CSqlText sql("select content from CONFIG_PARAMS");
    CSqlConditions where;
    where.Next().Add("company_id=").BindNumber(companyId.str());
    where.Next().Add("department_id=").BindNumber(departmentId.str());
    where.Next().Add("LOWER(code)=LOWER(").BindText(code).Add(")");
    if (!userName.IsEmpty())
        where.Next().Add("LOWER(username)=LOWER(").BindText(userName).Add(")");
    // The value is an optional extra filter, useful when one code has several rows that differ in
    // their value; when empty, the first matching row is taken.
    if (!value.IsEmpty())
        where.Next().Add("value=").BindText(value);
    where.AppendWhere(sql);
    return FirstValue(*this, sql);
}

CString CLogisticsDB::GetTypedParamContent(const CString& type, const CString& code, const CString& userName)
{
    CSqlText sql("select content from CONFIG_PARAMS");
    CSqlConditions where;
    where.Next().Add("company_id=").BindNumber(m_companyId.str());
    // Rows of type ui are shared by the whole company, so the department does not narrow them. For
    // company 7 and department 12, type ui asks for company_id=7 alone, and other types add
    // department_id=12.
    if (type != "ui")
        where.Next().Add("department_id=").BindNumber(m_departmentId.str());
    where.Next().Add("code=").BindText(code);
    where.Next().Add("type=").BindText(type);
    if (!userName.IsEmpty())
        where.Next().Add("LOWER(username)=LOWER(").BindText(userName).Add(")");
    where.AppendWhere(sql);
    return FirstValue(*this, sql);
}

// Appends one "item" per setting, with "name" and "value" children, to whatever the result already
// holds. A scope without settings still returns 0 and adds nothing.
int CLogisticsDB::GetParamsSettings(const CString& companyId, const CString& departmentId,
                                    CAPPParamItem* result)
{
    CSqlText sql("select name,value from RZ_PARAMS_SETTING where company_id=");
    sql.BindNumber(companyId.str()).Add(" and department_id=").BindNumber(departmentId.str());
    const bool read = ReadRows(sql, [&](CSqlStatement& row) {
        // A setting without a name could not be looked up by the reader of the tree, so its row
        // gives no item and does not count as a failure.
        if (row.IsNull(0) || row.Text(0).IsEmpty())
            return;
        CAPPParamItem* item = result->AddChild("item", "");
        item->AddChild("name", "", "string")->value = row.Text(0).str();
        item->AddChild("value", "", "string")->value = row.Text(1).str();
    });
    return read ? 0 : -1;
}

CString CLogisticsDB::GetUserConfig(const CString& userName, const CString& name)
{
    // Trimming is applied to the columns, so a name stored as 'abc ' is found when asked for as
    // 'abc'. The user name is compared here without case folding.
    CSqlText sql("select value from USER_CONFIG where TRIM(name)=");
    sql.BindText(name).Add(" and TRIM(username)=").BindText(userName);
    theLog.Write(kLogInfo, "%s,%d\n %s", "LogisticsDB", __LINE__, sql.Text().c_str());
    return FirstValue(*this, sql);
}

// Adds the tab ids in seq order, so the order of the children is the order of the tabs. False
// covers both a user without tabs and a failed read.
bool CLogisticsDB::GetUserTabs(const CString& userName, CAPPParamItem* result)
{
    CSqlText sql("select tab_id from USER_TAB where username=");
    sql.BindText(userName).Add(" order by seq");
    bool added = false;
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        // A NULL tab id adds no child and leaves the return value alone: a user whose rows are all
        // NULL counts as having no tabs.
        if (row.IsNull(0))
            return;
        result->AddChild("tab_id", "")->value = row.Text(0).str();
        added = true;
    });
    return added;
}

// Only takes the lock; the counting is in CountRowsHeld, which ResetEmptyCacheVersions calls
// directly because it holds the lock for its whole run.
int CLogisticsDB::CountRows(const char* table)
{
    CLockGuard guard(m_lock);
    return CountRowsHeld(table);
}

int CLogisticsDB::CountRowsHeld(const char* table)
{
    // A table name cannot be bound as a parameter and is pasted into the statement, so only a
    // plain identifier gets through. A refused name gives 0, the same answer as an empty table.
    if (!IsSqlIdentifier(table))
        return 0;
    // Made a std::string so that the comparisons below go by content and not by pointer.
    const std::string name(table);
    CSqlText sql("select count(*) from " + name);
    // The scope depends on the table: DEPARTMENT is counted per company, CITY and RZ_REGION as a
    // whole, all others per company and department.
    if (name == "DEPARTMENT") {
        sql.Add(" where company_id=").BindNumber(m_companyId.str());
    } else if (name != "CITY" && name != "RZ_REGION") {
        sql.Add(" where company_id=").BindNumber(m_companyId.str());
        sql.Add(" and department_id=").BindNumber(m_departmentId.str());
    }
    CSqlStatement stmt(*this, sql);
    // A missing table fails at the prepare and counts as 0, so a caller that treats 0 as empty
    // treats a missing table the same way.
    if (!stmt.IsPrepared()) {
        theLog.Write(kLogError, "%s,%d\n %s", "LogisticsDB", __LINE__, stmt.ErrorMessage());
        return 0;
    }
    return stmt.NextRow() && !stmt.IsNull(0) ? AtoiClamp(stmt.Text(0).GetString()) : 0;
}

int CLogisticsDB::QueryVersionParams(const CString& companyId, const CString& departmentId,
                                     CAPPParamItem* result)
{
    // Four alternatives joined by "or". For company 7 and department 12 they are: the shared
    // tables stored under 0/0, company 7's department table under department 0, every row of
    // department 12 without a user, and the current user's rows of company 7 under department 12
    // or 0. A row that fits several of them still comes once. The inner brackets matter, since
    // "and" binds tighter than "or" in SQL.
    CSqlText sql("select code,type,value,version from CONFIG_PARAMS where "
                 "(company_id=0 and department_id=0 and type='table' and "
                 "code in ('constant','province','city'))"
                 " or (department_id=0 and company_id=");
    sql.BindNumber(companyId.str()).Add(" and code='department' and type='table')");
    sql.Add(" or (department_id=").BindNumber(departmentId.str());
    sql.Add(" and (username is null or username=''))");
    sql.Add(" or (company_id=").BindNumber(companyId.str());
    sql.Add(" and (department_id=").BindNumber(departmentId.str());
    // The user comes from SetUserName, not from an argument, so it must be set before this call
    // for the user's own rows to be found.
    sql.Add(" or department_id=0) and LOWER(username)=LOWER(").BindText(m_userName).Add("))");
    const bool read = ReadRows(sql, [&](CSqlStatement& row) {
        if (row.IsNull(0) || row.Text(0).IsEmpty())
            return;
        CAPPParamItem* item = result->AddChild("item", "");
        item->AddChild("code", "", "string")->value = row.Text(0).str();
        item->AddChild("type", "", "string")->value = row.Text(1).str();
        item->AddChild("value", "", "string")->value = row.Text(2).str();
        // The version is marked as an int through its attribute, while its three siblings are
        // created as strings.
        CAPPParamItem* version = item->AddChild("version", "");
        version->value = row.Text(3).str();
        version->AddAttribute("type", "int");
    });
    return read ? 0 : -1;
}

bool CLogisticsDB::ReplaceRow(const CSqlText& deleteSql, const CSqlText& insertSql)
{
    // Delete and insert go together: a failed insert must not lose the row it replaces.
    CLockGuard guard(m_lock);
    // Uses RunStatement rather than Execute below, as the lock is already held. The unit is
    // declared after the guard and so ends before the lock is released.
    CStoreTransaction unit(*this);
    if (!unit.IsOpen())
        return false;
    (void)RunStatement(deleteSql);
    // The insert alone decides. A failed delete is only logged and the insert is still tried;
    // returning here skips Commit, so the delete is not kept.
    if (!RunStatement(insertSql))
        return false;
    return unit.Commit();
}

bool CLogisticsDB::SetConfig(const CString& name, const CString& value)
{
    // Deleting by name first means that several rows of one name shrink to one. An empty value is
    // written too, but GetConfig reads it just like an absent setting.
    CSqlText remove("delete from CONFIG where name=");
    remove.BindText(name);
    CSqlText insert("insert into CONFIG(name,value) values(");
    insert.BindText(name).Add(",").BindText(value).Add(")");
    return ReplaceRow(remove, insert);
}

bool CLogisticsDB::SetUserConfig(const CString& userName, const CString& name, const CString& value)
{
    CSqlText remove("delete from USER_CONFIG where name=");
    // The old row is matched whatever the case of its user name, so saving for 'USER1' replaces
    // the row of 'user1'; the new row keeps the spelling it was given.
    remove.BindText(name).Add(" and LOWER(username)=LOWER(").BindText(userName).Add(")");
    CSqlText insert("insert into USER_CONFIG(username,name,value) values(");
    insert.BindText(userName).Add(",").BindText(name).Add(",").BindText(value).Add(")");
    return ReplaceRow(remove, insert);
}

bool CLogisticsDB::SetConfigParam(const CString& companyId, const CString& departmentId, const CString& type,
                                  const CString& code, const CString& userName, const CString& content,
                                  const CString& version, const char* value)
{
    CSqlText remove("delete from CONFIG_PARAMS where company_id=");
    remove.BindNumber(companyId.str());
    remove.Add(" and LOWER(code)=LOWER(").BindText(code).Add(")");
    remove.Add(" and LOWER(type)=LOWER(").BindText(type).Add(")");
    // With a user name the department is not part of the match: saving for department 12 also
    // replaces the row that user had under department 5. Without one, the department takes its
    // place.
    if (!userName.IsEmpty())
        remove.Add(" and LOWER(username)=LOWER(").BindText(userName).Add(")");
    else
        remove.Add(" and department_id=").BindNumber(departmentId.str());

    // The column list and the value list grow side by side and are joined at the end, so an
    // optional column must be added to both at the same point. With a version and a user name the
    // statement ends with eight columns and eight values.
    CSqlText columns("insert into CONFIG_PARAMS(company_id,department_id,type,code,content,value");
    CSqlText values(") values(");
    values.BindNumber(companyId.str()).Add(",").BindNumber(departmentId.str());
    values.Add(",").BindText(type).Add(",").BindText(code).Add(",").BindText(content);
    values.Add(",").BindText(value != nullptr ? value : "");
    // Without a version the column is left out, so the row takes the column's default instead of
    // an empty text.
    if (!version.IsEmpty()) {
        columns.Add(",version");
        values.Add(",").BindNumber(version.str());
    }
    if (!userName.IsEmpty()) {
        columns.Add(",username");
        values.Add(",").BindText(userName);
    }
    values.Add(")");
    columns.Append(values);
    theLog.Write(kLogInfo, "%s,%d\n %s", "LogisticsDB", __LINE__, remove.Text().c_str());
    theLog.Write(kLogInfo, "%s,%d\n %s", "LogisticsDB", __LINE__, columns.Text().c_str());
    return ReplaceRow(remove, columns);
}

bool CLogisticsDB::SetParamsSetting(const CString& companyId, const CString& departmentId,
                                    const CString& name, const CString& value)
{
    // Company, department and name together identify a setting. GetParamsSettingValue looks up by
    // the same three, compared in the same way, so it finds what was stored here.
    CSqlText remove("delete from RZ_PARAMS_SETTING where company_id=");
    remove.BindNumber(companyId.str()).Add(" and department_id=").BindNumber(departmentId.str());
    remove.Add(" and name=").BindText(name);
    CSqlText insert("insert into RZ_PARAMS_SETTING(company_id,department_id,name,value) values(");
    insert.BindNumber(companyId.str()).Add(",").BindNumber(departmentId.str());
    insert.Add(",").BindText(name).Add(",").BindText(value).Add(")");
    return ReplaceRow(remove, insert);
}

// The settings of the program live in RZ_PARAMS_SETTING; no table of the shorter name exists.
CString CLogisticsDB::GetParamsSettingValue(const CString& companyId, const CString& departmentId,
                                            const CString& name)
{
    CSqlText sql("select value from RZ_PARAMS_SETTING where company_id=");
    sql.BindNumber(companyId.str()).Add(" and department_id=").BindNumber(departmentId.str());
    sql.Add(" and name=").BindText(name);
    return FirstValue(*this, sql);
}
