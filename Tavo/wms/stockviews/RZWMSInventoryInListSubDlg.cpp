#include "Tavo/wms/stockviews/RZWMSInventoryInListSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/stockviews/StockLineListLayout.h"

CRZWMSInventoryInListSubDlg::CRZWMSInventoryInListSubDlg(CWnd* pParentWnd) : CRZWMSInventorySubDlg(pParentWnd)
{
    m_tableName = "WMS_IN_ORDER_GOODS_LIST";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryWMSInList";
    m_pagingMode = 1;
    m_buttonMargin[0] = 4;
    m_buttonMargin[1] = 4;
    m_buttonMargin[2] = 4;
    m_buttonMargin[3] = 4;
}

std::unique_ptr<CMyDialog> CRZWMSInventoryInListSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZWMSInventoryInListSubDlg>(args.owner);
    page->m_bOrderGoodsQuery = args.mode == 1;
    return page;
}

BOOL CRZWMSInventoryInListSubDlg::OnInitDialog()
{
    // Before the base starts, so that the first query already goes the chosen way.
    if (m_bOrderGoodsQuery) {
        m_tableName = "WMS_ORDER_GOODS_LIST";
        m_apiPaths[kPathMainQuery] = "/api/v1/wms/in/list/query";
        m_queryType = "order";
    }
    return InitRecordList();
}

void CRZWMSInventoryInListSubDlg::OnLayout()
{
    // The stock-in lines have no UI table of their own; the order goods lines' stands in.
    const char* uiTable = m_bOrderGoodsQuery ? "ui_table_wms_order_in_goods_list"
                                             : KnownUITable("ui_table_wms_in_order_goods_list",
                                                            "ui_table_wms_order_in_goods_list");
    (void)LayOutStockLineList(*this, {kList, "物品列表:", uiTable, "入库时间从:", true, false, true});
    CRZWMSInventorySubDlg::OnLayout();
}
