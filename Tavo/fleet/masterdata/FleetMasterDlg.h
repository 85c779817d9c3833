#pragma once
// CFleetMasterDlg: the editor of one record of a fleet master-data set (CRZFleetVehicleBrandDlg
// and its three siblings): the set's fields, saved to its insert or update path.

#include "Tavo/framework/forms/RZBaseDlg.h"

struct FleetMasterFamily;

class CFleetMasterDlg : public CRZBaseDlg
{
  public:
    CFleetMasterDlg(const FleetMasterFamily& family, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    // A maintenance class chosen for an item: its id goes with it, "0" when none is chosen.
    void OnItemChanged(int code, int id) override;

    const FleetMasterFamily& m_family;
};
