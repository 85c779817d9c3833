#pragma once
// CRZFinanceWMSTransportFeeStatementDlg: the warehouse logistics-fee statement (物流对账单): the
// stock-in and stock-out orders one carrier delivered over one period, the logistics fee payable
// on them and how much of it is written off, and its print layout titled by the department or
// the carrier. A warehouse statement whose lines open their orders and which follows the events
// of its orders.

#include "Tavo/finance/warehouse/RZFinanceWMSStatementDlg.h"

class CRZFinanceWMSTransportFeeStatementDlg : public CRZFinanceWMSStatementDlg
{
  public:
    explicit CRZFinanceWMSTransportFeeStatementDlg(CWnd* parent = nullptr);

    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    void OnListActivate(int code, int listId) override;
};
