#pragma once
// CRZFleetVehiclePartsInventoryMgPage: the page host of the parts stock under page id 324. It
// hosts no list: the page shows its empty host.

#include "Tavo/framework/lists/RZManageSubDlg.h"

class CRZFleetVehiclePartsInventoryMgPage final : public CRZManageSubDlg
{
  public:
    static constexpr UINT kPageId = 324;

    explicit CRZFleetVehiclePartsInventoryMgPage(CWnd* pParentWnd = nullptr) : CRZManageSubDlg(pParentWnd)
    {
        SetPageId(kPageId);
    }
};
