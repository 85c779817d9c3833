#include "Tavo/fleet/vehicles/RZVehicleQualificationSubDlg.h"

#include "Tavo/fleet/vehicles/VehicleForm.h"
#include "Tavo/fleet/vehicles/VehiclePictures.h"

#include <iterator>

namespace
{

const char* const kQualificationHidden[] = {"id", "vehicle_id"};
const char* const kQualificationPictures[] = {"vehicle_license_pic", "taxi_license_pic", "driverid_pic",
                                              "driving_license_pic"};

const VehiclePartRow kQualificationPart = {
    CRZVehicleQualificationSubDlg::kQueryPath, nullptr, nullptr, 0, 56, false,
};

} // namespace

CRZVehicleQualificationSubDlg::CRZVehicleQualificationSubDlg(CWnd* pParentWnd)
    : CVehiclePartPage(pParentWnd, kQualificationPart)
{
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
