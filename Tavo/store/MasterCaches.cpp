// Local copies of the service's constants, option lists, regions and vehicle types.
#include "Tavo/store/LogisticsDB.h"

#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

// Each filter counts only when it is not empty, so two empty strings select the whole table. The
// outcome of the read is dropped, which means a caller cannot tell a failed read from one that
// matched nothing.
void CLogisticsDB::QueryConstants(const CString& type, const CString& code, CAPPParamItem* result)
{
    CSqlText sql("select id,type,code,descr from RZ_CONSTANT");
    // Collects the optional conditions so that neither branch has to know whether it is the first.
    // With a type and no code the statement gains one condition, with both it gains two. With
    // neither, the code relies on AppendWhere leaving the statement without a where clause.
    CSqlConditions where;
    if (!type.IsEmpty())
        where.Next().Add("type=").BindText(type);
    if (!code.IsEmpty())
        where.Next().Add("code=").BindText(code);
    where.AppendWhere(sql);
    (void)ReadItems(sql, result, {{"id", "id"}, {"type", "string"}, {"code", "string"}, {"descr", "string"}},
                    true);
}

// Unlike QueryConstants, the items carry no id. No order is requested either, so callers must not
// rely on the sequence of the rows.
void CLogisticsDB::LoadAllConstants(CAPPParamItem* result)
{
    const CSqlText sql("select type,code,descr from RZ_CONSTANT");
    (void)ReadItems(sql, result, {{"type", "string"}, {"code", "string"}, {"descr", "string"}}, true);
}

void CLogisticsDB::QueryOptions(const CString& type, const CString& code, CAPPParamItem* result)
{
    // The description comes from the constant with the same type and code. This is an inner join,
    // so an option with no matching constant is left out of the result. The join already opens the
    // where clause, which is why the filters below start with "and" and need no CSqlConditions.
    CSqlText sql("select o.id,o.type,o.code,o.seq,c.descr from RZ_OPTIONS o,RZ_CONSTANT c "
                 "where c.type=o.type and c.code=o.code");
    if (!type.IsEmpty())
        sql.Add(" and o.type=").BindText(type);
    if (!code.IsEmpty())
        sql.Add(" and o.code=").BindText(code);
    // Has to follow the optional filters, since SQL takes no further conditions after order by.
    // Options come out grouped by type, and by seq within a type.
    sql.Add(" order by o.type,o.seq");
    (void)ReadItems(sql, result, {{"id"}, {"type"}, {"code"}, {"seq"}, {"descr"}});
}

// Returns 0 when ReadItems reports success and -1 otherwise. Empty pid and level leave those
// filters out, so an empty pid means regions under any parent, not regions without one.
int CLogisticsDB::QueryRegions(const CString& pid, const CString& level, BOOL withCityCode,
                               CAPPParamItem* result)
{
    CSqlText sql("select id,pid,name,pinyin,yzcode,sname,level,mername,lng,lat,psname,csname,"
                 "dsname from RZ_REGION");
    CSqlConditions where;
    if (!pid.IsEmpty())
        where.Next().Add("pid=").BindNumber(pid.str());
    if (!level.IsEmpty())
        where.Next().Add("level=").BindNumber(level.str());
    // Drops rows whose citycode is null as well as empty, because the length of null is null and
    // the comparison then does not hold. The column is only tested and is not part of the result.
    if (withCityCode)
        where.Next().Add("length(citycode)>0");
    where.AppendWhere(sql);
    sql.Add(" order by pinyin");
    // Logged after the last clause has been added, so the entry shows the statement text in the
    // form that is about to run.
    theLog.Write(kLogInfo, "%s,%d\n %s", "LogisticsDB", __LINE__, sql.Text().c_str());
    return ReadItems(sql, result,
                     {{"id"},
                      {"pid"},
                      {"name"},
                      {"pinyin"},
                      {"yzcode"},
                      {"sname"},
                      {"level"},
                      {"mername"},
                      {"lng"},
                      {"lat"},
                      {"psname"},
                      {"csname"},
                      {"dsname"}})
               ? 0
               : -1;
}

int CLogisticsDB::LoadVehicleTypes(CAPPParamItem* result)
{
    // The columns are read back under the same names and in the same order in the list below, so
    // change the two together. The seq column only sorts and is not returned.
    const CSqlText sql("select id,name,vehicle_type,max_weight,max_volume,spec from VEHICLE_TYPE "
                       "order by seq");
    // The callback appends each row to result as it is read, and nothing here takes rows back when
    // the read fails. A caller that gets -1 should therefore not assume that result is unchanged.
    return ReadRows(sql,
                    [&](CSqlStatement& row) {
                        CAPPParamItem* item = AppendRow(result, row,
                                                        {{"id"},
                                                         {"name", "string"},
                                                         {"vehicle_type"},
                                                         {"max_weight"},
                                                         {"max_volume"},
                                                         {"spec"}},
                                                        true);
                        // The child is used without a check, so "id" has to stay in the column
                        // list above.
                        item->FindChild("id")->AddAttribute("type", "id");
                    })
               ? 0
               : -1;
}

// No local definition declares DEPARTMENT or EMPLOYEE: on the program's own file the prepare
// fails, which ReadRows logs, and the reader returns -1.
int CLogisticsDB::LoadDepartments(CAPPParamItem* result, const CString& departmentType, BOOL permanentOnly)
{
    CSqlText sql("select id,name,parent_id,department_type,is_temp,fax,contact,phone,address,bank_account,"
                 "bank,account_title,mobile,title from DEPARTMENT");
    // The company condition is always present, so the where clause is never empty here. The two
    // further filters only narrow the departments of the current company.
    CSqlConditions where;
    where.Next().Add("company_id=").BindNumber(m_companyId.str());
    // A row whose is_temp is null does not satisfy this comparison, so it is left out along with
    // the temporary departments.
    if (permanentOnly)
        where.Next().Add("is_temp=0");
    if (!departmentType.IsEmpty())
        where.Next().Add("department_type=").BindText(departmentType);
    where.AppendWhere(sql);
    return ReadRows(sql,
                    [&](CSqlStatement& row) {
                        CAPPParamItem* item = AppendRow(result, row,
                                                        {{"id"},
                                                         {"name", "string"},
                                                         {"parent_id"},
                                                         {"department_type", "string"},
                                                         {"is_temp", "bool"},
                                                         {"fax", "string"},
                                                         {"contact", "string"},
                                                         {"phone", "string"},
                                                         {"address", "string"},
                                                         {"bank_account", "string"},
                                                         {"bank", "string"},
                                                         {"account_title", "string"},
                                                         {"mobile", "string"},
                                                         {"title", "string"}},
                                                        true);
                        item->FindChild("id")->AddAttribute("type", "id");
                        // The hierarchy is carried only by parent_id. Rows arrive flat and in no
                        // requested order, so a child can come before its parent.
                        item->FindChild("parent_id")->AddAttribute("type", "id");
                    })
               ? 0
               : -1;
}

int CLogisticsDB::LoadEmployees(CAPPParamItem* result)
{
    // The callback reads job by position: counting from zero, id is 0, name 1, work_phone 2,
    // mobile 3 and job 4. A column inserted before job would shift that index. The text ends in an
    // equals sign, so the bound department id must be the next thing added.
    CSqlText sql("select id,name,work_phone,mobile,job from EMPLOYEE where department_id=");
    sql.BindNumber(m_departmentId.str());
    return ReadRows(sql,
                    [&](CSqlStatement& row) {
                        CAPPParamItem* item = AppendRow(
                            result, row,
                            {{"id"}, {"name", "string"}, {"work_phone", "string"}, {"mobile", "string"}},
                            true);
                        item->FindChild("id")->AddAttribute("type", "id");
                        // job only when the row has one.
                        if (!row.IsNull(4))
                            item->AddChild("job", "", "string")->value = row.Text(4).str();
                    })
               ? 0
               : -1;
}

namespace
{

// The CITY statements by kind; any other kind reads every row with all seven columns.
struct CityKind {
    const char* kind;
    // Used by LoadCityGroups only; SearchCities selects its own column set.
    const char* columns;
    // Names the code one level up: cities are filtered by province and counties by city. It is
    // null for provinces, which have no level above them, and a code passed with that kind is
    // ignored.
    const char* codeColumn; // filtered by the code when one is given
    // Yields one row for each distinct code at this level, although CITY may repeat a province or
    // city over many rows.
    const char* groupColumn;
    const char* nameColumn; // searched with LIKE
};

const char* const kCityAllColumns =
    "province_code,province_name,city_code,city_name,county_code,county_name,city_county_name";
// Shared by the county entry below and by SearchCities for every known kind.
const char* const kCitySixColumns = "province_code,province_name,city_code,city_name,county_code,county_name";

const CityKind kCityKinds[] = {
    {"province", "province_code,province_name", nullptr, "province_code", "province_name"},
    {"city", "province_code,province_name,city_code,city_name", "province_code", "city_code", "city_name"},
    {"county", kCitySixColumns, "city_code", "county_code", "county_name"},
};

// Returns a pointer into the constant table, which stays valid for the whole run, or null for a
// kind not listed there. An empty kind is not listed, so it gives null too. Callers treat null as
// a request for the unfiltered table, not as an error.
const CityKind* FindCityKind(const CString& kind)
{
    for (const CityKind& cityKind : kCityKinds) {
        if (kind == cityKind.kind)
            return &cityKind;
    }
    return nullptr;
}

// Every column that is set, as a "string" child named after it.
void AppendSetColumns(CAPPParamItem* result, CSqlStatement& row)
{
    // The item is added before any column is looked at, so a row with nothing but nulls still
    // produces an item without children.
    CAPPParamItem* item = result->AddChild("item", "");
    for (int column = 0; column < row.ColumnCount(); ++column) {
        // Only null leaves a child out; an empty string that is not null still gets one. Readers
        // of the result must be ready for a missing child.
        if (!row.IsNull(column))
            item->AddChild(row.ColumnName(column), "", "string")->value = row.Text(column).str();
    }
}

} // namespace

// For kind "city" and code "12" this selects the province and city columns where province_code
// equals the bound "12", grouped by city_code. An unknown kind ignores the code and returns all
// rows ungrouped.
void CLogisticsDB::LoadCityGroups(const CString& kind, const CString& code, CAPPParamItem* result)
{
    const CityKind* cityKind = FindCityKind(kind);
    // The column names come from the constants above. The kind only picks an entry and its text
    // never enters the statement, while the code is bound as a value.
    CSqlText sql(std::string("select ") + (cityKind != nullptr ? cityKind->columns : kCityAllColumns) +
                 " from CITY");
    if (cityKind != nullptr) {
        if (cityKind->codeColumn != nullptr && !code.IsEmpty())
            sql.Add(std::string(" where ") + cityKind->codeColumn + "=").BindText(code);
        // Must come after the where clause. The selected names are neither grouped nor aggregated,
        // so the result is well defined only if a code has the same name in all its rows.
        sql.Add(std::string(" group by ") + cityKind->groupColumn);
    }
    (void)ReadRows(sql, [&](CSqlStatement& row) { AppendSetColumns(result, row); });
}

// There is no grouping here, unlike in LoadCityGroups. A search by province or city name returns
// every matching CITY row, so the same city can appear once for each of its counties. With an
// unknown kind the search text is ignored and the whole table is returned.
void CLogisticsDB::SearchCities(const CString& kind, const CString& text, CAPPParamItem* result)
{
    const CityKind* cityKind = FindCityKind(kind);
    // A known kind decides which name is searched, not which columns come back: even a province
    // search returns the city and county columns.
    CSqlText sql(std::string("select ") + (cityKind != nullptr ? kCitySixColumns : kCityAllColumns) +
                 " from CITY");
    if (cityKind != nullptr) {
        sql.Add(" where ").AddContains(cityKind->nameColumn, text.str());
    }
    (void)ReadRows(sql, [&](CSqlStatement& row) { AppendSetColumns(result, row); });
}

int CLogisticsDB::LoadDepartures(CAPPParamItem* result)
{
    CSqlText sql("select id,name,py,seq from DEPARTURE where company_id=");
    sql.BindNumber(m_companyId.str()).Add(" and department_id=").BindNumber(m_departmentId.str());
    return ReadRows(sql,
                    [&](CSqlStatement& row) {
                        // The list covers only the first two selected columns. The other two, py
                        // at index 2 and seq at index 3, are added by hand below so that a null
                        // leaves the child out altogether.
                        CAPPParamItem* item = AppendRow(result, row, {{"id"}, {"name", "string"}}, true);
                        item->FindChild("id")->AddAttribute("type", "id");
                        if (!row.IsNull(2))
                            item->AddChild("py", "", "string")->value = row.Text(2).str();
                        // The value is stored as text; only the type given to the child marks it
                        // as a number.
                        if (!row.IsNull(3))
                            item->AddChild("seq", "", "int")->value = row.Text(3).str();
                    })
               ? 0
               : -1;
}

// The department comes from the caller, not from the current department, and the company is not
// checked.
int CLogisticsDB::LoadDestAddresses(const CString& departmentId, CAPPParamItem* result)
{
    CSqlText sql("select name,py from DEST_ADDRESS where department_id=");
    sql.BindNumber(departmentId.str()).Add(" order by name");
    return ReadRows(sql,
                    [&](CSqlStatement& row) {
                        // An address without a name is skipped and does not affect the return
                        // value. Null is tested first, before the text is read.
                        if (row.IsNull(0) || row.Text(0).IsEmpty())
                            return;
                        AppendRow(result, row, {{"name", "string"}, {"py", "string"}});
                    })
               ? 0
               : -1;
}

int CLogisticsDB::LoadDestinations(CAPPParamItem* result)
{
    CSqlText sql("select id,name from DESTINATION where company_id=");
    sql.BindNumber(m_companyId.str()).Add(" and department_id=").BindNumber(m_departmentId.str());
    return ReadRows(sql,
                    [&](CSqlStatement& row) {
                        // AppendRow returns the new item, so the id child can be marked in the
                        // same chain. This needs "id" to remain in the list.
                        AppendRow(result, row, {{"id"}, {"name", "string"}}, true)
                            ->FindChild("id")
                            ->AddAttribute("type", "id");
                    })
               ? 0
               : -1;
}

int CLogisticsDB::LoadItemClasses(CAPPParamItem* result)
{
    // Limited by department alone, without the company condition that LoadDestinations adds.
    CSqlText sql("select id,name,parent_id,code from WAREHOUSE_ITEM_CLASS where department_id=");
    sql.BindNumber(m_departmentId.str());
    return ReadRows(sql,
                    [&](CSqlStatement& row) {
                        CAPPParamItem* item =
                            AppendRow(result, row,
                                      {{"id"}, {"name", "string"}, {"parent_id"}, {"code", "string"}}, true);
                        item->FindChild("id")->AddAttribute("type", "id");
                        // As with departments, the classes come as a flat list and the tree has to
                        // be rebuilt from parent_id.
                        item->FindChild("parent_id")->AddAttribute("type", "id");
                    })
               ? 0
               : -1;
}

// An empty state returns the account sets of the current department in any state. A failed read is
// not reported to the caller.
void CLogisticsDB::LoadAccountSets(const CString& state, CAPPParamItem* result)
{
    CSqlText sql("select id,name,balance,remark,account_set_state from ACCOUNT_SET where department_id=");
    sql.BindNumber(m_departmentId.str());
    if (!state.IsEmpty())
        sql.Add(" and account_set_state=").BindText(state);
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        // A row without an id is dropped, so every item added here comes from a row that has one.
        if (row.IsNull(0))
            return;
        AppendRow(result, row,
                  {{"id", "id"},
                   {"name", "string"},
                   {"balance", "float"},
                   {"remark", "string"},
                   {"account_set_state", "string"}});
    });
}

// Always limited to the current company. The department and the city name narrow it further when
// given, and with both empty all relations of the company are returned.
int CLogisticsDB::LoadPointCities(const CString& departmentId, const CString& cityName, CAPPParamItem* result)
{
    CSqlText sql("select id,department_id,city_name from POINT_RELATE_CITY where company_id=");
    sql.BindNumber(m_companyId.str());
    if (!departmentId.IsEmpty())
        sql.Add(" and department_id=").BindNumber(departmentId.str());
    // Compares the whole name, so a partial city name finds nothing, unlike the contains search in
    // SearchCities.
    if (!cityName.IsEmpty())
        sql.Add(" and city_name=").BindText(cityName);
    sql.Add(" order by city_name");
    return ReadRows(
               sql,
               [&](CSqlStatement& row) {
                   if (row.IsNull(0))
                       return;
                   AppendRow(result, row, {{"id", "id"}, {"department_id", "id"}, {"city_name", "string"}});
               })
               ? 0
               : -1;
}

// Both ids come from the caller and both conditions are always added, even for an empty id, so
// neither can be left out to widen the search. A failed read is not reported.
void CLogisticsDB::LoadVehicles(const CString& companyId, const CString& departmentId, CAPPParamItem* result)
{
    CSqlText sql(
        "select id,number,vehicle_type,driver_name,driver_idnumber,driver_phone,driver_address,company,"
        "loading,volume,license_number,auto_number,registration_number,vehicle_service_type "
        "from VEHICLE_INFO where company_id=");
    sql.BindNumber(companyId.str()).Add(" and department_id=").BindNumber(departmentId.str());
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        // Skips rows whose id is null or empty, a stricter test than in LoadPointCities, which
        // checks for null only.
        if (row.IsNull(0) || row.Text(0).IsEmpty())
            return;
        AppendRow(result, row,
                  {{"id"},
                   {"number"},
                   {"vehicle_type"},
                   {"driver_name"},
                   {"driver_idnumber"},
                   {"driver_phone"},
                   {"driver_address"},
                   {"company"},
                   {"loading"},
                   {"volume"},
                   {"license_number"},
                   {"auto_number"},
                   {"registration_number"},
                   {"vehicle_service_type"}});
    });
}
