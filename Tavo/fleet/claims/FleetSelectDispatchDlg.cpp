#include "Tavo/fleet/claims/FleetSelectDispatchDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"

CFleetSelectDispatchDlg::CFleetSelectDispatchDlg(CWnd* pParentWnd) : CSelectTMSDispatchDlg(pParentWnd)
{
    m_tableName = kTable;
    m_listUiTable = "ui_table_fleet_dispatch";
    m_apiPaths[kPathMainQuery] = "/api/queryDispatch";
    m_queryType = "operation";
    m_captionStyle = 0;
}

std::unique_ptr<CMyDialog> CFleetSelectDispatchDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto picker = std::make_unique<CFleetSelectDispatchDlg>(args.owner);
    ApplyDialogOpenArgs(*picker, args);
    return picker;
}

