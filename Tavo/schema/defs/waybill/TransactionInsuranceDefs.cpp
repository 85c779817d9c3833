/*
 * Describes containers, goods transactions and their offers, item classes, insurance products and
 * invoices as constant column arrays, each wrapped in a table spec at the end. The file holds data
 * alone and runs no steps of its own. Rows are filled by position, so a field far to the right is
 * reached only by writing fillers for those before it. Tables refer to one another through id
 * columns: an offer names its transaction, and the invoice relation pairs an invoice with a
 * waybill.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Containers, goods transactions with their offers, goods classes, insurance products and
// invoices. The local store keeps a SQLite table named WAREHOUSE_ITEM_CLASS with columns of
// its own; this definition never creates it, so its key bits stay without effect.

namespace
{

// clang-format off
constexpr auto kContainerInfoColumns = JoinColumns({
    {"id", "", "id", 0, 0},
    {"company_id", "", "id", 0, 0},
    {"department_id", "", "id", 0, 0},
    {"number", "单号", "string", 32, 80},
    {"container_dir", "进/出口", "string", 0, 0, kFmtCoded, "container_dir"},
    {"container_state", "状态", "string", 0, 0, kFmtCoded, "container_state"},
    {"custom_name", "客户名称", "string", 32, 160},
    {"picking_man", "提箱人", "string", 32, 160},
    {"lading_bill_number", "提单号", "string", 32, 80},
    {"container_size", "尺寸箱型", "string", 16, 80},
    {"container_number", "集装箱号", "string", 32, 80},
    {"voyage_name", "船名航次", "string", 32, 80},
    {"pick_address", "提箱地址", "string", 128, 120},
    {"return_address", "还箱地址", "string", 128, 120},
    {"op_man", "运营人", "string", 64, 120},
    {"contact_phone", "联系电话", "string", 32, 120},
    {"expiry_date", "有效期", "date", 0, 80},
    {"freight", "运费", "money", 12, 60, kFmtNumeric},
    {"port_fee", "港杂费", "money", 12, 60, kFmtNumeric},
    {"tallying_fee", "理货费", "money", 12, 60, kFmtNumeric},
    {"move_fee", "搬运费", "money", 12, 60, kFmtNumeric},
    {"waiting_fee", "待时费", "money", 12, 60, kFmtNumeric},
    {"timeout_fee", "超时费", "money", 12, 60, kFmtNumeric},
    {"release_bill_fee", "放单费", "money", 12, 60, kFmtNumeric},
    {"put_container_fee", "放箱费", "money", 12, 60, kFmtNumeric},
    {"remark", "备注", "string", 128, 120},
}, kMadeByAndWhenColumns);

// The id's fmt 0x10000 has no effect; dest_address holds a long text.
const ColumnSpec kGoodsTransactionColumns[] = {
    {"id", "ID", "id", 0, 0, kFmtFilled},
    {"username", "", "string", 0, 0},
    {"shipping_order_id", "", "id", 0, 0},
    {"number", "编号", "string", 16, 80},
    {"transport_type", "", "string", 16, 40, kFmtCoded, "transport_type"},
    {"transaction_type", "业务类型", "string", 16, 40, kFmtCoded, "transaction_type"},
    {"name", "任务名称:", "string", 64, 80},
    {"evaluate", "信誉等级:", "float", 12, 30, kFmtNumeric},
    {"transaction_state", "状态", "string", 0, 0, kFmtCoded, "transaction_state", kAlignCenter},
    {"offer_count", "报价数", "string", 0, 60},
    {"task_state", "任务状态", "string", 0, 60, kFmtCoded, "task_state"},
    {"departure", "启运地", "string", 64, 80},
    {"departure_address", "装车地址", "string", 128, 80},
    {"dest", "目的地", "string", 64, 80},
    {"dest_address", "配送区域", "string", 65535, 180},
    {"vehicle_type", "需要车型", "string", 64, 120, 0, nullptr, 0, 0, nullptr, "vehicle_type", "name", "VEHICLE_TYPE"},
    {"dispatching_exp", "配送经验", "string", 64, 120},
    {"confirm_time", "确认时间", "datetime", 0, 120},
    {"r_to_post_time", "到岗时间", "string", 0, 120},
    {"expect_done_time", "预计完成时间", "string", 32, 80},
    {"expect_duration", "预计总耗时", "string", 64, 80},
    {"working_time", "配送时间", "string", 64, 80},
    {"dest_num", "配送点数", "string", 32, 80},
    {"is_strictly", "是否限行配送", "bool", 0, 20},
    {"is_receipt_type", "是否需要回单", "bool", 0, 20},
    {"is_need_back", "是否需要反仓", "bool", 0, 20},
    {"departure_dest", "启运地→目的地", "string", 0, 160},
    {"consignee_name", "收货单位", "string", 64, 120},
    {"consignee_phone", "收货人电话", "string", 32, 120},
    {"goods_type", "货物类型", "string", 0, 80},
    {"goods_name", "货物名称", "string", 32, 80},
    {"package_name", "包装", "string", 32, 80},
    {"piece", "件数", "float", 12, 40, kFmtNumeric},
    {"unit_of_piece", "", "string", 16, 20},
    {"weight", "重量", "float", 12, 80, kFmtNumeric},
    {"unit_of_weight", "重量单位", "string", 16, 80, kFmtCoded, "weight", 0, kAlignLeft | kAlignSuperscripts},
    {"volume", "体积", "float", 12, 80, kFmtNumeric},
    {"unit_of_volume", "体积单位", "string", 16, 80, kFmtCoded, "volume", 0, kAlignLeft | kAlignSuperscripts},
    {"offer", "运费", "string", 12, 80},
    {"handling_level", "搬运程度", "string", 64, 80},
    {"with_coolie", "是否司机自带小工", "string", 32, 40},
    {"help_loading", "是否有人帮忙装货", "string", 32, 40},
    {"help_unloading", "是否有人帮卸货", "string", 32, 40},
    {"collect", "代收运费", "float", 12, 60, kFmtNumeric},
    {"collection", "代收货款", "float", 12, 60, kFmtNumeric},
    {"price", "运价", "string", 32, 80},
    {"is_show_contact", "", "bool", 0, 0},
    {"departure_time", "起运时间", "datetime", 0, 160},
    {"end_time", "有效期", "datetime", 0, 160},
    {"contact", "联系人", "string", 0, 60},
    {"phone", "联系电话", "string", 0, 120},
    {"handling_descr", "搬运说明", "string", 255, 120},
    {"driver_subsidy", "司机福利补贴", "string", 128, 120},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// goods_transaction_id ties an offer to its transaction, so one transaction can have several rows
// here. The offer has a task_state of its own, decoded with the same list as the transaction's; a
// change to that list affects both. my_offer is a float, while the transaction's offer column is a
// string of length 12, so comparing the two needs a conversion. to_post_time is likewise a
// datetime here, but r_to_post_time there is a string.
const ColumnSpec kGoodsTransactionOfferColumns[] = {
    {"id", "ID", "id", 0, 0, kFmtFilled},
    {"goods_transaction_id", "", "id", 0, 0},
    {"offer_time", "报价时间", "datetime", 0, 120},
    {"driver_name", "司机姓名", "string", 32, 60},
    {"driver_phone", "司机电话", "string", 32, 60},
    {"my_offer", "报价", "float", 12, 60, kFmtNumeric},
    {"vehicle_number", "车牌", "string", 32, 60, kFmtUpperCase},
    {"vehicle_type", "车型", "string", 32, 60, 0, nullptr, 0, 0, nullptr, "vehicle_type", "name", "VEHICLE_TYPE"},
    {"slogan", "竞标口号", "string", 64, 60},
    {"task_state", "状态", "string", 0, 60, kFmtCoded, "task_state", kAlignCenter},
    {"canceled_reason", "取消原因", "string", 64, 120},
    {"to_post_time", "到岗时间", "datetime", 0, 90},
    {"depart_time", "发车时间", "datetime", 0, 90},
    {"done_time", "完成时间", "datetime", 0, 90},
    {"remark", "备注", "string", 128, 120},
};

// The key bits sit on department_id and code together, so the pair is what they mark: the same
// code under two departments makes two different keys. name is not part of the key, and neither is
// parent_id.
const ColumnSpec kItemClassColumns[] = {
    {"id", "ID", "id", 0, 0},
    {"parent_id", "", "id", 0, 0},
    {"department_id", "", "id", 0, 0, kFmtUniqueMember},
    {"name", "名称", "string", 32, 0},
    {"code", "代码", "string", 16, 0, kFmtUniqueMember},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// rate and in_rate are plain floats, and nothing in the definition says whether a value is a
// percentage or a fraction, so code that multiplies by them has to know which. transport_mode,
// loading_type and package_type have no code type, unlike ts_transport_mode in the waybill
// summary, which is decoded through a list.
const ColumnSpec kInsuranceProductColumns[] = {
    {"id", "", "id", 0, 0},
    {"service_company_id", "", "id", 0, 0},
    {"service_company_code", "", "string", 0, 0},
    {"name", "保险产品", "string", 64, 0},
    {"product_code", "产品代码", "string", 16, 0},
    {"transport_mode", "运输方式", "string", 32, 0},
    {"loading_type", "装载方式", "string", 32, 0},
    {"package_type", "包装方式", "string", 32, 0},
    {"goods_type", "物品类型", "string", 32, 0},
    {"rate", "费率", "float", 12, 0, kFmtNumeric},
    {"in_rate", "内部费率", "float", 12, 0, kFmtNumeric},
    {"min_coverage", "最低保额", "float", 12, 0, kFmtNumeric},
    {"auto_limit_amount", "自动核保额度", "float", 12, 0, kFmtNumeric},
    {"notice", "承保说明", "string", 255, 0},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// number is the batch and invoice_number the invoice itself, with lengths 16 and 32, so the two
// must not be swapped. Each stage has its person and time: applicant with apply_time, approver
// with approved_time, get_man with get_time, and invoice_state stands beside them as a coded
// column. is_invalid and is_deleted are separate flags, so a voided invoice can still be a row
// that is not deleted. created_time is written out after kMadeByColumns, whereas the container
// columns end with kMadeByAndWhenColumns and write no time themselves.
constexpr auto kInvoiceRecordColumns = JoinColumns({
    {"id", "", "id", 0, 0},
    {"company_id", "", "id", 0, 0},
    {"department_id", "", "id", 0, 0},
    {"is_invalid", "", "bool", 0, 0},
    {"is_deleted", "", "bool", 0, 0},
    {"number", "开票批次", "string", 16, 0},
    {"invoice_number", "发票编号", "string", 32, 0},
    {"custom_name", "开票单位", "string", 32, 0},
    {"tax_number", "开票税号", "string", 32, 0},
    {"amount", "开票金额", "float", 12, 0, kFmtNumeric},
    {"invoice_state", "状态", "string", 0, 0, kFmtCoded, "invoice_state"},
    {"custom_address", "客户地址", "string", 64, 0},
    {"custom_contact", "联系人", "string", 16, 0},
    {"custom_phone", "客户电话", "string", 16, 0},
    {"applicant", "申请人", "string", 16, 0},
    {"approver", "", "string", 16, 0},
    {"approver_name", "审批人", "string", 16, 0},
    {"get_man", "领取人", "string", 16, 0},
    {"apply_time", "申请时间", "datetime", 0, 0},
    {"approved_time", "审批时间", "datetime", 0, 0},
    {"get_time", "领取时间", "datetime", 0, 0},
}, kMadeByColumns, {
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// Each row is one pair, so an invoice covering three waybills takes three rows with the same
// invoice_id. No amount is kept per pair; the amount stands on the invoice as a whole.
const ColumnSpec kInvoiceRelateOrderColumns[] = {
    {"id", "", "id", 0, 0},
    {"invoice_id", "", "id", 0, 0},
    {"shipping_order_id", "", "id", 0, 0},
};
// clang-format on

} // namespace

// The container's eight charges, from freight to put_container_fee, are separate money columns,
// and there is no total column. Code that needs the sum has to add them itself, and a ninth charge
// would have to be added there too.
const TableSpec kContainerInfoTable = {"CONTAINER_INFO", "ct", "集装箱信息",
                                       "table",          "",   kContainerInfoColumns};
// Several rows depend on fillers. In vehicle_type the zeros and nulls after the width lead up to
// the last three fields, "vehicle_type", "name" and "VEHICLE_TYPE"; dropping one filler would
// shift them into the wrong fields. In unit_of_weight the 0 after "weight" fills the place where
// transaction_state puts kAlignCenter, so its alignment flags land one field later. weight and
// volume mean nothing without their unit columns: a weight of 2 can be compared with another row
// only after both units are read.
const TableSpec kGoodsTransactionTable = {"GOODS_TRANSACTION",     "gt", "", "table", "",
                                          kGoodsTransactionColumns};
const TableSpec kGoodsTransactionOfferTable = {"GOODS_TRANSACTION_OFFER",    "gto", "", "table", "",
                                               kGoodsTransactionOfferColumns};
// The registered name is WAREHOUSE_ITEM_CLASS, not the name of the constant, so lookups by name
// have to use the longer form.
const TableSpec kItemClassTable = {"WAREHOUSE_ITEM_CLASS", "g", "货物类型", "table", "", kItemClassColumns};
// The second field, "i", is the same as the invoice table's, so only the first string tells the
// two specs apart.
const TableSpec kInsuranceProductTable = {"INSURANCE_PRODUCT",     "i", "保险产品信息表", "table", "",
                                          kInsuranceProductColumns};
// Registered as INVOICE, although the constant and its columns speak of a record; a lookup for
// INVOICE_RECORD would not match this name.
const TableSpec kInvoiceRecordTable = {"INVOICE", "i", "发票信息", "table", "", kInvoiceRecordColumns};
// The relation has no caption, and neither do its columns, so a page that lists it would have to
// bring its own headings.
const TableSpec kInvoiceRelateOrderTable = {"INVOICE_RELATE_ORDER",    "irs", "", "table", "",
                                            kInvoiceRelateOrderColumns};
