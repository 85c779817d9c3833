#pragma once
// CFleetAccidentDlg: "事故信息", one traffic accident: when and where, driver and vehicle, the
// blame, the insurance claim with its amounts, the police report and two third parties.

#include "Tavo/fleet/FleetIncidentKinds.h"

class CFleetAccidentDlg : public CFleetIncidentDlg
{
  public:
    static constexpr const char* kTable = "ACCIDENT";

    explicit CFleetAccidentDlg(CWnd* pParentWnd) : CFleetIncidentDlg(pParentWnd, AccidentEditorRow()) {}
};
