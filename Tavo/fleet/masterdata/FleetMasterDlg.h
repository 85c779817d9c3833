#pragma once
// CFleetMasterDlg: the editor of one record of a fleet master-data set (CRZFleetVehicleBrandDlg
// and its siblings): the set's fields, saved to its insert or update path.

#include "Tavo/framework/forms/RZBaseDlg.h"

struct FleetMasterFamily;

class CFleetMasterDlg : public CRZBaseDlg
{
  public:
    CFleetMasterDlg(const FleetMasterFamily& family, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    // A linked record chosen (a class, a brand): its id goes with it, "0" when none is chosen.
    void OnItemChanged(int code, int id) override;
    // Sets that look their links up only while editing do it again on 修改.
    void OnModify(int code, int id) override;
    // The lookup that fills the linked combo.
    void QueryLinkedRecords();

    const FleetMasterFamily& m_family;
};
