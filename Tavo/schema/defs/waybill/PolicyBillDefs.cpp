/*
 * Declares two tables as constant data, insurance policies and driver prepayments, and one column
 * set for the policy pages. Each ColumnSpec row gives a column's name, caption, type, length and
 * width by position, with flags and a lookup key after them where needed, and a TableSpec ties the
 * rows to a table name. The policy recipe reaches its table through the string POLICY_BILL and not
 * through the C++ object, so the two spellings have to agree.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Cargo insurance policies bought through the service, and prepayments to drivers.

namespace
{

// clang-format off
// schemeCode is spelled as the insurer's interface spells it.
const ColumnSpec kPolicyBillColumns[] = {
    {"order_type", "", "string", 16},
    {"number", "内部单号", "string", 0, 120},
    {"po_time", "投保时间", "datetime", 0, 120},
    {"shipment_date", "启运日期", "datetime", 0, 120},
    {"origin_city", "启运市", "string", 32, 80},
    {"dest_city", "目的市", "string", 32, 80},
    {"mileage", "里程(公里)", "float", 12, 80},
    {"vehicle_number", "车头车牌", "string", 16, 80, kFmtUpperCase},
    {"trailer_number", "挂车车牌", "string", 16, 80, kFmtUpperCase},
    {"mark_number", "运单号", "string", 32, 80},
    {"name", "保险产品", "string", 64, 120, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"order_number", "订单号", "string", 32, 120},
    {"policy_number", "保单单号", "string", 32, 120},
    {"policy_bill_state", "状态", "string", 16, 80, kFmtCoded, "policy_bill_state"},
    {"insured_amount", "保险金额(万)", "money", 12, 80},
    {"premium_amount", "保险费(元)", "money", 12, 80},
    {"rate", "费率", "float", 12, 80},
    {"freight", "运费收入(元)", "money", 12, 80},
    {"balance", "余额", "float", 12, 80},
    {"holder_name", "投保人", "string", 32, 80},
    {"holder_type", "投保人类型", "string", 16, 80},
    {"holder_id", "投保人证件号", "string", 32, 80},
    {"holder_id_type", "投保人证件类型", "string", 16, 80, kFmtCoded, "holder_id_type"},
    {"holder_phone", "投保人电话", "string", 32, 80},
    {"holder_address", "投保人地址", "string", 128, 80},
    {"holder_zip", "投保人邮编", "string", 6, 80},
    {"insured_name", "被保人", "string", 32, 80},
    {"insured_type", "被保人类型", "string", 16, 80},
    {"insured_id", "被保人证件号", "string", 32, 80},
    {"insured_id_type", "被保人证件类型", "string", 16, 80, kFmtCoded, "insured_id_type"},
    {"insured_phone", "被保人电话", "string", 32, 80},
    {"insured_address", "被保人地址", "string", 128, 80},
    {"insured_zip", "被保人邮编", "string", 6, 80},
    {"transport_mode", "运输方式", "string", 16, 80},
    {"piece_weight", "数量包装", "string", 32, 80},
    {"goods_type", "货物类别", "string", 32, 80},
    {"goods_name", "货物名称", "string", 128, 80},
    {"goods_descr", "货物描述", "string", 128, 80},
    {"policy_type", "保险类别", "string", 16, 80},
    {"loading_type", "装载方式", "string", 32, 80},
    {"package_type", "包装方式", "string", 32, 80},
    {"origin_province", "启运省", "string", 32, 80},
    {"origin_county", "启运区", "string", 32},
    {"via_province", "经由省", "string", 32, 80},
    {"via_city", "经由市", "string", 32, 80},
    {"via_county", "经由区", "string", 32, 80},
    {"dest_province", "目的省", "string", 32, 80},
    {"dest_county", "目的区", "string", 32, 80},
    {"schemeCode", "方案因子", "string", 128, 120},
    {"insurant_phone", "电话/传真", "string", 64, 80},
    {"insurant_address", "被保险人地址和邮编", "string", 128, 80},
    {"insurant_org_code", "组织结构代码", "string", 32, 80},
    {"remark", "备注", "string", 128, 120},
    {"error_code", "错误码", "string", 16, 80},
    {"error_msg", "错误信息", "string", 255, 80},
    {"service_type", "", "string", 16},
};

// The eight rows written here come first and the shared run kMadeByAndWhenColumns follows, so a
// change to that run reaches this table too. constexpr makes the join a compile-time constant,
// ready before the TableSpec that uses it.
constexpr auto kPrepaymentRecordColumns = JoinColumns({
    {"id", "", "id", 0, 0, kFmtFilled},
    {"company_id", "", "id"},
    {"department_id", "", "id"},
    {"driver_name", "司机", "string", 32, 40},
    {"vehicle_number", "车牌", "string", 16, 60, kFmtUpperCase},
    {"prepayment_type", "预付方式", "string", 0, 0, kFmtCoded, "prepayment_type", kAlignCenter},
    {"amount", "预付金额", "float", 12, 40},
    {"credential_number", "油卡/票据编号", "string", 32, 80},
}, kMadeByAndWhenColumns);

// clang-format on

} // namespace

// clang-format off
const TableSpec kPolicyBillTable = {"POLICY_BILL", "pb", "保单信息表", "table", "", kPolicyBillColumns};
// A const at namespace scope stays private to its source file unless an earlier declaration makes
// it extern, so other files can name this object only through such a declaration, and a rename has
// to cover both.
const TableSpec kPrepaymentRecordTable = {"PREPAYMENT_RECORD", "pr", "", "table", "", kPrepaymentRecordColumns};
// kAllOfItsTable makes the set follow the table, so a column added to kPolicyBillColumns belongs
// to it without a second edit. Mind the units in the captions: insured_amount is in 万 and
// premium_amount in 元, so an insured amount of 50 stands for 500,000 yuan while a premium of 50 is
// 50 yuan.
const UITableRecipe kPolicyBillUITable = {"ui_table_policy_bill", "POLICY_BILL", "保单信息表", "", "",
    kAllOfItsTable};
// clang-format on
