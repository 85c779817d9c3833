#pragma once
// CFleetMasterMgSubDlg: the list page of one fleet master-data set (CRZFleetVehicleBrandMgSubDlg
// and its siblings), its family's def; 停用 and 启用 follow the current row's state alone.

#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"

struct FleetMasterFamily;

class CFleetMasterMgSubDlg : public CRZFleetMainClientSubDlg
{
  public:
    explicit CFleetMasterMgSubDlg(const FleetMasterFamily& family, CWnd* pParentWnd = nullptr);

    // 查看 opens the current row as Enter does.
    int OnCommandId(int code, int id) override;
};
