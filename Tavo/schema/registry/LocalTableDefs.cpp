/*
 * Holds the column lists and table specs of the local database and the member functions that
 * register them. Most tables are plain data: a spec ties a table name to a column list, and a
 * one-line function passes the spec to RegisterLocalTable. Two tables get their columns in code
 * instead: the waybill finance table, whose columns come in repeated groups, and the combined
 * goods list, which is copied from two other tables. The functions run as registration steps of
 * CTableContainer, so the order in which they stand here has no effect. Rows refer to each other
 * through plain columns such as shipping_order_id and consignor_id.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/TableData.h"

// The definitions of the local tables of "tavo.db". They are the file format of that file: the
// local schema build creates and migrates every table from them, column by column, in order.

// The local cache of the print templates; the service's definition shares its last seven
// columns, so the two cannot drift apart.
// clang-format off
const ColumnSpec kPrintTempColumns[10] = {
    {"id", "", "id"},
    {"company_id", "", "id"},
    {"department_id", "", "id"},
    {"type", "类型", "string", 16, 80, 0x202, "temp_type"},
    {"content", "内容", "mediumtext"},
    {"name", "名称", "string", 32, 120},
    {"is_used", "状态", "bool", 0, 60},
    {"is_deleted", "", "bool"},
    {"version", "", "int"},
    {"seq", "", "int"},
};
// clang-format on

namespace
{

// clang-format off
const ColumnSpec kAccountInfoColumns[] = {
    {"id", "", "id"},
    {"company_id", "", "int"},
    {"department_id", "", "int"},
    {"username", "用户帐号", "", 16, 0, 0, nullptr, 0, kAlignCenter},
    {"displayname", "用户帐号", "", 16, 0, 0, nullptr, 0, kAlignCenter},
    {"password", "password", "", 32, 0, 0, nullptr, 0, kAlignCenter},
    {"md5_password", "md5_password", "", 32, 0, 0, nullptr, 0, kAlignCenter},
    {"company_code", "公司代码", "", 16, 0, 0, nullptr, 0, kAlignCenter},
    {"company_name", "公司名称", "", 64, 0, 0, nullptr, 0, kAlignCenter},
    {"department_name", "所属部门", "string", 32, 0, 0, nullptr, 0, kAlignCenter},
    {"department_title", "所属部门", "string", 64, 0, 0, nullptr, 0, kAlignCenter},
    {"update_time", "更新日期", "datetime", 0, 0, 0, nullptr, 0, kAlignCenter},
};

// A plain name and value store with no owner column, so a setting kept here applies to the whole
// local file. Settings of one user go to kUserConfigColumns, which adds the username.
const ColumnSpec kConfigColumns[] = {
    {"id", "", "id"},
    {"name", "名称", "string", 128},
    {"value", "值", "string", 255},
};

// Parameters are scoped by company and department, with username as a further column. A short
// setting fits the 32 characters of value, while content is a mediumtext for long ones.
const ColumnSpec kConfigParamsColumns[] = {
    {"id", "", "id"},
    {"company_id", "", "int"},
    {"department_id", "", "int"},
    {"version", "", "int"},
    {"type", "类型", "string", 16},
    {"code", "编码", "string", 128},
    {"descr", "描述", "text"},
    {"content", "内容", "mediumtext"},
    {"username", "用户名", "string", 16},
    {"use_default", "", "bool"},
    {"value", "", "string", 32},
    {"update_time", "", "timestamp", 32},
};

// This table has no id column, so a row can only be told by its username. Its update_time is an
// int, so a writer must store a number and not a date text.
const ColumnSpec kTempUserColumns[] = {
    {"username", "用户名", "string", 16},
    {"password", "密码", "string", 32},
    {"update_time", "", "int"},
};

// The per-user counterpart of kConfigColumns. The limits are tighter: name holds 64 characters
// against 128 there, and value 128 against 255, so a value that fits the general table may not fit
// here.
const ColumnSpec kUserConfigColumns[] = {
    {"id", "", "id"},
    {"username", "用户账号", "string", 16},
    {"name", "名称", "string", 64},
    {"value", "值", "string", 128},
};

// One row ties a user to one tab; seq carries the position, so the order of a user's tabs does not
// depend on the order of the rows.
const ColumnSpec kUserTabColumns[] = {
    {"id", "", "id"},
    {"username", "名称", "string", 16},
    {"tab_id", "", "id"},
    {"seq", "序号", "int"},
};

// The head row of a stored layout. Its columns are rows of UI_TABLE_ITEM, which point back through
// ui_table_id, so a head and its items have to be written and removed together.
const ColumnSpec kUiTableColumns[] = {
    {"id", "", "id"},
    {"company_id", "", "id"},
    {"name", "名称", "string", 32},
    {"username", "所属用户", "string", 16},
    {"code", "代码", "string", 64},
    {"is_deleted", "", "bool"},
    {"version", "版本号", "int"},
    {"created_time", "创建时间", "datetime"},
};

// One row is one column of a stored layout. parent_code and code together tell where the column
// comes from and which it is, width and fmt override its look, and is_used is separate from
// is_deleted, so a column can be switched off without being marked as deleted.
const ColumnSpec kUiTableItemColumns[] = {
    {"id", "", "id"},
    {"ui_table_id", "", "id"},
    {"name", "名称", "string", 32},
    {"parent_code", "父代码", "string", 64},
    {"code", "代码", "string", 64},
    {"width", "宽度", "int"},
    {"fmt", "格式", "int"},
    {"seq", "序号", "int"},
    {"is_deleted", "", "bool"},
    {"is_used", "", "bool"},
    {"created_time", "创建时间", "datetime"},
};

// A user's own variant of a layout: ui_table_code names the layout it is based on and code names
// the variant itself, so the two must not be mixed up when a variant is looked up.
const ColumnSpec kUiTableUserColumns[] = {
    {"id", "", "id"},
    {"company_id", "", "id"},
    {"username", "所属用户", "string", 16},
    {"name", "名称", "string", 32},
    {"ui_table_code", "", "string", 64},
    {"code", "代码", "string", 64},
    {"is_deleted", "", "bool"},
    {"version", "版本号", "int"},
    {"created_time", "创建时间", "datetime"},
};

// An item names its variant twice, by ui_table_user_id and by ui_table_user_code; code that moves
// an item to another variant has to change both. Unlike kUiTableItemColumns it has no fmt column,
// so a variant does not store a format.
const ColumnSpec kUiTableUserItemColumns[] = {
    {"id", "", "id"},
    {"ui_table_user_id", "", "id"},
    {"ui_table_user_code", "", "string", 64},
    {"parent_code", "", "string", 16},
    {"name", "名称", "string", 32},
    {"type", "", "string", 16},
    {"code", "代码", "string", 64},
    {"width", "宽度", "int"},
    {"is_used", "使用", "bool"},
    {"is_deleted", "", "bool"},
    {"seq", "顺序", "int"},
    {"created_time", "创建时间", "datetime"},
};

// JoinColumns puts the shared record columns first and the table's own after them. A change to
// kRecordIdColumns therefore reaches the four tables here that start with it: both printer tables,
// the remark history and the account sets.
constexpr auto kLocalPrinterColumns = JoinColumns(kRecordIdColumns, {
    {"type", "类型", "string", 32, 100},
    {"print_temp_id", "", "id"},
    {"printer", "打印机名称", "string", 128, 200},
});

// The vertical and horizontal offsets are stored as text, so a reader has to convert them before
// calculating and has to cope with an empty string.
constexpr auto kRzSetupPrinterColumns = JoinColumns(kRecordIdColumns, {
    {"type", "类型", "string", 32, 100},
    {"printer_name", "打印机名称", "string", 128, 200},
    {"vertical", "竖向偏移", "string", 16, 80},
    {"horizontal", "横向偏移", "string", 16, 80},
    {"update_time", "跟新时间", "datetime"},
    {"print_temp_id", "", "id"},
    {"version", "", "int"},
});

// Similar to kConfigParamsColumns but reduced to one short value per name: there is no type, code
// or long content, and value may take 128 characters.
const ColumnSpec kRzParamsSettingColumns[] = {
    {"id", "", "id"},
    {"company_id", "", "int"},
    {"department_id", "", "int"},
    {"name", "名称", "string", 64},
    {"value", "", "string", 128},
    {"update_time", "", "timestamp", 32},
};

// Only consignor_name is part of the unique key. The company and department are ordinary columns,
// so the same name under two departments is still one key value. The contact, phone and address
// here are single values; the three tables that follow hold several for each consignor.
const ColumnSpec kRzShippingOrderConsignorNameColumns[] = {
    {"id", "ID", "id"},
    {"company_id", "", "id"},
    {"department_id", "", "id"},
    {"consignor_name", "发货单位", "string", 64, 200, kFmtUniqueMember},
    {"consignor_contact", "联系人", "string", 64, 80},
    {"consignor_phone", "电话", "string", 64, 160},
    {"consignor_address", "地址", "string", 64, 250},
    {"update_time", "", "int"},
};

// The key is the pair of consignor and contact name. The same contact may stand under consignors 7
// and 8 as two rows, but a second row for 7 with that name has the same key. Phone and address are
// outside the key, so a changed phone does not make a new contact.
const ColumnSpec kRzShippingOrderConsignorContactColumns[] = {
    {"id", "", "id"},
    {"consignor_id", "", "int", 0, 0, kFmtUniqueMember},
    {"consignor_contact", "发货人", "string", 32, 80, kFmtUniqueMember},
    {"consignor_phone", "电话", "string", 32, 140},
    {"consignor_address", "地址", "string", 64, 250},
    {"update_time", "", "int"},
};

// Here the phone itself is in the key, so a consignor can have several numbers, each listed once,
// whether or not a contact goes with them.
const ColumnSpec kRzShippingOrderConsignorPhoneColumns[] = {
    {"id", "", "id"},
    {"consignor_id", "", "int", 0, 0, kFmtUniqueMember},
    {"consignor_phone", "发货电话", "string", 32, 140, kFmtUniqueMember},
    {"update_time", "", "int"},
};

// The address is a member of the key along with the consignor, so two spellings of one address
// count as two entries.
const ColumnSpec kRzShippingOrderConsignorAddressColumns[] = {
    {"id", "", "id"},
    {"consignor_id", "", "int", 0, 0, kFmtUniqueMember},
    {"consignor_address", "发货地址", "string", 32, 250, kFmtUniqueMember},
    {"update_time", "", "int"},
};

// A consignee is kept under a consignor: the key is consignor_id with consignee_name. A company
// that receives goods from two consignors therefore has two rows with two ids, and its contacts,
// phones and addresses are kept separately for each.
const ColumnSpec kRzShippingOrderConsigneeNameColumns[] = {
    {"id", "ID", "id"},
    {"company_id", "", "id"},
    {"department_id", "", "id"},
    {"consignor_id", "ID", "id", 0, 0, kFmtUniqueMember},
    {"consignee_name", "收货单位", "string", 64, 160, kFmtUniqueMember},
    {"consignee_contact", "联系人", "string", 64, 80},
    {"consignee_phone", "电话", "string", 64, 140},
    {"consignee_address", "地址", "string", 64, 250},
    {"update_time", "", "int"},
};

// Keyed by the id of a row in RZ_SHIPPING_ORDER_CONSIGNEE_NAME, which already depends on a
// consignor. The consignor is thus implied by consignee_id and needs no column of its own.
const ColumnSpec kRzShippingOrderConsigneeContactColumns[] = {
    {"id", "", "id"},
    {"consignee_id", "", "int", 0, 0, kFmtUniqueMember},
    {"consignee_contact", "联系人", "string", 32, 80, kFmtUniqueMember},
    {"consignee_phone", "电话", "string", 32, 140},
    {"consignee_address", "地址", "string", 64, 250},
    {"update_time", "", "int"},
};

// Follows the consignor's phone table with consignee_id in place of consignor_id; a change to the
// key of one usually has to be made in the other as well.
const ColumnSpec kRzShippingOrderConsigneePhoneColumns[] = {
    {"id", "", "id"},
    {"consignee_id", "", "int", 0, 0, kFmtUniqueMember},
    {"consignee_phone", "收货电话", "string", 32, 140, kFmtUniqueMember},
    {"update_time", "", "int"},
};

// The address is part of the key, so editing it in place changes the identity of the row, and the
// new text may meet a row that already exists for the consignee.
const ColumnSpec kRzShippingOrderConsigneeAddressColumns[] = {
    {"id", "", "id"},
    {"consignee_id", "", "int", 0, 0, kFmtUniqueMember},
    {"consignee_address", "收货地址", "string", 32, 250, kFmtUniqueMember},
    {"update_time", "", "int"},
};

// All three of company, department and name form the key, so every department keeps its own list
// of stations and two departments can both hold the same name.
const ColumnSpec kRzOriginStationColumns[] = {
    {"id", "", "id"},
    {"company_id", "", "id", 0, 0, kFmtUniqueMember},
    {"department_id", "", "id", 0, 0, kFmtUniqueMember},
    {"name", "名称", "string", 32, 0, kFmtUniqueMember},
    {"update_time", "", "int"},
};

const ColumnSpec kRzViaStationColumns[] = {
    {"id", "", "id"},
    {"company_id", "", "id", 0, 0, kFmtUniqueMember},
    {"department_id", "", "id", 0, 0, kFmtUniqueMember},
    {"name", "名称", "string", 64, 0, kFmtUniqueMember},
    {"update_time", "", "int"},
};

// The phone is not a key member: a station has one row per department, and a new number replaces
// the old one in that row instead of adding another.
const ColumnSpec kRzDestStationColumns[] = {
    {"id", "", "id"},
    {"company_id", "", "id", 0, 0, kFmtUniqueMember},
    {"department_id", "", "id", 0, 0, kFmtUniqueMember},
    {"name", "名称", "string", 64, 0, kFmtUniqueMember},
    {"phone", "电话", "string", 32},
    {"update_time", "", "int"},
};

// Shared by the goods, package and warehouse name tables, so a column added for one of them
// changes the stored format of all three. No column is marked as a key member, so the definition
// itself does not rule out a repeated name.
const ColumnSpec kHistoryNameColumns[] = {
    {"id", "", "id"},
    {"department_id", "", "id"},
    {"company_id", "", "id"},
    {"name", "名称", "string", 64, 120},
    {"update_time", "", "int"},
};

// remark_type separates several histories kept in one table, and a lookup has to filter on it. The
// column holds a code, and the string after the flag names the code set that supplies the text.
constexpr auto kRzRemarkHistoryColumns = JoinColumns(kRecordIdColumns, {
    {"remark_type", "", "string", 16, 0, kFmtCoded, "remark_type"},
    {"remark", "备注", "string", 255, 320},
    {"version", "", "int"},
});

// An entry is found by type and code together, since one code may occur under several types. descr
// is the text to show and seq the place within the type.
const ColumnSpec kRzConstantColumns[] = {
    {"id", "", "id"},
    {"type", "类型", "string", 32},
    {"code", "代码", "string", 64},
    {"descr", "描述", "string", 128},
    {"seq", "顺序", "int"},
};

// Unlike kRzConstantColumns there is no descr, so a row only says which codes a type offers and in
// what order; the text for a code has to come from elsewhere.
const ColumnSpec kRzOptionsColumns[] = {
    {"id", "", "id"},
    {"type", "类型", "string", 32},
    {"code", "代码", "string", 64},
    {"seq", "顺序", "int"},
};

// The regions form a tree inside one table: pid holds the id of the parent row and level the
// depth. The short names of province, city and county are repeated in each row, so a place can be
// shown without walking up the tree, but a renamed province has to be updated in its descendants
// too.
const ColumnSpec kRzRegionColumns[] = {
    {"id", "", "id"},
    {"pid", "", "id"},
    {"name", "名称", "string", 64},
    {"sname", "简称", "string", 64},
    {"psname", "省简称", "string", 64},
    {"csname", "市简称", "string", 64},
    {"dsname", "区县简称", "string", 64},
    {"pinyin", "拼音", "string", 128},
    {"citycode", "区域编码", "string", 32},
    {"yzcode", "邮编", "string", 32},
    {"mername", "组合名称", "string", 128},
    {"level", "", "int"},
    {"lng", "", "float"},
    {"lat", "", "float"},
};

// vehicle_type is the code and name the text shown for it. The load limits are plain floats
// without a unit column, so all rows have to use the same units.
const ColumnSpec kVehicleTypeColumns[] = {
    {"id", "", "id"},
    {"name", "车型", "string", 132},
    {"vehicle_type", "类型代码", "string", 16},
    {"max_weight", "载重", "float"},
    {"max_volume", "容积", "float"},
    {"spec", "规格", "string", 64},
    {"seq", "顺序", "int"},
};

// Column names are part of the stored format, so is_stoped has to keep this spelling. init_balance
// and balance are separate columns: nothing here derives one from the other, and code that posts
// an amount must update balance itself.
constexpr auto kRzAccountSetColumns = JoinColumns(kRecordIdColumns, {
    {"department_name", "所属网点", "string", 0, 80},
    {"number", "账簿编号", "string", 16, 80},
    {"name", "名称", "string", 64, 80},
    {"is_stoped", "状态", "bool", 0, 40, kFmtCoded},
    {"init_balance", "期初余额", "float"},
    {"balance", "当前余额", "float"},
    {"start_date", "启用日期", "date"},
    {"remark", "备注", "string", 255},
    {"op_name", "创建人", "string", 32},
    {"created_time", "创建时间", "datetime"},
});

// The list has neither an id nor an order column, because it also serves as a template:
// FillDistributionFinance copies it into RZ_DISTRIBUTION_FINANCE. A column added here reaches the
// write-off table as well.
const ColumnSpec kRzDistributionFeeColumns[] = {
    {"dest_delivery_type", "配送方式", "string", 16, 60, kFmtCoded, "delivery_type"},
    {"r_total_fee", "", "money", 0, 80},
    {"r_pickup_fee", "短驳提货费", "money", 0, 80},
    {"r_delivery_fee", "分流送货费", "money", 0, 80},
    {"r_transit_fee", "分流中转费", "money", 0, 80},
    {"r_freight", "分流运费", "money", 0, 80},
    {"r_warehouse_in_fee", "分流进仓费", "money", 0, 80},
    {"r_loading_fee", "分流装卸费", "money", 0, 80},
    {"r_forklift_fee", "分流叉车费", "money", 0, 80},
    {"r_other_fee", "分流其他费", "money", 0, 80},
    {"r_damaged_fee", "分流货损赔款", "money", 0, 80},
    {"collection_fee", "代收货款", "money", 0, 80},
    {"collect", "到付", "money", 0, 80},
};

// The waybill's main row. Fees, receipt data and finance data are in tables of their own, joined
// by shipping_order_id, which is why few money columns appear here. Approvals come as a flag, a
// person and a date, for the waybill itself, the rebate and the advanced fee; the three have to be
// set and cleared together. Damaged, repaired, returned and claimed goods are each counted in
// pieces, weight and volume. Flags combine by OR: kFmtCoded | kFmtReadOnly is 0x2 | 0x200, or
// 0x202.
const ColumnSpec kRzShippingOrderColumns[] = {
    {"id", "id", "id"},
    {"company_id", "", "id"},
    {"department_id", "", "id"},
    {"number", "托运单号", "string", 32, 80},
    {"accept_date", "受理日期", "date", 0, 100},
    {"uc", "告警", "int", 0, 30},
    {"update_count", "修改", "int", 0, 30},
    {"note_count", "看板", "int", 0, 30},
    {"urgent", "加急", "int", 0, 30},
    {"need_pickup", "提货", "int", 0, 30},
    {"damaged_count", "货损", "int", 0, 30},
    {"shipping_order_state", "状态", "string", 16, 40, kFmtCoded, "shipping_order_state"},
    {"is_reconciled", "对账", "bool", 0, 30, kFmtCoded | kFmtReadOnly},
    {"is_increase_reconciled", "增款对账", "bool", 0, 60, kFmtCoded | kFmtReadOnly},
    {"is_decrease_reconciled", "减款对账", "bool", 0, 60, kFmtCoded | kFmtReadOnly},
    {"days_in_wms", "天数", "int", 0, 30},
    {"origin_station", "发站", "string", 32, 80},
    {"via_station", "经由", "string", 32, 80},
    {"dest_station", "到站", "string", 32, 80},
    {"consignor_name", "发货单位", "string", 64, 120},
    {"consignee_name", "收货单位", "string", 64, 100},
    {"goods_name", "货物名称", "string", 128, 60},
    {"weight_or_volume", "重/泡", "string", 0, 40},
    {"package_name", "包装", "string", 64, 80},
    {"piece", "件数", "int", 0, 40},
    {"weight", "重量", "float", 0, 60},
    {"volume", "体积", "float", 0, 60},
    {"business_type", "业务类型", "string", 16, 80, kFmtCoded | kFmtReadOnly, "business_type"},
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"prepay_payment_type", "现付方式", "string", 16, 60, kFmtCoded, "payment_type"},
    {"consignor_phone", "发货人电话", "string", 32, 120},
    {"consignor_contact", "发货联系人", "string", 32, 80},
    {"consignor_address", "发货地址", "string", 128, 120},
    {"consignee_phone", "收货电话", "string", 32, 120},
    {"consignee_contact", "收货联系人", "string", 32, 80},
    {"consignee_address", "收货地址", "string", 128, 120},
    {"delivery_type", "送货方式", "string", 16, 60, kFmtCoded, "delivery_type"},
    {"receipt_type", "回单类型", "string", 16, 60, kFmtCoded, "receipt_type", 0, 0, "receipt"},
    {"number_of_receipt", "回单份数", "int", 0, 40},
    {"receipt_descr", "回单要求", "string", 64, 80},
    {"need_invoice", "开票", "bool", 0, 30},
    {"salesman", "业务员", "string", 32, 60},
    {"is_verified", "审核", "bool", 0, 40},
    {"verifier", "审核人", "string", 16, 60},
    {"verified_date", "审核日期", "date", 0, 120},
    {"is_rebate_verified", "回扣审核", "bool", 0, 40},
    {"rebate_verifier", "回扣审核人", "string", 16, 60},
    {"rebate_verified_date", "回扣审核日期", "date", 0, 120},
    {"is_advanced_fee_verified", "代垫费审核", "bool", 0, 40},
    {"advanced_fee_verifier", "代垫费审核人", "string", 16, 60},
    {"advanced_fee_verified_date", "代垫费审核日期", "date", 0, 120},
    {"op_name", "受理人", "string", 32, 60},
    {"op", "受理人", "string", 32, 60},
    {"remark", "备注", "string", 255, 120},
    {"contract_number", "合同编号", "string"},
    {"customer_number", "客户订单号", "string"},
    {"global_number", "查货单号", "string", 16, 80, kFmtListFilterRow},
    {"goods_nature", "货物性质", "string"},
    {"customer_name", "客户名称", "string", 64},
    {"origin_warehouse", "提货仓库", "string", 32, 80},
    {"dest_warehouse", "收货仓库", "string", 32, 80},
    {"param1", "扩展参数1", "string", 64},
    {"param2", "扩展参数2", "string", 128},
    {"order_numbers", "订单单号", "string", 255},
    {"unit_of_weight", "重量单位", "string", 16, 40, kFmtCoded, "weight"},
    {"unit_of_volume", "体积单位", "string", 16, 40, kFmtCoded, "volume"},
    {"split_type", "拆单", "string", 16, 60, kFmtCoded, "split_type"},
    {"is_hand_over", "交账", "bool", 0, 40},
    {"is_self_insurance", "客户自保", "bool", 0, 40},
    {"is_rebate_paid", "回扣已付", "bool", 0, 40},
    {"is_info_paid", "信息费已付", "bool", 0, 40},
    {"damaged_piece", "破损件数", "int", 0, 40},
    {"damaged_weight", "破损重量", "float", 0, 80},
    {"damaged_volume", "破损体积", "float", 0, 60},
    {"repair_piece", "修复件数", "int", 0, 40},
    {"repair_weight", "修复重量", "float", 0, 80},
    {"repair_volume", "修复体积", "float", 0, 60},
    {"back_piece", "返厂件数", "int", 0, 40},
    {"back_weight", "返厂重量", "float", 0, 80},
    {"back_volume", "返厂体积", "float", 0, 60},
    {"claim_piece", "理赔件数", "int", 0, 40},
    {"claim_weight", "理赔重量", "float", 0, 80},
    {"claim_volume", "理赔体积", "float", 0, 60},
    {"pickup_date", "提货日期", "date", 0, 100},
    {"service_date", "送货日期", "date", 0, 100},
    {"created_time", "创建时间", "datetime", 0, 120},
    {"project_name", "项目名称", "string", 128, 160},
    {"project_code", "项目代码", "string", 32, 80},
    {"origin_order_type", "来源类型", "string", 16, 40, kFmtCoded, "origin_type"},
    {"tax_rate", "税率", "string", 16, 50, kFmtCoded, "tax_rate"},
    {"tax_amount", "税额", "money", 0, 80},
    {"v_tax_amount", "税额已核", "money", 0, 80},
    {"spec_request", "特殊要求", "string", 128, 160},
    {"piece_and_unit", "件数(单位)", "string", 0, 80},
    {"is_invalid", "作废", "bool", 0, 40},
    {"is_deleted", "删除", "bool", 0, 40},
    {"consignor_province", "始发省", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"consignor_city", "始发市", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"consignor_county", "始发区", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"consignee_province", "目的省", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"consignee_city", "目的市", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"consignee_county", "目的区", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"consignor_region", "始发地", "string", 32, 80},
    {"consignee_region", "目的地", "string", 32, 80},
    {"update_remark", "修改备注", "string", 255, 120},
    {"actual_weight", "实际重量", "float"},
    {"actual_volume", "实际体积", "float"},
    {"actual_piece", "实际件数", "float"},
    {"version_1", "", "int"},
};

// shipping_order_id is the unique key, so a waybill has at most one fee row. The list is pieced
// together from shared runs and local columns, and the runs are placed where their columns belong
// in the stored order. A column added to a shared run therefore lands in the middle of this table,
// and in every other table that uses the run.
constexpr auto kRzShippingOrderFeeColumns = JoinColumns({
    {"id", "", "id"},
    {"shipping_order_id", "", "int", 0, 0, kFmtUniqueMember},
    {"price_type", "计价方式", "string", 32, 80, kFmtCoded | kFmtComboEmptyEntry, "price_type"},
    {"price", "单价", "string", 32, 80},
    {"freight", "运费", "money", 0, 80},
    {"total_fee", "费用合计", "money", 0, 80},
}, kPaymentKindColumns, kWaybillChargeColumns, kDoorstepFeeColumns, {
    {"loading_fee", "装卸费", "money", 0, 80},
}, kGoodsHandlingFeeColumns, {
    {"other_fee", "其他费用", "money", 0, 80},
    {"increase_fee", "增款", "money", 0, 80},
}, kWaybillDeductionColumns);

// One row per waybill follows the receipt through four stages: signed, sent, received back and
// returned to the factory. Each stage has its own count, date, handler and remark, so a later
// stage does not overwrite an earlier one, and receipt_state holds the current position as a code.
const ColumnSpec kRzShippingOrderReceiptColumns[] = {
    {"id", "", "id"},
    {"shipping_order_id", "", "int", 0, 0, kFmtUniqueMember},
    {"receipt_state", "回单状态", "string", 16, 80, kFmtCoded, "receipt_state"},
    {"is_receipt_verified", "回单审核", "bool", 0, 80},
    {"receipt_signer", "签收人", "string", 32, 80},
    {"number_of_signed", "签收数", "int", 0, 60},
    {"receipt_signed_date", "签收日期", "date", 0, 120},
    {"receipt_signer_idnumber", "签收人身份证", "string", 32, 180},
    {"is_agent", "代签", "bool", 0, 40},
    {"receipt_signed_remark", "签收备注", "string", 255, 80},
    {"receipt_signed_op_name", "签收经手人", "string", 32, 80},
    {"receipt_sent_date", "发出日期", "date"},
    {"number_of_sent", "发出份数", "int"},
    {"receipt_sent_op_name", "发出经手人", "string", 32, 80},
    {"receipt_sent_remark", "发出备注", "string"},
    {"number_of_recved", "收回数", "int", 0, 60},
    {"receipt_recved_date", "收回日期", "date", 0, 120},
    {"receipt_recved_remark", "收回备注", "string", 0, 80},
    {"receipt_recved_op_name", "收回经手人", "string", 32, 80},
    {"number_of_returned", "返厂数", "int", 0, 60},
    {"receipt_returned_date", "返厂日期", "date", 0, 80},
    {"receipt_returned_op_name", "返厂经手人", "string", 32, 80},
    {"receipt_returned_remark", "返厂备注", "string", 0, 80},
    {"receipt_count", "电子回单", "int", 0, 80},
};

// shipping_order_id is not a key member here, because a waybill has one row per kind of goods.
// Planned and actual figures sit side by side in separate columns. The zeros and nullptr in the
// longer rows only fill the places before the two alignment fields; leaving one out would shift
// kAlignCenter into a field with another meaning.
const ColumnSpec kRzShippingOrderGoodsListColumns[] = {
    {"id", "", "id"},
    {"shipping_order_id", "", "int"},
    {"goods_name", "货物名称", "string", 128, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"package_name", "包装", "string", 64, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"po_number", "订单号", "string", 32, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"serial", "产品序号", "string", 64, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"specification", "规格", "string", 32, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"model", "型号", "string", 32, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"weight", "重量", "float"},
    {"actual_weight", "实际重量", "float"},
    {"unit_of_weight", "重量单位", "string", 16, 80, kFmtCoded, "weight"},
    {"volume", "体积", "float"},
    {"actual_volume", "实际体积", "float"},
    {"unit_of_volume", "体积单位", "string", 16, 80, kFmtCoded, "volume"},
    {"piece", "件数", "float"},
    {"actual_piece", "实际件数", "float"},
    {"unit_of_piece", "件数单位", "string", 16, 80},
    {"length", "长", "float", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"width", "宽", "float", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"height", "高", "float", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"volume_k", "体积系数", "float", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"volume_x_k", "k*体积", "float", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"goods_remark", "备注", "string", 128, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"package_piece", "包装件数", "float", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"goods_nature", "货物性质", "string", 32, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"material", "材料", "string", 32, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"created_time", "创建时间", "datetime"},
};

// These columns have no id and no shipping_order_id, so on their own they cannot be traced to a
// goods row. They are meant to be joined to the goods columns, as DefineShippingOrderGoodsListAll
// does. None of the names occurs in kRzShippingOrderGoodsListColumns, and a new one should not
// either.
const ColumnSpec kRzShippingOrderGoodsListFeeColumns[] = {
    {"price_type", "计价标准", "string", 16, 0, kFmtCoded | kFmtComboEmptyEntry, "price_type", kAlignCenter, kAlignCenter},
    {"price", "单价", "float", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"weight_price", "重量单价", "float", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"volume_price", "体积单价", "float", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"freight", "运费", "money", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"cost_of_goods", "保价", "money", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"pickup_fee", "提货费", "money", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"delivery_fee", "送货费", "money", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"insurance", "保费", "money", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"loading_fee", "装卸费", "money", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"package_fee", "包装费", "money", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"upstairs_fee", "上楼费", "money", 0, 0, 0, nullptr, kAlignCenter, kAlignCenter},
    {"warehouse_in_fee", "进仓费", "money", 0, 60},
};

// The first string identifies the table and is what FindTable and CopyMissingColumns are given.
// The second is no identifier: "cp" is shared by several of these specs.
const TableSpec kAccountInfo = {"ACCOUNT_INFO", "cp", "参数配置表", "table", "", kAccountInfoColumns};
const TableSpec kConfig = {"CONFIG", "cp", "参数配置表", "table", "", kConfigColumns};
const TableSpec kConfigParams = {"CONFIG_PARAMS", "cp", "参数配置表", "table", "", kConfigParamsColumns};
const TableSpec kTempUser = {"TEMP_USER", "u", "账号信息表", "table", "", kTempUserColumns};
const TableSpec kUserConfig = {"USER_CONFIG", "cp", "参数配置表", "table", "", kUserConfigColumns};
const TableSpec kUserTab = {"USER_TAB", "cp", "参数配置表", "table", "", kUserTabColumns};
const TableSpec kUiTable = {"UI_TABLE", "u", "", "table", "", kUiTableColumns};
const TableSpec kUiTableItem = {"UI_TABLE_ITEM", "i", "", "table", "", kUiTableItemColumns};
const TableSpec kUiTableUser = {"UI_TABLE_USER", "u", "", "table", "", kUiTableUserColumns};
const TableSpec kUiTableUserItem = {"UI_TABLE_USER_ITEM", "i", "", "table", "", kUiTableUserItemColumns};
const TableSpec kLocalPrinter = {"LOCAL_PRINTER", "s", "打印设选择", "table", "", kLocalPrinterColumns};
const TableSpec kRzSetupPrinter = {"RZ_SETUP_PRINTER", "s", "打印设置表", "table", "", kRzSetupPrinterColumns};
const TableSpec kRzParamsSetting = {"RZ_PARAMS_SETTING", "ps", "参数配置表", "table", "", kRzParamsSettingColumns};
const TableSpec kRzShippingOrderConsignorName = {"RZ_SHIPPING_ORDER_CONSIGNOR_NAME", "cs", "", "table", "", kRzShippingOrderConsignorNameColumns};
const TableSpec kRzShippingOrderConsignorContact = {"RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT", "csc", "联系人信息", "table", "", kRzShippingOrderConsignorContactColumns};
const TableSpec kRzShippingOrderConsignorPhone = {"RZ_SHIPPING_ORDER_CONSIGNOR_PHONE", "cp", "发货电话", "table", "", kRzShippingOrderConsignorPhoneColumns};
const TableSpec kRzShippingOrderConsignorAddress = {"RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS", "ca", "发货地址", "table", "", kRzShippingOrderConsignorAddressColumns};
const TableSpec kRzShippingOrderConsigneeName = {"RZ_SHIPPING_ORDER_CONSIGNEE_NAME", "cs", "", "table", "", kRzShippingOrderConsigneeNameColumns};
const TableSpec kRzShippingOrderConsigneeContact = {"RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT", "csc", "收货联系人", "table", "", kRzShippingOrderConsigneeContactColumns};
const TableSpec kRzShippingOrderConsigneePhone = {"RZ_SHIPPING_ORDER_CONSIGNEE_PHONE", "cp", "收货电话", "table", "", kRzShippingOrderConsigneePhoneColumns};
const TableSpec kRzShippingOrderConsigneeAddress = {"RZ_SHIPPING_ORDER_CONSIGNEE_ADDRESS", "ca", "收货地址", "table", "", kRzShippingOrderConsigneeAddressColumns};
const TableSpec kRzOriginStation = {"RZ_ORIGIN_STATION", "ss", "发站信息表", "table", "", kRzOriginStationColumns};
const TableSpec kRzViaStation = {"RZ_VIA_STATION", "", "", "table", "", kRzViaStationColumns};
const TableSpec kRzDestStation = {"RZ_DEST_STATION", "", "", "table", "", kRzDestStationColumns};
// This spec and the next two differ in the table name alone; the columns are the same array.
const TableSpec kRzGoodsName = {"RZ_GOODS_NAME", "", "", "table", "", kHistoryNameColumns};
const TableSpec kRzPackageName = {"RZ_PACKAGE_NAME", "", "", "table", "", kHistoryNameColumns};
const TableSpec kRzWarehouseName = {"RZ_WAREHOUSE_NAME", "", "", "table", "", kHistoryNameColumns};
// The inline layout ui_table_rz_remark_history takes its columns from this table by name, so
// renaming the table has to be done in both places.
const TableSpec kRzRemarkHistory = {"RZ_REMARK_HISTORY", "rh", "备注", "table", "", kRzRemarkHistoryColumns};
const TableSpec kRzConstant = {"RZ_CONSTANT", "c", "常量表", "table", "", kRzConstantColumns};
const TableSpec kRzOptions = {"RZ_OPTIONS", "c", "选项表", "table", "", kRzOptionsColumns};
const TableSpec kRzRegion = {"RZ_REGION", "", "", "table", "", kRzRegionColumns};
const TableSpec kVehicleType = {"VEHICLE_TYPE", "v", "车辆类型表", "table", "", kVehicleTypeColumns};
const TableSpec kRzAccountSet = {"RZ_ACCOUNT_SET", "s", "财务帐套", "table", "", kRzAccountSetColumns};
// The name is also used by the two functions that fill RZ_DISTRIBUTION_FINANCE, which look the
// table up by this text.
const TableSpec kRzDistributionFee = {"RZ_DISTRIBUTION_FEE", "", "分流信息", "table", "", kRzDistributionFeeColumns};
const TableSpec kRzShippingOrder = {"RZ_SHIPPING_ORDER", "", "托运单", "table", "table", kRzShippingOrderColumns};
const TableSpec kRzShippingOrderFee = {"RZ_SHIPPING_ORDER_FEE", "", "托运单费用表", "table", "table", kRzShippingOrderFeeColumns};
const TableSpec kRzShippingOrderReceipt = {"RZ_SHIPPING_ORDER_RECEIPT", "sr", "回单信息", "table", "", kRzShippingOrderReceiptColumns};
// The three goods list specs leave the fourth string empty and give "list" as the fifth, where the
// other specs have "table" as the fourth.
const TableSpec kRzShippingOrderGoodsList = {"RZ_SHIPPING_ORDER_GOODS_LIST", "", "托运单货物列表", "", "list", kRzShippingOrderGoodsListColumns};
const TableSpec kRzShippingOrderGoodsListFee = {"RZ_SHIPPING_ORDER_GOODS_LIST_FEE", "", "托运单货物列表费用", "", "list", kRzShippingOrderGoodsListFeeColumns};
const TableSpec kRzPrintTemp = {"RZ_PRINT_TEMP", "pt", "打印模版信息", "table", "", kPrintTempColumns};
// No columns are given, so the table starts empty and DefineShippingOrderFinance adds them one by
// one.
const TableSpec kRzShippingOrderFinance = {"RZ_SHIPPING_ORDER_FINANCE", "", "托运单财务表", "table", "table"};
// Also starts without columns; they are copied from the two goods tables when the combined list is
// defined.
const TableSpec kRzShippingOrderGoodsListAll = {"RZ_SHIPPING_ORDER_GOODS_LIST_ALL", "", "托运单货物列表费用", "", "list"};
// clang-format on

// One write-off group of the waybill's finance columns: prefix p and caption word w give
// v_p, is_p_closed, p_closed_remark, p_closed_date and p_closed_name.
struct WriteOffGroup {
    // Written without a trailing underscore, because the caller sets the prefix between other
    // parts: "card" gives both "v_card" and "is_card_closed".
    const char* prefix;
    // Comes first in each caption of the group, so "月结" yields "月结已核" and "月结结清".
    const char* word;
};

// Eleven groups of five columns make 55 columns, added in this order. A group inserted in the
// middle moves the columns of all later groups, so the order here is part of the table's format.
const WriteOffGroup kWriteOffGroups[] = {
    {"rebate", "回扣"},       {"prepay", "现付"},       {"receipt_pay", "回付"},
    {"monthly", "月结"},      {"card", "打卡"},         {"owed", "欠付"},
    {"oil_card", "油卡"},     {"collect", "到付"},      {"collection_fee", "代收货款"},
    {"increase_fee", "增款"}, {"decrease_fee", "减款"},
};

// Adds the five columns of one group. The names of the amount and the flag are passed whole
// because the overall group does not follow the prefix pattern: it uses "v_amount" and
// "is_closed". The stem must bring its own trailing underscore, since none is added here.
void AddWriteOffGroup(CControlItem* table, const CString& verified, const CString& verifiedCaption,
                      const CString& closedFlag, const CString& stem, const CString& word)
{
    // AddColumn takes the display width before the stored length, the reverse of ColumnSpec: 80
    // and 0 here correspond to 0 and 80 in the lists above.
    table->AddColumn(verified, verifiedCaption, "money", 80, 0);
    // With an empty word the caption is just "结清", which suits the overall group.
    table->AddColumn(closedFlag, word + "结清", "bool", 30, 0);
    // The stem "prepay_" gives "prepay_closed_remark" and an empty stem gives "closed_remark". The
    // remark is 80 wide on screen but may hold 128 characters.
    table->AddColumn(stem + "closed_remark", word + "结清备注", "string", 80, 128);
    table->AddColumn(stem + "closed_date", word + "结清日期", "date", 100, 0);
    // The name of the person who closed the group is limited to 16 characters, the same as the
    // username columns of the account tables.
    table->AddColumn(stem + "closed_name", word + "结清人", "string", 80, 16);
}

} // namespace

// This and the functions down to DefinePrintTemp each register one spec. They are separate members
// because a registration step holds a pointer to a member function, so a new table needs its spec,
// a function here and a step in the registration order.
void CTableContainer::DefineAccountInfo()
{
    RegisterLocalTable(kAccountInfo);
}
void CTableContainer::DefineConfig()
{
    RegisterLocalTable(kConfig);
}
void CTableContainer::DefineConfigParams()
{
    RegisterLocalTable(kConfigParams);
}
void CTableContainer::DefineTempUser()
{
    RegisterLocalTable(kTempUser);
}
void CTableContainer::DefineUserConfig()
{
    RegisterLocalTable(kUserConfig);
}
void CTableContainer::DefineUserTab()
{
    RegisterLocalTable(kUserTab);
}
void CTableContainer::DefineUITable()
{
    RegisterLocalTable(kUiTable);
}
void CTableContainer::DefineUITableItem()
{
    RegisterLocalTable(kUiTableItem);
}
void CTableContainer::DefineUITableUser()
{
    RegisterLocalTable(kUiTableUser);
}
void CTableContainer::DefineUITableUserItem()
{
    RegisterLocalTable(kUiTableUserItem);
}
void CTableContainer::DefineLocalPrinter()
{
    RegisterLocalTable(kLocalPrinter);
}
void CTableContainer::DefineSetupPrinter()
{
    RegisterLocalTable(kRzSetupPrinter);
}
void CTableContainer::DefineParamsSetting()
{
    RegisterLocalTable(kRzParamsSetting);
}
void CTableContainer::DefineShippingOrderConsignorName()
{
    RegisterLocalTable(kRzShippingOrderConsignorName);
}
void CTableContainer::DefineShippingOrderConsignorContact()
{
    RegisterLocalTable(kRzShippingOrderConsignorContact);
}
void CTableContainer::DefineShippingOrderConsignorPhone()
{
    RegisterLocalTable(kRzShippingOrderConsignorPhone);
}
void CTableContainer::DefineShippingOrderConsignorAddress()
{
    RegisterLocalTable(kRzShippingOrderConsignorAddress);
}
void CTableContainer::DefineShippingOrderConsigneeName()
{
    RegisterLocalTable(kRzShippingOrderConsigneeName);
}
void CTableContainer::DefineShippingOrderConsigneeContact()
{
    RegisterLocalTable(kRzShippingOrderConsigneeContact);
}
void CTableContainer::DefineShippingOrderConsigneePhone()
{
    RegisterLocalTable(kRzShippingOrderConsigneePhone);
}
void CTableContainer::DefineShippingOrderConsigneeAddress()
{
    RegisterLocalTable(kRzShippingOrderConsigneeAddress);
}
void CTableContainer::DefineOriginStation()
{
    RegisterLocalTable(kRzOriginStation);
}
void CTableContainer::DefineViaStation()
{
    RegisterLocalTable(kRzViaStation);
}
void CTableContainer::DefineDestStation()
{
    RegisterLocalTable(kRzDestStation);
}
// Goods, package and warehouse names have a function each although they share their columns, since
// each table is a registration step of its own.
void CTableContainer::DefineGoodsName()
{
    RegisterLocalTable(kRzGoodsName);
}
void CTableContainer::DefinePackageName()
{
    RegisterLocalTable(kRzPackageName);
}
void CTableContainer::DefineWarehouseName()
{
    RegisterLocalTable(kRzWarehouseName);
}
void CTableContainer::DefineRemarkHistory()
{
    RegisterLocalTable(kRzRemarkHistory);
}
void CTableContainer::DefineConstant()
{
    RegisterLocalTable(kRzConstant);
}
void CTableContainer::DefineOptions()
{
    RegisterLocalTable(kRzOptions);
}
void CTableContainer::DefineRegion()
{
    RegisterLocalTable(kRzRegion);
}
void CTableContainer::DefineVehicleType()
{
    RegisterLocalTable(kVehicleType);
}
void CTableContainer::DefineAccountSet()
{
    RegisterLocalTable(kRzAccountSet);
}
// RunRegistrationStep compares the step's pointer with this very function and then fills the
// distribution write-off table. Registering the fee spec through another function would leave out
// that second copy.
void CTableContainer::DefineDistributionFee()
{
    RegisterLocalTable(kRzDistributionFee);
}
// Registers RZ_SHIPPING_ORDER itself; the word "Local" appears only in the function's name and not
// in the table's.
void CTableContainer::DefineLocalShippingOrder()
{
    RegisterLocalTable(kRzShippingOrder);
}
void CTableContainer::DefineShippingOrderFee()
{
    RegisterLocalTable(kRzShippingOrderFee);
}
void CTableContainer::DefineShippingOrderReceipt()
{
    RegisterLocalTable(kRzShippingOrderReceipt);
}
// Has to run before DefineShippingOrderGoodsListAll, which copies this table's columns by its
// name.
void CTableContainer::DefineShippingOrderGoodsList()
{
    RegisterLocalTable(kRzShippingOrderGoodsList);
}
// The second source of the combined goods list, so it too has to be registered before that list is
// defined.
void CTableContainer::DefineShippingOrderGoodsListFee()
{
    RegisterLocalTable(kRzShippingOrderGoodsListFee);
}
// The column list lies outside the unnamed namespace because the service's definition shares part
// of it; a change to its last seven columns affects both.
void CTableContainer::DefinePrintTemp()
{
    RegisterLocalTable(kRzPrintTemp);
}

// Builds the table in code because its columns repeat by group. In order come the keys and invoice
// columns (4), the overall group (5), the eleven named groups (55) and the closing amounts (4), 68
// columns in all. Because this sequence is the stored order, moving a call changes the table's
// layout.
void CTableContainer::DefineShippingOrderFinance()
{
    CControlItem* table = RegisterLocalTable(kRzShippingOrderFinance);
    table->AddColumn("id", "", "id", 0, 0);
    // AddColumn has no argument for the format, so the key flag is set afterwards, and with |= so
    // that bits already set on the column stay. The flag makes the waybill the key: one finance
    // row for each.
    if (CControlItem* key = table->AddColumn("shipping_order_id", "", "int", 0, 0))
        key->fmt |= kFmtUniqueMember;
    table->AddColumn("make_invoice", "已开票", "bool", 40, 0);
    table->AddColumn("invoice_number", "发票编号", "string", 120, 32);
    // The overall group covers the waybill as a whole. The empty stem and word give closed_remark,
    // closed_date and closed_name with captions that name no payment kind.
    AddWriteOffGroup(table, "v_amount", "已核金额", "is_closed", "", "");
    for (const WriteOffGroup& group : kWriteOffGroups) {
        // The raw pointers are wrapped first because "v_" + group.prefix would add two char
        // pointers, which does not compile; with a CString on one side the + joins text.
        const CString prefix(group.prefix);
        const CString word(group.word);
        // For the prefix "oil_card" and the word "油卡" this adds v_oil_card (油卡已核),
        // is_oil_card_closed, oil_card_closed_remark, oil_card_closed_date and
        // oil_card_closed_name.
        AddWriteOffGroup(table, "v_" + prefix, word + "已核", "is_" + prefix + "_closed", prefix + "_", word);
    }
    // Other costs have a verified amount only. They are kept out of kWriteOffGroups because an
    // entry there would also add a closed flag, remark, date and name.
    table->AddColumn("v_other_cost", "其他支已核", "money", 80, 0);
    // This and the two amounts after it are stored columns like the rest; nothing here calculates
    // a balance, so whoever writes off an amount has to keep them in agreement.
    table->AddColumn("c_amount", "核销金额", "money", 80, 0);
    table->AddColumn("r_amount", "结余", "money", 80, 0);
    table->AddColumn("bad_debt", "坏账", "money", 80, 0);
}

// Joins the goods columns and their fees into one wide list. Both sources are looked up by name,
// so their steps must come earlier in the registration order.
void CTableContainer::DefineShippingOrderGoodsListAll()
{
    CControlItem* table = RegisterLocalTable(kRzShippingOrderGoodsListAll);
    // The goods columns go first, so id and shipping_order_id lead the list and the fees follow.
    // With no name in common, the 27 goods columns and 13 fee columns make 40.
    CopyMissingColumns(table, "RZ_SHIPPING_ORDER_GOODS_LIST");
    CopyMissingColumns(table, "RZ_SHIPPING_ORDER_GOODS_LIST_FEE");
}
