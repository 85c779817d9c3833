#pragma once
// CRZInvoiceDlg: "开票信息", one invoice made out for a customer bill or a waybill statement: its
// date, amount, type, number, the title and taxpayer number it went to, the bank data and, when
// posted, to whom. A new invoice offers the customer's stored titles; 发票明细 lists the
// statement lines the service linked to a saved invoice.

#include "Tavo/finance/invoices/InvoiceBookingDlg.h"
#include "Tavo/framework/dialog/Commands.h"

class CRZInvoiceDlg : public CInvoiceBookingDlg
{
  public:
    static constexpr const char* kTable = "RZ_INVOICE";
    static constexpr const char* kTitles = "customer_info";

    explicit CRZInvoiceDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    // The three postal fields follow the posting flag.
    void EnableAddresseeItems(BOOL enable);
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void UpdateButtons() override;

  private:
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }
    void FollowPostingFlag(int id);
};
