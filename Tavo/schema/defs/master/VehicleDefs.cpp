/*
 * Declares vehicle, driver-advance, write-off and account-right tables together with their
 * layouts. The write-off tables are assembled around one shared run, so a fee column added there
 * appears in both. Most layouts mirror a single table; the account-right layout is the exception
 * and takes two columns from a second one. The unloading point has no recipe: its column array
 * serves directly as a layout. Mind the due-date flags on the vehicle's inspection, maintenance,
 * insurance and scrap dates, since a new expiry column needs the flag to be treated like them.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/orders/OrderTransportSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Vehicles with their drivers, licences, due dates and the driver's bank details, the advances
// paid to drivers, the write-off records, the account-set rights of users and the field layout
// of an unloading point. Vehicle records hold personal and bank data: they are never logged.

namespace
{

// clang-format off
const ColumnSpec kVehicleColumns[] = {
    {"department_name", "所属网点", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"vehicle_company", "所属单位", "string", 64, 140},
    {"company_phone", "单位电话", "string", 64, 140},
    {"vehicle_number", "车牌号码", "string", 16, 80, kFmtUpperCase},
    {"trailer_number", "挂车车牌", "string", 32, 80, kFmtUpperCase},
    {"driver_name", "司机姓名", "string", 32, 80},
    {"driver_phone", "司机电话", "string", 32, 120},
    {"co_pilot_name", "副驾姓名", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"co_pilot_phone", "副驾电话", "string", 16, 120},
    {"line", "线路", "string", 32, 80},
    {"vehicle_state", "状态", "string", 16, 60, kFmtCoded, "vehicle_state"},
    {"vehicle_type", "车型", "string", 32, 120, 0, nullptr, 0, 0, nullptr, "vehicle_type", "name", "VEHICLE_TYPE"},
    {"max_weight", "限载重量(吨)", "float", 0, 80},
    {"max_volume", "限载体积(方)", "float", 0, 80},
    {"is_location", "开启", "bool", 0, 40},
    {"is_location_active", "开启", "bool", 0, 40},
    {"device_id", "设备号", "string", 32, 100},
    {"service_name", "定位类型", "string", 32, 80, kFmtReadOnly, nullptr, 0, 0, nullptr, "service_type", "name"},
    {"engine_number", "发动机号", "string", 16, 80, kFmtUpperCase},
    {"frame_number", "车架号", "string", 32, 80, kFmtUpperCase},
    {"is_trailer", "挂车", "bool", 0, 50},
    {"vehicle_business_type", "业务类型", "string", 16, 80, kFmtCoded, "vehicle_business_type"},
    {"veh_color", "车牌颜色", "string", 16, 80, kFmtCoded, "veh_color"},
    {"vehicle_license", "行驶证号", "string", 32, 120},
    {"inspect_date", "年检日期", "date", 0, 100, kFmtDueDate},
    {"maintenance_2_date", "二级维护时间", "date", 0, 100, kFmtDueDate},
    {"next_maintain_date", "下次保养时间", "date", 0, 100, kFmtDueDate},
    {"cp_insurance_date", "交强险日期", "date", 0, 100, kFmtDueDate},
    {"cm_insurance_date", "商业险日期", "date", 0, 100, kFmtDueDate},
    {"scrap_date", "报废日期", "date", 0, 100, kFmtDueDate},
    {"operating_permit", "运营证", "string", 32, 80},
    {"container_permit", "集装箱许可证", "string", 32, 80},
    {"oil_consumption", "当前油耗", "float", 0, 80},
    {"axle", "轴数", "int", 0, 80},
    {"ownership", "归属地", "string", 64, 120},
    {"spec", "规格", "string", 64, 120},
    {"vh_freight", "上家运费", "money", 0, 80},
    {"r_vh_freight", "下家运费", "money", 0, 80},
    {"up_customer", "承运客户", "string", 64, 120, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"remark", "备注", "string", 128, 120},
    {"credit_level", "信用等级", "string", 8, 80},
    {"driver_idnumber", "司机身份证", "string", 32, 80},
    {"driver_address", "司机住址", "string", 64, 120},
    {"driving_license", "驾驶证", "string", 32, 120},
    {"load_addr", "装货地", "string", 64, 100},
    {"unload_addr", "卸货地", "string", 64, 100},
    {"co_pilot_credit_level", "副驾信用等级", "string", 8, 80},
    {"co_pilot_idnumber", "副驾身份证", "string", 32, 120},
    {"co_pilot_address", "副驾住址", "string", 64, 120},
    {"co_pilot_license", "副驾驾驶证", "string", 32, 120},
    {"suppercargo_name", "押运员", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"suppercargo_phone", "押运员电话", "string", 32, 120},
    {"suppercargo_idnumber", "押运员身份证", "string", 64, 120},
    {"service_charge_type", "计费方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "service_charge_type"},
    {"temp_alert_hig", "告警温度高", "float", 0, 80},
    {"temp_alert_low", "告警温度低", "float", 0, 80},
    {"dampness_alert_hig", "告警湿度高", "float", 0, 80},
    {"dampness_alert_low", "告警湿度低", "float", 0, 80},
    {"vehicle_license_pic", "行驶证照片", "string", 255, 0},
    {"taxi_license_pic", "营运证照片", "string", 255, 0},
    {"driverid_pic", "身份证照片", "string", 255, 0},
    {"driving_license_pic", "驾驶证照片", "string", 255, 0},
    {"basic_risks_pic", "交强险", "string", 255, 0},
    {"liability_pic", "责任险", "string", 255, 0},
    {"dr_bank", "司机开户行", "string", 32, 120},
    {"dr_bk_number", "司机银行卡号", "string", 32, 120},
    {"dr_bk_account", "司机银行账户", "string", 32, 80},
};

// Holds what is left, with cash and oil card kept as separate balances. They should not be added
// up as one sum, because each stands for a different means of payment.
const ColumnSpec kVehicleAdvancedColumns[] = {
    {"oil_card_number", "当前油卡卡号", "string", 32, 120},
    {"cash", "预付金余额", "money", 12, 80},
    {"oil_card", "油卡余额", "money", 12, 80},
};

// One row per advance paid, where the table above holds balances. amount has a single column for
// every kind of advance, so a total per kind must first be grouped by advanced_type.
constexpr auto kVehicleAdvancedListColumns = JoinColumns({
    {"advanced_type", "类型", "string", 16, 60, kFmtCoded, "advanced_type"},
    {"oil_card_number", "油卡卡号", "string", 32, 120},
    {"amount", "金额", "money", 12, 80},
    {"payment_date", "支付日期", "date", 0, 100},
    {"driver_name", "司机", "string", 16, 60},
    {"remark", "备注", "string", 128, 120},
}, kMadeByColumns);

// A write-off of a vehicle's fee: when, what, how much and through whom.
constexpr ColumnSpec kVehicleWriteOffColumns[] = {
    {"op_time", "核销日期", "datetime", 0, 140},
    {"fee_type", "类型", "string", 16, 80},
    {"fee_name", "类型", "string", 16, 80},
    {"amount", "已核", "money", 0, 160},
    {"in", "收入", "money", 0, 80},
    {"out", "支出", "money", 0, 80},
    {"accounting_dir", "记账方向", "string", 16, 80, kFmtCoded, "accounting_dir"},
    {"payment_type", "支付方式", "string", 16, 80, kFmtCoded, "payment_type"},
    {"accounting_voucher", "会计凭证", "string", 64, 120},
    {"receiver_name", "经手人", "string", 16, 80},
    {"remark", "备注", "string", 128, 120},
};

// Both write-off tables share their shape; they differ in scope and in the bill types.
constexpr auto kVerificationListColumns = JoinColumns({
    {"account_set_name", "入账账套", "string", 32, 80},
    {"s_number", "运单单号", "string", 32, 80},
    {"bill_number", "票据单号", "string", 32, 80},
    {"department_name", "所属部门", "string", 0, 80},
    {"bill_type", "单据类型", "string", 16, 80, kFmtCoded, "bill_type"},
    {"bill_time", "受理/发货时间", "string", 32, 120},
    {"bill_customer", "记账对象", "string", 64, 160},
}, kVehicleWriteOffColumns, kMadeByColumns, {
    {"c_bill_number", "承运商单号", "string", 32, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
});

// bill_type is decoded by "bill_type_3" here and by "bill_type" in kVerificationListColumns. The
// same stored code can therefore carry a different label in the two tables, and code that handles
// both must pick the group by table. The waybill number, department and carrier number exist only
// in the other one.
constexpr auto kVerificationColumns = JoinColumns({
    {"account_set_name", "入账账套", "string", 32, 80},
    {"bill_number", "单号", "string", 32, 80},
    {"bill_type", "单据类型", "string", 16, 80, kFmtCoded, "bill_type_3"},
    {"bill_time", "单据时间", "string", 32, 120},
    {"bill_customer", "客户名称", "string", 64, 160},
}, kVehicleWriteOffColumns, kMadeByColumns);

// Stores just the account's name. The set it may use is described in RZ_ACCOUNT_SET and joins the
// layout through kUserAccountSetSteps, so this table alone does not show which set a right is for.
const ColumnSpec kUserAccountSetColumns[] = {
    {"username", "帐号", "string", 16, 80},
};

// These columns go straight into a layout spec with no step list, so their order here is the order
// shown.
const ColumnSpec kUnloadingPointColumns[] = {
    {"name", "名称", "string", 64, 160},
    {"phone", "电话", "string", 32, 120},
    {"address", "地址", "string", 64, 160},
    {"remark", "备注", "string", 128, 120},
};

// The balance and the payment list are separate tables whose names differ by the suffix _LIST.
// Mixing them up still compiles, because the name is plain text.
const UIStep kVehicleAdvancedSteps[] = {AllOf("RZ_VEHICLE_ADVANCED")};
const UIStep kVehicleAdvancedListSteps[] = {AllOf("RZ_VEHICLE_ADVANCED_LIST")};
// The write-off tables also differ by _LIST alone. Quoting the wrong one would bring in the
// other's columns and its bill-type labels.
const UIStep kVerificationListSteps[] = {AllOf("RZ_VERIFICATION_LIST")};
const UIStep kVerificationSteps[] = {AllOf("RZ_VERIFICATION")};

// The server's account-set table, not the local table of the same name.
const UIStep kUserAccountSetSteps[] = {
    AllOf("RZ_USER_ACCOUNT_SET"),
    ColumnOf("RZ_ACCOUNT_SET", "number"),
    ColumnOf("RZ_ACCOUNT_SET", "name"),
};
// clang-format on

} // namespace

// "vehicle_mg" stands both here and as the module key in kVehicleUITable. If the key is renamed,
// check both places.
const TableSpec kVehicleTable = {"RZ_VEHICLE", "vehicle_mg", "车辆基本信息", "table", "", kVehicleColumns};
const TableSpec kVehicleAdvancedTable = {"RZ_VEHICLE_ADVANCED",  "va", "司机预付余额", "table", "",
                                         kVehicleAdvancedColumns};
const TableSpec kVehicleAdvancedListTable = {"RZ_VEHICLE_ADVANCED_LIST", "vl", "预付信息", "table", "",
                                             kVehicleAdvancedListColumns};
// The title is empty; the wording users see comes from the layout recipe. The same holds for the
// other write-off table, which also shares the "v" in the second field, so go by the table name.
const TableSpec kVerificationListTable = {"RZ_VERIFICATION_LIST",  "v", "", "table", "",
                                          kVerificationListColumns};
const TableSpec kVerificationTable = {"RZ_VERIFICATION", "v", "", "table", "", kVerificationColumns};
// Its layout shows three columns, username followed by the set's number and name, although the
// table itself defines one.
const TableSpec kUserAccountSetTable = {"RZ_USER_ACCOUNT_SET", "", "用户账套权限", "table", "",
                                        kUserAccountSetColumns};
// A layout kept among the tables: FindTable finds it, FindUITable does not.
const TableSpec kUnloadingPointLayout = {
    "ui_table_rz_unloading_point", "loading_point_mg", "卸货点管理", "ui_table", "", kUnloadingPointColumns};

// With kAllOfItsTable the layout includes the drivers' identity numbers and bank details too. To
// leave a column out, replace the step list with explicit steps; removing it from kVehicleColumns
// would take it out of the table as well.
const UITableRecipe kVehicleUITable = {"ui_table_vehicle", "RZ_VEHICLE", "车辆信息",
                                       "ui_table",         "vehicle_mg", kAllOfItsTable};
// Names no module key, and neither does the payment list that follows. A change of rights for
// advances cannot be made through a key in these recipes.
const UITableRecipe kVehicleAdvancedUITable = {"ui_table_rz_vehicle_advanced", "", "预付款", "ui_table", "",
                                               kVehicleAdvancedSteps};
const UITableRecipe kVehicleAdvancedListUITable = {
    "ui_table_rz_vehicle_advanced_list", "", "预付款信息表", "ui_table", "", kVehicleAdvancedListSteps};
// The table is quoted in the second field and again in the step list; keep them the same. This
// layout and the next have the same title, so they are told apart by name and by module key.
const UITableRecipe kVerificationListUITable = {
    "ui_table_rz_verification_list", "RZ_VERIFICATION_LIST", "核销记录", "ui_table",
    "rz_verification_list",          kVerificationListSteps};
// "rz_verification" is a key of its own: a right to "rz_verification_list" is a different one, so
// grant and test them separately.
const UITableRecipe kVerificationUITable = {
    "ui_table_rz_verification", "RZ_VERIFICATION", "核销记录", "ui_table",
    "rz_verification",          kVerificationSteps};
// The name has no "ui_table_" prefix and must be looked up exactly as written. The kind is empty
// as well, unlike in the other recipes of this group, so code that selects layouts by the text
// "ui_table" should not count on finding this one.
const UITableRecipe kUserAccountSetUITable = {"ui_user_account_set", "", "用户账套权限", "", "",
                                              kUserAccountSetSteps};
