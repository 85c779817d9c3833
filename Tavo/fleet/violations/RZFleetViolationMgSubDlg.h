#pragma once
// CRZFleetViolationMgSubDlg: the traffic violations "违章记录": entered and opened in the
// violation editor, invalidated, deleted once invalid, verified and unverified; rows coloured
// by their state and the cells that matter most.

#include "Tavo/fleet/FleetIncidentKinds.h"

class CRZFleetViolationMgSubDlg : public CRZFleetIncidentMgSubDlg
{
  public:
    static constexpr const char* kList = "fleet_violation_mg_table";

    explicit CRZFleetViolationMgSubDlg(CWnd* pParentWnd = nullptr)
        : CRZFleetIncidentMgSubDlg(pParentWnd, ViolationListRow())
    {
    }
};
