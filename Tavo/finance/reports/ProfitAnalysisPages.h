#pragma once
// What the transport business earned, as the service works it out: per waybill, per customer
// order (income and expense fees under two-level heads), per customer and per customer and
// month. A row opens the waybill, the order's expenses or the customer's waybill profits.

#include "Tavo/finance/reports/RZReportPage.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSFinanceAnalysisShippingOrderProfitSubDlg : public CRZReportPage<CRZTMSMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceAnalysisShippingOrderProfitSubDlg(CWnd* pParentWnd = nullptr);
    void BuildListColumns(CControlItem* list) override;

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};

class CRZTMSFinanceAnalysisOrderProfitSubDlg : public CRZReportPage<CRZTMSMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceAnalysisOrderProfitSubDlg(CWnd* pParentWnd = nullptr);
    void BuildListColumns(CControlItem* list) override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};

class CRZTMSFinanceAnalysisCustomerProfitSubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceAnalysisCustomerProfitSubDlg(CWnd* pParentWnd = nullptr);
    void BuildListColumns(CControlItem* list) override;

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};

class CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg(CWnd* pParentWnd = nullptr);
    void BuildListColumns(CControlItem* list) override;

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};
