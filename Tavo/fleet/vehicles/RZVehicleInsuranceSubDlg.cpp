#include "Tavo/fleet/vehicles/RZVehicleInsuranceSubDlg.h"

#include "Tavo/fleet/vehicles/VehicleForm.h"
#include "Tavo/fleet/vehicles/VehiclePictures.h"

#include <algorithm>
#include <iterator>

namespace
{

const char* const kInsuranceHidden[] = {"id", "vehicle_id", "department_id"};
const char* const kInsurancePictures[] = {"basic_risks_pic", "liability_pic"};

} // namespace

CRZVehicleInsuranceSubDlg::CRZVehicleInsuranceSubDlg(CWnd* pParentWnd) : CRZSubSheetPage(pParentWnd)
{
    m_tableName = kVehicleTable;
    m_apiPaths[kPathMainQuery] = kQueryPath;
    m_buttonMargin[3] = 56;
}

BOOL CRZVehicleInsuranceSubDlg::OnInitDialog()
{
    m_designRect.SetRect(0, 0, m_requestedWidth, m_requestedHeight);
    PlaceForm();
    CRZSubSheetPage::OnInitDialog();
    QueryVehiclePart(*this, kQueryPath, nullptr, 0);
    return TRUE;
}

void CRZVehicleInsuranceSubDlg::PlaceForm()
{
    const int margin = m_buttonMargin[0];
    // Two thirds of the smaller side, so that both pictures fit a wide and a tall page alike.
    const int side = std::min(m_requestedHeight, m_requestedWidth) - 56 - m_buttonMargin[1];
    const int width = 2 * std::max(side, 0) / 3;
    const int cell = width * 3 / 4;
    CControlItem* form = VehicleFormContainer(*this, kInsuranceHidden, std::size(kInsuranceHidden));
    for (std::size_t n = 0; n < std::size(kInsurancePictures); ++n)
        PlaceVehiclePicture(*this, *form, kInsurancePictures[n], margin, margin + static_cast<int>(n) * cell, width,
                            cell - 32);
}

void CRZVehicleInsuranceSubDlg::OnLayout()
{
    if (GetSafeHwnd() != nullptr && FindItem(kVehicleTable) != nullptr) {
        CRect client;
        GetClientRect(&client);
        if (client.Width() > 0 && client.Height() > 0) {
            m_requestedWidth = client.Width();
            m_requestedHeight = client.Height();
        }
        PlaceForm();
    }
    CRZSubSheetPage::OnLayout();
}
