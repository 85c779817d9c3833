#include "Tavo/wms/stockviews/RZWMSInventoryMovementListSubDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/stockviews/StockLineListLayout.h"

namespace
{

constexpr const char* kMoveColumns[] = {
    "op_time", "task_number", "customer_name", "warehouse_name", "number", "name", "spec", "model",
    "batch", "quantity", "unit", "warehouse_location_code", "to_warehouse_location_code", "quality",
    "pallet_number", "descr", "package_quantity", "bulk_quantity", "production_date", "expiry_date",
    "remark", "created_time"};

} // namespace

CRZWMSInventoryMovementListSubDlg::CRZWMSInventoryMovementListSubDlg(CWnd* pParentWnd)
    : CRZWMSInventorySubDlg(pParentWnd)
{
    m_tableName = "WMS_MOVING_LIST";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryWMSMovementList";
    m_pagingMode = 1;
    m_buttonMargin[0] = 4;
    m_buttonMargin[1] = 0;
    m_buttonMargin[2] = 4;
    m_buttonMargin[3] = 4;
}

BOOL CRZWMSInventoryMovementListSubDlg::OnInitDialog()
{
    return InitRecordList();
}

void CRZWMSInventoryMovementListSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (layout == nullptr)
        return;
    for (const char* column : kMoveColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZWMSInventoryMovementListSubDlg::OnLayout()
{
    (void)LayOutStockLineList(*this, {kList, "移库记录:", "ui_table_wms_moving_list", "移库时间从:", false, false,
                                      false});
    CRZWMSInventorySubDlg::OnLayout();
}
