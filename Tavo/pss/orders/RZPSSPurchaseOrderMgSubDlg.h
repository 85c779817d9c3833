#pragma once
// CRZPSSPurchaseOrderMgSubDlg: 采购订单, the list of purchase orders, which are at the same time
// the stock-in notes of their goods: the order list's row for purchases, with 入库 as its stock
// move.

#include "Tavo/pss/common/PssOrderListPage.h"

// The enabling of the list's buttons by the effective state of the current row.
struct PurchaseListButtons {
    bool invalidate = false; // 1977
    bool remove = false;     // 1903
    bool submit = false;     // 1395
    bool unsubmit = false;   // 1604
    bool approve = false;    // 1382
    bool unapprove = false;  // 1383
    bool stockIn = false;    // 1552
    bool unstockIn = false;  // 1587
    bool verify = false;     // 1548
    bool unverify = false;   // 1544
};
[[nodiscard]] PurchaseListButtons PurchaseListButtonStates(const CString& effectiveState);

class CRZPSSPurchaseOrderMgSubDlg : public CRZPSSOrderListPage
{
  public:
    static constexpr const char* kList = "pss_p_order_mg_table";


    explicit CRZPSSPurchaseOrderMgSubDlg(CWnd* pParentWnd = nullptr);
};
