#pragma once
// CRZWMSReportFormPage: a page with the tree of warehouse reports the user's rights allow at its
// left and the chosen report to its right, one report at a time. The reports are the warehouse
// report pages, made by class name. No command opens this page; it is reached by class name.

#include "Tavo/finance/reporttree/ReportTreeHost.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

struct NMHDR;

class CRZWMSReportFormPage : public CRZManageSubDlg
{
  public:
    explicit CRZWMSReportFormPage(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void RecalcLayout() override;
    // The report of that exact name replaces the shown one; any other name leaves none.
    void ShowReport(const CString& text);

    [[nodiscard]] ReportTreeHost& Host() { return m_host; }
    [[nodiscard]] CMyDialog* CurrentReport() const { return m_host.Page(); }

  protected:
    void OnDestroy();
    void OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);
    void OnReportSelected(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

  private:
    ReportTreeHost m_host;
};
