#pragma once
// CRZPSSPurchaseOrderMgSubDlg: 采购订单, the list of purchase orders, which are at the same time
// the stock-in notes of their goods: the order list's row for purchases, with 入库 as its stock
// move.

#include "Tavo/pss/common/PssOrderListPage.h"

// The list's buttons by the current row's effective state.
[[nodiscard]] PssOrderListButtons PurchaseListButtonStates(const CString& effectiveState);

class CRZPSSPurchaseOrderMgSubDlg : public CRZPSSOrderListPage
{
  public:
    static constexpr const char* kList = "pss_p_order_mg_table";

    explicit CRZPSSPurchaseOrderMgSubDlg(CWnd* pParentWnd = nullptr);
};
