#pragma once
// CRZWMSInventoryOutListSubDlg: the stock page's "出库明细" tab, the goods lines of finished
// stock-out orders; read from the order goods lines for holders of the query right.

#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZWMSInventoryOutListSubDlg : public CRZWMSInventorySubDlg
{
  public:
    static constexpr const char* kList = "wms_out_op_list";

    explicit CRZWMSInventoryOutListSubDlg(CWnd* pParentWnd = nullptr);
    // Mode 1: the order-goods form.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;

    // Set before the window is made: the order-goods lines instead of the stock-out lines.
    bool m_bOrderGoodsQuery = false;
};
