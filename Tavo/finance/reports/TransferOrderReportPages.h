#pragma once
// The transfer-order statements per carrier: the day statement (one row per carrier and day),
// the payable statement and the unpaid statement of a period. A row drills down into the
// carrier's transfer orders.

#include "Tavo/finance/reports/RZReportPage.h"

class CRZTMSFinanceTransferOrderDaySubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceTransferOrderDaySubDlg(CWnd* pParentWnd = nullptr);

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};

class CRZTMSFinanceTransferOrderPayableSubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceTransferOrderPayableSubDlg(CWnd* pParentWnd = nullptr);

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};

class CRZTMSFinanceTransferOrderUnpaySubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceTransferOrderUnpaySubDlg(CWnd* pParentWnd = nullptr);

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};
