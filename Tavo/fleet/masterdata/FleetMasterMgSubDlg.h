#pragma once
// CFleetMasterMgSubDlg: the list page of one fleet master-data set (CRZFleetVehicleBrandMgSubDlg
// and its siblings), set up from its family's table.

#include "Tavo/fleet/masterdata/RZFleetMainClientSubDlg.h"

struct FleetMasterFamily;

class CFleetMasterMgSubDlg : public CRZFleetMainClientSubDlg
{
  public:
    explicit CFleetMasterMgSubDlg(const FleetMasterFamily& family, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // The framework's rules; with a state field 停用 and 启用 then follow the current row.
    void UpdateButtons() override;
    // 查看 opens the current row as Enter does.
    int OnCommandId(int code, int id) override;

    const FleetMasterFamily& m_family;
};
