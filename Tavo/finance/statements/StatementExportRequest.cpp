#include "Tavo/finance/statements/StatementExportRequest.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

namespace
{

void DescribeExportColumn(const CControlItem& column, CAPPParamItem& columns, bool withAlias)
{
    CAPPParamItem* node = columns.AddObject("item");
    node->AddChild("name", column.name.str());
    node->AddChild("type", column.db_type.str());
    node->AddChild("w", std::to_string(column.name_rc.Width()));
    node->AddChild("displayname", platform::GbkToUtf8String(column.displayname.str()));
    // Coded columns tell the service which constants turn their codes into words.
    if (withAlias && column.table_name == "RZ_CONSTANT" && !column.table_type_item_value.IsEmpty())
        node->AddChild("alias", column.table_type_item_value.str());
}

void AddExportColumnList(const CControlItem& grid, CAPPParamItem& params)
{
    CAPPParamItem* columns = params.AddArray("table_item");
    for (const CControlItem* column : grid.GetChildren()) {
        // A credential column is never written to a file.
        if (IsSecretColumn(column))
            continue;
        DescribeExportColumn(*column, *columns, true);
        // A header band without a control of its own is followed by the columns under it.
        if (column->type.IsEmpty() && column->GetChildCount() > 0) {
            for (const CControlItem* sub : column->GetChildren()) {
                if (!IsSecretColumn(sub))
                    DescribeExportColumn(*sub, *columns, false);
            }
        }
    }
}

// Only goods-based charging exports the goods lines of a WMS bill; a day-based storage charge,
// a quantity charge of kind 2 or 3 or a rate of kind 2 is written per bill line instead.
bool ExportsWmsGoodsLines(const CRZTable& record)
{
    if (record.GetValue("bill_type") != "1")
        return DialogEnvironment().GetWmsEditorOptions().feeChargeType == "goods";
    const CString chargeType = record.GetValue("c_type");
    const CString quantityType = record.GetValue("q_type");
    return chargeType != "zone_day" && chargeType != "r_day" && quantityType != "2" && quantityType != "3" &&
           record.GetValue("r_type") != "2";
}

} // namespace

bool IsServerExportedBill(const CString& tableName)
{
    return tableName == "WMS_BILL" || tableName == "RZ_CUSTOMER_BILL";
}

void BuildBillExportRequest(const CString& tableName, const CRZTable& record, const CControlItem& grid,
                            CAPPParamItem& params)
{
    params.AddChild("department_id", record.GetValue("department_id").str());
    AddExportColumnList(grid, params);
    if (tableName == "WMS_BILL") {
        if (ExportsWmsGoodsLines(record))
            params.AddChild("rz_query_type", "goods");
        params.AddChild("bill_type", record.GetValue("bill_type").str());
        params.AddChild("wms_bill_id", record.GetValue("id").str());
        // The service reads both: the bill's department above and the working one here.
        params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    } else {
        params.AddChild("id", record.GetValue("id").str());
        params.AddChild("bill_fmt", record.GetValue("bill_fmt").str());
        params.AddChild("bt", record.GetValue("bt").str());
    }
    params.AddChild("rz_op_type", "to_excel");
}
