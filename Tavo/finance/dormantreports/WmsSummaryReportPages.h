#pragma once
// The two warehouse customer summary pages: the bill summary, which queries its path, and the
// customer summary, which has none and so shows its sheet without ever querying.

#include "Tavo/finance/dormantreports/WmsSummaryReportPage.h"

class CRZFinanceStatementWMSCustomerBillSummarySubDlg : public CRZWmsSummaryReportPage
{
  public:
    explicit CRZFinanceStatementWMSCustomerBillSummarySubDlg(CWnd* pParentWnd = nullptr);
};

class CRZFinanceStatementWMSCustomerSummarySubDlg : public CRZWmsSummaryReportPage
{
  public:
    explicit CRZFinanceStatementWMSCustomerSummarySubDlg(CWnd* pParentWnd = nullptr);
};
