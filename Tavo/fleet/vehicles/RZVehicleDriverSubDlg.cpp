#include "Tavo/fleet/vehicles/RZVehicleDriverSubDlg.h"

#include "Tavo/fleet/vehicles/VehicleForm.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/text/StrUtil.h"

#include <iterator>

namespace
{

constexpr int kDriverCaptionWidth = 90;
constexpr int kDriverRowHeight = 32;
constexpr int kDriverBlockGap = 16;

const char* const kDriverHidden[] = {"id", "vehicle_id", "department_id"};

// The driver's block, then the co-driver's and the escort's after a gap.
const VehicleFormField kDriverFields[] = {
    {"driver_name", "edit", 0, 0},
    {"driver_phone", "edit", 0, 1},
    {"driver_address", "edit", 1, 0, true},
    {"driver_idnumber", "edit", 2, 0},
    {"driving_license", "edit", 2, 1},
    {"dr_bank", "edit", 3, 0},
    {"dr_bk_number", "edit", 3, 1},
    {"dr_bk_account", "edit", 4, 0},
    {"co_pilot_name", "edit", 5, 0, false, 0, kDriverBlockGap},
    {"co_pilot_phone", "edit", 5, 1},
    {"co_pilot_address", "edit", 6, 0, true},
    {"co_pilot_idnumber", "edit", 7, 0},
    {"co_pilot_license", "edit", 7, 1},
    {"suppercargo_name", "edit", 8, 0},
    {"suppercargo_phone", "edit", 8, 1},
    {"suppercargo_idnumber", "edit", 9, 0},
};

const VehiclePartRow kDriverPart = {
    CRZVehicleDriverSubDlg::kQueryPath,
    CRZVehicleDriverSubDlg::kSavePath, CRZVehicleDriverSubDlg::kSavePath,
    0, 56, false,
};

} // namespace

CRZVehicleDriverSubDlg::CRZVehicleDriverSubDlg(CWnd* pParentWnd) : CVehiclePartPage(pParentWnd, kDriverPart) {}

void CRZVehicleDriverSubDlg::PlaceForm()
{
    const int margin = m_buttonMargin[0];
    const int valueWidth = (m_requestedWidth - 3 * margin) / 2 - kDriverCaptionWidth;
    CControlItem* form = VehicleFormContainer(*this, kDriverHidden, std::size(kDriverHidden));
    const bool made = form->GetChildCount() <= static_cast<int>(std::size(kDriverHidden));
    (void)PlaceVehicleFields(*this, *form, kDriverFields, std::size(kDriverFields),
                             {margin, margin, kDriverCaptionWidth, valueWidth, kDriverRowHeight});
    if (made)
        StyleFormItems(form);
    AddEditExitButtons(true, false);
}

void CRZVehicleDriverSubDlg::UpdateButtons()
{
    CRZSubSheetPage::UpdateButtons();
    if (!IsPositiveIntString(m_record.GetValue("vehicle_id").str()) &&
        !IsPositiveIntString(m_record.GetValue("id").str()))
        EnableItemById(kCmdSave, FALSE);
}
