#include "Tavo/fleet/vehicles/RZVehicleLocationSubDlg.h"

#include "Tavo/fleet/vehicles/VehicleForm.h"
#include "Tavo/fleet/vehicles/VehicleLocationRules.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <iterator>
#include <string_view>

namespace
{

constexpr int kLocationCaptionWidth = 90;
constexpr int kLocationRowHeight = 32;
constexpr int kSwitchWidth = 40;
constexpr int kSwitchHeight = 20;

const char* const kLocationHidden[] = {"id", "vehicle_id", "service_account_id", "service_type"};

const FormField kLocationFields[] = {
    {.name = "service_name", .kind = "combo"},
    {.name = "service_charge_type", .fmt = kFmtReadOnly, .at = {.column = 1}},
    {.name = "device_id", .at = {.row = 1}},
    {.name = "is_location", .fmt = kFmtReadOnly, .at = {.row = 1, .column = 1}},
    {.name = "temp_alert_low", .at = {.row = 2}},
    {.name = "temp_alert_hig", .at = {.row = 2, .column = 1}},
    {.name = "dampness_alert_low", .at = {.row = 3}},
    {.name = "dampness_alert_hig", .at = {.row = 3, .column = 1}},
};

const VehiclePartRow kLocationPart = {
    CRZVehicleLocationSubDlg::kQueryPath,
    CRZVehicleLocationSubDlg::kSavePath,
    CRZVehicleLocationSubDlg::kSavePath,
    kFlagQuiet,
    56,
    false,
};

} // namespace

CRZVehicleLocationSubDlg::CRZVehicleLocationSubDlg(CWnd* pParentWnd)
    : CVehiclePartPage(pParentWnd, kLocationPart)
{
}

void CRZVehicleLocationSubDlg::QueryPart()
{
    CVehiclePartPage::QueryPart();
    QueryServiceAccounts();
}

void CRZVehicleLocationSubDlg::PlaceForm()
{
    const int margin = m_buttonMargin[0];
    const int valueWidth = (m_requestedWidth - 3 * margin) / 2 - kLocationCaptionWidth;
    CControlItem* form = VehicleFormContainer(*this, kLocationHidden, std::size(kLocationHidden));
    const bool made = form->GetChildCount() <= static_cast<int>(std::size(kLocationHidden));
    (void)PlaceVehicleFields(*this, *form, kLocationFields,
                             {margin, margin, kLocationCaptionWidth, valueWidth, kLocationRowHeight});
    CControlItem* onOff = form->FindItemSz("is_location");
    if (onOff != nullptr)
        onOff->value_rc.right -= 44;
    if (made) {
        if (CControlItem* accounts = form->FindItemSz("service_name")) {
            // The shown name is the value; the rows stay with the entries for their ids.
            accounts->table_code_item_name = "name";
            accounts->table_descr_item_name = "name";
            GetOrAddTableContainer(*accounts);
        }
        StyleFormItems(form);
    }
    if (onOff != nullptr) {
        const int x = onOff->value_rc.right + 4;
        const int y = onOff->value_rc.top + 6;
        for (const auto& [id, caption] :
             {std::pair{kCmdShowPosition, "打开"}, std::pair{kCmdHidePosition, "关闭"}}) {
            CControlItem* button = FindItemById(id);
            if (button == nullptr)
                button = AddButtonItem("small_button", caption, id, x, y, kSwitchWidth, kSwitchHeight);
            button->name_rc.SetRect(x, y, x + kSwitchWidth, y + kSwitchHeight);
            button->value_rc = button->name_rc;
        }
    }
    AddEditExitButtons(true, false);
}

void CRZVehicleLocationSubDlg::OnModify(int code, int id)
{
    CRZSubSheetPage::OnModify(code, id);
    // The charge type comes with the account and the switch with the service: never typed.
    EnableRecordItem("service_charge_type", FALSE);
    EnableRecordItem("is_location", FALSE);
    UpdateButtons();
}

void CRZVehicleLocationSubDlg::QueryServiceAccounts()
{
    CAPPParamItem params;
    params.AddChild("service_main_type", "LOCATION");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery(kAccountsPath, "service_name", &params, 0, GetPageSize(), kFlagQuiet);
}

void CRZVehicleLocationSubDlg::ShowSwitchButtons(const LocationSwitchButtons& buttons)
{
    ShowItemById(kCmdShowPosition, buttons.openShown ? TRUE : FALSE);
    EnableItemById(kCmdShowPosition, buttons.openEnabled ? TRUE : FALSE);
    ShowItemById(kCmdHidePosition, buttons.closeShown ? TRUE : FALSE);
    EnableItemById(kCmdHidePosition, buttons.closeEnabled ? TRUE : FALSE);
}

void CRZVehicleLocationSubDlg::UpdateButtons()
{
    CRZSubSheetPage::UpdateButtons();
    if (!IsPositiveIntString(m_record.GetValue("vehicle_id").str()) &&
        !IsPositiveIntString(m_record.GetValue("id").str()))
        EnableItemById(kCmdSave, FALSE);
    if (FindItem(kVehicleTable) == nullptr)
        return;
    const auto field = [this](const char* name) {
        const CControlItem* item = FindItemIn(kVehicleTable, name);
        return item != nullptr ? item->GetValue() : CString();
    };
    // The switch is never typed here: its edit shows a word, the record holds the flag.
    ShowSwitchButtons(LocationButtonsOnRefresh(m_record.GetValue("is_location"), field("device_id"),
                                               field("service_type")));
}

void CRZVehicleLocationSubDlg::ApplyLbsButtonRule()
{
    ShowSwitchButtons(LocationButtonsAfterReply(
        m_record.GetValue("is_location"), m_record.GetValue("device_id"), m_record.GetValue("service_type")));
}

void CRZVehicleLocationSubDlg::OnItemChanged(int code, int id)
{
    if (!m_editNew && !m_editModify)
        return;
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "service_name") {
        if (const CRZTable* account = item_windows::GetSelectedRecord(*item)) {
            // Copied before anything else runs: the entry's row belongs to the combo.
            const CString accountId = account->GetValue("id");
            const CString chargeType = account->GetValue("service_charge_type");
            const CString serviceType = account->GetValue("service_type");
            SetItemValue(kVehicleTable, "service_account_id", accountId);
            SetItemValue(kVehicleTable, "service_charge_type", chargeType);
            SetItemValue(kVehicleTable, "service_type", serviceType);
        }
    }
    CRZSubSheetPage::OnItemChanged(code, id);
}

void CRZVehicleLocationSubDlg::OnQueryFinished(int code, const char* tag)
{
    CRZSubSheetPage::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && std::string_view(tag) == kVehicleTable)
        ApplyLbsButtonRule();
}

void CRZVehicleLocationSubDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    if (code == 0 && tag != nullptr && std::string_view(tag) == kVehicleTable) {
        ApplyLbsButtonRule();
        UpdateButtons();
    }
    CRZSubSheetPage::OnSaveFinished(code, tag, api);
}
