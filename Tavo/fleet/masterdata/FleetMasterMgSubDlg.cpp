/*
 * Builds the list page from the family's page def and sends the view command to OnListActivate,
 * leaving other commands to the base class.
 */
#include "Tavo/fleet/masterdata/FleetMasterMgSubDlg.h"

#include "Tavo/fleet/masterdata/FleetMasterFamilies.h"
#include "Tavo/framework/dialog/Commands.h"

CFleetMasterMgSubDlg::CFleetMasterMgSubDlg(const FleetMasterFamily& family, CWnd* pParentWnd)
    : CRZFleetMainClientSubDlg(pParentWnd, FleetMasterPageDef(family))
{
}

int CFleetMasterMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdView) {
        OnListActivate(code, id);
        return 1;
    }
    return CRZFleetMainClientSubDlg::OnCommandId(code, id);
}
