#include "Tavo/wms/stockviews/RZWMSInventoryOutListSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/stockviews/StockLineListLayout.h"

namespace
{

constexpr const char* kOutColumns[] = {
    "making_time", "i_number", "out_time", "note_number", "number", "customer_name", "warehouse_location_code",
    "name", "spec", "rest_stock", "r_quantity", "c_quantity", "package_quantity", "bulk_quantity", "quantity",
    "unit", "batch", "pallet_number", "descr", "item_weight", "item_gross", "item_volume", "piece",
    "piece_unit", "weight", "gross", "weight_unit", "volume", "volume_unit", "production_date", "expiry_date",
    "remark", "created_time"};

} // namespace

CRZWMSInventoryOutListSubDlg::CRZWMSInventoryOutListSubDlg(CWnd* pParentWnd) : CRZWMSInventorySubDlg(pParentWnd)
{
    m_tableName = "WMS_OUT_ORDER_GOODS_LIST";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryWMSOutList";
    m_pagingMode = 1;
    m_buttonMargin[0] = 4;
    m_buttonMargin[1] = 4;
    m_buttonMargin[2] = 4;
    m_buttonMargin[3] = 4;
}

std::unique_ptr<CMyDialog> CRZWMSInventoryOutListSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZWMSInventoryOutListSubDlg>(args.owner);
    page->m_bOrderGoodsQuery = args.mode == 1;
    return page;
}

BOOL CRZWMSInventoryOutListSubDlg::OnInitDialog()
{
    // Before the base starts, so that the first query already goes the chosen way.
    if (m_bOrderGoodsQuery) {
        m_tableName = "WMS_ORDER_GOODS_LIST";
        m_apiPaths[kPathMainQuery] = "/api/v1/wms/out/list/query";
        m_queryType = "order";
    }
    return InitRecordList();
}

void CRZWMSInventoryOutListSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (layout == nullptr)
        return;
    for (const char* column : kOutColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZWMSInventoryOutListSubDlg::OnLayout()
{
    // The stock-out lines have no UI table of their own; the order goods lines' stands in.
    const char* uiTable = m_bOrderGoodsQuery ? "ui_table_wms_order_out_goods_list"
                                             : KnownUITable("ui_table_wms_out_order_goods_list",
                                                            "ui_table_wms_order_out_goods_list");
    (void)LayOutStockLineList(*this, {kList, "物品列表:", uiTable, "出库时间从:", true, false, false});
    CRZWMSInventorySubDlg::OnLayout();
}
