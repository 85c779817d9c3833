#pragma once
// CRZFinanceStatementSubDlg: the 财务报表 page's body: the tree of the reports the user's rights
// allow, grouped under 运输管理, 仓储管理 and 利润表, and the report of the chosen leaf beside it.

#include "Tavo/finance/reporttree/ReportTreePage.h"

class CRZFinanceStatementSubDlg : public CReportTreePage
{
  public:
    explicit CRZFinanceStatementSubDlg(CWnd* pParentWnd = nullptr);

    // The report of a leaf's caption replaces the shown one; another caption leaves none.
    void OpenReport(const CString& caption) { ShowReportOf(caption); }
    // The report class a leaf's caption opens for the session's rights; null for none.
    [[nodiscard]] static const char* ReportClassOf(const CString& caption);
};
