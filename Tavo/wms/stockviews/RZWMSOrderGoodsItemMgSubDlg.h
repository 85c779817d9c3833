#pragma once
// CRZWMSOrderGoodsItemMgSubDlg: the page "进出库货品明细", the goods items of every finished stock
// order, read only, queried by date, customer, warehouse and order type.

#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

class CRZWMSOrderGoodsItemMgSubDlg : public CRZWMSInventorySubDlg
{
  public:
    static constexpr const char* kList = "wms_order_goods_item_table";

    explicit CRZWMSOrderGoodsItemMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
};
