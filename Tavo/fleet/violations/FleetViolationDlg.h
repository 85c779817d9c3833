#pragma once
// CFleetViolationDlg: "违章信息", one traffic violation: the notice, time and place, offence,
// driver and vehicle, points and fine, how it was handled and whether the fine was paid.

#include "Tavo/fleet/FleetIncidentKinds.h"

class CFleetViolationDlg : public CFleetIncidentDlg
{
  public:
    static constexpr const char* kTable = "VIOLATION";

    explicit CFleetViolationDlg(CWnd* pParentWnd) : CFleetIncidentDlg(pParentWnd, ViolationEditorRow()) {}
};
