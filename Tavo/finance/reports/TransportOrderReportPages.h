#pragma once
// The truck freight of the transport orders per driver and carrier: the payable statement and
// the unpaid statement of a period. A row drills down into the transport orders behind it.

#include "Tavo/finance/reports/RZReportPage.h"

class CRZTMSFinanceTransportOrderPayableSubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceTransportOrderPayableSubDlg(CWnd* pParentWnd = nullptr);

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};

class CRZTMSFinanceTransportOrderUnpaySubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceTransportOrderUnpaySubDlg(CWnd* pParentWnd = nullptr);

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};
