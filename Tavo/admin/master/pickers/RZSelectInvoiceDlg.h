#pragma once
// CRZSelectInvoiceDlg: 选择发票, the invoices of a statement to pick one from; after OK the
// record holds the chosen "invoice_id". OK without a current row keeps the picker open.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZSelectInvoiceDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "select_invoice_list";

    explicit CRZSelectInvoiceDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // The current row's id into the record; refused without a current row.
    BOOL ValidateForm() override;
};
