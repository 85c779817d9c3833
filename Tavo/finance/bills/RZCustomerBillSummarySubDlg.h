#pragma once
// CRZCustomerBillSummarySubDlg: "账单汇总", the page that scrolls the bill summary sheet and
// hands it the bill, the export columns and the print.

#include "Tavo/finance/bills/RZCustomerBillSubDlg.h"

#include <memory>

class CScrollViewDlg;
class CRZCustomerBillSummaryPageDlg;

class CRZCustomerBillSummarySubDlg : public CRZCustomerBillSubDlg
{
  public:
    explicit CRZCustomerBillSummarySubDlg(CWnd* parent = nullptr);
    ~CRZCustomerBillSummarySubDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void LoadBill(const CRZTable& bill) override;
    void AddExportColumns(CAPPParamItem* request) override;

    // The sheet printed; 0 when the sheet has no window yet.
    int PrintSummary(int copies, const CString& printer);

    // The hosted sheet; null before the page's window exists.
    [[nodiscard]] CRZCustomerBillSummaryPageDlg* Sheet() const { return m_sheet; }

  private:
    std::unique_ptr<CScrollViewDlg> m_view;
    CRZCustomerBillSummaryPageDlg* m_sheet = nullptr; // owned by the view
};
