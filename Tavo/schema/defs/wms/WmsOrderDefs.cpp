#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/wms/WmsOrderSchema.h"
#include "Tavo/schema/registry/ColumnMarks.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// The warehouse order and its stock-in, stock-out and sorting tables, which copy the order's
// and the order extension's columns and then differ in captions, lookups and columns of their
// own; and the order layout over the order and its extension.

namespace
{

// clang-format off
// pass_op and p_pass_op are times like the release times beside them; gross, p_gross, total_t
// and p_total_t are volumes. bill_type, a one-letter code, shows by its constant's word.
constexpr auto kWmsOrderColumns = JoinColumns({
    WithFmt2({"contract_number", "合同编号", "string", 32, 140}, kFmt2ScanColumn),
    WithFmt2({"note_number", "单号", "string", 32, 100}, kFmt2ScanColumn),
    {"bill_type", "单据类型", "string", 16, 80, kFmtCoded, "wms_order_bill_type"},
    {"making_time", "制单日期", "date", 0, 120},
    {"p_op_time", "计划进出库时间", "datetime", 0, 120},
    {"op_time", "进出库时间", "datetime", 0, 120},
    KeyedBy({"warehouse_name", "仓库名称", "string", 32, 80}, "id", "name"),
    WithAlias(WithFmt2({"customer_name", "客户名称", "string", 64, 240}, kFmt2ScanColumn), "rz_customer_query"),
    {"wms_type", "进出库类型", "string", 1, 80, kFmtCoded, "wms_type"},
    {"total_p_quantity", "总计划数量", "float", 12, 80},
    {"total_quantity", "总数量", "float", 12, 80},
    {"total_weight", "总重量", "weight", 12, 80},
    {"total_volume", "总体积", "volume", 12, 80},
    {"total_piece", "总件数", "int", 12, 80},
    {"wms_order_state", "状态", "string", 16, 80, kFmtCoded, "wms_in_order_state"},
    {"is_verified", "已审", "bool", 0, 50},
    {"op_name", "制单人", "string", 16, 80},
    {"remark", "备注", "string", 128, 120},
    WithFmt2({"customer_code", "客户代码", "string", 16, 160}, kFmt2ScanColumn),
    {"veh_status", "放行状态", "string", 4, 60, kFmtCoded, "veh_status"},
    {"delivery_type", "送货方式", "string", 16, 80, kFmtCoded, "wms_delivery_type"},
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"order_type", "类型", "string", 16, 80, kFmtCoded, "wms_order_type"},
    {"to_s_order", "转运单", "bool", 0, 60},
    {"s_number", "运单单号", "string", 0, 80},
    {"update_count", "修改", "int", 12, 40},
    {"pic_count", "照片", "int", 12, 40},
    {"ce_count", "证书", "int", 12, 40},
    {"box_type", "车/箱型", "string", 16, 80},
    {"driver_name", "司机", "string", 16, 80},
    {"driver_mobile", "司机手机", "string", 32, 120},
    {"vehicle_number", "车牌", "string", 16, 80},
    {"carrier_name", "承运商", "string", 64, 120},
}, kConsigneeColumns, {
    KeyedBy({"stevedore", "装卸工", "string", 0, 60}, nullptr, "name"),
    {"pallet_quantity", "托盘数", "int", 12, 80},
    {"unit_of_weight", "重量单位", "string", 16, 80, kFmtCoded, "weight", 0, kAlignLeft | kAlignSuperscripts},
    {"unit_of_volume", "体积单位", "string", 16, 80, kFmtCoded, "volume", 0, kAlignLeft | kAlignSuperscripts},
    {"pallet_rate", "按托费率", "float", 12, 80},
}, kUnloadingRateColumns, kForkliftRateColumns, kBoxPalletRateColumns, {
    {"packing_rate", "包装费率", "float", 12, 80},
    {"label_rate", "标签费率", "float", 12, 80},
    {"reinforce_count", "加固数量", "int", 12, 80},
    {"reinforce_rate", "加固费率", "float", 12, 80},
    {"coding_rate", "打码费率", "float", 12, 80},
    {"tear_rate", "撕标费率", "float", 12, 80},
    {"daub_count", "抹标数量", "int", 12, 80},
    {"daub_rate", "抹标费率", "float", 12, 80},
    {"winding_rate", "绕膜费率", "float", 12, 80},
    {"sorting_rate", "分拣费率", "float", 12, 80},
    {"scan_rate", "抄码费率", "float", 12, 80},
    {"pass_time", "放行时间", "datetime", 0, 120},
    {"pass_op", "放行人", "datetime", 0, 120},
    {"p_pass_time", "批准放行时间", "datetime", 0, 120},
    {"p_pass_op", "批准放行人", "datetime", 0, 120},
    {"nucleic_acid_rate", "核酸费率", "float", 12, 80},
    {"other_fee_remark", "其他费备注", "string", 128, 120},
    {"op", "制单人", "string", 16, 80},
    {"loader", "装卸人", "string", 16, 80},
    WithFmt2({"order_number", "订单单号", "string", 32, 80}, kFmt2ScanColumn),
    {"origin_station", "发站", "string", 32, 80},
    {"consignor_province", "发货省", "string", 32, 80},
    {"consignor_city", "发货市", "string", 32, 80},
    {"consignor_county", "发货区县", "string", 32, 80},
    {"dest_station", "到站", "string", 32, 80},
    {"consignee_province", "收货省", "string", 32, 80},
    {"consignee_city", "收货市", "string", 32, 80},
    {"consignee_county", "收货区县", "string", 32, 80},
    {"lading_number", "提单号", "string", 32, 80},
    {"container_no", "集装箱号", "string", 32, 80},
    {"seal_no", "封条号", "string", 32, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"freight", "运费", "money", 12, 80},
    {"unloading_fee", "人工费", "money", 12, 80},
    {"forklift_fee", "叉车费", "money", 12, 80},
}, kWarehouseHandlingFeeColumns, {
    {"in_weight_rate", "入库重量费率", "float", 12, 80},
    {"in_volume_rate", "入库体积费率", "float", 12, 80},
    {"out_fee", "出库费", "money", 12, 80},
    {"out_weight_rate", "出库重量费率", "float", 12, 80},
    {"out_volume_rate", "出库体积费率", "float", 12, 80},
    {"labeling_fee", "贴标签费", "money", 12, 80},
    {"advanced_fee", "代付费", "money", 12, 80},
    {"unstuffing_fee", "掏/装箱费", "money", 12, 80},
    {"manage_fee", "管理费", "money", 12, 80},
    {"reinforce_fee", "加固费", "money", 12, 80},
    {"tear_fee", "撕标费", "money", 12, 80},
    {"daub_fee", "抹标费", "money", 12, 80},
    {"winding_fee", "绕膜费", "money", 12, 80},
    {"sanitizing_fee", "消杀费", "money", 12, 80},
    {"nucleic_acid_fee", "核酸费", "money", 12, 80},
    {"overtime_pay", "加班费", "money", 12, 80},
    {"express_fee", "快递费", "money", 12, 80},
    {"coding_fee", "打码费", "money", 12, 80},
    {"precooling_fee", "预冷费", "money", 12, 80},
    {"transfer_fee", "过户费", "money", 12, 80},
    {"scan_fee", "抄码费", "money", 12, 80},
    {"other_fee", "其它费用", "money", 12, 80},
}, kNumberedColumns<5, "wms_f", "费用", "money", 12, 80>, {
    {"freight_w_rate", "运费单价(重量)", "float", 12, 80},
    {"freight_v_rate", "运费单价(体积)", "float", 12, 80},
    {"f1_w_rate", "f1单价(重量)", "float", 12, 80},
    {"f1_v_rate", "f1单价(体积)", "float", 12, 80},
    {"f2_w_rate", "f2单价(重量)", "float", 12, 80},
    {"f2_v_rate", "f2单价(体积)", "float", 12, 80},
    {"prepay", "现付", "money", 12, 80},
    {"monthly", "月结", "money", 12, 80},
    {"total_fee", "费用合计", "money", 12, 80},
    {"ar", "应收", "money", 12, 80},
    {"ap", "应付", "money", 12, 80},
    {"v_prepay", "现付已核", "money", 12, 80},
    {"n_prepay", "现付未核", "money", 12, 80},
    {"v_monthly", "月结已核", "money", 12, 80},
    {"n_monthly", "月结未核", "money", 12, 80},
    {"v_total_fee", "已核金额", "money", 12, 80},
    {"v_ar", "应收已核", "money", 12, 80},
    {"v_ap", "应付已核", "money", 12, 80},
    {"is_reconciled", "进出库费已对", "bool", 0, 50},
    {"is_closed", "结清", "bool", 0, 50},
    {"r_freight", "运费", "money", 12, 80},
    {"r_unloading_fee", "装卸费", "money", 12, 80},
    {"enter_door_fee", "进门费", "money", 12, 80},
    {"r_total_fee", "送货费合计", "money", 12, 80},
    {"v_r_total_fee", "送货费已核", "money", 12, 80},
    {"n_r_total_fee", "送货费未核", "money", 12, 80},
    {"is_r_verified", "送货费已审", "bool", 0, 50},
    {"is_r_reconciled", "送货费已对", "bool", 0, 50},
    {"is_r_closed", "送货费结清", "bool", 0, 50},
    {"r_other_fee", "应付其它费用", "money", 12, 80},
    {"r_other_fee_remark", "应付其他费备注", "string", 128, 120},
    {"picked_quantity", "已拣数量", "float", 12, 80},
    {"s_business_type", "业务类型", "string", 16, 80, kFmtCoded, "s_business_type"},
    {"ship_name", "船名", "string", 64, 80},
    {"keeper", "执行人", "string", 16, 80},
    {"keeper_name", "执行人", "string", 16, 80},
    {"is_batch", "批量出库", "bool", 0, 60},
    {"i_weight", "入库重量", "weight", 12, 80},
    {"i_volume", "入库体积", "float", 12, 80},
    {"total_t", "总重量(吨)", "volume", 12, 80},
    {"p_total_t", "计划总重量(吨)", "volume", 12, 80},
    {"out_contract_number", "出库合同编号", "string", 32, 140},
    {"invalid_name", "作废人", "string", 16, 80},
    {"invalid_time", "作废时间", "datetime", 0, 120},
    {"gross", "毛重", "volume", 12, 80},
    {"p_gross", "计划毛重", "volume", 12, 80},
    {"total_p_piece_and_unit", "计划总件数_单位", "string", 16, 80},
    {"total_p_weight_and_unit", "计划总重量_单位", "string", 16, 80},
    {"total_p_volume_and_unit", "计划总体积_单位", "string", 16, 80, 0, nullptr, 0, kAlignLeft | kAlignSuperscripts},
    {"total_piece_and_unit", "总件数_单位", "string", 16, 80},
    {"total_weight_and_unit", "总重量_单位", "string", 16, 80},
    {"total_volume_and_unit", "总体积_单位", "string", 16, 80, 0, nullptr, 0, kAlignLeft | kAlignSuperscripts},
    {"if_type", "接口代码", "string", 128, 120},
    {"order_no", "接口客户单号", "string", 64, 120},
    {"order_ext", "接口客户拆单号", "string", 64, 120},
    {"is_back", "接口进出库已回传", "bool", 0, 80},
    {"if_back_time", "接口进出库回传时间", "datetime", 0, 140},
    {"is_back_signed", "接口签收已回传", "bool", 0, 80},
    {"if_back_signed_time", "接口签收回传时间", "datetime", 0, 140},
    {"is_back_receipt", "接口电子回单已回传", "bool", 0, 80},
    {"if_back_receipt_time", "接口电子回单回传时间", "datetime", 0, 140},
    {"is_express", "接口快递单已回传", "bool", 0, 80},
    {"if_back_express_time", "接口快递单回传时间", "datetime", 0, 140},
    {"o_order_id", "接口单据ID", "string", 18, 80},
    {"if_err", "接口错误", "bool", 0, 80},
    {"if_msg", "接口信息", "string", 128, 120},
    {"is_audit", "回传审核", "bool", 0, 80},
    {"id", "ID", "int", 12, 80},
});

const ColumnSpec kWmsOrderInOwnColumns[] = {
    {"prt_cnt", "入打印", "bool", 0, 40},
    {"dpt_cnt", "收打印", "bool", 0, 40},
    {"owner_name", "货权方", "string", 64, 120},
    {"task_flow", "作业流程", "string", 0, 80, kFmtCoded, "task_in_flow"},
};
const ColumnSpec kWmsOrderOutOwnColumns[] = {
    {"prt_cnt", "出打印", "bool", 0, 40},
    {"dpt_cnt", "送打印", "bool", 0, 40},
    {"task_flow", "作业流程", "string", 0, 80, kFmtCoded, "task_out_flow"},
    {"in_contract_number", "入库合同编号", "string", 32, 140},
    {"tracking_number", "快递单号", "string", 32, 100},
    {"exp_company", "快递公司", "string", 16, 100},
    {"is_pass", "放行", "bool", 0, 80},
};
const ColumnSpec kWmsSortingOwnColumns[] = {
    {"in_contract_number", "入库合同编号", "string", 32, 140},
};
// clang-format on

struct Caption {
    const char* column;
    const char* caption;
};
struct Lookup {
    const char* column;
    const char* constantType;
};

// A typed order: a fresh table of copies of the order's and the extension's columns, changed
// as listed, with its own columns after them.
struct TypedOrder {
    TableSpec table;
    const char* uiName;
    std::span<const Caption> captions;
    std::span<const Lookup> lookups;
    const char* removed;
    std::span<const ColumnSpec> own;
};

const Caption kInCaptions[] = {
    {"op_time", "入库时间"}, {"p_op_time", "计划入库时间"}, {"wms_type", "入库类型"}};
const Lookup kInLookups[] = {{"wms_type", "wms_in_type"}, {"wms_order_state", "wms_in_order_state"}};
const Caption kOutCaptions[] = {
    {"op_time", "出库时间"}, {"p_op_time", "计划出库时间"}, {"wms_type", "出库类型"}};
const Lookup kOutLookups[] = {{"wms_type", "wms_out_type"}, {"wms_order_state", "wms_out_order_state"}};
const Caption kSortingCaptions[] = {{"op_time", "分拣时间"}};
const Lookup kSortingLookups[] = {{"wms_order_state", "sorting_status"}};

const TypedOrder kTypedOrders[] = {
    {{"WMS_ORDER_IN", "wms_mg", "入库单", "table", "table", {}, 0x80000000},
     "kid_order_in_mg_table",
     kInCaptions,
     kInLookups,
     nullptr,
     kWmsOrderInOwnColumns},
    {{"WMS_ORDER_OUT", "wms_mg", "出库单", "table", "table", {}, 0x80000000},
     "kid_order_out_mg_table",
     kOutCaptions,
     kOutLookups,
     nullptr,
     kWmsOrderOutOwnColumns},
    // The sorting order has no order type of its own kind.
    {{"WMS_SORTING", "wms_mg", "分拣单", "table", "table", {}, 0x80000000},
     "",
     kSortingCaptions,
     kSortingLookups,
     "wms_type",
     kWmsSortingOwnColumns},
};

const TableSpec kWmsOrderTable = {"WMS_ORDER", "wms_mg", "进出库单", "table", "table", kWmsOrderColumns};

// The layout's own state column is the generic coded one; the table's typed one leaves it.
const UIStep kWmsOrderSteps[] = {
    AllOf("WMS_ORDER"),
    AllOf("WMS_ORDER_EXT"),
    Remove("wms_order_state"),
    Own({"wms_order_state", "状态", "string", 0, 60, kFmtCoded, "wms_order_state"}),
};

} // namespace

const UITableRecipe kWmsOrderUITable = {"ui_table_wms_order", "WMS_ORDER", "进出库单表",
                                        "ui_table",           "",          kWmsOrderSteps};

// The typed tables copy the extension only when it is registered first; without it they hold
// the order's copies and their own columns.
void CTableContainer::DefineWmsOrderTables()
{
    RegisterTable(kWmsOrderTable);
    for (const TypedOrder& typed : kTypedOrders) {
        CControlItem* table = RegisterTable(typed.table);
        table->ui_table = typed.uiName;
        CopyMissingTableColumns(table, "WMS_ORDER");
        CopyMissingTableColumns(table, "WMS_ORDER_EXT");
        for (const Caption& change : typed.captions) {
            if (CControlItem* column = table->FindItemSz(change.column))
                column->displayname = change.caption;
        }
        for (const Lookup& change : typed.lookups) {
            if (CControlItem* column = table->FindItemSz(change.column))
                SetConstantLookup(column, change.constantType, 0x2);
        }
        if (typed.removed != nullptr) {
            if (CControlItem* column = table->FindItemSz(typed.removed)) {
                table->RemoveChild(column);
                delete column;
            }
        }
        AppendColumns(table, typed.own);
    }
}
