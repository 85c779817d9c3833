#include "Tavo/fleet/vehicles/RZVehicleInsuranceSubDlg.h"

#include "Tavo/fleet/vehicles/VehicleForm.h"
#include "Tavo/fleet/vehicles/VehiclePictures.h"

#include <algorithm>
#include <iterator>

namespace
{

const char* const kInsuranceHidden[] = {"id", "vehicle_id", "department_id"};
const char* const kInsurancePictures[] = {"basic_risks_pic", "liability_pic"};

const VehiclePartRow kInsurancePart = {
    CRZVehicleInsuranceSubDlg::kQueryPath, nullptr, nullptr, 0, 56, true,
};

} // namespace

CRZVehicleInsuranceSubDlg::CRZVehicleInsuranceSubDlg(CWnd* pParentWnd)
    : CVehiclePartPage(pParentWnd, kInsurancePart)
{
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
        PlaceVehiclePicture(*this, *form, kInsurancePictures[n], margin, margin + static_cast<int>(n) * cell,
                            width, cell - 32);
}
