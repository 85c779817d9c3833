#pragma once
// CRZFinanceDrayageOrderStatementInfoSubPage: the 账单信息 tab of the drayage statement by
// order; it holds the info page and keeps it filling the tab.

#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementInfoSubDlg.h"
#include "Tavo/framework/forms/RZSubSheetPage.h"

class CRZFinanceDrayageOrderStatementDlg;

class CRZFinanceDrayageOrderStatementInfoSubPage : public CRZSubSheetPage
{
  public:
    explicit CRZFinanceDrayageOrderStatementInfoSubPage(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void RecalcLayout() override;

    void SetShell(CRZFinanceDrayageOrderStatementDlg* shell) { m_shell = shell; }
    [[nodiscard]] CRZFinanceDrayageOrderStatementInfoSubDlg& Info() { return m_info; }

  private:
    CRZFinanceDrayageOrderStatementInfoSubDlg m_info;
    CRZFinanceDrayageOrderStatementDlg* m_shell = nullptr;
};
