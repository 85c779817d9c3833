#pragma once
// CRZWMSOrderGoodsItemMgSubDlg: the page "进出库货品明细", the goods items of every finished stock
// order, read only, queried by date, customer, warehouse and order type.

#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSOrderGoodsItemMgSubDlg : public CRZWMSInventorySubDlg
{
  public:
    static constexpr const char* kList = "wms_order_goods_item_table";

    explicit CRZWMSOrderGoodsItemMgSubDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
};
