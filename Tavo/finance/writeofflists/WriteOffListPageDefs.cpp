/*
 * Holds the fixed configuration of the write-off list pages. Small constexpr builders complete
 * partial descriptions of fields and tools, the resulting arrays form query bars, tool rows and
 * column lists, and kPages joins these with server paths and table names, one row per page class.
 * A page finds its row by class name and keeps a reference to it, while WriteOffListForm turns the
 * row into a form for the list-page base with one common set of measures. The data is static and
 * constant, so a page's variant changes only its own form.
 */
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include <cstring>

namespace
{

using Field = QueryFieldDef;
using Tool = ToolButtonDef;
using Names = WriteOffNames;

// A combo of the bar: picked from, never typed in, by code, showing its first entry while
// nothing else is chosen; its caption never narrower than its text.
constexpr Field Combo(Field field)
{
    // Kind, flags and the caption rule are overwritten, whatever the caller put there; name,
    // caption, lookup and width settings pass through. Flags that a single combo needs in addition
    // would have to be set after this call, on the returned copy.
    field.kind = "combo";
    field.flags = kFmtFramed | kFmtReadOnly | kFmtCoded | kFmtComboSelectFirst;
    field.captionFitsText = true;
    return field;
}

// A name combo of no lookup table (发货单位, 收货单位) carries the name it shows as its code: the
// bar reads a combo's code, and the query asks for the name.
constexpr Field ByName(Field field)
{
    // For consignor_name the lookup key becomes "consignor_name", so the code of an entry and the
    // text it shows are the same string. A lookupKey given by the caller is lost; combos that ask
    // by id must go through Combo directly.
    field.lookupKey = field.name;
    return Combo(field);
}

constexpr Field Edit(Field field)
{
    // Only the frame flag is set, so the box can be typed in, unlike the read-only combos. The
    // kind is left as the caller gave it.
    field.flags = kFmtFramed;
    field.captionFitsText = true;
    return field;
}

// The state filters always ask, "2" for 全部, whatever kind and lookup the layout gives the
// column: their entries are chosen by code, with no blank entry before them.
constexpr Field ClosedFilter(Field field)
{
    // The fill function is a member of CMyDialog held as a pointer, so the entries come from the
    // page and not from a lookup named in the field. It has to be set before the copy is passed on
    // to Combo, which keeps it.
    field.fill = &CMyDialog::FillClosedFilterCombo;
    return Combo(field);
}

constexpr Field ReconciledFilter(Field field)
{
    // Works as ClosedFilter does, with the entries for the reconciled state. It is applied to
    // is_reconciled, and on the warehouse page to is_r_reconciled as well, so the fill must not
    // depend on one field name.
    field.fill = &CMyDialog::FillReconciledFilterCombo;
    return Combo(field);
}

// Shared by every bar in this file except the 代收核销 one, so a change of caption or width shows on
// all those pages together.
constexpr Field kClosed =
    ClosedFilter({.name = "is_closed", .caption = "结清:", .halfCaption = true, .valueMore = -40});
// Shared in the same way, but the warehouse bar builds its own reconciled filters without captions
// and doesn't follow a change made here.
constexpr Field kReconciled =
    ReconciledFilter({.name = "is_reconciled", .caption = "对账:", .halfCaption = true, .valueMore = -40});

// Made only for a session of several departments (and the rights the framework asks).
CControlItem* BranchBox(CMyDialog& page, int x, int y, int captionWidth, int valueWidth, int height)
{
    // The function receives the position and the sizes but not the caption text, and it hands back
    // whatever the page's own method returns. Its parameter list has to match the type of the
    // field's box member, which is why it is a plain function and not a call in the table.
    return page.AddDepartmentCombo(x, y, captionWidth, valueWidth, height, FALSE, FALSE);
}

// Made only for a session of several departments.
CControlItem* DestStationBox(CMyDialog& page, int x, int y, int captionWidth, int valueWidth, int height)
{
    // Unlike the department combo, this one takes no further switches. It is kept as a separate
    // function because the field's box member needs a function of exactly this shape.
    return page.AddDestStationCombo(x, y, captionWidth, valueWidth, height);
}

// Has neither a kind nor flags, since the box function makes the control. The waybill bar doesn't
// use this constant: it describes the same department_id with a half caption in place of
// captionLess.
constexpr Field kBranch{.name = "department_id", .caption = "网点:", .captionLess = 20, .box = BranchBox};

// 司机 and 车牌 list the names and plates the documents hold, and the query asks for the name or
// plate itself: each entry carries what it shows as its code.
constexpr Field Driver(const char* caption)
{
    // Key and shown text are both driver_name, so picking a driver sends the name itself and no id
    // is involved. The caption may be null, as on the warehouse page, where the text then comes
    // from the layout.
    return Combo({.name = "driver_name",
                  .caption = caption,
                  .captionLess = 40,
                  .lookupKey = "driver_name",
                  .lookupShown = "driver_name"});
}

constexpr Field Plate(const char* caption)
{
    // The same arrangement for plates: vehicle_number is both the text shown and the value asked
    // for. If the key were changed to an id, the query would compare an id with the plate stored
    // in the documents.
    return Combo({.name = "vehicle_number",
                  .caption = caption,
                  .captionLess = 40,
                  .lookupKey = "vehicle_number",
                  .lookupShown = "vehicle_number"});
}

// The tool rows. 查看 of the documents the list opens no view of is shown, never enabled.
constexpr Tool kView{kCmdView, "查看"};
// Written with named members because enable lies beyond the right, which is left out here. The
// tool stays in the row, so the buttons after it keep their places, while the command has no
// enabled button on these pages.
constexpr Tool kViewNever{.id = kCmdView, .caption = "查看", .enable = ToolEnable::Never};

// The write-off buttons (and the fee buttons, 打印) stand 8 px after the group before them,
// whether or not its last button shows.
constexpr Tool GroupEnd(Tool tool)
{
    // Takes the tool by value and returns the changed copy, so a braced tool can be wrapped in
    // place inside a constexpr array. The 8 belongs to the group's last tool: with 取消审核 hidden for
    // lack of its right, the next group is still set off.
    tool.roomAfter = 8;
    return tool;
}

// 结清 stands 16 px further from a shown 核销.
constexpr Tool BeforeClose(Tool tool)
{
    // This is the whole spacing and not an addition, so the usual gap is included in the sum. It
    // counts only after a button that shows: without the write-off right, 结清 follows at its
    // ordinary distance and no hole of 16 remains.
    tool.spacingAfter = kToolButtonGap + 16;
    return tool;
}

// ---- 大车核销 ----

constexpr Field kTransportFields[] = {
    Driver("司机:"), Plate("车牌:"), kClosed, kReconciled, kBranch,
};
// The bar holds a view of the field array, not a copy, so the array has to be a static object as
// it is here. This caption is the one shown before the dates; the text used for measuring the
// captions stands in the page's row and ends in a colon.
constexpr WriteOffBar kTransportBar{"发车时间从", kTransportFields};

// The order here is the order of the buttons. Batch and single write-off ask for the same right,
// so they appear together unless a variant hides one. Both entries also work as gates in the page:
// a shown 批量核销 lets the batch menu's commands through, and a shown 核销 is one of the two ways by
// which the row menu's commands are allowed. Removing an entry therefore closes commands as well
// as a button.
constexpr Tool kTransportTools[] = {
    kViewNever,
    {kCmdVerify, "审核", "rz_transport_order_verify"},
    GroupEnd({kCmdUnverify, "取消审核", "rz_transport_order_unverify"}),
    {kCmdBatchWriteOff, "批量核销", "rz_transport_order_verification_new"},
    BeforeClose({kCmdWriteOff, "核销", "rz_transport_order_verification_new"}),
    {kCmdSettle, "结清", "rz_transport_order_close"},
    {kCmdUnsettle, "取消结清", "rz_transport_order_unclose"},
};

// Field names, shown from left to right in this order. A fee such as prepay is followed at once by
// its counterpart v_prepay, so a reader can compare the two; a fee added here should bring its
// counterpart along in the same place. The names are looked up in the layout that the page's row
// gives as its column source, not in the list's own name.
constexpr const char* kTransportColumns[] = {"dispatch_time",
                                             "number",
                                             "transport_type",
                                             "statement_number",
                                             "department_name",
                                             "driver_name",
                                             "vehicle_number",
                                             "settlement_type",
                                             "statement_state",
                                             "is_closed",
                                             "closed_remark",
                                             "freight",
                                             "v_amount",
                                             "r_amount",
                                             "prepay",
                                             "v_prepay",
                                             "receipt_pay",
                                             "v_receipt_pay",
                                             "monthly",
                                             "v_monthly",
                                             "oil_card",
                                             "v_oil_card",
                                             "collect",
                                             "v_collect",
                                             "collect_card",
                                             "v_collect_card",
                                             "other_fee",
                                             "v_other_fee",
                                             "warehouse_in_fee",
                                             "v_warehouse_in_fee",
                                             "detention_fee",
                                             "v_detention_fee",
                                             "forklift_fee",
                                             "v_forklift_fee",
                                             "s_collect",
                                             "s_collection",
                                             "increase_fee",
                                             "v_increase_fee",
                                             "decrease_fee",
                                             "v_decrease_fee",
                                             "damage_fee",
                                             "v_damage_fee",
                                             "total_piece",
                                             "total_weight",
                                             "total_volume",
                                             "consignee_name",
                                             "consignee_contact",
                                             "consignee_phone",
                                             "consignee_address",
                                             "consignor_contact",
                                             "consignor_phone",
                                             "consignor_address",
                                             "remark"};

// ---- 运单核销 ----

constexpr Field kWaybillFields[] = {
    ByName({.name = "consignor_name", .caption = "发货单位:", .captionLess = 16, .halfCaptionMore = true}),
    Combo({.name = "settlement_type", .caption = "结算方式:", .captionLess = 16}),
    kClosed,
    kReconciled,
    {.name = "department_id", .caption = "网点:", .halfCaption = true, .box = BranchBox},
};
// There is no third value here, so the project combo stays off; only the two T-order bars turn it
// on.
constexpr WriteOffBar kWaybillBar{"受理时间从", kWaybillFields};

// The verify rights begin "rz_s_order", the others "rz_shipping_order".
constexpr Tool kWaybillTools[] = {
    kView,
    {kCmdVerify, "审核", "rz_s_order_verify"},
    GroupEnd({kCmdUnverify, "取消审核", "rz_s_order_unverify"}),
    {kCmdBatchWriteOff, "批量核销", "rz_shipping_order_verification_new"},
    BeforeClose({kCmdWriteOff, "核销", "rz_shipping_order_verification_new"}),
    {kCmdSettle, "结清", "rz_shipping_order_close"},
    {kCmdUnsettle, "取消结清", "rz_shipping_order_unclose"},
};

// The reconciled state is shown through is_reconciled, while the page's row names statement_state
// as its state field, so the two are separate settings and changing one does not move the other.
// d_unloading_fee and d_warehouse_in_fee stand alone, without a v_ column beside them, unlike
// prepay, owed and the fees that follow.
constexpr const char* kWaybillColumns[] = {"department_name",
                                           "accept_date",
                                           "number",
                                           "statement_number",
                                           "origin_station",
                                           "dest_station",
                                           "is_truck_delivery",
                                           "goods_name",
                                           "consignor_name",
                                           "settlement_type",
                                           "is_reconciled",
                                           "is_closed",
                                           "closed_remark",
                                           "total_fee",
                                           "v_amount",
                                           "r_amount",
                                           "bad_debt",
                                           "d_unloading_fee",
                                           "d_warehouse_in_fee",
                                           "prepay",
                                           "v_prepay",
                                           "owed",
                                           "v_owed",
                                           "receipt_pay",
                                           "v_receipt_pay",
                                           "monthly",
                                           "v_monthly",
                                           "card",
                                           "v_card",
                                           "collect",
                                           "v_collect",
                                           "collection_fee",
                                           "v_collection_fee",
                                           "v_collection",
                                           "rebate",
                                           "v_rebate",
                                           "is_rebate_paid",
                                           "insurance",
                                           "v_insurance",
                                           "increase_fee",
                                           "v_increase_fee",
                                           "decrease_fee",
                                           "v_decrease_fee",
                                           "damaged_fee",
                                           "v_damaged_fee",
                                           "other_cost",
                                           "v_other_cost",
                                           "accounting_voucher",
                                           "package_name",
                                           "piece",
                                           "weight",
                                           "volume",
                                           "freight",
                                           "receipt_require",
                                           "consignee_name",
                                           "consignee_contact",
                                           "consignee_phone",
                                           "consignee_address",
                                           "consignor_contact",
                                           "consignor_phone",
                                           "consignor_address",
                                           "remark"};

// ---- 订单核销 and 订单支出核销 (their columns depend on the session and the schema) ----

constexpr Field kTOrderFields[] = {
    Edit({.name = "order_number"}),
    Combo({.name = "customer_name", .lookupKey = "id", .lookupShown = "name"}),
    kClosed,
    kReconciled,
};
// The third value turns on the project combo, which WriteOffListForm passes on as combos.project.
// The fields give no captions for the order number and the customer, so those texts come from the
// layout.
constexpr WriteOffBar kTOrderBar{"下单时间从:", kTOrderFields, true};

// The supplier combo shows the name but asks by id, so two suppliers of the same name remain
// distinct. Its entries depend on the page's row asking for Names::Suppliers; with another value
// there, the form would not request the supplier lookup.
constexpr Field kTOrderExpenseFields[] = {
    Edit({.name = "order_number"}),
    Combo({.name = "supplier", .lookupKey = "id", .lookupShown = "name"}),
    kClosed,
    kReconciled,
};
// The dates here are those of the expense, as the caption says, while the captions are measured on
// the text 下单时间从: given in the page's row. Changing the caption alone therefore doesn't change the
// measured width.
constexpr WriteOffBar kTOrderExpenseBar{"发生时间从:", kTOrderExpenseFields, true};

// The T-order close rights carry no "rz_".
constexpr Tool kTOrderTools[] = {
    kViewNever,
    {kCmdVerify, "审核", "rz_t_order_verify"},
    GroupEnd({kCmdUnverify, "取消审核", "rz_t_order_unverify"}),
    {kCmdBatchWriteOff, "批量核销", "t_order_verification"},
    BeforeClose({kCmdWriteOff, "核销", "t_order_verification"}),
    {kCmdSettle, "结清", "t_order_close"},
    {kCmdUnsettle, "取消结清", "t_order_unclose"},
};

// The prefixes differ from the customer side: closing and reopening carry "rz_" here, but the two
// write-off buttons do not. The rights are compared as strings, so each has to be copied exactly
// and can't be formed from a common stem.
constexpr Tool kTOrderExpenseTools[] = {
    kViewNever,
    {kCmdVerify, "审核", "rz_t_order_expense_verify"},
    GroupEnd({kCmdUnverify, "取消审核", "rz_t_order_expense_unverify"}),
    {kCmdBatchWriteOff, "批量核销", "t_order_expense_verification"},
    BeforeClose({kCmdWriteOff, "核销", "t_order_expense_verification"}),
    {kCmdSettle, "结清", "rz_t_order_expense_close"},
    {kCmdUnsettle, "取消结清", "rz_t_order_expense_unclose"},
};

// ---- 中转核销, 外包核销 and 自营核销 ----

constexpr Field kTransferFields[] = {
    Edit({.name = "carrier_number"}),
    Combo({.name = "carrier_name", .lookupKey = "id", .lookupShown = "name"}),
    kClosed,
    kReconciled,
    kBranch,
};
// The field list looks the carrier up by id and shows its name, which goes with Names::Carriers
// and the carrier path in the page's row. The waybill number of the carrier is typed in freely
// through the first box.
constexpr WriteOffBar kTransferBar{"中转时间从:", kTransferFields};

// The longest row, in four groups: view and audit, write-off and closing, fee entry, and printing.
// Entering and saving fees share one right, so nobody can start an entry without being able to
// save it. 打印 names no right and is written with named members, because the style lies beyond the
// members it skips. The row of this page is also the only one that names a print type,
// "transfer_order_list".
constexpr Tool kTransferTools[] = {
    kViewNever,
    {kCmdVerify, "审核", "rz_transfer_order_verify"},
    GroupEnd({kCmdUnverify, "取消审核", "rz_transfer_order_unverify"}),
    {kCmdBatchWriteOff, "批量核销", "rz_transfer_order_verification_new"},
    BeforeClose({kCmdWriteOff, "核销", "rz_transfer_order_verification_new"}),
    {kCmdSettle, "结清", "rz_transfer_order_close"},
    GroupEnd({kCmdUnsettle, "取消结清", "rz_transfer_order_unclose"}),
    {kCmdEnterFees, "费用录入", "rz_transfer_order_fee_update"},
    GroupEnd({kCmdSaveFees, "费用保存", "rz_transfer_order_fee_update"}),
    {.id = kCmdPrintList, .caption = "打印", .style = "print_button"},
};

// Besides the carrier's fees the list shows s_total_fee, gross_profit and profit_rate near the
// end, after back. These three have no v_ column. The goods amounts are taken from r_piece,
// r_weight and r_volume, not from the plain names that the waybill list uses, so columns can't be
// copied between the two lists unchecked.
constexpr const char* kTransferWriteOffColumns[] = {"dispatch_time",
                                                    "department_name",
                                                    "statement_number",
                                                    "number",
                                                    "s_number",
                                                    "carrier_number",
                                                    "carrier_name",
                                                    "consignor_name",
                                                    "goods_name",
                                                    "package_name",
                                                    "r_piece",
                                                    "r_weight",
                                                    "r_volume",
                                                    "settlement_type",
                                                    "statement_state",
                                                    "is_closed",
                                                    "closed_remark",
                                                    "total_fee",
                                                    "v_amount",
                                                    "r_amount",
                                                    "prepay",
                                                    "v_prepay",
                                                    "receipt_pay",
                                                    "v_receipt_pay",
                                                    "monthly",
                                                    "v_monthly",
                                                    "collect",
                                                    "v_collect",
                                                    "collect_card",
                                                    "v_collect_card",
                                                    "c_collect",
                                                    "v_c_collect",
                                                    "c_collection_fee",
                                                    "v_c_collection_fee",
                                                    "increase_fee",
                                                    "v_increase_fee",
                                                    "decrease_fee",
                                                    "v_decrease_fee",
                                                    "damage_fee",
                                                    "v_damage_fee",
                                                    "back",
                                                    "s_total_fee",
                                                    "gross_profit",
                                                    "profit_rate",
                                                    "consignee_name",
                                                    "consignee_contact",
                                                    "consignee_phone",
                                                    "consignee_address",
                                                    "consignor_contact",
                                                    "consignor_phone",
                                                    "consignor_address",
                                                    "remark"};

// ---- 派车单核销 (dispatch bills) ----

constexpr Field kDispatchFields[] = {
    Edit({.name = "number", .caption = "单号:", .halfCaption = true}),
    Combo({.name = "consignor_name", .caption = "发货单位:"}),
    kBranch,
    kClosed,
    kReconciled,
};
// Department comes before the two state filters in this bar, unlike in the transport and transfer
// bars. The order of the array is the order of the boxes, so moving kBranch moves the box for
// everyone on this page.
constexpr WriteOffBar kDispatchBar{"受理时间从", kDispatchFields};

// No 查看 on this page.
constexpr Tool kDispatchTools[] = {
    {kCmdVerify, "审核", "dispatch_verify"},
    GroupEnd({kCmdUnverify, "取消审核", "dispatch_unverify"}),
    {kCmdBatchWriteOff, "批量核销", "dispatch_verification_new"},
    BeforeClose({kCmdWriteOff, "核销", "dispatch_verification_new"}),
    {kCmdSettle, "结清", "dispatch_close"},
    {kCmdUnsettle, "取消结清", "dispatch_unclose"},
};

// Two rows of kPages use this array, the fleet dispatch page and the TMS dispatch page, and both
// name ui_table_fleet_dispatch as the source of the columns. A column added for one page appears
// on the other too; if they are ever to differ, one of them needs an array of its own. The r_ fees
// are paired as v_r_freight, v_r_lift_fee and v_r_advanced_fee, with the v_ in front of the whole
// name.
constexpr const char* kDispatchWriteOffColumns[] = {"dispatch_time",
                                                    "number",
                                                    "update_count",
                                                    "dest_station",
                                                    "consignor_name",
                                                    "goods_name",
                                                    "piece",
                                                    "package_name",
                                                    "weight",
                                                    "volume",
                                                    "is_reconciled",
                                                    "is_closed",
                                                    "closed_remark",
                                                    "total_fee",
                                                    "v_amount",
                                                    "r_amount",
                                                    "prepay",
                                                    "v_prepay",
                                                    "receipt_pay",
                                                    "v_receipt_pay",
                                                    "monthly",
                                                    "v_monthly",
                                                    "collect",
                                                    "v_collect",
                                                    "oil_card",
                                                    "v_oil_card",
                                                    "rebate",
                                                    "v_rebate",
                                                    "info_fee",
                                                    "v_info_fee",
                                                    "cargo_deposit",
                                                    "v_cargo_deposit",
                                                    "collection_fee",
                                                    "v_collection_fee",
                                                    "r_total_fee",
                                                    "r_freight",
                                                    "v_r_freight",
                                                    "r_lift_fee",
                                                    "v_r_lift_fee",
                                                    "r_advanced_fee",
                                                    "v_r_advanced_fee",
                                                    "is_verified",
                                                    "verifier",
                                                    "verified_date",
                                                    "consignee_name",
                                                    "consignee_contact",
                                                    "consignee_phone",
                                                    "consignee_address",
                                                    "consignor_contact",
                                                    "consignor_phone",
                                                    "consignor_address",
                                                    "remark"};

// ---- 派车单核销 (TMS dispatch bills) ----

constexpr Field kTmsDispatchFields[] = {
    Edit({.name = "number", .caption = "单号:", .halfCaption = true}),
    Combo({.name = "consignor_name", .caption = "发货单位:", .captionLess = 20, .halfCaptionMore = true}),
    kBranch,
    kClosed,
    kReconciled,
};
// Differs from the fleet dispatch bar only in the width settings of the 发货单位 caption; the fields,
// their order and the date caption are the same. A new filter meant for both dispatch pages has to
// be added to both arrays.
constexpr WriteOffBar kTmsDispatchBar{"受理时间从", kTmsDispatchFields};

// No 查看; its close rights carry "rz_" where the audit rights do not. The bills have no batch
// write-off: 批量核销 stays disabled.
constexpr Tool kTmsDispatchTools[] = {
    {kCmdVerify, "审核", "dispatch_verify"},
    GroupEnd({kCmdUnverify, "取消审核", "dispatch_unverify"}),
    {.id = kCmdBatchWriteOff,
     .caption = "批量核销",
     .right = "dispatch_verification_new",
     .enable = ToolEnable::Never},
    BeforeClose({kCmdWriteOff, "核销", "dispatch_verification_new"}),
    {kCmdSettle, "结清", "rz_dispatch_close"},
    {kCmdUnsettle, "取消结清", "rz_dispatch_unclose"},
};

// ---- 进出库单核销 (warehouse orders) ----

// The label width is measured on the transport page's text; the captions without a text of
// their own are the layout's. The layout has no "number" column, so the order's number is
// captioned as the layout captions its note number.
constexpr Field kWmsOrderFields[] = {
    Edit({.name = "number", .caption = "单号:"}),
    Driver(nullptr),
    Plate(nullptr),
    kClosed,
    ReconciledFilter({.name = "is_reconciled", .valueMore = -40}),
    ReconciledFilter({.name = "is_r_reconciled", .valueMore = -40}),
};
// Two filters for reconciliation are offered, is_reconciled and is_r_reconciled, each built by the
// same function and each without a caption of its own. They are asked separately, so choosing a
// state in both narrows the list by both fields.
constexpr WriteOffBar kWmsOrderBar{"制单时间从", kWmsOrderFields};

// No audit on this page.
constexpr Tool kWmsOrderTools[] = {
    kViewNever,
    {kCmdBatchWriteOff, "批量核销", "wms_order_verification"},
    BeforeClose({kCmdWriteOff, "核销", "wms_order_verification"}),
    {kCmdSettle, "结清", "wms_order_close"},
    {kCmdUnsettle, "取消结清", "wms_order_unclose"},
};

// The order layout names the number note_number.
constexpr const char* kWmsOrderColumns[] = {"making_time",
                                            "note_number",
                                            "order_type",
                                            "customer_name",
                                            "carrier_name",
                                            "driver_name",
                                            "vehicle_number",
                                            "piece",
                                            "weight",
                                            "volume",
                                            "total_fee",
                                            "v_total_fee",
                                            "prepay",
                                            "v_prepay",
                                            "monthly",
                                            "v_monthly",
                                            "r_total_fee",
                                            "v_r_total_fee",
                                            "v_amount",
                                            "c_amount",
                                            "r_amount",
                                            "is_r_total_fee_closed",
                                            "is_r_total_fee_closed_date",
                                            "is_r_total_fee_closed_remark",
                                            "is_r_total_fee_closed_name",
                                            "r_freight",
                                            "r_unloading_fee",
                                            "r_forklift_fee",
                                            "remark"};

// ---- 短驳核销 (drayage goods lines and drayage orders) ----

constexpr Field kDrayageGoodsFields[] = {
    Edit({.name = "number", .caption = "运单单号:"}),
    Driver("司机:"),
    Plate("车牌:"),
    kClosed,
    kReconciled,
    kBranch,
};
// Here number means the waybill's number, as the caption 运单单号 says, although the dates are those
// of the dispatch. The order bar below uses the same field name for another number.
constexpr WriteOffBar kDrayageGoodsBar{"派车时间从:", kDrayageGoodsFields};

// The fields repeat those of the goods-line bar except for the first caption: number is the
// dispatch order's own number here. The two arrays are kept apart for that one text, so a filter
// added to one has to be added to the other by hand.
constexpr Field kDrayageOrderFields[] = {
    Edit({.name = "number", .caption = "派车单号:"}),
    Driver("司机:"),
    Plate("车牌:"),
    kClosed,
    kReconciled,
    kBranch,
};
// Both drayage rows take the layout for their bars from ui_table_rz_drayage_order. For the goods
// lines this differs from the source of their columns, so a bar field there must exist in the
// order layout and not just in the goods layout.
constexpr WriteOffBar kDrayageOrderBar{"派车时间从:", kDrayageOrderFields};

// The rights begin with "v1_drayage", not with the name of the table or of the order page. A user
// allowed to write off drayage orders is therefore not automatically allowed to write off their
// goods lines.
constexpr Tool kDrayageGoodsTools[] = {
    kViewNever,
    {kCmdVerify, "审核", "v1_drayage_verify"},
    GroupEnd({kCmdUnverify, "取消审核", "v1_drayage_unverify"}),
    {kCmdBatchWriteOff, "批量核销", "v1_drayage_verification_new"},
    BeforeClose({kCmdWriteOff, "核销", "v1_drayage_verification_new"}),
    {kCmdSettle, "结清", "v1_drayage_close"},
    {kCmdUnsettle, "取消结清", "v1_drayage_unclose"},
};

// Has the same buttons and groups as the goods-line row, with rights of its own for every command
// that asks for one. If a button is moved in one row, the other has to be moved as well to keep
// the two pages alike.
constexpr Tool kDrayageOrderTools[] = {
    kViewNever,
    {kCmdVerify, "审核", "rz_drayage_order_verify"},
    GroupEnd({kCmdUnverify, "取消审核", "rz_drayage_order_unverify"}),
    {kCmdBatchWriteOff, "批量核销", "rz_drayage_order_verification_new"},
    BeforeClose({kCmdWriteOff, "核销", "rz_drayage_order_verification_new"}),
    {kCmdSettle, "结清", "rz_drayage_order_close"},
    {kCmdUnsettle, "取消结清", "rz_drayage_order_unclose"},
};

// Fees of a goods line carry the prefix d_, and the counterpart puts v_ before that: d_freight is
// followed by v_d_freight. do_number and number stand side by side because the line shows both.
// v_collect_card has no plain collect_card column beside it.
constexpr const char* kDrayageGoodsColumns[] = {
    "dispatch_time",     "do_number",          "number",
    "statement_number",  "department_name",    "driver_name",
    "vehicle_number",    "settlement_type",    "drayage_statement_state",
    "is_closed",         "closed_remark",      "d_freight",
    "v_d_freight",       "d_forklift_fee",     "v_d_forklift_fee",
    "d_loading_fee",     "v_d_loading_fee",    "d_unloading_fee",
    "v_d_unloading_fee", "d_warehouse_in_fee", "v_d_warehouse_in_fee",
    "d_other_fee",       "v_d_other_fee",      "v_collect_card",
    "c_collection_fee",  "v_c_collection_fee", "c_collect",
    "v_c_collect",       "d_park_fee",         "v_d_park_fee",
    "d_customs_fee",     "v_d_customs_fee",    "d_damaged_fee",
    "v_d_damaged_fee",   "total_piece",        "total_weight",
    "total_volume",      "consignee_name",     "consignee_contact",
    "consignee_phone",   "consignee_address",  "consignor_contact",
    "consignor_phone",   "consignor_address",  "remark"};

// Mixes two kinds of fees: prepay, receipt_pay, monthly and collect have plain names, while the
// handling fees keep the d_ prefix of the goods lines. Unlike the goods-line list it shows
// total_fee, v_amount and r_amount for the order as a whole, and it has no department_name column.
constexpr const char* kDrayageOrderWriteOffColumns[] = {"dispatch_time",
                                                        "do_number",
                                                        "number",
                                                        "statement_number",
                                                        "driver_name",
                                                        "vehicle_number",
                                                        "settlement_type",
                                                        "drayage_statement_state",
                                                        "is_closed",
                                                        "closed_remark",
                                                        "total_fee",
                                                        "back",
                                                        "v_amount",
                                                        "r_amount",
                                                        "prepay",
                                                        "v_prepay",
                                                        "receipt_pay",
                                                        "v_receipt_pay",
                                                        "monthly",
                                                        "v_monthly",
                                                        "collect",
                                                        "v_collect",
                                                        "d_forklift_fee",
                                                        "v_d_forklift_fee",
                                                        "d_loading_fee",
                                                        "v_d_loading_fee",
                                                        "d_unloading_fee",
                                                        "v_d_unloading_fee",
                                                        "d_warehouse_in_fee",
                                                        "v_d_warehouse_in_fee",
                                                        "d_other_fee",
                                                        "v_d_other_fee",
                                                        "v_collect_card",
                                                        "c_collection_fee",
                                                        "v_c_collection_fee",
                                                        "c_collect",
                                                        "v_c_collect",
                                                        "increase_fee",
                                                        "v_increase_fee",
                                                        "decrease_fee",
                                                        "v_decrease_fee",
                                                        "damage_fee",
                                                        "v_damage_fee",
                                                        "total_piece",
                                                        "total_weight",
                                                        "total_volume",
                                                        "consignee_name",
                                                        "consignee_contact",
                                                        "consignee_phone",
                                                        "consignee_address",
                                                        "consignor_contact",
                                                        "consignor_phone",
                                                        "consignor_address",
                                                        "remark"};

// ---- 分流收核销, 分流支核销 and the distribution centre's 到付核销 (distribution fees) ----

constexpr Field kDistributionFields[] = {
    ByName({.name = "consignor_name", .caption = "发货单位:"}),
    kClosed,
    kReconciled,
    {.name = "dest_station_id", .caption = "目的网点:", .box = DestStationBox},
};
// The station filter at the end is made by a box function, as the department filter is elsewhere,
// but it asks for dest_station_id. A distribution page thus has no kBranch, and its captions are
// measured on 受理日期从: from the page's row.
constexpr WriteOffBar kDistributionBar{"受理时间从", kDistributionFields};

constexpr Tool kDistributionTools[] = {
    kView,
    {kCmdVerify, "审核", "rz_distribution_verify"},
    GroupEnd({kCmdUnverify, "取消审核", "rz_distribution_unverify"}),
    {kCmdBatchWriteOff, "批量核销", "rz_distribution_verification_new"},
    BeforeClose({kCmdWriteOff, "核销", "rz_distribution_verification_new"}),
    {kCmdSettle, "结清", "rz_distribution_close"},
    {kCmdUnsettle, "取消结清", "rz_distribution_unclose"},
    {kCmdDelete, "删除", "rz_distribution_fee_delete"},
};

// ---- 代收核销 (collected fees of the distribution centre's waybills; no page offers it) ----

constexpr Field kCollectFeeFields[] = {
    Edit({.name = "number", .caption = "单号:", .halfCaption = true}),
    ByName({.name = "consignee_name"}),
    kBranch,
};
// This bar has no closed or reconciled filter, so those two fields are not asked through it.
// consignee_name is given no caption here and is asked for by name through ByName.
constexpr WriteOffBar kCollectFeeBar{"受理时间从", kCollectFeeFields};

// The page has no close or reopen path of its own, so it offers no 结清 and 取消结清.
constexpr Tool kCollectFeeTools[] = {
    kView,
    {kCmdBatchWriteOff, "批量核销", "rz_distribution_verification_new"},
    {kCmdWriteOff, "核销", "rz_distribution_verification_new"},
};

// Collected freight and collected payment each come with an amount, a closed mark and a remark,
// first for the c_ fields and then for the o_ fields. Closing is thus shown per fee, for example
// v_c_collect with is_c_collect_closed and c_collect_closed_remark, and there is no is_closed
// column for the whole waybill. Columns of one group should be moved together, since the remark
// alone doesn't show which amount it belongs to.
constexpr const char* kCollectFeeColumns[] = {"accept_date",
                                              "number",
                                              "consignor_name",
                                              "goods_name",
                                              "piece",
                                              "package_name",
                                              "weight",
                                              "volume",
                                              "collect",
                                              "v_c_collect",
                                              "is_c_collect_closed",
                                              "c_collect_closed_remark",
                                              "collection_fee",
                                              "v_c_collection_fee",
                                              "is_c_collection_fee_closed",
                                              "c_collection_fee_closed_remark",
                                              "v_o_collect",
                                              "is_o_collect_closed",
                                              "o_collect_closed_remark",
                                              "o_collection_fee",
                                              "v_o_collection_fee",
                                              "is_o_collection_fee_closed",
                                              "o_collection_fee_closed_remark",
                                              "consignee_contact",
                                              "consignee_phone",
                                              "consignee_address",
                                              "consignor_contact",
                                              "consignor_phone",
                                              "consignor_address",
                                              "remark"};

// ---- 订单核销 (the older customer orders; no page offers it) ----

constexpr Field kCustomerOrderFields[] = {
    ByName({.name = "consignor_name", .caption = "发货单位:", .captionLess = 16, .halfCaptionMore = true}),
    ByName({.name = "settlement_type", .caption = "结算方式:", .captionLess = 16}),
    kClosed,
    kReconciled,
};
// Both combos of this bar go through ByName, including settlement_type, whose key becomes its own
// field name. The waybill bar has the same two captions but passes settlement_type through Combo
// without a key, so the two bars are not interchangeable.
constexpr WriteOffBar kCustomerOrderBar{"下单日期从", kCustomerOrderFields};

// 查看 is the ordinary tool here, as in the waybill, distribution and collected-fee rows; the other
// rows that have it use the one that is never enabled. The rights start with "rz_order", which is
// a different family from "rz_t_order".
constexpr Tool kCustomerOrderTools[] = {
    kView,
    {kCmdVerify, "审核", "rz_order_verify"},
    GroupEnd({kCmdUnverify, "取消审核", "rz_order_unverify"}),
    {kCmdBatchWriteOff, "批量核销", "rz_order_verification_new"},
    BeforeClose({kCmdWriteOff, "核销", "rz_order_verification_new"}),
    {kCmdSettle, "结清", "rz_order_close"},
    {kCmdUnsettle, "取消结清", "rz_order_unclose"},
};

// Close to the waybill columns but not equal to them: project_name and project_code are added, the
// dates start with po_time, and bad_debt stands behind accounting_voucher instead of behind the
// amounts. The receipt column is receipt_descr here and receipt_require there, so the names have
// to be checked against this page's own layout when columns are carried over.
constexpr const char* kCustomerOrderColumns[] = {"po_time",
                                                 "number",
                                                 "project_name",
                                                 "project_code",
                                                 "origin_station",
                                                 "dest_station",
                                                 "goods_name",
                                                 "consignor_name",
                                                 "settlement_type",
                                                 "is_reconciled",
                                                 "is_closed",
                                                 "closed_remark",
                                                 "total_fee",
                                                 "v_amount",
                                                 "r_amount",
                                                 "prepay",
                                                 "v_prepay",
                                                 "owed",
                                                 "v_owed",
                                                 "receipt_pay",
                                                 "v_receipt_pay",
                                                 "monthly",
                                                 "v_monthly",
                                                 "card",
                                                 "v_card",
                                                 "collect",
                                                 "v_collect",
                                                 "collection_fee",
                                                 "v_collection_fee",
                                                 "rebate",
                                                 "v_rebate",
                                                 "is_rebate_paid",
                                                 "increase_fee",
                                                 "v_increase_fee",
                                                 "decrease_fee",
                                                 "v_decrease_fee",
                                                 "damage_fee",
                                                 "v_damage_fee",
                                                 "other_cost",
                                                 "v_other_cost",
                                                 "accounting_voucher",
                                                 "bad_debt",
                                                 "package_name",
                                                 "piece",
                                                 "weight",
                                                 "volume",
                                                 "freight",
                                                 "receipt_descr",
                                                 "consignee_name",
                                                 "consignee_contact",
                                                 "consignee_phone",
                                                 "consignee_address",
                                                 "consignor_contact",
                                                 "consignor_phone",
                                                 "consignor_address",
                                                 "remark"};

// The write-off lists' form: the bar's boxes barHeight high, their captions right-aligned and at
// least captionWidth wide (measured on the page's text); the list's caption row listGap under the
// bar, holding the export button and the tools, at least toolHeight high with their bottoms
// toolsAboveList above the list, after 只显选中 where the page has it; where the tools reach the
// export button it takes a line of its own under the row, and the list moves down.
struct WriteOffForm {
    // Becomes the row height of the bar.
    int barHeight;
    // A lower limit: a page text that measures wider than this makes the captions wider.
    int captionWidth;
    // Distance from the bar to the caption row of the list.
    int listGap;
    // Also a lower limit, so the top of the tools may lie higher than this value alone suggests.
    int toolHeight;
    // Measured upwards from the list. With a height of 24 and a value of 1, a list that begins at
    // 200 has tools from 175 to 199.
    int toolsAboveList;

    // Replaces three parts of the form as a whole, the bar, the caption row and the tool row, and
    // touches nothing else. Values put into these parts earlier are lost, so it has to run before
    // any page-specific change to them. The text for measuring is passed on as a pointer, which
    // must stay valid as long as the form is used.
    void Lay(ListPageDef& def, const char* captionMeasuredOn, bool showSelectedCheck) const
    {
        // Only measures are set here. The fields and the date caption live in other members of the
        // form and were filled from the page's row before.
        def.bar = {.captionWidth = captionWidth,
                   .rowHeight = barHeight,
                   .rightCaptions = true,
                   .captionMeasuredOn = captionMeasuredOn};
        // Says where the export button goes, not whether there is one. That is decided by
        // excel.kind, which OnLayout sets to 0 for a page that goes without the button.
        def.captionRow = {.listGap = listGap, .excelOnRow = true, .excelClearOfTools = true};
        def.toolRow = {.height = toolHeight,
                       .aboveList = toolsAboveList,
                       .showSelectedCheck = showSelectedCheck,
                       .checkAfterCaption = true,
                       .checkAtToolsTop = true};
    }
};

// One object serves every page that gets its form from WriteOffListForm, so changing a number here
// moves the bar, list and tools on all of them at once.
constexpr WriteOffForm kWriteOffForm{
    .barHeight = 40, .captionWidth = 80, .listGap = 5, .toolHeight = 24, .toolsAboveList = 1};

// The rows are filled by position, and neighbouring members are often strings or null pointers.
// Leaving out one nullptr can shift the following paths by a place and still compile, so a new row
// is best made by copying one and comparing it member by member. Members left off at the end take
// their defaults. An empty column list means that the row itself supplies no columns, as for the
// T-order pages and the distribution page. The class name must be unique, since the search stops
// at the first match.
const WriteOffPageDef kPages[] = {
    {"CRZFinanceVerificationTransportOrderSubDlg",
     "RZ_TRANSPORT_ORDER",
     "ui_table_rz_transport_order_verification_mg",
     "statement_state",
     "rz_transport_order",
     "fee|finance",
     "/api/queryRZTransportOrder",
     "/api/verifyRZTransportOrder",
     "/api/unverifyRZTransportOrder",
     "/api/closeRZTransportOrder",
     "/api/uncloseRZTransportOrder",
     nullptr,
     "/api/queryRZTransportOrderDriver",
     "/api/queryRZTransportOrderVehicle",
     nullptr,
     "number",
     nullptr,
     0,
     "ui_table_rz_transport_order",
     "RZ_TRANSPORT_ORDER",
     "运输单列表:",
     "发车时间从:",
     true,
     kTransportBar,
     kTransportTools,
     kTransportColumns,
     nullptr,
     Names::DriversAndVehicles},
    {"CRZFinanceVerificationTransferOrderSubDlg",
     "RZ_TRANSFER_ORDER",
     "ui_table_rz_transfer_order_verification_mg",
     "statement_state",
     "rz_transfer_order",
     "fee|finance",
     "/api/queryRZTransferOrder",
     "/api/verifyRZTransferOrder",
     "/api/unverifyRZTransferOrder",
     "/api/closeRZTransferOrder",
     "/api/uncloseRZTransferOrder",
     nullptr,
     nullptr,
     nullptr,
     "/api/queryRZTransferOrderCarrier",
     "number",
     "transfer_order_list",
     0,
     "ui_table_rz_transfer_order",
     "RZ_TRANSFER_ORDER",
     "中转单列表:",
     "中转时间从:",
     true,
     kTransferBar,
     kTransferTools,
     kTransferWriteOffColumns,
     nullptr,
     Names::Carriers,
     nullptr,
     true},
    {"CRZFinanceVerificationShippingOrderSubDlg",
     "RZ_SHIPPING_ORDER",
     "ui_table_rz_shipping_order_verification_mg",
     "statement_state",
     "rz_shipping_order",
     "fee|finance|receipt|settlement",
     "/api/queryRZSOrder",
     "/api/verifyRZSOrder",
     "/api/unverifyRZSOrder",
     "/api/closeRZSOrder",
     "/api/uncloseRZSOrder",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     "number",
     nullptr,
     0,
     "ui_table_rz_shipping_order",
     "SHIPPING_ORDER",
     "运单列表:",
     "受理日期从:",
     false,
     kWaybillBar,
     kWaybillTools,
     kWaybillColumns,
     nullptr,
     Names::Consignors},
    {"CRZFinanceVerificationDispatchSubDlg",
     "DISPATCH",
     "ui_table_rz_dispatch_verification_mg",
     "delivery_statement_state",
     "dispatch",
     "fee|finance",
     "/api/queryDispatch",
     "/api/verifyDispatch",
     "/api/unverifyDispatch",
     "/api/closeDispatch",
     "/api/uncloseDispatch",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     "number",
     nullptr,
     0,
     "ui_table_fleet_dispatch",
     "DISPATCH",
     "运单列表:",
     "受理日期从:",
     false,
     kDispatchBar,
     kDispatchTools,
     kDispatchWriteOffColumns,
     nullptr,
     Names::Consignors},
    {"CRZFinanceVerificationTOrderMgSubDlg",
     "RZ_T_ORDER",
     "ui_table_rz_t_order_verification_mg",
     "statement_state",
     nullptr,
     "fee|finance",
     "/api/queryRZTOrder",
     "/api/verifyRZTOrder",
     "/api/unverifyRZTOrder",
     "/api/closeRZTOrder",
     "/api/uncloseRZTOrder",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     "order_number",
     nullptr,
     0,
     "ui_table_rz_t_order",
     "RZ_T_ORDER",
     "中转单列表:",
     "下单时间从:",
     false,
     kTOrderBar,
     kTOrderTools,
     {},
     nullptr,
     Names::Customers,
     "rz_t_order",
     true,
     true},
    {"CRZFinanceVerificationTOrderExpenseMgSubDlg",
     "RZ_T_ORDER_EXPENSE",
     "ui_table_rz_t_order_expense_verification_mg",
     "statement_state",
     nullptr,
     "fee|finance|order",
     "/api/queryRZTOrderExpense",
     "/api/verifyRZTOrderExpense",
     "/api/unverifyRZTOrderExpense",
     "/api/closeRZTOrderExpense",
     "/api/uncloseRZTOrderExpense",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     "order_number",
     nullptr,
     0,
     "ui_table_rz_t_order_expense",
     "RZ_T_ORDER_EXPENSE",
     "发生单列表:",
     "下单时间从:",
     false,
     kTOrderExpenseBar,
     kTOrderExpenseTools,
     {},
     nullptr,
     Names::Suppliers,
     "rz_t_order_expense",
     true,
     true},
    {"CRZFinanceTMSDispatchVerificationMgSubDlg",
     "RZ_TMS_DISPATCH",
     "ui_table_rz_tms_dispatch_verification_mg",
     "delivery_statement_state",
     "dispatch",
     "fee|finance",
     "/api/v1/tms/dispatch/query",
     "/api/v1/tms/dispatch/verify",
     "/api/v1/tms/dispatch/unverify",
     "/api/v1/tms/dispatch/close",
     "/api/v1/tms/dispatch/unclose",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     "number",
     nullptr,
     0,
     "ui_table_fleet_dispatch",
     "DISPATCH",
     "运单列表:",
     "受理日期从:",
     false,
     kTmsDispatchBar,
     kTmsDispatchTools,
     kDispatchWriteOffColumns,
     nullptr,
     Names::Consignors},
    {"CRZFinanceVerificationWMSOrderPMgSubDlg",
     "WMS_ORDER",
     "ui_table_wms_order_verification_mg",
     "statement_state",
     "wms_order",
     "fee|finance",
     "/api/v1/wms/order/query",
     "/api/v1/wms/order/verify",
     "/api/v1/wms/order/unverify",
     "/api/v1/wms/order/close",
     "/api/v1/wms/order/unclose",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     "note_number",
     nullptr,
     0,
     "ui_table_wms_order",
     "WMS_ORDER",
     "运输单列表:",
     "发车时间从:",
     false,
     kWmsOrderBar,
     kWmsOrderTools,
     kWmsOrderColumns},
    {"CRZFinanceDrayageV1VerificationMgSubDlg",
     "RZ_DRAYAGE_ORDER_RELATE_GOODS",
     "verification_drayage_v1_mg_table",
     "drayage_statement_state",
     nullptr,
     "fee|finance",
     "/api/v1/queryRZDrayage",
     "/api/v1/verifyRZDrayage",
     "/api/v1/unverifyRZDrayage",
     "/api/v1/closeRZDrayage",
     "/api/v1/uncloseRZDrayage",
     nullptr,
     "/api/queryRZDrayageOrderDriver",
     "/api/queryRZDrayageOrderVehicle",
     nullptr,
     "number",
     nullptr,
     0,
     "ui_table_drayage_order_relate_goods",
     "RZ_DRAYAGE_ORDER_RELATE_GOODS",
     "短驳单列表:",
     "对账日期从:",
     true,
     kDrayageGoodsBar,
     kDrayageGoodsTools,
     kDrayageGoodsColumns,
     "ui_table_rz_drayage_order",
     Names::DriversAndVehicles,
     "rz_drayage_order_relate_goods"},
    {"CRZFinanceVerificationDrayageOrderSubDlg",
     "RZ_DRAYAGE_ORDER",
     "verification_drayage_order_mg_table",
     "drayage_statement_state",
     nullptr,
     "fee|finance",
     "/api/queryRZDrayageOrder",
     "/api/verifyRZDrayageOrder",
     "/api/unverifyRZDrayageOrder",
     "/api/closeRZDrayageOrder",
     "/api/uncloseRZDrayageOrder",
     nullptr,
     "/api/queryRZDrayageOrderDriver",
     "/api/queryRZDrayageOrderVehicle",
     nullptr,
     "number",
     nullptr,
     0,
     "ui_table_rz_drayage_order",
     "RZ_DRAYAGE_ORDER",
     "短驳单列表:",
     "对账日期从:",
     true,
     kDrayageOrderBar,
     kDrayageOrderTools,
     kDrayageOrderWriteOffColumns,
     "ui_table_rz_drayage_order",
     Names::DriversAndVehicles,
     "rz_drayage_order"},
    // The columns follow the page's variant (the page's own table).
    {"CRZFinanceVerificationDistributionSubDlg",
     "RZ_DISTRIBUTION_FEE",
     "ui_table_rz_distribution_verification_mg",
     "is_verified",
     "rz_distribution_fee",
     "fee|finance",
     "/api/queryRZDistributionFinance",
     "/api/verifyRZDistribution",
     "/api/unverifyRZDistribution",
     "/api/closeRZDistribution",
     "/api/uncloseRZDistribution",
     "/api/deleteRZDistributionFee",
     nullptr,
     nullptr,
     nullptr,
     "number",
     nullptr,
     0,
     "ui_table_rz_distribution_fee",
     "RZ_DISTRIBUTION_FINANCE",
     "运单列表:",
     "受理日期从:",
     false,
     kDistributionBar,
     kDistributionTools,
     {}},
    {"CRZFinanceVerificationCollectFeeSubDlg",
     "RZ_SHIPPING_ORDER",
     "ui_table_collect_fee_verification_mg",
     "shipping_order_state",
     nullptr,
     "fee|finance",
     "/api/queryDCSOrder",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     "number",
     nullptr,
     1,
     "ui_table_rz_shipping_order",
     "RZ_SHIPPING_ORDER",
     "运单列表:",
     "受理日期从:",
     false,
     kCollectFeeBar,
     kCollectFeeTools,
     kCollectFeeColumns},
    {"CRZFinanceTMSOrderVerificationMgSubDlg",
     "RZ_ORDER",
     "ui_table_rz_order_verification_mg",
     "statement_state",
     "rz_order",
     "fee|finance|receipt",
     "/api/queryRZOrder",
     "/api/verifyRZOrder",
     "/api/unverifyRZOrder",
     "/api/closeRZOrder",
     "/api/uncloseRZOrder",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     "number",
     nullptr,
     0,
     "ui_table_rz_order",
     "RZ_ORDER",
     "订单列表:",
     "受理日期从:",
     false,
     kCustomerOrderBar,
     kCustomerOrderTools,
     kCustomerOrderColumns,
     nullptr,
     Names::Consignors},
};

} // namespace

// Translates a row into the form of the list-page base. It makes no decision about the variant:
// every field and tool of the row goes in, and CRZWriteOffListPage::OnLayout narrows the result
// later. Rules, flags and the presence of the export button are the same for all rows, so what
// differs between pages has to come from the row.
ListPageDef WriteOffListForm(const WriteOffPageDef& page)
{
    // Several names look alike but are separate settings. For the transport page mainList is
    // ui_table_rz_transport_order_verification_mg, while the columns come from
    // ui_table_rz_transport_order. Likewise table and listTable can differ, as with
    // RZ_SHIPPING_ORDER and SHIPPING_ORDER on the waybill page, so neither can stand in for the
    // other. The lookups follow from the single value in names: DriversAndVehicles turns on two of
    // them, and each of the other values tested here turns on one.
    ListPageDef def{
        .table = page.table,
        .mainList = page.uiTable,
        .uiTable = page.columnSource,
        .caption = page.listCaption,
        .stateField = page.stateField,
        .tools = page.tools,
        .queryFields = page.bar.fields,
        .columns = page.columns,
        .excel = {.kind = 1},
        .combos = {.project = page.bar.projectCombo},
        .flatGrid = false,
        .readOnlyList = page.lockedGrid,
        .baseButtonRules = true,
        .dateCaption = page.bar.dateCaption,
        .ownColumns = true,
        .paletteGridLines = false,
        .listFlags = kFmtListFilterRow | kFmtFramed | kFmtNumeric,
        .lookups = {.suppliers = page.names == Names::Suppliers,
                    .customers = page.names == Names::Customers,
                    .consignors = page.names == Names::Consignors,
                    .carriers = page.names == Names::Carriers,
                    .drivers = page.names == Names::DriversAndVehicles,
                    .vehicles = page.names == Names::DriversAndVehicles,
                    .projectUsers = page.projectUsers},
        .listTable = page.listTable,
        .queryUITable = page.barSource,
        .columnRules = {.captioned = page.captionedColumns},
    };
    // Done last, since it fills the three parts that the initializer above leaves at their
    // defaults. 只显选中 is passed per page; the transport, transfer and both drayage rows ask for it.
    kWriteOffForm.Lay(def, page.labelText, page.showSelectedOnly);
    // The form is returned by value, but its views and texts still refer to the row and the static
    // arrays. For a row of kPages that holds for the whole run.
    return def;
}

// Gives the whole table for reading, in the order of the rows, without copying it.
std::span<const WriteOffPageDef> WriteOffPageDefs()
{
    // The view refers to a static constant array, so callers may keep it or pointers to its rows.
    return kPages;
}

// Gives the address of a row in the static table, not a copy, which is what allows a page to hold
// a reference to it for its whole life.
const WriteOffPageDef* FindWriteOffPageDef(const char* className)
{
    // A plain search from the top is enough, as the table is short and a page looks its row up
    // once, in its constructor.
    for (const WriteOffPageDef& page : kPages) {
        // The null test has to come before strcmp, which must not be given a null pointer. The
        // comparison is exact and case-sensitive, so a class name with different letter case finds
        // nothing.
        if (className != nullptr && std::strcmp(page.className, className) == 0)
            return &page;
    }
    // Reached for a null name and for a name without a row. A caller that dereferences the result
    // directly, as the warehouse page's constructor does, relies on its row being in the table.
    return nullptr;
}
