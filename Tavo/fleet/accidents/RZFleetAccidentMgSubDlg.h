#pragma once
// CRZFleetAccidentMgSubDlg: the traffic accidents "事故记录": entered and opened in the accident
// editor, verified, completed, each step taken back, invalidated and deleted.

#include "Tavo/fleet/FleetIncidentKinds.h"

class CRZFleetAccidentMgSubDlg : public CRZFleetIncidentMgSubDlg
{
  public:
    static constexpr const char* kList = "fleet_accident_mg_table";

    explicit CRZFleetAccidentMgSubDlg(CWnd* pParentWnd = nullptr)
        : CRZFleetIncidentMgSubDlg(pParentWnd, AccidentListRow())
    {
    }
};
