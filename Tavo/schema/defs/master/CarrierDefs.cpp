/*
 * Describes carriers, their contracts and contract items, interface settings, quotations and
 * quotation ranges as constant tables, with layouts built from steps that name those tables.
 * Longer column entries use named initializers, which must keep the member order of ColumnSpec but
 * can leave out the members in between. The quotation import is the exception to constant data:
 * DefineCarrierQuotationTempUI builds a layout from its recipe at run time and then adds price
 * columns generated in a loop from kQuotationRangeRuns and kRangesPerRun.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/master/MasterSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"

// Carriers with their contracts, their interface settings and their quotations.

namespace
{

// clang-format off
// The sex takes the constants "sex", the others their own names.
constexpr auto kCarrierColumns = JoinColumns({
    {"number", "编码", "string", 16, 80},
    {"name", "名称", "string", 64, 160},
    {"bind_company_name", "绑定公司", "string", 64, 160},
    {"carrier_type", "类型", "string", 16, 80, kFmtCoded, "carrier_type"},
    {"level", "等级", "string", 8, 60, kFmtCoded | kFmtReadOnly, "level"},
    {"carrier_contact", "联系人", "string", 32, 80},
    {"carrier_phone", "联系电话", "string", 32, 100},
}, kPartnerContactColumns, {
    {"sex_type", "性别", "string", 16, 60, kFmtCoded | kFmtReadOnly, "sex"},
    {"query_phone", "查货电话", "string", 32, 140},
}, kPartnerIdentityBankColumns, {
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// The contract end is marked in lists once it has passed.
constexpr auto kCarrierContractColumns = JoinColumns(kContractProjectColumns, {
    {"carrier_name", "承运商名称", "string", 64, 120},
    {"carrier_code", "承运商代码", "string", 32, 100},
}, kContractSupplierColumns, kContractTermColumns, kMadeByAndWhenColumns);

// The back_ columns repeat for the return trip what kPickupDeliveryFeeColumns gives for the way
// out. They come in pairs: the _value column is the condition, the _fee column after it the
// charge, so a new charge of this kind needs both.
constexpr auto kCarrierContractItemColumns = JoinColumns(kContractPartColumns, {
    {"box_weight", "箱子重量", "float", 12, 80},
    {"specification", "规格", "string", 32, 80},
}, kPackageMeasureColumns, {
    {.name = "vehicle_type", .caption = "车型", .dbType = "string", .length = 32, .width = 80, .codeItem = "vehicle_type", .descrItem = "name"},
    {"price_type", "计费方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"price", "单价", "float", 12, 80},
}, kPickupDeliveryFeeColumns, {
    {"back_pickup_value", "返程提货费条件", "float", 12, 80},
    {"back_pickup_fee", "返程提货费", "float", 12, 80},
    {"back_delivery_value", "返程送货费条件", "float", 12, 80},
    {"back_delivery_fee", "返程送货费", "float", 12, 80},
}, kContractRouteColumns);

// Provinces list the regions under the top of the tree; cities and counties wait for the
// parent that their form supplies, and the unit for the constant type of the charge method.
constexpr auto kCarrierQuotationColumns = JoinColumns({
    {.name = "carrier_name", .caption = "承运商", .dbType = "string", .length = 64, .width = 120, .codeItem = "id", .descrItem = "name"},
    {"business_type", "业务类型", "string", 16, 80, kFmtCoded | kFmtReadOnly, "q_business_type"},
    {"quotation_charge_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "quotation_charge_type"},
    {.name = "origin_province", .caption = "起运省", .dbType = "string", .length = 32, .width = 80, .codeItem = "id", .descrItem = "name", .lookupTable = "RZ_REGION", .typeItem = "pid", .typeValue = "100000"},
    {.name = "origin_city", .caption = "起运市", .dbType = "string", .length = 32, .width = 0, .codeItem = "id", .descrItem = "name", .lookupTable = "RZ_REGION", .typeItem = "pid"},
    {.name = "origin_county", .caption = "起运区县", .dbType = "string", .length = 32, .width = 80, .codeItem = "id", .descrItem = "name", .lookupTable = "RZ_REGION", .typeItem = "pid"},
    {.name = "dest_province", .caption = "目的省", .dbType = "string", .length = 32, .width = 80, .codeItem = "id", .descrItem = "name", .lookupTable = "RZ_REGION", .typeItem = "pid", .typeValue = "100000"},
    {.name = "dest_city", .caption = "目的市", .dbType = "string", .length = 32, .width = 80, .codeItem = "id", .descrItem = "name", .lookupTable = "RZ_REGION", .typeItem = "pid"},
    {.name = "dest_county", .caption = "目的区县", .dbType = "string", .length = 32, .width = 80, .codeItem = "id", .descrItem = "name", .lookupTable = "RZ_REGION", .typeItem = "pid"},
    {"quotation_state", "状态", "string", 32, 0, kFmtCoded | kFmtReadOnly, "account_state"},
    {"price", "单价", "price", 12, 80},
    {"starting_price", "起步费", "money", 12, 80},
    {"starting_value", "起步数量", "float", 12, 80},
    {"value_unit", "单位", "string", 16, 80, kFmtCoded | kFmtReadOnly, ""},
    {.name = "vehicle_type", .caption = "车型", .dbType = "string", .length = 16, .width = 80, .fmt = kFmtCoded, .codeItem = "vehicle_type", .descrItem = "name", .lookupTable = "VEHICLE_TYPE"},
    {"is_step_fee", "阶梯费", "bool", 0, 80},
}, kQuotationPickupDeliveryColumns, {
    {"city_delivery_fee", "市内送货费", "float", 12, 80},
    {"town_delivery_fee", "县镇送货费", "float", 12, 80},
    {"village_delivery_fee", "乡村送货费", "float", 12, 80},
    {"time_limit_begin", "时效起始", "int", 12, 80},
    {"time_limit_end", "时效结束", "int", 12, 80},
    {"goods_nature", "货物性质", "string", 32, 80},
    {"remark", "备注", "string", 255, 350},
}, kMadeByAndWhenColumns);

// One row is one price step and reads as a phrase across its columns: with 100, 到, 500 and 0.8 it
// prices the range from 100 to 500 at 0.8 yuan per unit. Here the bounds are data in the row,
// whereas the import layout below has a fixed number of range columns per unit.
const ColumnSpec kCarrierQuotationRangeColumns[] = {
    {"begin_range", "起始值", "float", 12, 80},
    {"range_op_type", "到", "string", 0, 40, kFmtCoded | kFmtReadOnly, "range_op_type"},
    {"end_range", "终止值", "float", 12, 80},
    {"price", "单价(元)", "float", 12, 80},
};

// The password is a credential of the carrier's system.
constexpr auto kCarrierIfColumns = JoinColumns({
    {"carrier_name", "承运商", "string", 64, 80},
}, kInterfaceHostColumns, {
    {"if_account", "账号", "string", 32, 80},
    {.name = "if_passwd", .caption = "密码", .dbType = "string", .length = 128, .width = 80, .secret = true},
}, kInterfaceParamColumns, {
    {"if_bank_account", "代收款银行帐号", "string", 64, 80},
    {"if_bank_name", "代收款银行开户名", "string", 64, 80},
    {"is_sms", "接口短信通知", "bool", 0, 80},
    {"is_track", "回传货物跟踪", "bool", 0, 80},
    {"is_signed", "回传签收信息", "bool", 0, 80},
    {"is_receipt", "回传电子回单", "bool", 0, 80},
});
// clang-format on

const UIStep kCarrierSteps[] = {AllOf("RZ_CARRIER")};
// Covers the contract itself; the items have steps of their own, which repeat seven of the
// contract's columns after the item's so that an item can be read without opening its contract.
const UIStep kCarrierContractSteps[] = {AllOf("RZ_CARRIER_CONTRACT")};
// clang-format off
constexpr auto kCarrierContractItemSteps = JoinSteps({
    AllOf("RZ_CARRIER_CONTRACT_ITEM"),
}, kColumnsOf<"RZ_CARRIER_CONTRACT", "project_name", "project_type", "supplier", "supplier_code",
    "carrier_name", "start_date", "end_date">);
// clang-format on
const UIStep kCarrierQuotationSteps[] = {AllOf("RZ_CARRIER_QUOTATION")};
const UIStep kCarrierQuotationRangeSteps[] = {AllOf("RZ_CARRIER_QUOTATION_RANGE")};

// Takes all its fixed columns from the quotation table, so a column added to
// kCarrierQuotationColumns can also appear in the import layout, ahead of the generated price
// columns.
const UITableRecipe kCarrierQuotationTempUITable = {
    .name = "ui_carrier_quotation_temp", .caption = "承运商报价表", .steps = kCarrierQuotationSteps};

// The price columns of the quotation import: a run of twenty ranges per unit.
const struct {
    // Becomes the start of the column name and has to differ from run to run: a second "t" would
    // produce t_range1 to t_range20 twice in the same layout.
    const char* prefix;
    // Goes into the caption only, so it can be reworded without touching the column names.
    const char* unit;
} kQuotationRangeRuns[] = {
    {"t", "吨"}, {"kg", "公斤"}, {"m3", "方"}, {"cm3", "升"}, {"p", "件"},
};
// With the five runs above this makes 5 × 20 = 100 price columns. The count also decides which
// range is the open-ended last one: raised to 25, it would turn t_range20 from "above" into an
// ordinary "from-to" range and move "above" to t_range25.
constexpr int kRangesPerRun = 20;

} // namespace

const TableSpec kCarrierTable = {"RZ_CARRIER", "cr", "承运商", "table", "", kCarrierColumns};
const UITableRecipe kCarrierUITable = {.name = "ui_table_rz_carrier",
                                       .caption = "承运商信息表",
                                       .kind = "ui_table",
                                       .privilegeCode = "rz_carrier_mg",
                                       .steps = kCarrierSteps};

const TableSpec kCarrierContractTable = {"RZ_CARRIER_CONTRACT",  "c", "承运商合同信息表", "table", "",
                                         kCarrierContractColumns};
const TableSpec kCarrierContractItemTable = {
    "RZ_CARRIER_CONTRACT_ITEM", "c", "承运商合同零件信息表", "table", "", kCarrierContractItemColumns};
const UITableRecipe kCarrierContractUITable = {
    .name = "ui_table_rz_carrier_contract", .caption = "承运商合同信息", .steps = kCarrierContractSteps};
// The item's columns come first, followed by project, supplier, carrier and term taken from
// RZ_CARRIER_CONTRACT. An item record alone does not hold these, so whoever fills the list must
// supply the contract's values too.
const UITableRecipe kCarrierContractItemUITable = {.name = "ui_table_rz_carrier_contract_item",
                                                   .caption = "承运商合同零件信息",
                                                   .steps = kCarrierContractItemSteps};

// if_passwd is the one column written out in this file with .secret set, and the layout for this
// table takes the table whole. Keep the mark on the column if it is moved or renamed.
const TableSpec kCarrierIfTable = {"RZ_CARRIER_IF", "", "承运商接口表", "table", "", kCarrierIfColumns};
const TableSpec kCarrierQuotationTable = {"RZ_CARRIER_QUOTATION",  "q", "承运商报价表", "table", "",
                                          kCarrierQuotationColumns};
const TableSpec kCarrierQuotationRangeTable = {
    "RZ_CARRIER_QUOTATION_RANGE", "qr", "承运商报价区间表", "table", "", kCarrierQuotationRangeColumns};
// Here .table must be given, because kAllOfItsTable does not say which table it means. The other
// recipes in this file can omit it, since their steps spell the table out, as AllOf("RZ_CARRIER")
// does.
const UITableRecipe kCarrierIfUITable = {.name = "ui_table_rz_carrier_if",
                                         .table = "RZ_CARRIER_IF",
                                         .caption = "承运商接口表",
                                         .kind = "ui_table",
                                         .steps = kAllOfItsTable};
const UITableRecipe kCarrierQuotationRangeUITable = {.name = "ui_table_rz_carrier_quotation_range",
                                                     .caption = "报价区间表",
                                                     .steps = kCarrierQuotationRangeSteps};

// The price columns exist in no TableSpec, so no step can pull them in and they are added by hand.
// They end up grouped by unit, in the order of kQuotationRangeRuns, with ranges ascending inside
// each group.
void CTableContainer::DefineCarrierQuotationTempUI()
{
    // Built before the loop, so that the quotation's own columns stand in front of the generated
    // ones.
    UITableDef* uiTable = BuildUITable(kCarrierQuotationTempUITable);
    for (const auto& run : kQuotationRangeRuns) {
        // Counts from 1 up to and including kRangesPerRun, since n becomes part of the column
        // name: the names run from _range1 to _range20, with no _range0.
        for (int n = 1; n <= kRangesPerRun; ++n) {
            // For the run {"kg", "公斤"}, n = 1 gives kg_range1 with "xxx公斤以下", n = 7 gives
            // kg_range7 with "xx-xx公斤", and n = 20 gives kg_range20 with "xx公斤以上".
            CString name;
            name.Format("%s_range%d", run.prefix, n);
            // The first range reads "below", the last "above", the ones between "from-to".
            CString caption(n == 1 ? "xxx" : n == kRangesPerRun ? "xx" : "xx-xx");
            // The unit has to go in before the suffix, as in "xx吨以上"; ranges in the middle end
            // with the unit.
            caption += run.unit;
            // These tests mirror the ones that chose the start of the caption. Change both
            // together, or a caption could begin as a "from-to" range and end in "below".
            if (n == 1)
                caption += "以下";
            else if (n == kRangesPerRun)
                caption += "以上";
            // Type and width are the same for each range, whatever the unit; unit and position
            // show in the name and caption alone.
            uiTable->AddColumn(name, caption, "float", 80);
        }
    }
}
