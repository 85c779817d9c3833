#pragma once
// The company's profit statement of a period as the service lists it, line by line: the book
// profit statement and the cash profit statement of the finance journal. Their sheet is headed
// by the company or the working department, as the last query asked; a line opens nothing.

#include "Tavo/finance/reports/RZReportPage.h"

// What the two statements share; each named page gives its configuration.
class CRZTMSFinanceStatementProfitSubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    CRZTMSFinanceStatementProfitSubDlg(CWnd* pParentWnd, const ReportPageSetup& setup);

    BOOL OnInitDialog() override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    // Lines carry none of the list page's state colours or marks.
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // The sheet's sub-title for the bar's department: the working department's title (or the
    // company followed by its name) for one department, the company for all.
    void UpdateSubTitle(const CString& departmentId);

  protected:
    void OnSheetAnswered() override;
};

class CRZTMSFinanceStatementProfitAccountingSubDlg : public CRZTMSFinanceStatementProfitSubDlg
{
  public:
    explicit CRZTMSFinanceStatementProfitAccountingSubDlg(CWnd* pParentWnd = nullptr);
};

class CRZTMSFinanceStatementProfitCashSubDlg : public CRZTMSFinanceStatementProfitSubDlg
{
  public:
    explicit CRZTMSFinanceStatementProfitCashSubDlg(CWnd* pParentWnd = nullptr);
};
