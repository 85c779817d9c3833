#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/master/MasterSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Customers with their address books, contracts, remembered goods names and the settings of
// their own outside systems.

namespace
{

// clang-format off
// Code, name, pinyin and short name start a search from the filter cell of a list. The term
// "settlement_cycles" is a date, as the service defines it.
constexpr auto kCustomerColumns = JoinColumns({
    {.name = "code", .caption = "客户代码", .dbType = "string", .length = 16, .width = 80, .fmt2 = kFmt2ScanColumn},
    {.name = "name", .caption = "客户名称", .dbType = "string", .length = 64, .width = 160, .fmt2 = kFmt2ScanColumn},
    {.name = "py", .caption = "拼音缩写", .dbType = "string", .length = 32, .width = 80, .fmt2 = kFmt2ScanColumn},
    {.name = "short_name", .caption = "客户简称", .dbType = "string", .length = 32, .width = 80, .fmt2 = kFmt2ScanColumn},
    {"s_dp_name", "结算网点", "string", 64, 120},
    {"contact", "联系人", "string", 32, 80},
    {"phone", "电话", "string", 32, 120},
    {"mobile", "手机", "string", 32, 120},
    {"fax", "传真", "string", 32, 120},
    {"address", "客户地址", "string", 128, 180},
    {"warehouse_charge_type", "仓储计费方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "warehouse_charge_type"},
    {"classify", "客户分类", "string", 16, 80, kFmtCoded | kFmtReadOnly, "custom_classify"},
    {"credit", "信用等级", "string", 16, 80, kFmtCoded | kFmtReadOnly, "custom_credit"},
    {"invoice_title", "开票抬头", "string", 64, 160},
    {"invoice_title2", "开票抬头2", "string", 64, 160},
    {"email", "邮箱", "string", 64, 120},
    {"tax_number", "税号1", "string", 32, 120},
    {"tax_number2", "税号2", "string", 32, 120},
    {"settlement_cycles", "账期", "date", 0, 100},
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"delivery_type", "送货方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "delivery_type"},
    {"sn_rule", "SN码规则", "string", 64, 120},
    {"sn_prefix", "SN码前缀", "string", 8, 80},
    {"sn_suffix", "SN码后缀", "string", 8, 80},
    {"snumber_rule", "运单号规则", "string", 64, 120},
    {"snumber_prefix", "运单号前缀", "string", 8, 80},
    {"snumber_suffix", "运单号后缀", "string", 8, 80},
    {"bar_rule", "条码码规则", "string", 64, 120},
    {"bar_prefix", "条码前缀", "string", 8, 80},
    {"bar_suffix", "条码后缀", "string", 8, 80},
    {"settle_deadline", "结算期限", "int", 12, 80},
    {"uni_credit_code", "统一信用代码", "string", 32, 120},
    {"head", "公司负责人", "string", 32, 80},
    {"bank_name", "开户银行", "string", 64, 120},
    {"bank_account", "银行帐号", "string", 32, 120},
    {"enquiry_phone", "查询电话", "string", 32, 120},
    {"pallet_inventory", "托盘库存", "int", 12, 80},
    {"pallet_limit", "在库托盘上限", "int", 12, 80},
    {"discount", "折扣", "float", 12, 80},
    {"manage_fee", "管理费", "money", 12, 80},
    {"tax_rate", "税率", "string", 16, 80, kFmtCoded, "tax_rate"},
    {"storage_price", "仓储费单价", "price", 12, 80},
    {"is_tax_price", "含税价", "bool", 0, 60},
    {"mon_days", "月计费天数", "float", 12, 80},
    {"loading_rate", "人工装货费率", "float", 12, 100},
    {"unloading_rate", "人工卸货费率", "float", 12, 100},
    {"forklift_rate", "机械装货费率", "float", 12, 100},
    {"forklift_u_rate", "机械卸货费率", "float", 12, 100},
    {"rent_area", "租面积(平米)", "float", 12, 80},
    {"rent_location", "租库位(个)", "float", 12, 80},
    {"start_fee", "起步费", "money", 12, 80},
    {"start_value", "起步数量", "float", 12, 80},
    {"warehouse_in_fee_rate", "进仓费增加比例", "float", 12, 80},
    {"advanced_fee_rate", "代垫费增加比例", "float", 12, 80},
    {"wx_openid", "微信ID", "string", 32, 160},
    {"remark", "备注", "string", 128, 250},
}, kMadeByColumns, {
    {"goods_code", "商品编码前缀", "string", 4, 80},
    {"is_virtual", "虚拟", "bool", 0, 60},
    {"if_type", "接口类型", "string", 8, 80},
    {"if_name", "接口名称", "string", 0, 80},
    {"err_msg", "接口错误信息", "string", 0, 128},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"id", "ID", "id", 0, 40},
});

const ColumnSpec kCustomerConsigneeAddressColumns[] = {
    {"consignee_name", "收货单位", "string", 32, 80},
    {"consignee_address", "收货地址", "string", 64, 250},
};

const ColumnSpec kCustomerConsigneeContactColumns[] = {
    {"consignee_name", "收货单位", "string", 32, 80},
    {"consignee_contact", "收货联系人", "string", 32, 80},
    {"consignee_phone", "收货电话", "string", 64, 140},
    {"consignee_address", "收货地址", "string", 64, 250},
};

const ColumnSpec kCustomerConsigneeNameColumns[] = {
    {"consignor_name", "发货单位", "string", 64, 160},
    {"consignee_name", "收货单位", "string", 64, 160},
    {"consignee_contact", "收货人", "string", 32, 80},
    {"consignee_phone", "收货电话", "string", 64, 140},
    {"consignee_address", "收货地址", "string", 64, 250},
};

const ColumnSpec kCustomerConsigneePhoneColumns[] = {
    {"consignee_name", "收货单位", "string", 32, 80},
    {"consignee_phone", "收货电话", "string", 64, 140},
};

const ColumnSpec kCustomerConsignorAddressColumns[] = {
    {"consignor_name", "发货单位", "string", 32, 80},
    {"consignor_address", "发货地址", "string", 64, 250},
};

const ColumnSpec kCustomerConsignorContactColumns[] = {
    {"consignor_name", "发货单位", "string", 32, 80},
    {"consignor_contact", "发货联系人", "string", 32, 80},
    {"consignor_phone", "发货电话", "string", 64, 140},
    {"consignor_address", "发货地址", "string", 64, 250},
};

const ColumnSpec kCustomerConsignorNameColumns[] = {
    {"consignor_name", "发货单位", "string", 64, 160},
    {"consignor_contact", "发货人", "string", 32, 80},
    {"consignor_phone", "发货电话", "string", 64, 140},
    {"consignor_address", "发货地址", "string", 64, 250},
};

const ColumnSpec kCustomerConsignorPhoneColumns[] = {
    {"consignor_name", "发货单位", "string", 32, 80},
    {"consignor_phone", "发货电话", "string", 64, 140},
};

constexpr auto kCustomerContractColumns = JoinColumns(kContractProjectColumns, {
    {"customer_name", "客户名称", "string", 64, 120},
    {"customer_code", "客户代码", "string", 32, 100},
}, kContractSupplierColumns, kContractTermColumns, kMadeByAndWhenColumns);

constexpr auto kCustomerContractItemColumns = JoinColumns(kContractPartColumns, {
    {"specification", "规格", "string", 32, 80},
}, kPackageMeasureColumns, {
    {.name = "vehicle_type", .caption = "车型", .dbType = "string", .length = 32, .width = 80, .codeItem = "vehicle_type", .descrItem = "name"},
    {"price_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"price", "单价", "float", 12, 80},
    {"back_price", "返程单价", "float", 12, 80},
}, kPickupDeliveryFeeColumns, kContractRouteColumns);

const ColumnSpec kCustomerGoodsNameColumns[] = {
    {"consignor_name", "发货单位", "string", 64, 140},
    {"goods_name", "货物名称", "string", 64, 140},
};

// The password and the application key are credentials of the customer's own system.
constexpr auto kCustomerIfColumns = JoinColumns({
    {"customer_name", "客户名称", "string", 64, 80},
}, kInterfaceHostColumns, {
    {"if_appid", "APPID", "string", 64, 160},
    {.name = "if_appkey", .caption = "APPKEY", .dbType = "string", .length = 64, .width = 160, .secret = true},
    {"if_account", "账号", "string", 32, 80},
    {.name = "if_passwd", .caption = "密码", .dbType = "string", .length = 128, .width = 80, .secret = true},
    {"if_callback", "回调地址", "string", 255, 80},
}, kInterfaceParamColumns, {
    {"is_get_order", "获取订单", "bool", 0, 80},
    {"is_sync_goods", "同步物料", "bool", 0, 80},
    {"not_sync_goods_wv", "不同步物料单品重量体积", "bool", 0, 80},
    {"is_back_done", "回传进出库结果", "bool", 0, 80},
    {"if_back_time", "回传时间", "datetime", 0, 140},
}, kSendBackTrackingColumns, {
    {"is_back_vehicle_track", "回传车辆行驶轨迹", "bool", 0, 80},
});
// clang-format on

const UIStep kCustomerSteps[] = {AllOf("RZ_CUSTOMER")};
// Every address-book layout ends with the customer's name, which no table of the book has.
const UIStep kBookCustomerName = Own("customer_name", "客户名称", "string", 160);
const UIStep kConsigneeAddressSteps[] = {AllOf("RZ_CUSTOMER_CONSIGNEE_ADDRESS"), kBookCustomerName};
const UIStep kConsigneeContactSteps[] = {AllOf("RZ_CUSTOMER_CONSIGNEE_CONTACT"), kBookCustomerName};
const UIStep kConsigneeNameSteps[] = {AllOf("RZ_CUSTOMER_CONSIGNEE_NAME"), kBookCustomerName};
const UIStep kConsigneePhoneSteps[] = {AllOf("RZ_CUSTOMER_CONSIGNEE_PHONE"), kBookCustomerName};
const UIStep kConsignorAddressSteps[] = {AllOf("RZ_CUSTOMER_CONSIGNOR_ADDRESS"), kBookCustomerName};
const UIStep kConsignorContactSteps[] = {AllOf("RZ_CUSTOMER_CONSIGNOR_CONTACT"), kBookCustomerName};
const UIStep kConsignorNameSteps[] = {AllOf("RZ_CUSTOMER_CONSIGNOR_NAME"), kBookCustomerName};
const UIStep kConsignorPhoneSteps[] = {AllOf("RZ_CUSTOMER_CONSIGNOR_PHONE"), kBookCustomerName};
const UIStep kCustomerContractSteps[] = {AllOf("RZ_CUSTOMER_CONTRACT")};
// clang-format off
constexpr auto kCustomerContractItemSteps = JoinSteps({
    AllOf("RZ_CUSTOMER_CONTRACT_ITEM"),
}, kColumnsOf<"RZ_CUSTOMER_CONTRACT", "project_name", "project_type", "supplier", "supplier_code",
    "customer_name", "start_date", "end_date">);
// clang-format on

} // namespace

const TableSpec kCustomerTable = {"RZ_CUSTOMER", "", "仓储客户信息表", "table", "", kCustomerColumns};
const UITableRecipe kCustomerUITable = {"ui_table_rz_customer", "RZ_CUSTOMER", "客户信息", "ui_table",
                                        "wms_customer_mg",      kCustomerSteps};

// The address book: each table and its layout, which adds the customer's name.
const TableSpec kCustomerConsigneeAddressTable = {
    "RZ_CUSTOMER_CONSIGNEE_ADDRESS", "", "收货地址信息", "table", "ui_table",
    kCustomerConsigneeAddressColumns};
const TableSpec kCustomerConsigneeContactTable = {
    "RZ_CUSTOMER_CONSIGNEE_CONTACT", "", "收货联系人信息", "table", "ui_table",
    kCustomerConsigneeContactColumns};
const TableSpec kCustomerConsigneeNameTable = {
    "RZ_CUSTOMER_CONSIGNEE_NAME", "", "收货人信息", "table", "ui_table", kCustomerConsigneeNameColumns};
const TableSpec kCustomerConsigneePhoneTable = {
    "RZ_CUSTOMER_CONSIGNEE_PHONE", "", "收货电话信息", "table", "ui_table", kCustomerConsigneePhoneColumns};
const TableSpec kCustomerConsignorAddressTable = {
    "RZ_CUSTOMER_CONSIGNOR_ADDRESS", "", "发货地址信息", "table", "ui_table",
    kCustomerConsignorAddressColumns};
const TableSpec kCustomerConsignorContactTable = {
    "RZ_CUSTOMER_CONSIGNOR_CONTACT", "", "发货联系人信息", "table", "ui_table",
    kCustomerConsignorContactColumns};
const TableSpec kCustomerConsignorNameTable = {
    "RZ_CUSTOMER_CONSIGNOR_NAME", "", "发货人信息", "table", "ui_table", kCustomerConsignorNameColumns};
const TableSpec kCustomerConsignorPhoneTable = {
    "RZ_CUSTOMER_CONSIGNOR_PHONE", "", "发货电话信息", "table", "ui_table", kCustomerConsignorPhoneColumns};
const UITableRecipe kCustomerConsigneeAddressUITable = {.name = "ui_table_customer_consignee_address",
                                                        .table = "RZ_CUSTOMER_CONSIGNEE_ADDRESS",
                                                        .caption = "收货地址信息",
                                                        .steps = kConsigneeAddressSteps};
const UITableRecipe kCustomerConsigneeContactUITable = {.name = "ui_table_customer_consignee_contact",
                                                        .table = "RZ_CUSTOMER_CONSIGNEE_CONTACT",
                                                        .caption = "收货联系人信息",
                                                        .steps = kConsigneeContactSteps};
const UITableRecipe kCustomerConsigneeNameUITable = {.name = "ui_table_customer_consignee_name",
                                                     .table = "RZ_CUSTOMER_CONSIGNEE_NAME",
                                                     .caption = "收货人信息",
                                                     .steps = kConsigneeNameSteps};
const UITableRecipe kCustomerConsigneePhoneUITable = {.name = "ui_table_customer_consignee_phone",
                                                      .table = "RZ_CUSTOMER_CONSIGNEE_PHONE",
                                                      .caption = "收货电话信息",
                                                      .steps = kConsigneePhoneSteps};
const UITableRecipe kCustomerConsignorAddressUITable = {.name = "ui_table_customer_consignor_address",
                                                        .table = "RZ_CUSTOMER_CONSIGNOR_ADDRESS",
                                                        .caption = "发货地址信息",
                                                        .steps = kConsignorAddressSteps};
const UITableRecipe kCustomerConsignorContactUITable = {.name = "ui_table_customer_consignor_contact",
                                                        .table = "RZ_CUSTOMER_CONSIGNOR_CONTACT",
                                                        .caption = "发货联系人信息",
                                                        .steps = kConsignorContactSteps};
const UITableRecipe kCustomerConsignorNameUITable = {.name = "ui_table_customer_consignor_name",
                                                     .table = "RZ_CUSTOMER_CONSIGNOR_NAME",
                                                     .caption = "发货人信息",
                                                     .steps = kConsignorNameSteps};
const UITableRecipe kCustomerConsignorPhoneUITable = {.name = "ui_table_customer_consignor_phone",
                                                      .table = "RZ_CUSTOMER_CONSIGNOR_PHONE",
                                                      .caption = "发货电话信息",
                                                      .steps = kConsignorPhoneSteps};

const TableSpec kCustomerContractTable = {"RZ_CUSTOMER_CONTRACT",  "c", "客户合同信息表", "table", "",
                                          kCustomerContractColumns};
const TableSpec kCustomerContractItemTable = {
    "RZ_CUSTOMER_CONTRACT_ITEM", "c", "客户合同零件信息表", "table", "", kCustomerContractItemColumns};
const TableSpec kCustomerGoodsNameTable = {"RZ_CUSTOMER_GOODS_NAME", "", "货物名称信息", "table", "ui_table",
                                           kCustomerGoodsNameColumns};
const TableSpec kCustomerIfTable = {"RZ_CUSTOMER_IF", "", "客户接口表", "table", "", kCustomerIfColumns};
const UITableRecipe kCustomerContractUITable = {
    .name = "ui_table_rz_customer_contract", .caption = "客户合同信息", .steps = kCustomerContractSteps};
const UITableRecipe kCustomerContractItemUITable = {.name = "ui_table_rz_customer_contract_item",
                                                    .caption = "客户合同零件信息",
                                                    .steps = kCustomerContractItemSteps};
const UITableRecipe kCustomerGoodsNameUITable = {.name = "ui_customer_goods_name",
                                                 .table = "RZ_CUSTOMER_GOODS_NAME",
                                                 .caption = "货物名称",
                                                 .steps = kAllOfItsTable};
const UITableRecipe kCustomerIfUITable = {.name = "ui_table_rz_customer_if",
                                          .table = "RZ_CUSTOMER_IF",
                                          .caption = "客户接口表",
                                          .kind = "ui_table",
                                          .steps = kAllOfItsTable};
