#include "Tavo/fleet/claims/FleetSelectDispatchDlg.h"

CFleetSelectDispatchDlg::CFleetSelectDispatchDlg(CWnd* pParentWnd) : CSelectTMSDispatchDlg(pParentWnd)
{
    m_tableName = kTable;
    m_listUiTable = "ui_table_fleet_dispatch";
    m_apiPaths[kPathMainQuery] = "/api/queryDispatch";
    m_queryType = "operation";
    m_captionStyle = 0;
}
