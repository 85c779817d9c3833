#pragma once
// The freight of the waybills accepted in a period per consignor: the customer day statement,
// the freight receivable statement, the waybill summary and the unpaid freight statement. Rows
// of all but the summary drill down into the consignor's waybills.

#include "Tavo/finance/reports/RZReportPage.h"

class CRZTMSFinanceStatementShippingOrderDaySubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceStatementShippingOrderDaySubDlg(CWnd* pParentWnd = nullptr);

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};

class CRZTMSFinanceStatementShippingOrderFeeSubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceStatementShippingOrderFeeSubDlg(CWnd* pParentWnd = nullptr);

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};

// One line per waybill; a line opens nothing.
class CRZTMSFinanceStatementShippingOrderSummarySubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceStatementShippingOrderSummarySubDlg(CWnd* pParentWnd = nullptr);
};

class CRZTMSFinanceStatementShippingOrderUnpaySubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceStatementShippingOrderUnpaySubDlg(CWnd* pParentWnd = nullptr);

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};
