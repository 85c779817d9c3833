#pragma once
// CRZFinanceAnalysisSubDlg: the 财务分析 page: the tree of the profit analyses the user's rights
// allow, under 运输管理, and the analysis of the chosen entry beside it.

#include "Tavo/finance/reporttree/ReportTreeHost.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

struct NMHDR;

class CRZFinanceAnalysisSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    explicit CRZFinanceAnalysisSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void RecalcLayout() override;
    // The analysis of an entry replaces the shown one; any other text leaves none.
    void ShowReportPage(const CString& text);
    // The analysis page class of an entry's text; null for none.
    [[nodiscard]] static const char* ReportClassOf(const CString& text);

    [[nodiscard]] ReportTreeHost& Host() { return m_host; }

  protected:
    void OnDestroy();
    void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

  private:
    ReportTreeHost m_host;
};
