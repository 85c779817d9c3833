#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenancePartsSubDlg.h"

#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

namespace
{

const QueryFieldDef kPartsLinesBar[] = {
    {.name = "m_number", .caption = "单号:", .halfCaption = true},
    {.name = "vehicle_number",
     .caption = "车牌:",
     .kind = "combo",
     .captionLess = 20,
     .lookupKey = "id",
     .lookupShown = "vehicle_number"},
};

const ApiPathDef kPartsLinesPaths[] = {
    {kPathMainQuery, "/api/v1/VehicleMaintenanceOrderParts/query"},
    {kPathVehicleLookup, "/api/v1/queryMaintenanceVehicle"},
};

const char* const kPartsLinesEvents[] = {"vehicle_maintenance_order", "event_department_changed"};

const char* const kPartsLineColumns[] = {
    "maintenance_time", "m_number", "supplier",   "supplier_phone", "vehicle_number", "number",        "name",
    "origin",           "quantity", "sale_price", "parts_fee",      "unit",           "classify_name",
};

const ListPageDef kPartsLinesPage = FleetMasterListForm({
    .table = "VEHICLE_MAINTENANCE_ORDER_PARTS",
    .mainList = CRZFleetVehicleMaintenancePartsSubDlg::kList,
    .uiTable = CRZFleetVehicleMaintenancePartsSubDlg::kUiTable,
    .caption = "维修材料:",
    .profileSection = "/tms/vehicle_maintenance_order_parts_mg",
    .paths = kPartsLinesPaths,
    .events = kPartsLinesEvents,
    .queryFields = kPartsLinesBar,
    .columns = kPartsLineColumns,
    .flatGrid = false,
    .dateCaption = "维修时间",
    .ownColumns = true,
    .lookups = {.vehicles = true},
    .queryType = "order",
});

} // namespace

CRZFleetVehicleMaintenancePartsSubDlg::CRZFleetVehicleMaintenancePartsSubDlg(CWnd* pParentWnd)
    : CRZFleetMainClientSubDlg(pParentWnd, kPartsLinesPage)
{
}

void CRZFleetVehicleMaintenancePartsSubDlg::OnLayout()
{
    CRZFleetMainClientSubDlg::OnLayout();
    AddSelectedOnlyCheck(FindItem(kList));
}

void CRZFleetVehicleMaintenancePartsSubDlg::AddSelectedOnlyCheck(CControlItem* list)
{
    if (list == nullptr)
        return;
    int width = 60;
    int height = 24;
    (void)MeasureButtonText("small_button", "回单管理", width, height, nullptr);
    height = std::max(height, 24);
    // The list's caption holds its left edge; the check follows it on the same row.
    const int x = std::max(list->value_rc.left, list->name_rc.right + 10);
    (void)AddShowSelectedOnlyCheck(x, list->value_rc.top - height - 2);
    MakeItemWindow(FindItem("show_select_only"));
}
