#pragma once
// CRZCashListDlg: "收款记录", the cash receipts of one waybill (the opener hands its id as
// "order_id"). A row opens its receipt; 作废 takes the ticked receipts not yet handed over.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZCashListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "cash_list";

    explicit CRZCashListDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    void UpdateButtons() override;
    void OnListActivate(int code, int listId) override;
};
