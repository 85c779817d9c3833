/*
 * Sets out the columns of the vehicle dispatch bill, its goods lines and the carrier statement,
 * with the layouts that show them. The tables are constant data: specs tie column lists to table
 * names, and layout steps pull columns from tables by those names. The layout of the goods lines
 * depends on the session: DefineTmsDispatchRelateGoodsUI builds the fixed part first, then lets
 * AddsOrderColumns decide whether customer order columns follow. Since the first source of a name
 * wins, the order of the steps decides whose column is shown.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/waybill/WaybillSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/TableData.h"

// The TMS vehicle dispatch bill, the fee columns of its goods lines, the carrier statement of
// dispatches and their column sets.

namespace
{

// clang-format off
// Part of the format: back_time is captioned like dispatch_time, v_prepay is a float, the
// monthly state is "月付状态", and max_weight and max_volume have no width.
constexpr auto kTmsDispatchColumns = JoinColumns({
    {"number", "单号", "string", 16, 80},
    {"damaged_count", "货损", "int", 12, 40},
    {"update_count", "修改", "int", 12, 40},
    {"carrier_name", "承运商", "string", 64, 120, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"loading_time", "装车时间", "datetime", 0, 120},
    {"batch_number", "发车批次", "string", 16, 80},
    {"dispatch_time", "派车时间", "datetime", 0, 120},
    {"back_time", "派车时间", "datetime", 0, 120},
    {"dispatch_station_name", "发站", "string", 64, 80},
    {"dest_station_name", "到站", "string", 64, 80},
    {"transport_state", "状态", "string", 16, 60, kFmtCoded, "transport_state"},
    {"is_reconciled", "对账", "bool", 0, 60},
    {"arrived_time", "到货日期", "datetime", 0, 120},
    {"vehicle_number", "车牌号码", "string", 16, 80, kFmtUpperCase, nullptr, 0, 0, nullptr, nullptr, "vehicle_number"},
    {"vehicle_type", "车型", "string", 16, 80, 0, nullptr, 0, 0, nullptr, "vehicle_type", "name", "VEHICLE_TYPE"},
    {"driver_name", "司机", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"driver_phone", "司机手机", "string", 32, 120},
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"total_fee", "费用合计", "money", 12, 80},
    {"tax_rate", "税率", "string", 16, 50, kFmtCoded, "tax_rate"},
    {"tax_amount", "税额", "money", 12, 80},
    {"v_tax_amount", "税额已核", "money", 12, 80},
    {"total_orders", "总票数", "int", 12, 60},
    {"total_piece", "总件数", "int", 12, 60},
    {"total_weight", "总重量", "float", 12, 60},
    {"total_volume", "总体积", "float", 12, 60},
    {"oil_card_number", "油卡卡号", "string", 32, 120, 0, nullptr, 0, 0, nullptr, "id", "number"},
    {"suppercargo_name", "押运员", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"suppercargo_phone", "押运员电话", "string", 32, 120},
    {"copilot_name", "副驾", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"copilot_phone", "副驾电话", "string", 32, 120},
}, kVerifiedColumns, kMadeByColumns, {
    {"max_weight", "限载重量(吨)", "float", 12},
    {"max_volume", "限载体积(方)", "float", 12},
    {"device_number", "设备号", "string", 32, 120},
    {"other_fee_remark", "其他费备注", "string", 64, 120},
    {"pallet_quantity", "托盘数", "int", 12, 80},
    {"statement_number", "对账单号", "string", 0, 120},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"freight", "运费", "money", 12, 80},
    {"warehouse_fee", "进仓费", "money", 12, 80},
    {"forklift_fee", "叉车费", "money", 12, 80},
    {"point_fee", "点费", "money", 12, 80},
    {"other_fee", "其他费", "money", 12, 80},
}, kPaymentKindColumns, {
    {"oil_card", "油卡", "money", 12, 80},
}, kSettledByColumns, {
    {"v_prepay", "现付已核", "float", 12, 80},
    {"is_prepay_closed", "现付状态", "bool", 0, 40},
    {"prepay_closed_name", "现付结清人", "string", 32, 60},
    {"prepay_closed_date", "现付结清日期", "date", 0, 120},
    {"prepay_closed_remark", "现付结清备注", "string", 0, 80},
}, kDispatchFeeWriteOffColumns<"collect", "到付">,
    kDispatchFeeWriteOffColumns<"receipt_pay", "回付">, {
    {"v_monthly", "月结已核", "money", 12, 80},
    {"is_monthly_closed", "月付状态", "bool", 0, 40},
    {"monthly_closed_name", "月结结清人", "string", 32, 60},
    {"monthly_closed_date", "月结结清日期", "date", 0, 120},
    {"monthly_closed_remark", "月结结清备注", "string", 255, 80},
}, kOilCardWriteOffColumns, {
    {"v_amount", "已核金额", "money", 12, 80},
    {"r_amount", "结余", "money", 12, 80},
    {"transport_type", "运输类型", "string", 16, 60, kFmtCoded, "transport_type"},
    {"split_type", "拆单", "string", 16, 60, kFmtCoded, "split_type"},
    {"fuel_fee", "油费", "money", 12, 80},
    {"subsidy", "补贴", "money", 12, 80},
    {"hotel_fee", "住宿费", "money", 12, 80},
    {"bridge_fee", "桥渡", "money", 12, 80},
    {"fixed_fee", "固定费用", "money", 12, 80},
    {"port_fee", "进港费", "money", 12, 80},
    {"manage_fee", "管理费", "money", 12, 80},
    {"labor_fee", "力资费", "money", 12, 80},
    {"ferry_fee", "渡船费", "money", 12, 80},
    {"change_fee", "倒车费", "money", 12, 80},
    {"meal_fee", "餐费", "money", 12, 80},
    {"warehouse_in_fee", "进仓费", "money", 12, 80},
    {"advance_fee", "预付款", "money", 12, 80},
    {"park_fee", "停车费", "money", 12, 80},
    {"maintain_fee", "维修费", "money", 12, 80},
    {"road_fee", "过路费", "money", 12, 80},
});

// Fee columns of one goods line, under the dispatch's names with r_ in front, as r_fuel_fee beside
// fuel_fee. meal_fee, advance_fee, park_fee, maintain_fee and road_fee of the dispatch have no
// counterpart here. The prefix matters in the goods layout, where these columns come after the
// waybill's and a name the waybill already has would lose to it.
const ColumnSpec kTmsDispatchRelateGoodsColumns[] = {
    {"r_price_type", "运费计费方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"r_price", "运费单价", "price", 12, 80},
    {"r_piece", "件数", "int", 12, 80},
    {"r_weight", "重量", "float", 12, 80},
    {"r_volume", "体积", "float", 12, 80},
    {"r_freight", "运费", "money", 12, 80},
    {"r_warehouse_in_fee", "进仓费", "money", 12, 80},
    {"r_forklift_fee", "叉车费", "money", 12, 80},
    {"r_point_fee", "点费", "money", 12, 80},
    {"r_other_fee", "其他费", "money", 12, 80},
    {"r_fuel_fee", "油费", "money", 12, 80},
    {"r_subsidy", "补贴", "money", 12, 80},
    {"r_hotel_fee", "住宿费", "money", 12, 80},
    {"r_bridge_fee", "桥渡", "money", 12, 80},
    {"r_fixed_fee", "固定费用", "money", 12, 80},
    {"r_port_fee", "进港费", "money", 12, 80},
    {"r_manage_fee", "管理费", "money", 12, 80},
    {"r_labor_fee", "力资费", "money", 12, 80},
    {"r_ferry_fee", "渡船费", "money", 12, 80},
    {"r_change_fee", "倒车费", "money", 12, 80},
    {"r_total_fee", "费用合计", "money", 12, 80},
    {"r_remark", "备注", "string", 128, 160},
};

// total_orders counts vehicles here ("总车数").
constexpr auto kTmsDispatchStatementColumns = JoinColumns(kStatementPeriodColumns, {
    {"number", "对账单号", "string", 16, 80},
    {"statement_state", "状态", "string", 16, 80, kFmtCoded, "statement_state"},
}, kCarrierStatementColumns, kSettledColumns, {
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);
// clang-format on

// The waybill's columns without its state and money columns, the dispatch's transport type
// (its split_type yields to the waybill's), then the line's fee columns.
const UIStep kTmsDispatchRelateGoodsSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"),
    Strip(),
    ColumnOf("RZ_TMS_DISPATCH", "transport_type"),
    ColumnOf("RZ_TMS_DISPATCH", "split_type"),
    AllOf("RZ_TMS_DISPATCH_RELATE_GOODS"),
};

// What a session of the business types IWD and 3PL adds from the customer orders.
// clang-format off
constexpr const auto& kTmsDispatchRelateGoodsOrderSteps = kColumnsOf<"RZ_ORDER", "po_time", "order_type",
    "s_business_type", "customer_name", "ship_name", "trade_type", "business_classify", "tech_contact",
    "tech_phone", "vat", "keg">;
// clang-format on

const UITableRecipe kTmsDispatchRelateGoodsUITable = {"ui_table_rz_tms_dispatch_relate_goods",
                                                      "RZ_TMS_DISPATCH_RELATE_GOODS",
                                                      "派车单货物信息",
                                                      "",
                                                      "",
                                                      kTmsDispatchRelateGoodsSteps};

// A statement's items are whole dispatches, so this layout takes its columns from RZ_TMS_DISPATCH
// and follows a change to kTmsDispatchColumns.
const UIStep kTmsDispatchStatementItemSteps[] = {AllOf("RZ_TMS_DISPATCH")};
// The statement itself, not its items. Both tables have a column called number: here it is the
// statement's own, in the item layout it is the dispatch's, and the dispatch keeps the statement's
// in statement_number.
const UIStep kTmsDispatchStatementSteps[] = {AllOf("RZ_TMS_DISPATCH_STATEMENT")};

// Decides whether the goods layout gets the customer order columns. The caller passes m_pSession
// as it is, so a null pointer is a normal input here.
bool AddsOrderColumns(const CSessionInfo* session)
{
    // Comes first because the business type is read through the pointer; without a session the
    // answer is false and the layout keeps its fixed columns.
    if (session == nullptr)
        return false;
    // Read once into a local, so both comparisons see the same value.
    const CString businessType = session->GetBusinessType();
    // The whole code has to match, letter case included: IWD and 3PL give true, while iwd, 3PL-A
    // or an empty type give false.
    return businessType == "IWD" || businessType == "3PL";
}

} // namespace

// Offered in the layout manager to holders of the dispatch module key.
const TableSpec kTmsDispatchTable = {"RZ_TMS_DISPATCH",   "tms_dispatch_mg", "派车单", "table", "",
                                     kTmsDispatchColumns, 0x80000000};
// Both the AllOf step and the recipe of the goods layout refer to this name, so a rename has to
// reach all three.
const TableSpec kTmsDispatchRelateGoodsTable = {
    "RZ_TMS_DISPATCH_RELATE_GOODS", "", "派车单货物列表", "table", "", kTmsDispatchRelateGoodsColumns};
// Its list opens with the shared statement period columns and only then gives the number, unlike
// the dispatch, which starts with its number.
const TableSpec kTmsDispatchStatementTable = {"RZ_TMS_DISPATCH_STATEMENT", "b", "承运商对账单", "table", "",
                                              kTmsDispatchStatementColumns};
// kAllOfItsTable names no table here, so the columns come from the one the recipe gives,
// RZ_TMS_DISPATCH; the two statement layouts name theirs in a step of their own.
const UITableRecipe kTmsDispatchUITable = {
    "ui_table_rz_tms_dispatch", "RZ_TMS_DISPATCH", "派车记录", "ui_table", "tms_dispatch_mg", kAllOfItsTable};
const UITableRecipe kTmsDispatchStatementItemUITable = {"ui_table_rz_tms_dispatch_statement_item",
                                                        "",
                                                        "承运商对账派车单列表",
                                                        "",
                                                        "",
                                                        kTmsDispatchStatementItemSteps};
const UITableRecipe kTmsDispatchStatementUITable = {
    "ui_table_rz_tms_dispatch_statement", "", "承运商对账单", "", "", kTmsDispatchStatementSteps};

// Lays out the goods lines in two parts: the fixed recipe, then, for IWD and 3PL sessions, eleven
// columns of the customer order. Those come last, so a column the waybill already supplies keeps
// the waybill as its source.
void CTableContainer::DefineTmsDispatchRelateGoodsUI()
{
    // Has to run before the order steps, which need the layout it returns. Its own steps are
    // ordered too: Strip sits directly behind the waybill's columns, so it clears the waybill's
    // state and money columns and leaves r_freight and the other line fees, added later, alone.
    UITableDef* uiTable = BuildUITable(kTmsDispatchRelateGoodsUITable);
    // Read at every load: a load without a session leaves the order columns out.
    if (AddsOrderColumns(m_pSession))
        RunUISteps(uiTable, kTmsDispatchRelateGoodsOrderSteps);
}
