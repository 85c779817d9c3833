#include "Tavo/fleet/vehicles/RZVehicleQualificationSubDlg.h"

#include "Tavo/fleet/vehicles/VehicleForm.h"
#include "Tavo/fleet/vehicles/VehiclePictures.h"

#include <iterator>

namespace
{

const char* const kQualificationHidden[] = {"id", "vehicle_id"};
const char* const kQualificationPictures[] = {"vehicle_license_pic", "taxi_license_pic", "driverid_pic",
                                              "driving_license_pic"};

} // namespace

CRZVehicleQualificationSubDlg::CRZVehicleQualificationSubDlg(CWnd* pParentWnd) : CRZSubSheetPage(pParentWnd)
{
    m_tableName = kVehicleTable;
    m_apiPaths[kPathMainQuery] = kQueryPath;
    m_buttonMargin[3] = 56;
}

BOOL CRZVehicleQualificationSubDlg::OnInitDialog()
{
    m_designRect.SetRect(0, 0, m_requestedWidth, m_requestedHeight);
    PlaceForm();
    CRZSubSheetPage::OnInitDialog();
    QueryVehiclePart(*this, kQueryPath, nullptr, 0);
    return TRUE;
}

void CRZVehicleQualificationSubDlg::PlaceForm()
{
    const int margin = m_buttonMargin[0];
    const int width = (m_requestedWidth - 3 * margin) / 2;
    const int pictureHeight = width * 3 / 4;
    CControlItem* form = VehicleFormContainer(*this, kQualificationHidden, std::size(kQualificationHidden));
    for (std::size_t n = 0; n < std::size(kQualificationPictures); ++n) {
        const int x = margin + static_cast<int>(n % 2) * (width + margin);
        const int y = margin + static_cast<int>(n / 2) * (32 + pictureHeight);
        PlaceVehiclePicture(*this, *form, kQualificationPictures[n], x, y, width, pictureHeight);
    }
}

void CRZVehicleQualificationSubDlg::OnLayout()
{
    if (GetSafeHwnd() != nullptr && FindItem(kVehicleTable) != nullptr) {
        CRect client;
        GetClientRect(&client);
        if (client.Width() > 0)
            m_requestedWidth = client.Width();
        PlaceForm();
    }
    CRZSubSheetPage::OnLayout();
}
