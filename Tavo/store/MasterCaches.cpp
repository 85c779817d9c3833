// Local copies of the service's constants, option lists, regions and vehicle types.
#include "Tavo/store/LogisticsDB.h"

#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "src/Log.h"
#include "src/ParamItem.h"

void CLogisticsDB::QueryConstants(const CString& type, const CString& code, CAPPParamItem* result)
{
    CSqlText sql("select id,type,code,descr from RZ_CONSTANT");
    CSqlConditions where;
    if (!type.IsEmpty())
        where.Next().Add("type=").BindText(type);
    if (!code.IsEmpty())
        where.Next().Add("code=").BindText(code);
    where.AppendWhere(sql);
    (void)ReadItems(sql, result, {{"id", "id"}, {"type", "string"}, {"code", "string"}, {"descr", "string"}},
                    true);
}

void CLogisticsDB::LoadAllConstants(CAPPParamItem* result)
{
    const CSqlText sql("select type,code,descr from RZ_CONSTANT");
    (void)ReadItems(sql, result, {{"type", "string"}, {"code", "string"}, {"descr", "string"}}, true);
}

void CLogisticsDB::QueryOptions(const CString& type, const CString& code, CAPPParamItem* result)
{
    CSqlText sql("select o.id,o.type,o.code,o.seq,c.descr from RZ_OPTIONS o,RZ_CONSTANT c "
                 "where c.type=o.type and c.code=o.code");
    if (!type.IsEmpty())
        sql.Add(" and o.type=").BindText(type);
    if (!code.IsEmpty())
        sql.Add(" and o.code=").BindText(code);
    sql.Add(" order by o.type,o.seq");
    (void)ReadItems(sql, result, {{"id"}, {"type"}, {"code"}, {"seq"}, {"descr"}});
}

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
    if (withCityCode)
        where.Next().Add("length(citycode)>0");
    where.AppendWhere(sql);
    sql.Add(" order by pinyin");
    theLog.Write(3, "%s,%d\n %s", "LogisticsDB", __LINE__, sql.Text().c_str());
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
    const CSqlText sql("select id,name,vehicle_type,max_weight,max_volume,spec from VEHICLE_TYPE "
                       "order by seq");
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
    CSqlConditions where;
    where.Next().Add("company_id=").BindNumber(m_companyId.str());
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
                        item->FindChild("parent_id")->AddAttribute("type", "id");
                    })
               ? 0
               : -1;
}

int CLogisticsDB::LoadEmployees(CAPPParamItem* result)
{
    CSqlText sql("select id,name,work_phone,mobile,job from EMPLOYEE where department_id=");
    sql.BindNumber(m_departmentId.str());
    return ReadRows(sql,
                    [&](CSqlStatement& row) {
                        CAPPParamItem* item = AppendRow(
                            result, row, {{"id"}, {"name", "string"}, {"work_phone", "string"}, {"mobile", "string"}},
                            true);
                        item->FindChild("id")->AddAttribute("type", "id");
                        // job only when the row has one.
                        if (!row.IsNull(4))
                            item->AddChild("job", "", "string")->value = row.Text(4).str();
                    })
               ? 0
               : -1;
}
