#pragma once
// CRZWMSOrderExpenseListSubDlg: the payable expenses of a warehouse order ("支出明细"); their
// rows show as the service sends them.

#include "Tavo/wms/fees/orderfees/RZWMSOrderFeeListSubDlg.h"

class CRZWMSOrderExpenseListSubDlg final : public CRZWMSOrderFeeListSubDlg
{
  public:
    explicit CRZWMSOrderExpenseListSubDlg(CWnd* pParentWnd);
    void FormatRecord(CAPPParamItem* /*row*/) override {}
};
