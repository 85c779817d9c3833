#pragma once
// CRZInvoiceDetailDlg: "发票明细", the waybill statement lines the service linked to one invoice,
// read-only, exported to Excel and, with an invoice right, removed from it.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZInvoiceDetailDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "invoice_r_bill_list";

    explicit CRZInvoiceDetailDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildLayout();
    void BuildListColumns(CControlItem* list) override;
};
