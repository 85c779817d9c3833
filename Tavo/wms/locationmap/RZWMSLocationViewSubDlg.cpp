#include "Tavo/wms/locationmap/RZWMSLocationViewSubDlg.h"

#include "Tavo/wms/locationmap/WarehouseLocationViewSubDlg.h"

CRZWMSLocationViewSubDlg::CRZWMSLocationViewSubDlg(CWnd* pParentWnd) : CScrollViewDlg(pParentWnd)
{
}

BOOL CRZWMSLocationViewSubDlg::OnInitDialog()
{
    // The host owns the map as its content and deletes it with itself.
    auto* map = new CWarehouseLocationViewSubDlg();
    map->m_host = this;
    map->m_backgroundColor = m_backgroundColor;
    m_map = map;
    SetContent(map);
    return CScrollViewDlg::OnInitDialog();
}
