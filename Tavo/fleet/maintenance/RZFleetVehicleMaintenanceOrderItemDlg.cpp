#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderItemDlg.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/fleet/maintenance/FleetMaintenanceFees.h"
#include "Tavo/fleet/masterdata/MaintenanceForm.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string_view>

namespace
{

constexpr int kItemRowHeight = 40;

} // namespace

CRZFleetVehicleMaintenanceOrderItemDlg::CRZFleetVehicleMaintenanceOrderItemDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "维修项目信息";
    m_tableName = kTable;
    m_buttonMargin[3] = 50;
}

BOOL CRZFleetVehicleMaintenanceOrderItemDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (m_editable)
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, TRUE);
    QueryVehicleMaintenanceItems("name");
    return TRUE;
}

void CRZFleetVehicleMaintenanceOrderItemDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 500;
    const int m = 10;
    const int cw = (W - 2 * m - 20) / 2 - 80;
    const int second = m + 80 + cw + 20;
    const UITableDef* table = theTableContainer.FindUITable("vehicle_maintenance_order_item");
    CControlItem* form = AddMaintenanceForm(*this, m_tableName);
    for (const char* name : {"id", "classify_id", "maintenance_item_id", "department_id"})
        AddMaintenanceHidden(*form, name, "id");
    AddMaintenanceHidden(*form, "classify_name", "string");
    int y = m;
    if (CControlItem* name = AddMaintenanceField(*this, *form, table, "name", "combo", m, y, cw, kItemRowHeight - 8)) {
        name->table_code_item_name = "id";
        name->table_descr_item_name = "name";
        GetOrAddTableContainer(*name);
    }
    (void)AddMaintenanceField(*this, *form, table, "number", "edit", second, y, cw, kItemRowHeight - 8);
    y += kItemRowHeight;
    (void)AddMaintenanceField(*this, *form, table, "man_hour", "edit", m, y, cw, kItemRowHeight - 8);
    (void)AddMaintenanceField(*this, *form, table, "man_hour_rate", "edit", second, y, cw, kItemRowHeight - 8);
    y += kItemRowHeight;
    if (CControlItem* fee = AddMaintenanceField(*this, *form, table, "man_fee", "edit", m, y, cw, kItemRowHeight - 8))
        fee->fmt |= kFmtReadOnly;
    StyleFormItems(form);
    AddOkCancelButtons(true);
}

BOOL CRZFleetVehicleMaintenanceOrderItemDlg::ValidateForm()
{
    for (const char* name :
         {"maintenance_item_id", "name", "classify_name", "number", "man_hour", "man_hour_rate", "man_fee"})
        m_record.SetValue(name, GetItemValue(m_tableName, name));
    return TRUE;
}

void CRZFleetVehicleMaintenanceOrderItemDlg::OnItemModified(int /*code*/, int id)
{
    if (!m_editable && !m_editModify)
        return;
    const CControlItem* item = FindItemById(id);
    if (item == nullptr || (item->name != "man_hour" && item->name != "man_hour_rate"))
        return;
    INT64 fee = 0;
    if (!MaintenanceFeeProduct(GetItemValue(m_tableName, "man_hour").str(),
                               GetItemValue(m_tableName, "man_hour_rate").str(), GetFeeDecimals(), fee)) {
        // The fee keeps its last value rather than a cut one.
        ShowWarningDlg(kAmountOverflowMessage, this);
        return;
    }
    SetItemValue(m_tableName, "man_fee", FormatFixed(fee));
}

void CRZFleetVehicleMaintenanceOrderItemDlg::OnItemChanged(int code, int id)
{
    CControlItem* combo = FindItemById(id);
    CControlItem* form = FindItem(m_tableName);
    if (combo != nullptr && form != nullptr && combo->name == "name" && m_changeLock == 0) {
        const CRZTable* chosen = item_windows::GetSelectedRecord(*combo);
        if (chosen == nullptr) {
            SetItemValue(m_tableName, "maintenance_item_id", "0");
        } else {
            CRZTable record;
            record.MergeFrom(*chosen);
            ++m_changeLock;
            // The chosen item replaces every value typed before, its number included.
            for (CControlItem* field : form->GetChildren())
                if (field != combo)
                    field->SetValue(CString());
            item_windows::SetValuesFromRecord(*form, &record);
            --m_changeLock;
            SetItemValue(m_tableName, "maintenance_item_id", record.GetValue("id"));
        }
    }
    CRZBaseDlg::OnItemChanged(code, id);
}
