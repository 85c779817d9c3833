#pragma once
// CRZWMSInventoryInListSubDlg: the stock page's "入库明细" tab, the goods lines of finished
// stock-in orders; read from the order goods lines for holders of the query right.

#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSInventoryInListSubDlg : public CRZWMSInventorySubDlg
{
  public:
    static constexpr const char* kList = "wms_in_op_list";

    explicit CRZWMSInventoryInListSubDlg(CWnd* pParentWnd = nullptr);
    // Mode 1: the order-goods form.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;

    // Set before the window is made: the order-goods lines instead of the stock-in lines.
    bool m_bOrderGoodsQuery = false;
};
