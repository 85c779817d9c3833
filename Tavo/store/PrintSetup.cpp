// Print templates kept from the service, and this machine's printer bindings and offsets.
#include "Tavo/store/LogisticsDB.h"

#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

namespace
{

// A template id that is not a positive number stands for the print type's default, 0.
std::string TemplateId(const CString& templateId)
{
    return IsPositiveIntString(templateId.str()) ? templateId.str() : std::string("0");
}

const std::initializer_list<ResultColumn> kTemplateVersionColumns = {
    {"id"}, {"type"}, {"name"}, {"is_used"}, {"version"}};

} // namespace

bool CLogisticsDB::QueryPrintTemplates(const CString& companyId, const CString& departmentId,
                                       const CString& type, const CString& name, CAPPParamItem* result,
                                       BOOL /*unused*/, BOOL onlyUsed)
{
    CSqlText sql("select id,type,name,is_used,version from RZ_PRINT_TEMP where is_deleted=0"
                 " and company_id=");
    sql.BindNumber(companyId.str());
    if (IsPositiveIntString(departmentId.str()))
        sql.Add(" and department_id=").BindNumber(departmentId.str());
    if (!type.IsEmpty())
        sql.Add(" and type=").BindText(type);
    if (!name.IsEmpty())
        sql.Add(" and name=").BindText(name);
    if (onlyUsed)
        sql.Add(" and is_used=1");
    return ReadItems(sql, result, kTemplateVersionColumns);
}

bool CLogisticsDB::QueryPrintTemplatesOfDepartments(const CString& companyId,
                                                    const CAPPParamItem* departments, CAPPParamItem* result)
{
    CSqlText sql("select id,type,name,is_used,version from RZ_PRINT_TEMP where is_deleted=0"
                 " and company_id=");
    sql.BindNumber(companyId.str());
    if (departments != nullptr && !departments->children.empty()) {
        CSqlConditions any(" or ");
        for (const auto& department : departments->children)
            any.Next().Add("department_id=").BindNumber(department->GetChildValue("id"));
        sql.Add(" and (");
        any.AppendJoined(sql);
        sql.Add(")");
    }
    return ReadItems(sql, result, kTemplateVersionColumns);
}

void CLogisticsDB::GetPrintTemplate(const CString& type, const CString& name, CAPPParamItem* result)
{
    CSqlText sql("select id,name,type,content,is_used from RZ_PRINT_TEMP where department_id=");
    sql.BindNumber(m_departmentId.str());
    if (!type.IsEmpty())
        sql.Add(" and type=").BindText(type);
    sql.Add(" and is_deleted=0");
    if (!name.IsEmpty())
        sql.Add(" and name=").BindText(name);
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        if (!row.IsNull(0))
            AppendRow(result, row,
                      {{"id", "id"},
                       {"name", "string"},
                       {"type", "string"},
                       {"content", "string"},
                       {"is_used", "bool"}});
    });
}

CString CLogisticsDB::GetPrintTemplateContent(const CString& templateId)
{
    if (!IsPositiveIntString(templateId.str()))
        return CString();
    CSqlText sql("select content from RZ_PRINT_TEMP where id=");
    sql.BindNumber(templateId.str());
    CString content;
    bool first = true;
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        if (first)
            content = row.Text(0);
        first = false;
    });
    return content;
}

bool CLogisticsDB::SavePrintTemplate(const CAPPParamItem* printTemplate)
{
    const auto value = [printTemplate](const char* name) { return GetParamValue(printTemplate, name); };
    CSqlText remove("delete from RZ_PRINT_TEMP where id=");
    remove.BindNumber(value("id"));
    const std::string used = value("is_used");
    CSqlText insert("insert into RZ_PRINT_TEMP(id,company_id,department_id,type,name,version,"
                    "is_used,content) values(");
    insert.BindNumber(value("id")).Add(",").BindNumber(value("company_id"));
    insert.Add(",").BindNumber(value("department_id")).Add(",").BindText(value("type"));
    insert.Add(",").BindText(value("name")).Add(",").BindNumber(value("version"));
    insert.Add(",").BindNumber(used.empty() ? std::string("0") : used);
    insert.Add(",").BindText(value("content")).Add(")");
    CLockGuard guard(m_lock);
    CStoreTransaction unit(*this);
    return unit.IsOpen() && RunStatement(remove) && RunStatement(insert) && unit.Commit();
}

int CLogisticsDB::ResetOtherTemplatesUsed(const CString& type, const CString& keepId)
{
    CAPPParamItem templates;
    GetPrintTemplate(type, CString(), &templates);
    for (const auto& item : templates.children) {
        const std::string id = item->GetChildValue("id");
        if (CompareDigitStrings(id, keepId.str()) == 0)
            continue;
        CSqlText sql("update RZ_PRINT_TEMP set is_used=0 where id=");
        sql.BindNumber(id);
        (void)Execute(sql);
    }
    return 0;
}

void CLogisticsDB::GetSetupPrinter(const CString& departmentId, const CString& type,
                                   const CString& templateId, const CString& printerName,
                                   CAPPParamItem* result)
{
    CSqlText sql("select vertical,horizontal,printer_name,print_temp_id from RZ_SETUP_PRINTER"
                 " where department_id=");
    sql.BindNumber(departmentId.str()).Add(" and printer_name=").BindText(printerName);
    sql.Add(" and print_temp_id=").BindNumber(TemplateId(templateId));
    if (!type.IsEmpty())
        sql.Add(" and type=").BindText(type);
    sql.Add(" limit 1");
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        const char* names[] = {"vertical", "horizontal", "printer_name", "print_temp_id"};
        for (int i = 0; i < 4; ++i) {
            if (!row.IsNull(i))
                result->AddChild(names[i], "")->value = row.Text(i).str();
        }
    });
}

void CLogisticsDB::QuerySetupPrinters(const CString& departmentId, const CString& type,
                                      const CString& templateId, const CString& printerName,
                                      CAPPParamItem* result)
{
    CSqlText sql("select vertical,horizontal,printer_name,print_temp_id from RZ_SETUP_PRINTER"
                 " where department_id=");
    sql.BindNumber(departmentId.str());
    if (!printerName.IsEmpty())
        sql.Add(" and printer_name=").BindText(printerName);
    if (!type.IsEmpty())
        sql.Add(" and type=").BindText(type);
    sql.Add(" and print_temp_id=").BindNumber(TemplateId(templateId));
    theLog.Write(kLogInfo, "%s,%d\n %s", "LogisticsDB", __LINE__, sql.Text().c_str());
    (void)ReadItems(sql, result, {{"vertical"}, {"horizontal"}, {"printer_name"}, {"print_temp_id"}});
}

int CLogisticsDB::GetLocalPrinter(const CString& companyId, const CString& departmentId, const CString& type,
                                  const CString& templateId, CString& printer)
{
    CSqlText sql("select id,printer from LOCAL_PRINTER where company_id=");
    sql.BindNumber(companyId.str()).Add(" and department_id=").BindNumber(departmentId.str());
    sql.Add(" and type=").BindText(type).Add(" and print_temp_id=").BindNumber(TemplateId(templateId));
    bool found = false;
    const bool read = ReadRows(sql, [&](CSqlStatement& row) {
        if (found || row.IsNull(0))
            return;
        found = true;
        if (!row.IsNull(1))
            printer = row.Text(1);
    });
    return read ? 0 : -1;
}

int CLogisticsDB::SetLocalPrinter(const CString& companyId, const CString& departmentId, const CString& type,
                                  const CString& templateId, const CString& printer)
{
    const std::string temp = TemplateId(templateId);
    CSqlText remove("delete from LOCAL_PRINTER where company_id=");
    remove.BindNumber(companyId.str()).Add(" and department_id=").BindNumber(departmentId.str());
    remove.Add(" and type=").BindText(type).Add(" and print_temp_id=").BindNumber(temp);
    // The template id is written as the number it is matched as, so the binding is found again.
    CSqlText insert("insert into LOCAL_PRINTER(company_id,department_id,type,print_temp_id,printer)"
                    " values(");
    insert.BindNumber(companyId.str()).Add(",").BindNumber(departmentId.str());
    insert.Add(",").BindText(type).Add(",").BindNumber(temp).Add(",").BindText(printer).Add(")");
    CLockGuard guard(m_lock);
    CStoreTransaction unit(*this);
    return unit.IsOpen() && RunStatement(remove) && RunStatement(insert) && unit.Commit() ? 0 : -1;
}

int CLogisticsDB::SaveSetupPrinter(const CString& companyId, const CString& departmentId, const CString& type,
                                   const CString& templateId, const CString& printerName,
                                   const CString& vertical, const CString& horizontal)
{
    const std::string temp = TemplateId(templateId);
    CSqlText remove("delete from RZ_SETUP_PRINTER where department_id=");
    remove.BindNumber(departmentId.str()).Add(" and printer_name=").BindText(printerName);
    remove.Add(" and print_temp_id=").BindNumber(temp);
    if (!type.IsEmpty())
        remove.Add(" and type=").BindText(type);
    CSqlText insert("insert into RZ_SETUP_PRINTER(company_id,department_id,update_time,"
                    "printer_name,type,print_temp_id,horizontal,vertical) values(");
    insert.BindNumber(companyId.str()).Add(",").BindNumber(departmentId.str());
    insert.Add(",").BindText(GetDateTimeAfter(0, 0)).Add(",").BindText(printerName);
    insert.Add(",").BindText(type).Add(",").BindNumber(temp);
    insert.Add(",").BindText(horizontal).Add(",").BindText(vertical).Add(")");
    CLockGuard guard(m_lock);
    CStoreTransaction unit(*this);
    return unit.IsOpen() && RunStatement(remove) && RunStatement(insert) && unit.Commit() ? 0 : -1;
}

int CLogisticsDB::GetWarehouseNames(const CString& companyId, const CString& departmentId,
                                    CAPPParamItem* result)
{
    CSqlText sql("select id,name from RZ_WAREHOUSE_NAME where company_id=");
    sql.BindNumber(companyId.str()).Add(" and department_id=").BindNumber(departmentId.str());
    sql.Add(" order by update_time desc limit 100");
    return ReadItems(sql, result, {{"id", "id"}, {"name", "string"}}) ? 0 : -1;
}
