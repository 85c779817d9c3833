#pragma once
// CRZPSSPurchaseOrderMgSubDlg: 采购订单, the list of purchase orders, which are at the same time
// the stock-in notes of their goods. The page drives an order's life: entry through the editor,
// the approval chain (submit, withdraw, approve, revoke), stock-in and its reversal,
// verification, invalidation and deletion.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <memory>

struct DialogOpenArgs;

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

class CRZPSSPurchaseOrderMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "pss_p_order_mg_table";

    enum : int {
        kUnsubmit = 1604,
        kUnapprove = 1383,
    };

    explicit CRZPSSPurchaseOrderMgSubDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int id) override;
    void OnModify(int code, int id) override;
    void UpdateButtons() override;

    void AddActionButtons(CControlItem* list);

  private:
    // 入库 and 取消入库 on the current row alone, after the question naming its note number.
    void PostStockIn(bool reverse);
};
