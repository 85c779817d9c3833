#include "Tavo/fleet/vehicles/RZVehicleLocationSetDlg.h"

#include "Tavo/fleet/vehicles/VehicleForm.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <iterator>

namespace
{

constexpr int kSetCaptionWidth = 90;
constexpr int kSetRowHeight = 32;

const char* const kSetHidden[] = {"id"};

// Row 1 at the top, the thresholds three and four rows lower.
const FormField kSetFields[] = {
    {.name = "service_account_id", .kind = "combo", .fmt = kFmtReadOnly},
    {.name = "service_charge_type", .fmt = kFmtReadOnly, .at = {.column = 1}},
    {.name = "temp_alert_low", .at = {.row = 3}},
    {.name = "temp_alert_hig", .at = {.row = 3, .column = 1}},
    {.name = "dampness_alert_low", .at = {.row = 4}},
    {.name = "dampness_alert_hig", .at = {.row = 4, .column = 1}},
};

} // namespace

CRZVehicleLocationSetDlg::CRZVehicleLocationSetDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "设置车辆定位";
    m_tableName = kVehicleTable;
    m_apiPaths[kPathMainQuery] = kQueryPath;
    m_apiPaths[kPathUpdate] = kSetPath;
    m_buttonMargin[3] = 56;
    // Opened only to set the vehicle's positioning: editable from the start.
    m_editModify = 1;
}

BOOL CRZVehicleLocationSetDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    PlaceForm();
    CRZBaseDlg::OnInitDialog();
    QueryVehiclePart(*this, kQueryPath, nullptr, kFlagQuiet);
    QueryServiceAccounts();
    UpdateButtons();
    return TRUE;
}

void CRZVehicleLocationSetDlg::PlaceForm()
{
    const int margin = m_buttonMargin[0];
    const int valueWidth = (m_requestedWidth - 3 * margin) / 2 - kSetCaptionWidth;
    CControlItem* form = VehicleFormContainer(*this, kSetHidden, std::size(kSetHidden));
    const bool made = form->GetChildCount() <= static_cast<int>(std::size(kSetHidden));
    (void)PlaceVehicleFields(*this, *form, kSetFields,
                             {margin, m_buttonMargin[1] + 32, kSetCaptionWidth, valueWidth, kSetRowHeight});
    if (made) {
        if (CControlItem* accounts = form->FindItemSz("service_account_id")) {
            // Not a column of the vehicle's table: the caption and kind are its own.
            accounts->displayname = "业务类型:";
            accounts->db_type = "id";
            accounts->table_code_item_name = "id";
            accounts->table_descr_item_name = "service_name";
            // The value is the chosen account's key, not its shown name.
            accounts->fmt |= kFmtCoded;
            GetOrAddTableContainer(*accounts);
        }
        StyleFormItems(form);
    }
    AddSaveExitButtons(true);
}

void CRZVehicleLocationSetDlg::OnLayout()
{
    CRZBaseDlg::OnLayout();
}

void CRZVehicleLocationSetDlg::QueryServiceAccounts()
{
    CAPPParamItem params;
    params.AddChild("service_main_type", "LOCATION");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery(kAccountsPath, "service_account_id", &params, 0, GetPageSize(), kFlagQuiet);
}

void CRZVehicleLocationSetDlg::ShowChargeTypeOfAccount()
{
    const CControlItem* accounts = FindItemIn(kVehicleTable, "service_account_id");
    if (const CRZTable* account = accounts != nullptr ? item_windows::GetSelectedRecord(*accounts) : nullptr)
        SetItemValue(kVehicleTable, "service_charge_type", account->GetValue("service_charge_type"));
}

void CRZVehicleLocationSetDlg::OnItemChanged(int code, int id)
{
    if (!m_editModify)
        return;
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "service_account_id")
        ShowChargeTypeOfAccount();
    CRZBaseDlg::OnItemChanged(code, id);
}

void CRZVehicleLocationSetDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && m_tableName == tag && m_editModify)
        ShowChargeTypeOfAccount();
}
