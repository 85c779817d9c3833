#pragma once
// The two warehouse reports of the 财务报表 tree: the customer bills of a period (客户费用汇总表)
// and, per consignor, the freight by payment kind with its unpaid part (仓储客户汇总表). Both show
// the statement sheet of the report pages and print it under the title "客户未付运费统计表".

#include "Tavo/finance/reports/RZReportPage.h"

// The bill page styles its grid, fills the consignor combo, moves an answered query's period
// onto its sheet, and opens nothing from a row.
class CRZFinanceWMSCustomerBillStatementSubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZFinanceWMSCustomerBillStatementSubDlg(CWnd* pParentWnd = nullptr);
};

// The summary page keeps the framework's grid look and the sheet's period of its opening.
class CRZFinanceWMSCustomerSummaryStatementSubDlg : public CRZMainClientSubDlg
{
  public:
    explicit CRZFinanceWMSCustomerSummaryStatementSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    int OnCommandId(int code, int id) override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

  private:
    ReportPageKit m_kit;
};
