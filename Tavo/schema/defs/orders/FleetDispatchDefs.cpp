/*
 * Builds the fleet dispatch layout in two parts: a column set fixed at compile time and a tail
 * that depends on the company's fee items. DISPATCH describes the stored order, and its columns
 * are joined from literal groups and shared runs. DefineFleetDispatchUI copies them into the
 * layout, walks the session's fee items, adds a money column for each one that qualifies, and
 * closes with the cost and profit columns. The order matters because a column name belongs to
 * whoever adds it first: table columns win over fee items, and fee items win over subtotal.
 * DISPATCH therefore has to be registered before the layout is built.
 */
#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/defs/base/BaseSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/TableData.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"

#include <string>
#include <string_view>

// The fleet dispatch order and the column set of the dispatch lists, which adds a money column
// for each of the company's fee items of expense type "3".

namespace
{

// clang-format off
// The write-off groups are written out as they stand: no "n_" columns, and the rebate and
// info-fee groups put the date before the name.
constexpr auto kDispatchColumns = JoinColumns({
    {"number", "单号", "string", 16, 80},
    {"batch_number", "派车批次", "string", 16, 80},
    {"department_name", "所属网点", "string", 16, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"dispatch_state", "状态", "string", 16, 40, kFmtCoded, "dispatch_state"},
    {"origin_station", "发站", "string", 32, 60, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_ORIGIN_STATION"},
    {"dest_station", "到站", "string", 32, 60, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_DEST_STATION"},
    {"supplier", "承运商", "string", 64, 160},
}, kConsigneeColumns, {
    {"consignor_name", "客户名称", "string", 64, 120, 0, nullptr, 0, 0, nullptr, "id", "consignor_name"},
    {"consignor_phone", "发货人电话", "string", 32, 120, 0, nullptr, 0, 0, nullptr, nullptr, "consignor_phone"},
    {"consignor_contact", "发货联系人", "string", 32, 80, 0, nullptr, 0, 0, nullptr, nullptr, "consignor_contact"},
    {"consignor_address", "发货地址", "string", 128, 120, 0, nullptr, 0, 0, nullptr, nullptr, "consignor_address"},
    {"vehicle_number", "车牌", "string", 16, 80, kFmtUpperCase, nullptr, 0, 0, nullptr, nullptr, "vehicle_number"},
    {"vehicle_type", "车型", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "vehicle_type", "name"},
    {"trailer_number", "挂车车牌", "string", 16, 80, kFmtUpperCase, nullptr, 0, 0, nullptr, nullptr, "vehicle_number"},
    {"vehicle_source", "车源", "string", 16, 80, kFmtCoded | kFmtReadOnly, "vehicle_source"},
    {"carrier_name", "承运商", "string", 64, 120, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"carrier_contact", "联系人", "string", 32, 80},
    {"carrier_phone", "联系电话", "string", 64, 120},
    {"driver_name", "司机姓名", "string", 32, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"driver_phone", "司机手机", "string", 32, 120},
    {"co_pilot_name", "副驾姓名", "string", 32, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"co_pilot_phone", "副驾手机", "string", 32, 120},
    {"mileage", "里程", "float", 12, 80, kFmtNumeric},
    {"settlement_type", "结算方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "settlement_type"},
    {"prepay_type", "现付方式", "string", 16, 80, kFmtCoded | kFmtReadOnly, "prepay_type"},
    {"receipt_type", "回单类型", "string", 16, 80, kFmtCoded, "receipt_type"},
    {"number_of_receipt", "回单份数", "int", 12, 80, kFmtNumeric},
    {"recede_number", "收条份数", "int", 12, 80, kFmtNumeric},
    {"envelope_number", "信封份数", "int", 12, 80, kFmtNumeric},
    {"salesman", "业务员", "string", 16, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"dispatch_time", "派车时间", "datetime", 0, 100},
}, kMadeByColumns, {
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"is_closed", "结清", "bool", 0, 60},
    {"rzs_is_reconciled", "对账", "bool", 0, 60},
    {"is_info_fee_paid", "信息费已付", "int", 12, 60, kFmtCoded | kFmtNumeric},
    {"is_rebate_paid", "回扣已付", "int", 12, 60, kFmtCoded | kFmtNumeric},
    {"is_invalid", "作废", "bool", 0, 60},
    {"update_count", "修改", "int", 12, 40, kFmtNumeric},
    {"note_count", "看板", "int", 12, 40, kFmtNumeric},
    {"fleet_operation_number", "费用单号", "string", 0, 80},
    {"is_chartered", "包车", "bool", 0, 40},
    {"r_weight", "司机重量", "float", 12, 80, kFmtNumeric},
    {"r_volume", "司机体积", "float", 12, 80, kFmtNumeric},
    {"unit_of_weight", "重量单位", "string", 16, 80, kFmtCoded, "weight", 0, kAlignLeft | kAlignSuperscripts},
    {"unit_of_volume", "体积单位", "string", 16, 80, kFmtCoded, "volume", 0, kAlignLeft | kAlignSuperscripts},
    {"goods_name", "货物名称", "string", 128, 80, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_GOODS_NAME"},
    {"package_name", "包装", "string", 64, 80, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_PACKAGE_NAME"},
    {"piece", "件数", "int", 12, 60, kFmtNumeric},
    {"piece_price", "件数单价", "float", 12, 80, kFmtNumeric},
    {"weight", "重量", "float", 12, 60, kFmtNumeric},
    {"actual_weight", "实际重量", "float", 12, 80, kFmtNumeric},
    {"ck", "含量", "float", 12, 60, kFmtNumeric},
    {"volume_k", "重泡比", "float", 12, 60, kFmtNumeric},
    {"volume_x_k", "计重", "float", 12, 60, kFmtNumeric},
    {"weight_price", "重量单价", "price", 12, 60, kFmtNumeric},
    {"price_type", "计价方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
    {"price", "单价", "float", 12, 60, kFmtNumeric},
    {"volume", "体积", "float", 12, 60, kFmtNumeric},
    {"actual_volume", "实际体积", "float", 12, 80, kFmtNumeric},
    {"volume_price", "体积单价", "price", 12, 80, kFmtNumeric},
    {"freight", "运费", "money", 12, 80, kFmtNumeric},
    {"lift_price", "吊费单价", "money", 12, 80, kFmtNumeric},
    {"lift_fee", "吊费", "money", 12, 80, kFmtNumeric},
    {"advanced_fee", "代垫费", "money", 12, 80, kFmtNumeric},
    {"pickup_fee", "提货费", "money", 12, 80, kFmtNumeric},
    {"delivery_fee", "送货费", "money", 12, 80, kFmtNumeric},
    {"loading_fee", "装卸费", "money", 12, 80, kFmtNumeric},
    {"point_fee", "点费", "money", 12, 80, kFmtNumeric},
    {"overtime_pay", "加班费", "money", 12, 80, kFmtNumeric},
    {"load_addr", "装货地", "string", 64, 100},
    {"unload_addr", "卸货地", "string", 64, 100},
    {"delay_unloading_fee", "压车费", "money", 12, 80, kFmtNumeric},
    {"cargo_deposit", "货物定金", "money", 12, 80, kFmtNumeric},
    {"tax_rate", "税率", "string", 16, 80, kFmtCoded, "tax_rate"},
    {"no_tax_fee", "税后", "money", 12, 80, kFmtNumeric},
    {"tax_fee", "含税", "money", 12, 80, kFmtNumeric},
    {"goods_remark", "备注", "string", 255, 80},
    {"total_fee", "营收合计", "money", 12, 80, kFmtNumeric},
}, kPaymentKindColumns, {
    {"oil_card", "油卡", "money", 12, 80, kFmtNumeric},
    {"rebate", "回扣", "money", 12, 80, kFmtNumeric},
    {"collection_fee", "代收货款", "money", 12, 80, kFmtNumeric},
    {"info_fee", "信息费", "money", 12, 80, kFmtNumeric},
    {"r_price", "司机单价", "price", 12, 80, kFmtNumeric},
    {"r_freight", "司机运费", "money", 12, 80, kFmtNumeric},
    {"dr_rate", "司机税率", "string", 16, 80, kFmtCoded, "tax_rate"},
    {"dr_no_tax", "司机税后", "money", 12, 80, kFmtNumeric},
    {"dr_tax_fee", "司机含税", "money", 12, 80, kFmtNumeric},
    {"r_lift_fee", "司机吊费", "money", 12, 80, kFmtNumeric},
    {"r_advanced_fee", "司机代垫费", "money", 12, 80, kFmtNumeric},
    {"r_total_fee", "司机合计", "money", 12, 80, kFmtNumeric},
    {"v_amount", "已核金额", "money", 12, 80, kFmtNumeric},
}, kSettledByColumns, {
    {"v_rebate", "回扣已核", "money", 12, 60, kFmtNumeric},
    {"is_rebate_closed", "回扣状态", "bool", 0, 40},
    {"rebate_closed_date", "回扣结清日期", "date", 0, 120},
    {"rebate_closed_name", "回扣结清人", "string", 32, 60},
    {"rebate_closed_remark", "回扣结清备注", "string", 0, 80},
    {"v_info_fee", "信息费已核", "money", 12, 80, kFmtNumeric},
    {"is_info_fee_closed", "信息费状态", "bool", 0, 80},
    {"info_fee_closed_date", "信息费结清日期", "date", 0, 100},
    {"info_fee_closed_name", "信息费结清人", "string", 16, 80},
    {"info_fee_closed_remark", "信息费结清备注", "string", 128, 120},
    {"v_prepay", "现付已核", "money", 12, 60, kFmtNumeric},
    {"is_prepay_closed", "现付状态", "bool", 0, 40},
    {"prepay_closed_name", "现付结清人", "string", 32, 60},
    {"prepay_closed_date", "现付结清日期", "date", 0, 120},
    {"prepay_closed_remark", "现付结清备注", "string", 0, 80},
}, kDispatchFeeWriteOffColumns<"collect", "到付">,
    kDispatchFeeWriteOffColumns<"receipt_pay", "回付">,
    kDispatchFeeWriteOffColumns<"monthly", "月结">, kOilCardWriteOffColumns, {
    {"v_cargo_deposit", "货物定金已核", "money", 12, 60, kFmtNumeric},
    {"v_collection_fee", "代收货款已核", "money", 12, 60, kFmtNumeric},
    {"c_amount", "已核", "money", 12, 80, kFmtNumeric},
    {"r_amount", "结余", "money", 12, 80, kFmtNumeric},
    {"bad_debt", "坏账", "money", 12, 80, kFmtNumeric},
}, kDispatchFeeWriteOffColumns<"r_freight", "司机运费">,
    kDispatchFeeWriteOffColumns<"r_lift_fee", "司机吊费">,
    kDispatchFeeWriteOffColumns<"r_advanced_fee", "司机代垫费">, {
    {"receipt_state", "回单状态", "string", 16, 80, kFmtCoded, "receipt_state"},
    {"receipt_descr", "回单描述", "string", 64, 80},
    {"receipt_number", "回单单号", "string", 64, 80},
    {"receipt_signer", "签收人", "string", 32, 80},
    {"number_of_signed", "签收份数", "int", 12, 80, kFmtNumeric},
    {"receipt_signed_date", "签收日期", "date", 0, 120},
    {"receipt_signer_idnumber", "签收人身份证", "string", 32, 120},
    {"is_agent", "代签", "bool", 0, 40},
    {"receipt_signed_remark", "签收备注", "string", 255, 80},
    {"receipt_signed_op_name", "签收经手人", "string", 32, 80},
    {"number_of_recved", "收回份数", "int", 12, 80, kFmtNumeric},
    {"receipt_recved_date", "收回日期", "date", 0, 120},
    {"receipt_recved_remark", "收回备注", "string", 0, 80},
    {"receipt_recved_op_name", "收回经手人", "string", 32, 80},
    {"number_of_returned", "返厂份数", "int", 12, 80, kFmtNumeric},
    {"receipt_returned_date", "返厂日期", "date", 0, 120},
    {"receipt_returned_op_name", "返厂经手人", "string", 32, 80},
    {"receipt_returned_remark", "返厂备注", "string", 0, 80},
    {"receipt_count", "电子回单", "int", 12, 80, kFmtNumeric},
    {"back_info", "返程信息", "string", 128, 250},
    {"back_fee", "返程运费", "money", 12, 80, kFmtNumeric},
    {"dr_bank", "司机开户行", "string", 32, 120},
    {"dr_bk_number", "司机银行卡号", "string", 32, 120},
    {"dr_bk_account", "司机银行账户", "string", 32, 80},
});

// Kept apart from kProfitSteps because the fee columns have to land between the two, so the layout
// takes two runs with the fee loop in the middle. The step finds the table by its registered name,
// so that text must stay equal to the one in kDispatchTable. A column added to kDispatchColumns
// reaches the layout through this step without a change here.
const UIStep kDispatchColumnsStep[] = {AllOf("DISPATCH")};

// subtotal stays out when a fee item took its name.
const UIStep kProfitSteps[] = {
    Own("subtotal", "成本合计", "money", 80),
    Own("gross_profit", "毛利", "money", 80),
    Own({.name = "profit_rate", .caption = "毛利率", .dbType = "float", .width = 80, .kind = "percent",
         .colors = &kPercentBarColors}),
    Own("profit_perc", "毛利率(%)", "string", 80),
};
// clang-format on

// Fee codes become column names, request keys and stored layout codes: only plain identifiers
// qualify, and never the names of the profit columns that follow them.
bool IsUsableFeeCode(std::string_view code)
{
    // An empty code would make a column without a name. The upper bound is inclusive: 64
    // characters pass and 65 are refused. Testing the length first also means that an overlong
    // code is turned away before its characters are read.
    if (code.empty() || code.size() > 64)
        return false;
    // The view carries its own length, so a zero byte inside the code is examined, and refused,
    // like any other character instead of ending the scan early.
    for (const char c : code) {
        // The ranges are spelled out so that the answer depends neither on the locale nor on
        // whether char is signed. A byte of a Chinese character lies outside all of them either
        // way: it is negative where char is signed and above 'z' where it is not. Digits count in
        // any position, so "toll_2" and "2nd_toll" both pass, while "toll-2" fails at the hyphen.
        const bool word =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        // One bad character settles the whole code. Nothing is trimmed or replaced, so "toll "
        // with a trailing blank is refused and does not turn into "toll".
        if (!word)
            return false;
    }
    // kProfitSteps adds these three after the fee columns. A fee item that took one of the names
    // first would put its own caption and money type where the computed profit figure belongs.
    // subtotal is missing from the list on purpose, since its step gives way to a fee item of that
    // name. A further computed column in kProfitSteps that must not give way needs its name here
    // as well.
    return code != "gross_profit" && code != "profit_rate" && code != "profit_perc";
}

} // namespace

// Shown in the layout manager to holders of the dispatch module key.
const TableSpec kDispatchTable = {"DISPATCH", "dispatch_mg",    "派车信息表", "table",
                                  "table",    kDispatchColumns, 0x80000000};

// Rebuilds the layout from the start on each call, so fee items that were added, renamed or
// removed show up at the next load. The sequence is table columns, fee columns, then profit
// columns, and each stage relies on the names the earlier ones have already taken. With two usable
// fee items coded "toll" and "parking", the layout ends in toll, parking, subtotal, gross_profit,
// profit_rate, profit_perc.
void CTableContainer::DefineFleetDispatchUI()
{
    // Registering under the name frees a layout left from an earlier run.
    UITableDef* uiTable =
        RegisterUITable("ui_table_fleet_dispatch", "DISPATCH", "派车信息", "ui_table", "fleet_dispatch_mg");
    // Runs before the fee loop so that the table's own columns hold their names first. A fee item
    // coded "freight" then finds that name present, and the column keeps the caption 运费 from the
    // table.
    RunUISteps(uiTable, kDispatchColumnsStep);
    // Read at every load: without a session, or before the fee items arrived, there are none.
    const CAPPParamItem* feeItems = m_pSession != nullptr ? m_pSession->GetFeeItems() : nullptr;
    // One null test covers both cases, no session and no fee items yet. Only the loop is skipped:
    // the table columns are already in, and the profit columns still follow.
    if (feeItems != nullptr) {
        int position = 0;
        for (const auto& feeItem : feeItems->children) {
            ++position;
            // The type is compared as text, so "03" would not match. Items of other types are
            // passed over without a log entry because they are ordinary data, not errors. They
            // have been counted by this point, which keeps the position in step with the full
            // list.
            if (GetParamValue(feeItem.get(), "expense_type") != "3")
                continue;
            // Held in a named string because the code is used twice, first for the check and then
            // through c_str() as the column name. The buffer behind that pointer lives until the
            // end of this pass of the loop.
            const std::string feeType = GetParamValue(feeItem.get(), "fee_type");
            // The check has to come before AddColumn, since the code becomes the column's name
            // unchanged. It looks at the code alone and knows nothing of the columns already
            // present. Two items that are both coded "toll" pass it, and the second then leaves
            // the first one's column as it is.
            if (!IsUsableFeeCode(feeType)) {
                // The position counts from 1 over all fee items, not just those of type "3". With
                // types "1", "3", "3" and a bad code in the last one, the message says 3, which is
                // the item's place in the company's list. The refused text itself is not written
                // to the log.
                theLog.Write(kLogWarning, "fee item %d skipped: its code cannot name a dispatch column",
                             position);
                // Drops this item alone. Later items still get their columns, and the load goes
                // on.
                continue;
            }
            // The name serves as the caption only, so it may hold Chinese text and does not go
            // through the identifier check that the code has to pass.
            CString feeName(GetParamValue(feeItem.get(), "fee_name"));
            // Converts the caption in place, so it must run before AddColumn receives it. The code
            // needs no such step: it has passed IsUsableFeeCode and is plain ASCII, which reads
            // the same in UTF-8 and GBK.
            Utf8ToGbk(feeName);
            // A name already present keeps its column and caption.
            uiTable->AddColumn(feeType.c_str(), feeName, "money", 80);
        }
    }
    // Stands outside the null test so that the layout ends in the profit columns even when no fee
    // items were available. If a fee item is coded "subtotal", its column stays among the fees
    // under its own caption, and this run adds just the other three.
    RunUISteps(uiTable, kProfitSteps);
}
