#include "Tavo/fleet/vehicles/VehiclePartPage.h"

#include "Tavo/fleet/vehicles/VehicleForm.h"

CVehiclePartPage::CVehiclePartPage(CWnd* pParentWnd, const VehiclePartRow& row)
    : CRZSubSheetPage(pParentWnd), m_part(row)
{
    m_tableName = kVehicleTable;
    m_apiPaths[kPathMainQuery] = row.queryPath;
    if (row.insertPath != nullptr)
        m_apiPaths[kPathInsert] = row.insertPath;
    if (row.updatePath != nullptr)
        m_apiPaths[kPathUpdate] = row.updatePath;
    m_buttonMargin[3] = row.bottomBand;
}

BOOL CVehiclePartPage::OnInitDialog()
{
    m_designRect.SetRect(0, 0, m_requestedWidth, m_requestedHeight);
    PlaceForm();
    CRZSubSheetPage::OnInitDialog();
    QueryPart();
    UpdateButtons();
    return TRUE;
}

void CVehiclePartPage::QueryPart()
{
    QueryVehiclePart(*this, m_part.queryPath, nullptr, m_part.queryFlags);
}

void CVehiclePartPage::OnLayout()
{
    if (GetSafeHwnd() != nullptr && FindItem(kVehicleTable) != nullptr) {
        CRect client;
        GetClientRect(&client);
        if (m_part.followsHeight ? client.Width() > 0 && client.Height() > 0 : client.Width() > 0) {
            m_requestedWidth = client.Width();
            if (m_part.followsHeight)
                m_requestedHeight = client.Height();
        }
        PlaceForm();
    }
    CRZSubSheetPage::OnLayout();
}
