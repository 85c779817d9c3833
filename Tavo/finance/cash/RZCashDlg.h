#pragma once
// CRZCashDlg: "收款信息", one cash receipt taken in against a waybill. The waybill's main data and
// payment split show read-only above the receipt's own fields: date, fee, amount, how it was paid
// and into which receiving account. New: the opener hands the waybill's id as "order_id" and the
// editor prepares a receipt for it. Existing: the opener hands the receipt's "id".
// A save goes out once: 保存 is off while it is in flight and stays off when its outcome is not
// known, so one payment is never booked twice.

#include "Tavo/finance/feesetup/FeeSetupEditorDlg.h"

class CRZCashDlg : public CFeeSetupEditorDlg
{
  public:
    static constexpr const char* kTable = "RZ_CASH";

    explicit CRZCashDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    void OnQueryData(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    int OnCommandId(int code, int id) override;
    void QueryAccounts();
};
