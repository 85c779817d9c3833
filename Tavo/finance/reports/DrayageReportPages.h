#pragma once
// What the company owes for drayage: the payable and the unpaid statement, each for the model
// kept per drayage order and for the model kept per goods line. A row drills down into the
// drayage orders, or goods lines, of its driver and carrier.

#include "Tavo/finance/reports/RZReportPage.h"

class CRZTMSFinanceDrayageOrderPayableSubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceDrayageOrderPayableSubDlg(CWnd* pParentWnd = nullptr);

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};

class CRZTMSFinanceDrayageOrderUnpaySubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceDrayageOrderUnpaySubDlg(CWnd* pParentWnd = nullptr);

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};

class CRZTMSFinanceDrayageV1PayableSubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceDrayageV1PayableSubDlg(CWnd* pParentWnd = nullptr);

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};

class CRZTMSFinanceDrayageV1UnpaySubDlg : public CRZReportPage<CRZMainClientSubDlg>
{
  public:
    explicit CRZTMSFinanceDrayageV1UnpaySubDlg(CWnd* pParentWnd = nullptr);

  protected:
    void OpenDrillDown(const CRZTable& row) override;
};
