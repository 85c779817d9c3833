#pragma once
// CRZWMSOrderAllocMgSubDlg: the list of warehouse allocation orders (调拨单), with its query bar,
// its tool buttons by right and by the current order's state, and the cancelling of a stock-in.

#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

class CRZWMSOrderAllocMgSubDlg : public CRZWMSOrderMgSubDlg
{
  public:
    static constexpr const char* kList = "wms_order_allc_mg_table";

    explicit CRZWMSOrderAllocMgSubDlg(CWnd* pParentWnd);
    ~CRZWMSOrderAllocMgSubDlg() override;

    void OnLayout() override;
    void OnListActivate(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnModify(int code, int id) override;
    // The tool buttons the user's rights allow, in the list's caption row.
    void AddToolButtons(CControlItem* list);

    // The x after the last tool button.
    int toolRowEnd = 0;

  private:
    void CancelStockIn();
};
