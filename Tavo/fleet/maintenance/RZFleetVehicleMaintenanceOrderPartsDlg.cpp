#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderPartsDlg.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/fleet/maintenance/FleetMaintenanceFees.h"
#include "Tavo/fleet/masterdata/MaintenanceForm.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr int kPartsRowHeight = 40;

} // namespace

CRZFleetVehicleMaintenanceOrderPartsDlg::CRZFleetVehicleMaintenanceOrderPartsDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "维修材料信息";
    m_tableName = kTable;
    m_buttonMargin[3] = 50;
}

BOOL CRZFleetVehicleMaintenanceOrderPartsDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (m_editable)
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, TRUE);
    QueryVehiclePartsClassify("classify_name");
    QueryVehicleParts("name", CString(), CString());
    return TRUE;
}

void CRZFleetVehicleMaintenanceOrderPartsDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 500;
    const int m = 10;
    const int cw = (W - 2 * m - 20) / 2 - 80;
    const int second = m + 80 + cw + 20;
    const int h = kPartsRowHeight - 8;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_maintenance_order_parts");
    CControlItem* form = AddMaintenanceForm(*this, m_tableName);
    AddMaintenanceHidden(*form, "id", "id");
    AddMaintenanceHidden(*form, "department_id", "id");
    int y = m;
    if (CControlItem* name = AddMaintenanceField(*this, *form, table, "name", "combo", m, y, cw, h))
        GetOrAddTableContainer(*name);
    if (CControlItem* kind = AddMaintenanceField(*this, *form, table, "classify_name", "combo", second, y, cw, h)) {
        kind->table_descr_item_name = "name";
        GetOrAddTableContainer(*kind);
    }
    y += kPartsRowHeight;
    if (CControlItem* number = AddMaintenanceField(*this, *form, table, "number", "edit", m, y, cw, h))
        if (IsPositiveIntString(m_record.GetValue("id").str()))
            number->fmt |= kFmtReadOnly;
    (void)AddMaintenanceField(*this, *form, table, "origin", "combo", second, y, cw, h);
    y += kPartsRowHeight;
    (void)AddMaintenanceField(*this, *form, table, "sale_price", "edit", m, y, cw, h);
    (void)AddMaintenanceField(*this, *form, table, "quantity", "edit", second, y, cw, h);
    y += kPartsRowHeight;
    if (CControlItem* fee = AddMaintenanceField(*this, *form, table, "parts_fee", "edit", m, y, cw, h))
        fee->fmt |= kFmtReadOnly;
    StyleFormItems(form);
    AddOkCancelButtons(true);
}

BOOL CRZFleetVehicleMaintenanceOrderPartsDlg::ValidateForm()
{
    for (const char* name : {"name", "number", "quantity", "sale_price", "parts_fee", "origin", "classify_name"})
        m_record.SetValue(name, GetItemValue(m_tableName, name));
    return TRUE;
}

void CRZFleetVehicleMaintenanceOrderPartsDlg::OnItemModified(int /*code*/, int id)
{
    if (!m_editable && !m_editNew && !m_editModify)
        return;
    const CControlItem* item = FindItemById(id);
    if (item == nullptr || (item->name != "quantity" && item->name != "sale_price"))
        return;
    INT64 fee = 0;
    if (!MaintenanceFeeProduct(GetItemValue(m_tableName, "quantity").str(),
                               GetItemValue(m_tableName, "sale_price").str(), GetFeeDecimals(), fee)) {
        // The fee keeps its last value rather than a cut one.
        ShowWarningDlg(kAmountOverflowMessage, this);
        return;
    }
    SetItemValue(m_tableName, "parts_fee", FormatFixed(fee));
}

void CRZFleetVehicleMaintenanceOrderPartsDlg::OnItemChanged(int code, int id)
{
    const CControlItem* combo = FindItemById(id);
    if (combo != nullptr && combo->name == "name") {
        if (const CRZTable* part = item_windows::GetSelectedRecord(*combo)) {
            CRZTable chosen;
            chosen.MergeFrom(*part);
            for (const char* field : {"number", "origin", "classify_name", "sale_price"})
                SetItemValue(m_tableName, field, chosen.GetValue(field));
        }
    }
    CRZBaseDlg::OnItemChanged(code, id);
}
