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

const VehicleFormField kBaseFields[] = {
    {"vehicle_number", "edit", 0, 0},
    {"vehicle_type", "combo", 0, 1},
    {"is_trailer", "checkbox", 0, 1},
    {"veh_color", "combo", 1, 0, false, kFmtReadOnly},
    {"trailer_number", "edit", 1, 1},
    {"vehicle_business_type", "combo", 2, 0, false, kFmtReadOnly},
    {"frame_number", "edit", 2, 1},
    {"engine_number", "edit", 3, 0},
    {"axle", "edit", 3, 1, false, kFmtReadOnly},
    {"max_weight", "edit", 4, 0},
    {"max_volume", "edit", 4, 1},
    {"oil_consumption", "edit", 5, 0, false, kFmtReadOnly},
    {"line", "edit", 5, 1},
    {"ownership", "edit", 6, 0, true},
    {"inspect_date", "date", 7, 0},
    {"scrap_date", "date", 7, 1},
    {"cp_insurance_date", "date", 8, 0},
    {"cm_insurance_date", "date", 8, 1},
    {"maintenance_2_date", "date", 9, 0},
    {"next_maintain_date", "date", 9, 1},
    {"vehicle_license", "edit", 10, 0},
    {"operating_permit", "edit", 10, 1},
    {"container_permit", "edit", 11, 0},
    {"department_name", "combo", 11, 1, false, kFmtReadOnly},
    {"vehicle_company", "combo", 12, 0},
    {"company_phone", "edit", 12, 1},
    {"up_customer", "combo", 13, 0, true, kFmtReadOnly},
    {"vh_freight", "edit", 14, 0},
    {"r_vh_freight", "edit", 14, 1},
};

const VehiclePartRow kBasePart = {
    CRZVehicleBaseInfoSubDlg::kQueryPath,
    CRZVehicleBaseInfoSubDlg::kInsertPath, CRZVehicleBaseInfoSubDlg::kUpdatePath,
    0, kBaseBottomBand, false,
};

} // namespace

CRZVehicleBaseInfoSubDlg::CRZVehicleBaseInfoSubDlg(CWnd* pParentWnd) : CVehiclePartPage(pParentWnd, kBasePart) {}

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
    (void)PlaceVehicleFields(*this, *form, kBaseFields, std::size(kBaseFields),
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
