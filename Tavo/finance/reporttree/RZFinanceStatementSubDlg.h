#pragma once
// CRZFinanceStatementSubDlg: the 财务报表 page's body: the tree of the reports the user's rights
// allow, grouped under 运输管理, 仓储管理 and 利润表, and the report of the chosen leaf beside it.

#include "Tavo/finance/reporttree/ReportTreeHost.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

struct NMHDR;

class CRZFinanceStatementSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    explicit CRZFinanceStatementSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void RecalcLayout() override;
    // The report of a leaf's caption replaces the shown one; another caption leaves none.
    void OpenReport(const CString& caption);
    // The report class a leaf's caption opens for the session's rights; null for none.
    [[nodiscard]] static const char* ReportClassOf(const CString& caption);

    [[nodiscard]] ReportTreeHost& Host() { return m_host; }

  protected:
    void OnDestroy();
    void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

  private:
    ReportTreeHost m_host;
};
