#include "Tavo/fleet/vehicles/RZVehicleBaseInfoSubDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/fleet/vehicles/RZVehicleInfoDlg.h"
#include "Tavo/fleet/vehicles/VehicleForm.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

#include <iterator>
#include <string_view>

namespace
{

constexpr int kBaseCaptionWidth = 90;
constexpr int kBaseRowHeight = 32;
constexpr int kBaseBottomBand = 56;

const char* const kBaseHidden[] = {"id", "department_id"};

const FormField kBaseFields[] = {
    {.name = "vehicle_number"},
    {.name = "vehicle_type", .kind = "combo", .at = {.column = 1}},
    {.name = "is_trailer", .kind = "checkbox", .at = {.column = 1}},
    {.name = "veh_color", .kind = "combo", .fmt = kFmtReadOnly, .at = {.row = 1}},
    {.name = "trailer_number", .at = {.row = 1, .column = 1}},
    {.name = "vehicle_business_type", .kind = "combo", .fmt = kFmtReadOnly, .at = {.row = 2}},
    {.name = "frame_number", .at = {.row = 2, .column = 1}},
    {.name = "engine_number", .at = {.row = 3}},
    {.name = "axle", .fmt = kFmtReadOnly, .at = {.row = 3, .column = 1}},
    {.name = "max_weight", .at = {.row = 4}},
    {.name = "max_volume", .at = {.row = 4, .column = 1}},
    {.name = "oil_consumption", .fmt = kFmtReadOnly, .at = {.row = 5}},
    {.name = "line", .at = {.row = 5, .column = 1}},
    {.name = "ownership", .span = 2, .at = {.row = 6}},
    {.name = "inspect_date", .kind = "date", .at = {.row = 7}},
    {.name = "scrap_date", .kind = "date", .at = {.row = 7, .column = 1}},
    {.name = "cp_insurance_date", .kind = "date", .at = {.row = 8}},
    {.name = "cm_insurance_date", .kind = "date", .at = {.row = 8, .column = 1}},
    {.name = "maintenance_2_date", .kind = "date", .at = {.row = 9}},
    {.name = "next_maintain_date", .kind = "date", .at = {.row = 9, .column = 1}},
    {.name = "vehicle_license", .at = {.row = 10}},
    {.name = "operating_permit", .at = {.row = 10, .column = 1}},
    {.name = "container_permit", .at = {.row = 11}},
    {.name = "department_name", .kind = "combo", .fmt = kFmtReadOnly, .at = {.row = 11, .column = 1}},
    {.name = "vehicle_company", .kind = "combo", .at = {.row = 12}},
    {.name = "company_phone", .at = {.row = 12, .column = 1}},
    {.name = "up_customer", .kind = "combo", .span = 2, .fmt = kFmtReadOnly, .at = {.row = 13}},
    {.name = "vh_freight", .at = {.row = 14}},
    {.name = "r_vh_freight", .at = {.row = 14, .column = 1}},
};

const VehiclePartRow kBasePart = {
    CRZVehicleBaseInfoSubDlg::kQueryPath,
    CRZVehicleBaseInfoSubDlg::kInsertPath,
    CRZVehicleBaseInfoSubDlg::kUpdatePath,
    0,
    kBaseBottomBand,
    false,
};

} // namespace

CRZVehicleBaseInfoSubDlg::CRZVehicleBaseInfoSubDlg(CWnd* pParentWnd) : CVehiclePartPage(pParentWnd, kBasePart)
{
}

void CRZVehicleBaseInfoSubDlg::QueryPart()
{
    if (CControlItem* department = FindItemIn(kVehicleTable, "department_name")) {
        // A new vehicle belongs to the user's own department until another is chosen.
        if (m_editNew)
            department->default_value = DialogEnvironment().GetCurrentDepartmentId();
        FillDepartmentCombo(department);
    }
    QueryCustomers("up_customer", CString(), CString());
    QueryVehicleTypes("vehicle_type", FALSE);
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        QueryVehiclePart(*this, kQueryPath, nullptr, 0);
    else
        QueryCarriers("vehicle_company");
}

void CRZVehicleBaseInfoSubDlg::PlaceForm()
{
    const int width = GetSafeHwnd() != nullptr ? GetContentWidth() + 2 * m_buttonMargin[0] : m_requestedWidth;
    const int margin = m_buttonMargin[0];
    const int valueWidth = (width - 3 * margin - 60) / 2 - kBaseCaptionWidth;
    CControlItem* form = VehicleFormContainer(*this, kBaseHidden, std::size(kBaseHidden));
    const bool made = form->GetChildCount() <= static_cast<int>(std::size(kBaseHidden));
    (void)PlaceVehicleFields(*this, *form, kBaseFields,
                             {margin, margin, kBaseCaptionWidth, valueWidth, kBaseRowHeight});
    if (made) {
        // Plates and the vehicle's numbers are kept in capitals, whatever was typed.
        for (const char* name : {"vehicle_number", "trailer_number", "frame_number", "engine_number"})
            if (CControlItem* item = form->FindItemSz(name))
                item->fmt |= kFmtUpperCase;
        for (const char* name : {"vehicle_company", "up_customer"})
            if (CControlItem* item = form->FindItemSz(name)) {
                item->table_descr_item_name = "name";
                item->table_code_item_name = "name";
                GetOrAddTableContainer(*item);
            }
        StyleFormItems(form);
    }
    AddEditExitButtons(true, false);
}

void CRZVehicleBaseInfoSubDlg::OnModify(int /*code*/, int /*id*/)
{
    if (CControlItem* form = FindItem(kVehicleTable))
        item_windows::Enable(*form, TRUE);
    m_editModify = 1;
    UpdateButtons();
}

void CRZVehicleBaseInfoSubDlg::OnItemChanged(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "department_name") {
        CMyComboBox* box = item_windows::LiveComboOf(const_cast<CControlItem*>(item));
        const int chosen = box != nullptr ? box->GetCurSel() : -1;
        const char* code = chosen >= 0 ? box->GetItemCode(chosen) : nullptr;
        const CString department = code != nullptr && *code != '\0' ? CString(code) : CString("0");
        SetItemValue(kVehicleTable, "department_id", department);
    }
    CRZSubSheetPage::OnItemChanged(code, id);
}

void CRZVehicleBaseInfoSubDlg::OnQueryFinished(int code, const char* tag)
{
    CRZSubSheetPage::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && std::string_view(tag) == kVehicleTable && m_editor != nullptr)
        m_editor->PropagateVehicleId(m_record.GetValue("id"));
}

void CRZVehicleBaseInfoSubDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZSubSheetPage::OnSaveFinished(code, tag, api);
    if (code == 0 && tag != nullptr && std::string_view(tag) == kVehicleTable && m_editor != nullptr)
        m_editor->PropagateVehicleId(m_record.GetValue("id"));
}
