#pragma once
// CRZInvoiceMgDlg: "账单开票记录", the invoices of one customer bill or waybill statement (its
// "order_id" and "order_type"), invalidated one at a time and opened with Enter.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZInvoiceMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "rz_invoice_mg_table";

    explicit CRZInvoiceMgDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildLayout();
    void OnQuery(int code, int id) override;
    void OnListActivate(int code, int listId) override;
};
