#pragma once
// CRZCashMgSubDlg: "收款记录", the cash receipts filtered by date, consignor, fee, payment and
// state; ticked receipts are invalidated or deleted, 交账 starts a cash hand-over sheet and a row
// opens its receipt.

#include "Tavo/finance/cash/CashListPage.h"

class CRZCashMgSubDlg : public CCashListPage
{
  public:
    static constexpr const char* kList = "ui_table_cash_list_mg";

    explicit CRZCashMgSubDlg(CWnd* pParentWnd = nullptr);

    void UpdateButtons() override;
};
