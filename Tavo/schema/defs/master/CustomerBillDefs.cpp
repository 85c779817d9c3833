#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/master/MasterSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Customer bills and the detail grids of a bill.

namespace
{

// clang-format off
// The business type is a one-letter code.
constexpr auto kCustomerBillColumns = JoinColumns({
    {"begin_end_date", "结算日期", "string", 0, 220},
    {"begin_date", "起始日期", "date", 0, 120},
    {"end_date", "终止日期", "date", 0, 120},
    {"order_number", "对账单号", "string", 16, 80},
    {"pic_count", "照片", "int", 12, 50},
    {"bt", "业务类型", "string", 1, 80, kFmtCoded, "bt"},
    {"order_name", "账单名称", "string", 64, 160},
    {"department_name", "所属部门", "string", 0, 80},
    {"statement_state", "对账", "string", 16, 40, kFmtCoded, "statement_state"},
    {.name = "customer_name", .caption = "客户名称", .dbType = "string", .length = 64, .width = 160, .descrItem = "name"},
    {"customer_code", "客户代码", "string", 16, 80},
    {"customer_short", "客户简称", "string", 32, 120},
    {"customer_phone", "客户电话", "string", 32, 160},
    {"total_fee", "原始金额", "money", 12, 80},
    {"adjust_fee", "调整金额", "money", 12, 80},
    {"settle_fee", "结算金额", "money", 12, 80},
    {"v_settle_fee", "已核金额", "money", 12, 80},
    {"prepay", "预付款", "money", 12, 80},
    {"tax_rate", "税率", "string", 16, 80, kFmtCoded, "tax_rate"},
    {"taxes", "税金", "money", 12, 80},
    {"v_taxes", "税金已核", "money", 12, 80},
    {"is_leave", "剩余未对", "bool", 0, 80},
    {"is_verified", "审核", "bool", 0, 40},
    {"verifier", "审核人", "string", 16, 80},
    {"verifier_name", "审核人", "string", 16, 80},
}, kSettledColumns, kTaxValueSettledColumns, {
    {"remark", "备注", "string", 128, 120},
}, kMadeByColumns, {
    {"invalid_name", "作废操作员", "string", 16, 80},
    {"invalid_time", "作废时间", "datetime", 0, 140},
    {"created_time", "创建时间", "datetime", 0, 140},
});
// clang-format on

// clang-format off
constexpr const auto& kCustomerBillOrderSteps = kColumnsOf<"WMS_ORDER", "note_number", "making_time",
    "op_time", "order_type", "wms_type", "contract_number", "total_piece", "total_weight", "total_volume">;

// The goods lines also ask for columns their sources do not define (the goods list's name, the
// charge list's period, free days and empty mark); out_stock and out_qty are the charge list's
// own and become the layout's only when the charge list is missing.
constexpr auto kCustomerBillOrderGoodsSteps = JoinSteps({
    ColumnOf("WMS_ORDER", "note_number"),
    ColumnOf("WMS_ORDER", "contract_number"),
}, kColumnsOf<"WMS_ORDER_GOODS_LIST", "number", "number_1", "name", "in_name">, {
    ColumnOf("CHARGE_LIST", "in_date"),
    Own("total_quantity", "入库总数量", "float", 80),
    Own("total_piece", "入库总件数", "float", 80),
    Own("total_weight", "入库总重量(吨)", "float", 80),
    Own("total_volume", "入库总体积", "float", 80),
    Own("total_gross", "入库总毛重(吨)", "float", 80),
}, kColumnsOf<"CHARGE_LIST", "billing_date", "start_date", "end_date", "charge_period", "charge_free_days",
    "qty", "stock", "out_qty", "out_stock", "rate", "is_empty">, {
    Own("out_date", "出库日期", "date", 100),
    Own("out_stock", "出库数量(件)", "float", 80),
    Own("out_qty", "出库重量(吨)", "float", 80),
    Own("out_price", "出库存储单价", "price", 80),
    Own("out_amt", "出库存储费", "money", 80),
    Own("in_stock", "在库数量(件)", "float", 80),
    Own("in_qty", "在库重量(吨)", "float", 80),
    Own("in_price", "在库存储单价", "price", 80),
    Own("in_amt", "在库存储费", "money", 80),
});
// clang-format on

const UITableRecipe kCustomerBillOrderUITable = {.name = "ui_customer_bill_item_wms_order",
                                                 .table = "WMS_ORDER",
                                                 .caption = "客户账单明细",
                                                 .kind = "ui_table",
                                                 .steps = kCustomerBillOrderSteps};
// A table name that no registered table bears.
const UITableRecipe kCustomerBillOrderGoodsUITable = {.name = "ui_customer_bill_item_wms_order_goods",
                                                      .table = "WMS_ORDER_GOODS_ITEM",
                                                      .caption = "客户账单明细",
                                                      .kind = "ui_table",
                                                      .steps = kCustomerBillOrderGoodsSteps};

// A bill's charges are the fee names of fee types "3" and "2"; "subtotal" names the bill's own
// total, so no fee may take it.
constexpr const char* kBillFeeTypes[] = {"3", "2"};

} // namespace

const TableSpec kCustomerBillTable = {"RZ_CUSTOMER_BILL", "b", "客户账单", "table", "", kCustomerBillColumns};
const UITableRecipe kCustomerBillUITable = {.name = "ui_customer_bill",
                                            .table = "RZ_CUSTOMER_BILL",
                                            .caption = "客户账单",
                                            .kind = "ui_table",
                                            .steps = kAllOfItsTable};
const UITableRecipe kCustomerBillFeeUITable = {.name = "ui_customer_bill_item_wms_fee",
                                               .table = "CHARGE_LIST",
                                               .caption = "客户账单明细",
                                               .kind = "ui_table",
                                               .steps = kAllOfItsTable};

void CTableContainer::DefineCustomerBillOrderUI()
{
    UITableDef* uiTable = BuildUITable(kCustomerBillOrderUITable);
    AddFeeNameColumns(uiTable, kBillFeeTypes, "subtotal");
    uiTable->AddColumn("subtotal", "小计", "money", 80);
}

void CTableContainer::DefineCustomerBillOrderGoodsUI()
{
    UITableDef* uiTable = BuildUITable(kCustomerBillOrderGoodsUITable);
    AddFeeNameColumns(uiTable, kBillFeeTypes, "subtotal");
    uiTable->AddColumn("subtotal", "小计", "money", 80);
}
