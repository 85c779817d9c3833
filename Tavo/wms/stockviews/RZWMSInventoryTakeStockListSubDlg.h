#pragma once
// CRZWMSInventoryTakeStockListSubDlg: the stock page's "盘点记录" tab, the stock modifications
// recorded by counts, read-only.

#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSInventoryTakeStockListSubDlg : public CRZWMSInventorySubDlg
{
  public:
    static constexpr const char* kList = "wms_goods_stock_modify_list";

    explicit CRZWMSInventoryTakeStockListSubDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
};
