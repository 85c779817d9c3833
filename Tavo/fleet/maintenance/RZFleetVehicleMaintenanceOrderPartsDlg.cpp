#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderPartsDlg.h"

#include "Tavo/fleet/masterdata/MaintenanceForm.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/text/StrUtil.h"

namespace
{

const char* const kKeptPartsFields[] = {"name",      "number", "quantity",     "sale_price",
                                        "parts_fee", "origin", "classify_name"};

const MaintenanceLineKind kPartsLine{"维修材料信息",
                                     CRZFleetVehicleMaintenanceOrderPartsDlg::kTable,
                                     "ui_table_maintenance_order_parts",
                                     "quantity",
                                     "sale_price",
                                     "parts_fee",
                                     kKeptPartsFields};

} // namespace

CRZFleetVehicleMaintenanceOrderPartsDlg::CRZFleetVehicleMaintenanceOrderPartsDlg(CWnd* pParentWnd)
    : CMaintenanceLineDlg(pParentWnd, kPartsLine)
{
}

void CRZFleetVehicleMaintenanceOrderPartsDlg::QueryChoices()
{
    QueryVehiclePartsClassify("classify_name");
    QueryVehicleParts("name", CString(), CString());
}

void CRZFleetVehicleMaintenanceOrderPartsDlg::BuildForm()
{
    CControlItem* form = AddLineForm();
    AddMaintenanceHidden(*form, "id", "id");
    AddMaintenanceHidden(*form, "department_id", "id");
    if (CControlItem* name = AddLineField(*form, "name", "combo", 0, false))
        GetOrAddTableContainer(*name);
    if (CControlItem* kind = AddLineField(*form, "classify_name", "combo", 0, true)) {
        kind->table_descr_item_name = "name";
        GetOrAddTableContainer(*kind);
    }
    // A saved material keeps its number.
    if (CControlItem* number = AddLineField(*form, "number", "edit", 1, false))
        if (IsPositiveIntString(m_record.GetValue("id").str()))
            number->fmt |= kFmtReadOnly;
    (void)AddLineField(*form, "origin", "combo", 1, true);
    (void)AddLineField(*form, "sale_price", "edit", 2, false);
    (void)AddLineField(*form, "quantity", "edit", 2, true);
    (void)AddLineField(*form, "parts_fee", "edit", 3, false);
    FinishLineForm(*form);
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
    CMaintenanceLineDlg::OnItemChanged(code, id);
}
