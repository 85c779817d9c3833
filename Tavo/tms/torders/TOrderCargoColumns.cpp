#include "Tavo/tms/torders/TOrderCargoColumns.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"

namespace
{

constexpr const char* kCargoLeadColumns[] = {"order_time", "order_number", "order_type", "tos", "customer_name"};
constexpr const char* kCargoRegionColumns[] = {"consignor_province", "consignor_city",  "consignor_county",
                                               "consignee_province", "consignee_city", "consignee_county"};
constexpr const char* kCargoStationColumns[] = {"origin_station", "dest_station"};

} // namespace

void AddTOrderCargoLeadColumns(CMyDialog& dialog, CControlItem* list, const UITableDef* layout)
{
    for (const char* name : kCargoLeadColumns)
        (void)dialog.AddTableItem(list, layout, name);
    if (DialogEnvironment().GetWmsGridOptions().tOrderPlaces) {
        for (const char* name : kCargoRegionColumns)
            (void)dialog.AddTableItem(list, layout, name);
    } else {
        for (const char* name : kCargoStationColumns)
            (void)dialog.AddTableItem(list, layout, name);
    }
}
