#pragma once
// CRZWMSInventoryMovementListSubDlg: the stock page's "移库记录" tab, the moves of stock from one
// storage location to another.

#include "Tavo/wms/stockviews/RZWMSInventorySubDlg.h"

class CRZWMSInventoryMovementListSubDlg : public CRZWMSInventorySubDlg
{
  public:
    static constexpr const char* kList = "WMS_MOVING_LIST";

    explicit CRZWMSInventoryMovementListSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
};
