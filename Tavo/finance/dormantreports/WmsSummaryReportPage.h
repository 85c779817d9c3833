#pragma once
// The one-sheet warehouse customer summary of freight receivable (客户运费应收统计表): a query bar,
// the sheet (department title, report title, counted period and a paged grid with its "合计"
// row), its print layout and a 打印 button, laid out by the report kit. The two summary pages
// are this page under two sets of names; no command opens them yet.

#include "Tavo/finance/reports/ReportPageKit.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZWmsSummaryReportPage : public CRZMainClientSubDlg
{
  public:
    CRZWmsSummaryReportPage(CWnd* pParentWnd, const ReportPageSetup& setup);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // 查询 first shows the bar's period on the sheet, then queries (a page without a path sends
    // nothing); 打印 previews the sheet's own layout.
    int OnCommandId(int code, int id) override;
    // Enter in the grid opens nothing.
    void OnListActivate(int code, int id) override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    // A fill sums the columns again; the first column of the totals row keeps saying "合计".
    void OnQueryData(CAPPParamItem* reply) override;

  private:
    ReportPageKit m_kit;
};
