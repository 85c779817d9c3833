#pragma once
// CRZWMSOrderChargeListSubDlg: the receivable charges of a warehouse order ("收入明细").

#include "Tavo/wms/fees/orderfees/RZWMSOrderFeeListSubDlg.h"

class CRZWMSOrderChargeListSubDlg final : public CRZWMSOrderFeeListSubDlg
{
  public:
    explicit CRZWMSOrderChargeListSubDlg(CWnd* pParentWnd);
};
