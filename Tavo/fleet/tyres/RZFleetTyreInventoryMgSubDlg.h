#pragma once
// CRZFleetTyreInventoryMgSubDlg: "轮胎库存", one row per tyre article with its stock; on and off
// the shelf, stock entry, mounting and sale of its tyres, invalidation and deletion.

#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"

class CRZFleetTyreInventoryMgSubDlg : public CRZFleetMainClientSubDlg
{
  public:
    static constexpr const char* kList = "tyre_inventory_mg_table";

    explicit CRZFleetTyreInventoryMgSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
};
