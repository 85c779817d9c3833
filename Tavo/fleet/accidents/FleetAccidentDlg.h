#pragma once
// CFleetAccidentDlg: "事故信息", one traffic accident: when and where, driver and vehicle, the
// blame, the insurance claim with its amounts, the police report and two third parties.

#include "Tavo/fleet/FleetIncidentDlg.h"

#include <memory>

struct DialogOpenArgs;

class CFleetAccidentDlg : public CFleetIncidentDlg
{
  public:
    static constexpr const char* kTable = "ACCIDENT";

    explicit CFleetAccidentDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);
};
