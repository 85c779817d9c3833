/*
 * Builds the tables and grids of waybill distribution. Column runs are joined at compile time into
 * column sets, a table spec gives each set a name, and step lists ask for that name when a grid is
 * put together, so a renamed table has to be renamed in its steps too. Steps apply in order, and a
 * column whose name the grid already has adds nothing, which makes the order of sources decide
 * whose caption and width win. The fee grid alone is assembled by a method, because columns have
 * to leave it between two step lists.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/master/MasterSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"

// Distribution: the distribution record of a waybill and the grids of waybills with their
// distribution, drayage and transfer data; distribution quotations and statements.

namespace
{

// clang-format off
// Whether one side of a distribution fee is settled and why: kDistributionSettledColumns<"o",
// "分流支"> is is_o_closed "分流支结清" and o_closed_remark "分流支结清备注".
template <FixedName kStem, FixedName kCaption>
constexpr ColumnSpec kDistributionSettledColumns[] = {
    {kTextOf<"is_", kStem, "_closed">, kTextOf<kCaption, "结清">, "bool", 0, 40},
    {kTextOf<kStem, "_closed_remark">, kTextOf<kCaption, "结清备注">, "string", 128, 80},
};

// A distribution fee receivable and payable, each with what came in or went out so far:
// kDistributionBothWaysColumns<"collect", "到付"> is c_collect "到付应收", v_c_collect "到付已收",
// o_collect "到付应付" and v_o_collect "到付已付".
template <FixedName kFee, FixedName kCaption>
constexpr ColumnSpec kDistributionBothWaysColumns[] = {
    {kTextOf<"c_", kFee>, kTextOf<kCaption, "应收">, "money", 12, 80},
    {kTextOf<"v_c_", kFee>, kTextOf<kCaption, "已收">, "money", 12, 80},
    {kTextOf<"o_", kFee>, kTextOf<kCaption, "应付">, "money", 12, 80},
    {kTextOf<"v_o_", kFee>, kTextOf<kCaption, "已付">, "money", 12, 80},
};

// Where a waybill is distributed and the fees the distribution point charges.
constexpr ColumnSpec kDistributionPointColumns[] = {
    {"dispatch_station_name", "发货网点", "string", 64, 80},
    {"dest_station_name", "目的网点", "string", 64, 80},
    {"is_direct", "大车直送", "bool", 0, 80},
    {"dest_delivery_type", "配送方式", "string", 16, 80, kFmtCoded, "delivery_type"},
    {"r_total_fee", "分流费", "money", 12, 80},
    {"r_remark", "分流费备注", "string", 128, 80},
    {"r_delivery_fee", "分流送货费", "money", 12, 80},
    {"r_transit_fee", "分流中转费", "money", 12, 80},
    {"r_freight", "分流运费", "money", 12, 80},
    {"r_warehouse_in_fee", "分流进仓费", "money", 12, 80},
};

// r_ the fee items, c_ receivable, o_ payable, v_ received or paid so far.
constexpr auto kDistributionFeeColumns = JoinColumns(kDistributionPointColumns, {
    {"r_loading_fee", "分流装车费", "money", 12, 80},
    {"r_unloading_fee", "分流卸货费", "money", 12, 80},
    {"r_forklift_fee", "分流叉车费", "money", 12, 80},
    {"r_other_fee", "分流其他费", "money", 12, 80},
    {"r_other_fee_remark", "分流其他费备注", "string", 128, 80},
    {"r_damaged_fee", "分流货损赔款", "money", 12, 80},
    {"o_total_fee", "分流费应付", "money", 12, 80},
}, kDistributionSettledColumns<"o", "分流支">, {
    {"c_total_fee", "分流费应收", "money", 12, 80},
}, kDistributionSettledColumns<"c", "分流收">, {
    {"c_collection_fee", "货款应收", "money", 12, 80},
}, kDistributionSettledColumns<"c_collection_fee", "货款收">, {
    {"c_collect", "到付应收", "money", 12, 80},
}, kDistributionSettledColumns<"c_collect", "到付收">, {
    {"o_collect", "到付应付", "money", 12, 80},
}, kDistributionSettledColumns<"o_collect", "到付支">, {
    {"o_collection_fee", "货款应付", "money", 12, 80},
}, kDistributionSettledColumns<"o_collection_fee", "货款支">, {
    {"v_o_total_fee", "分流费已付", "money", 12, 80},
    {"v_c_total_fee", "分流费已收", "money", 12, 80},
    {"v_c_collect", "到付已收", "money", 12, 80},
    {"v_o_collect", "到付已付", "money", 12, 80},
    {"v_c_collection_fee", "货款已收", "money", 12, 80},
    {"v_o_collection_fee", "货款已付", "money", 12, 80},
    {"c_damaged_fee", "货损应收", "money", 12, 80},
    {"o_damaged_fee", "货损应付", "money", 12, 80},
    {"v_c_damaged_fee", "货损已收", "money", 12, 80},
    {"v_o_damaged_fee", "货损已付", "money", 12, 80},
}, kDistributionSettledColumns<"o_damaged_fee", "货损支">,
    kDistributionSettledColumns<"c_damaged_fee", "货损收">);

// The short form of the fee record: the same ten distribution point columns, then six amounts. It
// has no receivable, payable or settled columns. One r_loading_fee, captioned "分流装卸费", covers
// loading and unloading here, where the full record has r_loading_fee and r_unloading_fee apart.
// r_collection_fee and r_collect_freight are not in the full record, so code that moves rows
// between the two forms can't match them by name.
constexpr auto kDistributionFeeSimpleColumns = JoinColumns(kDistributionPointColumns, {
    {"r_loading_fee", "分流装卸费", "money", 12, 80},
    {"r_forklift_fee", "分流叉车费", "money", 12, 80},
    {"r_other_fee", "分流其他费", "money", 12, 80},
    {"r_damaged_fee", "分流货损赔款", "money", 12, 80},
    {"r_collection_fee", "代收货款", "money", 12, 80},
    {"r_collect_freight", "代收运费", "money", 12, 80},
});

// The named initializers skip the fields that keep their defaults. Both provinces and both cities
// look in RZ_REGION and filter on pid. A province fixes the parent at 100000, while a city leaves
// the parent value open, so its choices are not narrowed by anything in this list. A lookup name
// need not follow its column: business_type reads q_business_type and quotation_state reads
// account_state, so renaming a column must leave the lookup as it is. Fees are typed float here,
// not money as in the distribution record.
constexpr auto kDistributionQuotationColumns = JoinColumns({
    {.name = "customer_name", .caption = "网点名称", .dbType = "string", .length = 0, .width = 120, .codeItem = "id", .descrItem = "name"},
    {"business_type", "业务类型", "string", 16, 80, kFmtCoded | kFmtReadOnly, "q_business_type"},
    {"quotation_charge_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "quotation_charge_type"},
    {.name = "origin_province", .caption = "起运省", .dbType = "string", .length = 32, .width = 80, .codeItem = "id", .descrItem = "name", .lookupTable = "RZ_REGION", .typeItem = "pid", .typeValue = "100000"},
    {.name = "origin_city", .caption = "起运市", .dbType = "string", .length = 32, .width = 0, .codeItem = "id", .descrItem = "name", .lookupTable = "RZ_REGION", .typeItem = "pid"},
    {.name = "dest_province", .caption = "目的省", .dbType = "string", .length = 32, .width = 80, .codeItem = "id", .descrItem = "name", .lookupTable = "RZ_REGION", .typeItem = "pid", .typeValue = "100000"},
    {.name = "dest_city", .caption = "目的市", .dbType = "string", .length = 32, .width = 80, .codeItem = "id", .descrItem = "name", .lookupTable = "RZ_REGION", .typeItem = "pid"},
    {"quotation_state", "状态", "string", 32, 0, kFmtCoded | kFmtReadOnly, "account_state"},
    {"starting_price", "起步费", "float", 12, 80},
    {"starting_value", "起步数量", "float", 12, 80},
    {"value_unit", "单位", "string", 16, 80, kFmtCoded | kFmtReadOnly, ""},
    {"currency", "币种", "string", 8, 80, kFmtCoded, "currency"},
    {"delivery_fee", "送货费", "float", 12, 80},
    {"city_delivery_fee", "市内送货费", "float", 12, 80},
    {"town_delivery_fee", "县镇送货费", "float", 12, 80},
    {"village_delivery_fee", "乡村送货费", "float", 12, 80},
    {"time_limit_begin", "时效起始", "datetime", 0, 80},
    {"time_limit_end", "时效结束", "datetime", 0, 80},
}, kMadeByAndWhenColumns);

// The first three columns read across as one interval, begin, operator, end, and price is what
// applies to it, so their order carries meaning. The caption of price fixes its unit as yuan,
// whatever currency the quotation itself names.
const ColumnSpec kDistributionQuotationRangeColumns[] = {
    {"begin_range", "起始值", "float", 12, 80},
    {"range_op_type", "到", "string", 0, 40, kFmtCoded | kFmtReadOnly, "range_op_type"},
    {"end_range", "终止值", "float", 12, 80},
    {"price", "单价(元)", "float", 12, 80},
};

// The four fee pairs expand to sixteen columns. For example, "damaged_fee" with "货损" gives
// c_damaged_fee, v_c_damaged_fee, o_damaged_fee and v_o_damaged_fee. The sixteen carry the same
// names and captions as those in the distribution record, so a rename in the template has to be
// repeated by hand in kDistributionFeeColumns. The period is held twice, as the text
// begin_end_date and as the dates statement_start_date and statement_date.
constexpr auto kDistributionStatementColumns = JoinColumns({
    {"begin_end_date", "起止日期", "string", 0, 220},
    {"statement_start_date", "起始日期", "date", 0, 110},
    {"statement_date", "终止日期", "date", 0, 110},
    {"number", "对账单号", "string", 0, 110},
    {"department_name", "所属部门", "string", 0, 80},
    {"statement_state", "状态", "string", 16, 80, kFmtCoded, "statement_state"},
    {.name = "station_name", .caption = "分流网点", .dbType = "string", .length = 64, .width = 80, .codeItem = "id", .descrItem = "name"},
    {"station_phone", "网点电话", "string", 32, 120},
    {"total_orders", "总票数", "int", 12, 80},
}, kDistributionBothWaysColumns<"total_fee", "分流费">,
    kDistributionBothWaysColumns<"collect", "到付">,
    kDistributionBothWaysColumns<"collection_fee", "货款">,
    kDistributionBothWaysColumns<"damaged_fee", "货损">, {
    {"verifier", "审核人", "string", 16, 60},
}, kSettledColumns, {
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);
// clang-format on

// The waybill without its money columns; the columns of the local waybill-finance table leave
// next, by name (a member, since it walks that table).
const UIStep kDistributionFeeHeadSteps[] = {AllOf("RZ_SHIPPING_ORDER"), RemoveMoney()};
// Then the waybill money columns the write-off list shows, the distribution record and the
// layout's own columns; those whose names are present already add nothing.
// clang-format off
constexpr auto kDistributionFeeTailSteps = JoinSteps(kColumnsOf<"RZ_SHIPPING_ORDER", "collect",
    "collection_fee", "total_fee", "real_total_fee", "delivery_fee", "pickup_fee", "warehouse_in_fee",
    "prepay", "monthly", "receipt_pay", "owed", "card", "rebate">, {
    AllOf("RZ_DISTRIBUTION_FEE"),
    Own("t_number", "运输单号", "string", 80),
    Own("t_vehicle_number", "大车车牌", "string", 80),
    Own("t_driver_name", "大车司机", "string", 80),
    Own("d_number", "短驳单号", "string", 80),
    Own("d_vehicle_number", "短驳车牌", "string", 80),
    Own("d_driver_name", "短驳司机", "string", 80),
    Own("tf_number", "中转单号", "string", 80),
    Own("carrier_name", "承运商", "string", 80),
    Own("s_remark", "运单备注", "string", 160),
    Own("dispatch_station_name", "发货网点", "string", 160),
    Own("dest_station_name", "分流网点", "string", 160),
    Own("statement_number", "对账单号", "string", 80),
});
// clang-format on

// clang-format off
// The drayage of a distributed waybill: driver, truck, fees, the transfer carrier and the distribution point.
constexpr auto kDistributionDrayageJoined = JoinSteps(kColumnsOf<"RZ_DRAYAGE_ORDER", "driver_name",
    "driver_phone", "vehicle_number", "arrived_time", "d_freight", "d_forklift_fee", "d_loading_fee",
    "d_warehouse_in_fee", "d_other_fee", "d_damaged_fee">, {
    ColumnOf("RZ_TRANSFER_ORDER", "carrier_name"),
    ColumnOf("RZ_TRANSFER_ORDER", "carrier_phone"),
    Own("d_remark", "分流点备注", "string", 80),
    Own("d_total_fee", "送货费", "money", 80),
    Own("dest_station_name", "目的网点", "string", 80),
    Own("ts_total_fee", "中转费", "money", 80),
});
// clang-format on
constexpr const auto& kDistributionDrayageSteps = kRowsOf<kDistributionDrayageJoined>;

// The waybill comes first and is not stripped, so its money columns stay. The joined steps follow,
// and where the waybill already has a column of the same name, the waybill's is the one shown.
constexpr auto kDistributionInfoSteps = JoinSteps(
    {
        AllOf("RZ_SHIPPING_ORDER"),
    },
    kDistributionDrayageSteps);

// The distribution record has to stand before the drayage steps. It brings dest_station_name
// itself, so the layout's own column of that name in the drayage steps adds nothing here, while
// kDistributionInfoSteps has no distribution record to take it from. s_remark gets a name of its
// own to stay apart from remarks such as r_remark and d_remark.
constexpr auto kDistributionFeeInfoSteps = JoinSteps(
    {
        AllOf("RZ_SHIPPING_ORDER"),
        AllOf("RZ_DISTRIBUTION_FEE"),
    },
    kDistributionDrayageSteps,
    {
        Own("s_remark", "运单备注", "string", 80),
    });

const UIStep kDistributionQuotationSteps[] = {AllOf("RZ_DISTRIBUTION_QUOTATION")};
const UIStep kDistributionQuotationRangeSteps[] = {AllOf("RZ_DISTRIBUTION_QUOTATION_RANGE")};
const UIStep kDistributionStatementSteps[] = {AllOf("RZ_DISTRIBUTION_STATEMENT")};
// The receipt and payment columns are -1 wide, as the service's layout has them.
const UIStep kDistributionStatementItemSteps[] = {
    AllOf("RZ_SHIPPING_ORDER"),
    AllOf("RZ_DISTRIBUTION_FEE"),
    Own("in", "收", "money", -1),
    Own("out", "支", "money", -1),
};

// Kept local, unlike the other recipes, because building it gives only the first half of the grid.
// DefineDistributionFeeUI has to finish it.
const UITableRecipe kDistributionFeeHeadUITable = {.name = "ui_table_rz_distribution_fee",
                                                   .table = "RZ_DISTRIBUTION_FEE",
                                                   .caption = "运单分流费用信息表",
                                                   .steps = kDistributionFeeHeadSteps};

} // namespace

// The steps above take this table by its name with AllOf, so a column added to
// kDistributionFeeColumns also appears in the fee, fee info and statement item grids.
const TableSpec kDistributionFeeTable = {"RZ_DISTRIBUTION_FEE",  "", "分流信息", "table", "",
                                         kDistributionFeeColumns};
const TableSpec kDistributionFeeSimpleTable = {"RZ_DISTRIBUTION_FEE_SIMPLE", "", "分流信息", "table", "",
                                               kDistributionFeeSimpleColumns};
// The name has no "ui_table_" in front, unlike the other layouts here, so a lookup has to use it
// exactly as written.
const UITableRecipe kDistributionInfoUITable = {
    .name = "rz_distribution_info", .caption = "分流信息表", .steps = kDistributionInfoSteps};
const UITableRecipe kDistributionFeeInfoUITable = {
    .name = "ui_table_rz_distribution_fee_info", .caption = "分流信息表", .steps = kDistributionFeeInfoSteps};

const TableSpec kDistributionQuotationTable = {"RZ_DISTRIBUTION_QUOTATION",  "q", "分流报价表", "table", "",
                                               kDistributionQuotationColumns};
const TableSpec kDistributionQuotationRangeTable = {
    "RZ_DISTRIBUTION_QUOTATION_RANGE", "qr", "分流报价区间表", "table", "",
    kDistributionQuotationRangeColumns};
const TableSpec kDistributionStatementTable = {"RZ_DISTRIBUTION_STATEMENT",  "b", "分流点对账单", "table", "",
                                               kDistributionStatementColumns};
// The only recipe of the distribution grids that sets a privilege code. The range grid below
// leaves its own at the default and does not take over quotation_mg.
const UITableRecipe kDistributionQuotationUITable = {.name = "ui_table_rz_distribution_quotation",
                                                     .caption = "分流报价表",
                                                     .kind = "ui_table",
                                                     .privilegeCode = "quotation_mg",
                                                     .steps = kDistributionQuotationSteps};
const UITableRecipe kDistributionQuotationRangeUITable = {.name = "ui_table_rz_distribution_quotation_range",
                                                          .caption = "报价区间表",
                                                          .steps = kDistributionQuotationRangeSteps};
const UITableRecipe kDistributionStatementUITable = {.name = "ui_table_rz_distribution_statement",
                                                     .caption = "分流对账单",
                                                     .steps = kDistributionStatementSteps};
// One row per waybill of a statement. Nothing strips the waybill, so its own amounts stand beside
// those of the distribution record. The prefixes keep them apart: collect is the waybill's,
// c_collect and o_collect are the distribution's.
const UITableRecipe kDistributionStatementItemUITable = {.name = "ui_table_rz_distribution_statement_item",
                                                         .caption = "分流对账运单列表",
                                                         .steps = kDistributionStatementItemSteps};

// Works in three stages whose order matters: the waybill without money, minus the finance columns,
// plus the tail. The tail brings back chosen waybill amounts such as collect and prepay. Were the
// finance columns removed last, any of those names that the finance table also holds would be lost
// again.
void CTableContainer::DefineDistributionFeeUI()
{
    UITableDef* uiTable = BuildUITable(kDistributionFeeHeadUITable);
    // Without a finance table the removal is skipped and the grid is still completed, only with
    // those columns left in. The finance table therefore has to be registered before this runs.
    // The loop walks the finance table and removes from the layout, so the list being walked is
    // not the one that shrinks.
    if (const CControlItem* finance = FindLocalTable("RZ_SHIPPING_ORDER_FINANCE")) {
        for (const CControlItem* column : finance->GetChildren())
            uiTable->RemoveColumn(column->name.str());
    }
    // Adds to the same layout instead of building a second one. RZ_DISTRIBUTION_FEE already brings
    // dest_station_name, 80 wide and captioned "目的网点", so the later Own of that name, 160 wide and
    // captioned "分流网点", changes nothing.
    RunUISteps(uiTable, kDistributionFeeTailSteps);
}
