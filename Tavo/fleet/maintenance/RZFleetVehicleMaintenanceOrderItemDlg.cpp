#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderItemDlg.h"

#include "Tavo/fleet/masterdata/MaintenanceForm.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

const char* const kKeptItemFields[] = {"maintenance_item_id", "name",   "classify_name", "number", "man_hour",
                                       "man_hour_rate",       "man_fee"};

const MaintenanceLineKind kItemLine{"维修项目信息",
                                    CRZFleetVehicleMaintenanceOrderItemDlg::kTable,
                                    "vehicle_maintenance_order_item",
                                    "man_hour",
                                    "man_hour_rate",
                                    "man_fee",
                                    kKeptItemFields};

} // namespace

CRZFleetVehicleMaintenanceOrderItemDlg::CRZFleetVehicleMaintenanceOrderItemDlg(CWnd* pParentWnd)
    : CMaintenanceLineDlg(pParentWnd, kItemLine)
{
}

void CRZFleetVehicleMaintenanceOrderItemDlg::QueryChoices()
{
    QueryVehicleMaintenanceItems("name");
}

void CRZFleetVehicleMaintenanceOrderItemDlg::BuildForm()
{
    CControlItem* form = AddLineForm();
    for (const char* name : {"id", "classify_id", "maintenance_item_id", "department_id"})
        AddMaintenanceHidden(*form, name, "id");
    AddMaintenanceHidden(*form, "classify_name", "string");
    if (CControlItem* name = AddLineField(*form, "name", "combo", 0, false)) {
        name->table_code_item_name = "id";
        name->table_descr_item_name = "name";
        GetOrAddTableContainer(*name);
    }
    (void)AddLineField(*form, "number", "edit", 0, true);
    (void)AddLineField(*form, "man_hour", "edit", 1, false);
    (void)AddLineField(*form, "man_hour_rate", "edit", 1, true);
    (void)AddLineField(*form, "man_fee", "edit", 2, false);
    FinishLineForm(*form);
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
    CMaintenanceLineDlg::OnItemChanged(code, id);
}
