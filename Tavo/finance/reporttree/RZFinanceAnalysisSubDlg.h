#pragma once
// CRZFinanceAnalysisSubDlg: the 财务分析 page: the tree of the profit analyses the user's rights
// allow, under 运输管理, and the analysis of the chosen entry beside it.

#include "Tavo/finance/reporttree/ReportTreePage.h"

class CRZFinanceAnalysisSubDlg : public CReportTreePage
{
  public:
    explicit CRZFinanceAnalysisSubDlg(CWnd* pParentWnd = nullptr);

    // The analysis of an entry replaces the shown one; any other text leaves none.
    void ShowReportPage(const CString& text) { ShowReportOf(text); }
    // The analysis page class of an entry's text; null for none.
    [[nodiscard]] static const char* ReportClassOf(const CString& text);
};
