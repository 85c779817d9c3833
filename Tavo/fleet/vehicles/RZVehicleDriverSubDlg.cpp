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

// The driver's block, then (after a gap) the co-driver's and the escort's.
const FormField kDriverFields[] = {
    {.name = "driver_name"},
    {.name = "driver_phone", .at = {.column = 1}},
    {.name = "driver_address", .span = 2, .at = {.row = 1}},
    {.name = "driver_idnumber", .at = {.row = 2}},
    {.name = "driving_license", .at = {.row = 2, .column = 1}},
    {.name = "dr_bank", .at = {.row = 3}},
    {.name = "dr_bk_number", .at = {.row = 3, .column = 1}},
    {.name = "dr_bk_account", .at = {.row = 4}},
};
const FormField kCrewFields[] = {
    {.name = "co_pilot_name", .at = {.row = 5}},
    {.name = "co_pilot_phone", .at = {.row = 5, .column = 1}},
    {.name = "co_pilot_address", .span = 2, .at = {.row = 6}},
    {.name = "co_pilot_idnumber", .at = {.row = 7}},
    {.name = "co_pilot_license", .at = {.row = 7, .column = 1}},
    {.name = "suppercargo_name", .at = {.row = 8}},
    {.name = "suppercargo_phone", .at = {.row = 8, .column = 1}},
    {.name = "suppercargo_idnumber", .at = {.row = 9}},
};

const VehiclePartRow kDriverPart = {
    CRZVehicleDriverSubDlg::kQueryPath,
    CRZVehicleDriverSubDlg::kSavePath,
    CRZVehicleDriverSubDlg::kSavePath,
    0,
    56,
    false,
};

} // namespace

CRZVehicleDriverSubDlg::CRZVehicleDriverSubDlg(CWnd* pParentWnd) : CVehiclePartPage(pParentWnd, kDriverPart)
{
}

void CRZVehicleDriverSubDlg::PlaceForm()
{
    const int margin = m_buttonMargin[0];
    const int valueWidth = (m_requestedWidth - 3 * margin) / 2 - kDriverCaptionWidth;
    CControlItem* form = VehicleFormContainer(*this, kDriverHidden, std::size(kDriverHidden));
    const bool made = form->GetChildCount() <= static_cast<int>(std::size(kDriverHidden));
    FormGrid grid{.left = margin,
                  .top = margin,
                  .captionWidth = kDriverCaptionWidth,
                  .valueWidth = valueWidth,
                  .rowHeight = kDriverRowHeight};
    (void)PlaceVehicleFields(*this, *form, kDriverFields, grid);
    grid.top += kDriverBlockGap;
    (void)PlaceVehicleFields(*this, *form, kCrewFields, grid);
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
