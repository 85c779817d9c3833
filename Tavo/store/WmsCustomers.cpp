// The warehouse customer lookup behind the display of RZ_CUSTOMER values. The program never
// creates WMS_CUSTOMER; a file without it is noticed once per connection and the lookup then
// answers nothing without asking again, so a list full of customer ids does not fill the log.
#include "Tavo/store/AddressBookRows.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

using addressbook::AddColumn;
using addressbook::AddKey;
using addressbook::When;

int CLogisticsDB::QueryWmsCustomers(const CString& name, const CString& id, CAPPParamItem* result)
{
    if (m_wmsCustomerTable < 0) {
        m_wmsCustomerTable = TableExists("WMS_CUSTOMER") == 1 ? 1 : 0;
        if (m_wmsCustomerTable == 0)
            theLog.Write(kLogWarning, "%s,%d\n %s", "LogisticsDB", __LINE__,
                         "WMS_CUSTOMER is not in this file; warehouse customers are not looked up");
    }
    if (m_wmsCustomerTable == 0)
        return -1;

    CSqlText sql(
        "select c.id,c.name,c.type,c.contact,c.phone,c.address,c.op,c.py from WMS_CUSTOMER c where ");
    if (!name.IsEmpty())
        sql.AddContains("LOWER(c.name)", name.str()).Add(" and ");
    if (IsPositiveIntString(id.str()))
        sql.Add("c.id=").BindNumber(id.str()).Add(" and ");
    sql.Add("c.company_id=").BindNumber(m_companyId.str());
    sql.Add(" and c.department_id=").BindNumber(m_departmentId.str()).Add(" order by c.name");
    return ReadRows(sql,
                    [&](CSqlStatement& row) {
                        if (row.IsNull(1) || row.IsNull(2) || row.Text(2).IsEmpty())
                            return;
                        CAPPParamItem* item = result->AddChild("item", "");
                        AddKey(item, "id", row, 0);
                        AddColumn(item, "name", row, 1, When::Always);
                        AddColumn(item, "type", row, 2, When::Always);
                        const char* const rest[] = {"contact", "phone", "address", "op", "py"};
                        for (int i = 0; i < 5; ++i)
                            AddColumn(item, rest[i], row, 3 + i, When::NotEmpty);
                    })
               ? 0
               : -1;
}
