#pragma once
// CRZFleetReceiptMgSubDlg: the delivery receipts (回单) of the fleet's dispatch orders: signed,
// taken back and returned, each step taken back again, and verified.

#include "Tavo/framework/lists/RZReceiptMgSubDlg.h"

class CRZTable;

class CRZFleetReceiptMgSubDlg : public CRZReceiptMgSubDlg
{
  public:
    static constexpr const char* kList = "fleet_dispatch_receipt_mg_table";

    explicit CRZFleetReceiptMgSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;

    // 审核 takes a receipt that went through at least one step and is not verified yet;
    // 取消审核 a verified one.
    [[nodiscard]] static bool TakesForVerification(const CRZTable& row, bool verify);

  private:
    // The dispatch table has no state field, so the receipts are chosen by their own flags.
    void PostVerification(bool verify);
};
