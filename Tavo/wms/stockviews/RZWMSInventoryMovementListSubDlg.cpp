#include "Tavo/wms/stockviews/RZWMSInventoryMovementListSubDlg.h"

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/stockviews/StockLineListLayout.h"

namespace
{

constexpr const char* kMoveColumns[] = {
    "op_time", "task_number", "customer_name", "warehouse_name", "number", "name", "spec", "model",
    "batch", "quantity", "unit", "warehouse_location_code", "to_warehouse_location_code", "quality",
    "pallet_number", "descr", "package_quantity", "bulk_quantity", "production_date", "expiry_date",
    "remark", "created_time"};

const ApiPathDef kMovePaths[] = {{kPathMainQuery, "/api/queryWMSMovementList"}};

const ListPageDef kMovePage{
    .table = "WMS_MOVING_LIST",
    .mainList = CRZWMSInventoryMovementListSubDlg::kList,
    .uiTable = "ui_table_wms_moving_list",
    .paths = kMovePaths,
    .columns = kMoveColumns,
    .layout = ListLayout::Own,
};

} // namespace

CRZWMSInventoryMovementListSubDlg::CRZWMSInventoryMovementListSubDlg(CWnd* pParentWnd)
    : CRZWMSInventorySubDlg(pParentWnd, kMovePage)
{
    m_buttonMargin[0] = 4;
    m_buttonMargin[1] = 0;
    m_buttonMargin[2] = 4;
    m_buttonMargin[3] = 4;
}

void CRZWMSInventoryMovementListSubDlg::OnLayout()
{
    (void)LayOutStockLineList(*this, {kList, "移库记录:", "ui_table_wms_moving_list", "移库时间从:", false, false,
                                      false});
    CRZWMSInventorySubDlg::OnLayout();
}
