// The newest change held locally in an address-book table: where an incremental fetch of that
// table from the service starts.
#include "Tavo/store/LogisticsDB.h"

#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

// How a table's rows reach the consignor name whose company and department they belong to.
enum class WatermarkOwner { Self, Consignor, ConsigneeConsignor };

struct WatermarkTable {
    std::string_view table;
    WatermarkOwner owner;
};

// Only a table listed here is accepted, and its owner value must fit its columns: Consignor needs
// a consignor_id, ConsigneeConsignor a consignee_id, and Self its own company_id and
// department_id.
constexpr WatermarkTable kWatermarkTables[] = {
    {"RZ_SHIPPING_ORDER_CONSIGNOR_NAME", WatermarkOwner::Self},
    {"RZ_SHIPPING_ORDER_CONSIGNEE_NAME", WatermarkOwner::Self},
    {"RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT", WatermarkOwner::Consignor},
    {"RZ_SHIPPING_ORDER_CONSIGNOR_PHONE", WatermarkOwner::Consignor},
    {"RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS", WatermarkOwner::Consignor},
    {"RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT", WatermarkOwner::ConsigneeConsignor},
    {"RZ_SHIPPING_ORDER_CONSIGNEE_PHONE", WatermarkOwner::ConsigneeConsignor},
    {"RZ_SHIPPING_ORDER_CONSIGNEE_ADDRESS", WatermarkOwner::ConsigneeConsignor},
};

const WatermarkTable* FindWatermarkTable(const CString& table)
{
    for (const WatermarkTable& entry : kWatermarkTables) {
        // The comparison is exact and case-sensitive. The pointer returned leads into the constant
        // table, so it stays valid after the call; null stands for a name not listed.
        if (entry.table == table.str())
            return &entry;
    }
    return nullptr;
}

} // namespace

void CLogisticsDB::GetLatestUpdateTime(const CString& table, const CString& companyId,
                                       const CString& departmentId, CAPPParamItem* result)
{
    const WatermarkTable* entry = FindWatermarkTable(table);
    if (entry == nullptr || result == nullptr) {
        theLog.Write(kLogError, "%s,%d\n no address-book table %s", "LogisticsDB", __LINE__,
                     table.GetString());
        return;
    }
    // An id that is not a positive integer text drops its condition instead of matching nothing,
    // so with neither id the newest change of the whole table is taken and no join is made.
    const bool byCompany = IsPositiveIntString(companyId.str());
    const bool byDepartment = IsPositiveIntString(departmentId.str());
    CSqlText sql("select t.id,t.update_time from ");
    sql.Add(entry->table).Add(" t");
    // The scope is the consignor name's: child rows are joined up to it only when scoped.
    std::string owner = "t";
    if ((byCompany || byDepartment) && entry->owner == WatermarkOwner::Consignor) {
        sql.Add(" join RZ_SHIPPING_ORDER_CONSIGNOR_NAME n on n.id=t.consignor_id");
        owner = "n";
    } else if ((byCompany || byDepartment) && entry->owner == WatermarkOwner::ConsigneeConsignor) {
        // Two steps up, as these rows are linked by consignee_id. With company "7" and no
        // department on RZ_SHIPPING_ORDER_CONSIGNEE_PHONE, the path is t to c to n and the
        // condition is on n.company_id.
        sql.Add(" join RZ_SHIPPING_ORDER_CONSIGNEE_NAME c on c.id=t.consignee_id"
                " join RZ_SHIPPING_ORDER_CONSIGNOR_NAME n on n.id=c.consignor_id");
        owner = "n";
    }
    CSqlConditions where;
    where.Next().Add("t.update_time is not null");
    if (byCompany)
        where.Next().Add(owner + ".company_id=").BindNumber(companyId.str());
    if (byDepartment)
        where.Next().Add(owner + ".department_id=").BindNumber(departmentId.str());
    where.AppendWhere(sql);
    // Newest first and cut to one row, so there is at most one row to store; when nothing matches,
    // result keeps what it had.
    sql.Add(" order by t.update_time desc limit 1");
    (void)ReadRows(sql, [&](CSqlStatement& row) {
        result->SetChildValue("id", row.Text(0).str());
        result->SetChildValue("update_time", std::to_string(row.Int64(1)));
    });
}
