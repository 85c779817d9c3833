#include "Tavo/fleet/vehicles/RZVehicleBindDeviceDlg.h"
#include "Tavo/fleet/FleetRecordForm.h"

#include "Tavo/fleet/vehicles/VehicleForm.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <iterator>
#include <span>

namespace
{

const char* const kBindHidden[] = {"id"};

} // namespace

CRZVehicleBindDeviceDlg::CRZVehicleBindDeviceDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpFleetRecordEditor(*this, "绑定设备", kVehicleTable, kQueryPath, kBindPath, kBindPath);
    // The list opens it only for a vehicle to bind: editable from the start.
    m_editModify = 1;
}

BOOL CRZVehicleBindDeviceDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    QueryVehiclePart(*this, kQueryPath, "location", 0);
    UpdateButtons();
    return TRUE;
}

void CRZVehicleBindDeviceDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int valueWidth = m_requestedWidth - 220;
    CControlItem* form = VehicleFormContainer(*this, kBindHidden, std::size(kBindHidden));
    const FormField fields[] = {
        {.name = "vehicle_number", .fmt = kFmtReadOnly},
        {.name = "device_id"},
    };
    // The two rows stand 36 px apart from y 44, not on the editor's 32 px grid.
    (void)PlaceVehicleFields(*this, *form, std::span(fields).first(1), {50, 44, 80, valueWidth, 36});
    (void)PlaceVehicleFields(*this, *form, std::span(fields).last(1), {50, 80, 80, valueWidth, 36});
    StyleFormItems(form);
    AddSaveExitButtons(true);
}
