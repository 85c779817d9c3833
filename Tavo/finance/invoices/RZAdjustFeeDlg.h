#pragma once
// CRZAdjustFeeDlg: "费用调整", one receivable charge shown read-only with the adjustment amount
// and its reason taken in; saved once to the adjustment path, and only for a charge with an id.

#include "Tavo/finance/invoices/InvoiceBookingDlg.h"

class CRZAdjustFeeDlg : public CInvoiceBookingDlg
{
  public:
    static constexpr const char* kTable = "CHARGE_LIST";

    explicit CRZAdjustFeeDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    void UpdateButtons() override;
    void SaveForm(int code, int id) override;

    // Set by the bill adjustment's opener; the dialog shows one charge either way.
    int m_singleCharge = 0;
};
