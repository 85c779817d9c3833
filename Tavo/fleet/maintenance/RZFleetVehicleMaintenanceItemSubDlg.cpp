/*
 * Describes a read-only list page as data and hands it to the fleet list base class, which does
 * the work. The tables hold the query bar, service paths, events and columns, and kOrderLinesPage
 * ties them together. The constructor only passes that definition on.
 */
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceItemSubDlg.h"

#include "Tavo/fleet/masterdata/FleetMasterListForm.h"

namespace
{

// The vehicle combo shows the plate but is keyed by the vehicle's id.
const QueryFieldDef kOrderLinesBar[] = {
    {.name = "m_number", .caption = "单号:", .halfCaption = true},
    {.name = "vehicle_number",
     .caption = "车牌:",
     .kind = "combo",
     .lookupKey = "id",
     .lookupShown = "vehicle_number"},
};

const ApiPathDef kOrderLinesPaths[] = {
    {kPathMainQuery, "/api/v1/VehicleMaintenanceOrderItem/query"},
    {kPathDelete, "/api/v1/VehicleMaintenanceOrderItem/delete"},
    {kPathVehicleLookup, "/api/v1/queryMaintenanceVehicle"},
};

const char* const kOrderLinesEvents[] = {"vehicle_maintenance_order", "event_department_changed"};

const char* const kOrderLinesColumns[] = {"maintenance_time", "m_number",      "supplier", "supplier_phone",
                                          "vehicle_number",   "classify_name", "number",   "name",
                                          "man_hour",         "man_hour_rate", "man_fee"};

// Built during static initialisation, which follows the order of definition within a file, so the
// tables it uses have to stay above it. Its UI table also serves the items list of the order
// editor, so a change to that table reaches both.
const ListPageDef kOrderLinesPage = FleetMasterListForm({
    .table = "VEHICLE_MAINTENANCE_ORDER_ITEM",
    .mainList = CRZFleetVehicleMaintenanceItemSubDlg::kList,
    .uiTable = "vehicle_maintenance_order_item",
    .caption = "维修项目:",
    .stateField = "maintenance_state",
    .profileSection = "/tms/vehicle_maintenance_order_item_mg",
    .paths = kOrderLinesPaths,
    .events = kOrderLinesEvents,
    .queryFields = kOrderLinesBar,
    .columns = kOrderLinesColumns,
    .dateCaption = "维修时间从:",
    .toolRow = {.showSelectedCheck = true},
    .ownColumns = true,
    .lookups = {.vehicles = true},
    .queryType = "order",
});

} // namespace

CRZFleetVehicleMaintenanceItemSubDlg::CRZFleetVehicleMaintenanceItemSubDlg(CWnd* pParentWnd)
    : CRZFleetMainClientSubDlg(pParentWnd, kOrderLinesPage)
{
}
