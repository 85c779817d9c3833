/*
 * Fills one page setup from a fixed three-field query bar and the four names the caller hands in,
 * and returns it by value for the page to complete.
 */
#include "Tavo/finance/wmsreports/WmsCustomerSheet.h"

namespace
{

constexpr ReportBarField kWmsCustomerBar[] = {
    {ReportBarField::Column, "consignor_name", "combo", nullptr, 0, 0, 180, 0x1000, 0, nullptr, nullptr},
    {ReportBarField::Department, "department_id", nullptr, nullptr, 20, 0, 100, 0, 0, nullptr, nullptr},
    {ReportBarField::Column, "settlement_type", "combo", nullptr, 0, 0, 100, 0x1008, 0, nullptr, nullptr},
};

} // namespace

ReportPageSetup WmsCustomerSheet(const char* table, const char* list, const char* layout, const char* path)
{
    // Value-initialised, so a setting not assigned below holds its zero or default value until the
    // page sets it.
    ReportPageSetup setup{};
    setup.tableName = table;
    setup.listName = list;
    setup.gridLayout = layout;
    setup.queryPath = path;
    setup.tinted = true;
    setup.x0 = 0;
    setup.y0 = 10;
    setup.barLayout = "ui_table_rz_shipping_order";
    setup.dateCaption = "受理日期:";
    setup.dateWidth = 100;
    setup.barHeight = 24;
    setup.fields = kWmsCustomerBar;
    return setup;
}
