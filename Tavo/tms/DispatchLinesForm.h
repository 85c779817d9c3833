#pragma once
// The form of the transport lists over the dispatch time: the two 运输明细 lists (the transports'
// order lines and the waybills loaded on truck orders) and 运输记录 of the order tasks. A range over
// the dispatch time and the project combo come before the query fields (framed, their captions
// right-aligned, as on every list page's bar); the list's caption is 90 px wide with the buttons
// 10 px after it, centred in the caption row, and the export button ends at the list's right
// edge. The 运输明细 lists close their row with the damage buttons. Where the company works by
// projects, the project's users are asked for at opening.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/ListPageDef.h"

// Runs of the lists' columns: the carrier, the crew and the goods the line carries; the line's
// money; the T order the line serves.
inline constexpr const char* kDispatchLineCarriedColumns[] = {
    "carrier_number", "vehicle_number", "vehicle_type", "driver_name", "driver_phone",
    "goods_name",     "package_name",   "r_piece",      "r_weight",    "r_volume"};
inline constexpr const char* kDispatchLineMoneyColumns[] = {"r_freight", "r_other_fee", "r_total_fee"};
inline constexpr const char* kDispatchLineOrderColumns[] = {"tos", "is_submit", "project_name",
                                                            "project_type", "customer_name"};
// The lists' columns after a page's own head: the origin and destination stations (the
// consignor's and consignee's province, city and county where the company's orders carry them
// between the two runs), then the parties, the remark and the batch.
inline constexpr const char* kDispatchLineStations[] = {"origin_station", "dest_station"};
inline constexpr const char* kDispatchLineParties[] = {
    "consignor_name",    "receipt_require",   "consignee_name",  "consignee_contact", "consignee_phone",
    "consignee_address", "consignor_contact", "consignor_phone", "consignor_address", "remark",
    "batch_number"};

// True where the company's T orders carry provinces, cities and counties.
[[nodiscard]] bool TOrdersByPlaces();

// The damage buttons, 8 px apart at the usual caption's width; the page's tool before them keeps
// 8 px more room after it, whether or not it is shown.
inline constexpr ToolButtonDef kRegisterDamageTool{.id = kCmdRegisterDamage,
                                                   .caption = "货损登记",
                                                   .right = "rz_damaged_insert",
                                                   .enable = ToolEnable::WithRow,
                                                   .spacingAfter = 8};
inline constexpr ToolButtonDef kDamageListTool{
    .id = kCmdDamageList, .caption = "查看货损", .right = "rz_damaged_query", .enable = ToolEnable::WithRow};
inline constexpr int kRoomBeforeDamageTools = 8;

[[nodiscard]] constexpr ListPageDef DispatchLinesForm(ListPageDef def)
{
    def.excel.kind = 1;
    def.captionRow.excelAtListRight = true;
    def.bar.captionWidth = 80;
    def.flatGrid = false;
    def.paletteGridLines = false;
    def.baseButtonRules = true;
    def.dateCaption = "派车时间从:";
    def.combos.project = true;
    def.captionRow.listGap = 8;
    def.captionRow.width = 90;
    def.toolRow.gap = 10;
    def.toolRow.centred = true;
    def.uneditableGrid = true;
    def.lookups.projectUsers = true;
    def.columnRules.placesForStations = TOrdersByPlaces;
    return def;
}
