#pragma once
// CRZFleetTyreInListSubDlg: "入库记录", the tyre stock entries, verified, unverified and
// invalidated as the list-page base does.

#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"

class CRZFleetTyreInListSubDlg : public CRZFleetMainClientSubDlg
{
  public:
    static constexpr const char* kList = "tyre_in_list_mg_table";

    explicit CRZFleetTyreInListSubDlg(CWnd* pParentWnd = nullptr);
};
