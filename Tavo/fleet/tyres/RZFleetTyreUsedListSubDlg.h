#pragma once
// CRZFleetTyreUsedListSubDlg: "使用记录", one row per numbered tyre with its state and vehicle;
// mounting, removing, changing, scrapping and their undoing in the tyre action dialog.

#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"

class CRZFleetTyreUsedListSubDlg : public CRZFleetMainClientSubDlg
{
  public:
    static constexpr const char* kList = "tyre_lsit_mg_table";

    explicit CRZFleetTyreUsedListSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
};
