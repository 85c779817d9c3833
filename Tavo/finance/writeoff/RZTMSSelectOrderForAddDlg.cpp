/*
 * Builds the dialog in which a finance statement gathers its source documents, such as waybills,
 * orders, drayage orders or charges, from a queried list above into a chosen list below. One table
 * row per command id supplies captions, query path, list names and columns, so most differences
 * between pickers are data and a few are branches on m_mode. OnInitDialog drives it all: it builds
 * the form, lets the base class initialise, sets the period, sends the combo lookups and runs the
 * first query. The caller must therefore have set the mode, party, record and preset dates before
 * the dialog opens. After it closes, TakeChosenRecords hands the chosen records over to the
 * caller.
 */
#include "Tavo/finance/writeoff/RZTMSSelectOrderForAddDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <string>
#include <utility>

// A field of the query bar after the party combo.
struct AddPickerExtra {
    // Both the item's name in the query bar and the handle by which later lookups address it, as
    // "salesman" and "fee_name" are in SendLookups.
    const char* name;
    const char* caption;
    // Control type passed to AddItem; the table uses "combo" and "edit".
    const char* kind;
    int length;
    // Set together with key: AddQueryRow tests only display and then copies both, so a row with a
    // display but no key would pass a null key on. Null leaves the combo's column names untouched.
    const char* display;
    const char* key;
    // Constants of RZ_CONSTANT of this type, else null.
    const char* constants;
};

// One picker variant. The rows are filled by position, and nearly all members are plain strings,
// so two swapped values still compile; a new member needs a value at the same place in every row
// and in both helper functions.
struct AddPickerMode {
    // Matched against m_mode by FindMode; the first row with the id wins, so an id should stand in
    // the table once.
    int mode;
    const char* title;
    const char* queryPath;
    // Goes between the brackets of the red notice: the prefix ends with the opening bracket and
    // BuildForm adds the closing one. For waybills the result reads 挑选托运单到下面列表进行【客户】对账.
    const char* partyWord;
    const char* noticePrefix;
    // Becomes m_tableName. It is empty for the order expense, dispatch, warehouse order and charge
    // pickers.
    const char* dialogTable;
    const char* queryWords;
    // Name of the upper list, and also the name under which the lower list is first created, see
    // AddLists.
    const char* sourceList;
    const char* sourceTable;
    // Key of the layout that BuildListColumns looks up; if no such layout is registered, the lists
    // get no columns from there.
    const char* uiTable;
    const char* sourceCaption;
    const char* selectedList;
    const char* selectedTable;
    const char* selectedCaption;
    // Name of the party box in the BALANCE container. AddQueryType reads it back as
    // "customer_name_s" for waybills, so renaming it in that row means changing both places.
    const char* partyBox;
    const char* partyBoxCaption;
    // Null: the period is chosen by "time_type".
    const char* dateCaption;
    // Null: no party combo.
    const char* partyCombo;
    // Shown only when partyCombo is set, and replaced for transport orders when the company hires
    // vehicles.
    const char* partyComboCaption;
    // Columns that supply the combo's shown text and its key. They are left unused when the combo
    // is switched to carriers.
    const char* partyDisplay;
    const char* partyKey;
    std::vector<AddPickerExtra> extras;
    // Column names in display order; each must be known to the uiTable layout, from which
    // AddTableItem takes the definition.
    std::vector<const char*> columns;
};

namespace
{

// Shared by the two order pickers, 28 fee columns in all. It is filled at run time, which is in
// time because PickModes builds its table on the first call, not at start-up.
const std::vector<const char*> kPickFees = {
    "freight",          "pickup_fee",  "delivery_fee", "loading_fee", "package_fee",  "upstairs_fee",
    "warehouse_in_fee", "agent_fee",   "customs_fee",  "manage_fee",  "ferry_fee",    "port_fee",
    "labor_fee",        "storage_fee", "lift_fee",     "point_fee",   "terminal_fee", "lighterage",
    "check_fee",        "sign_fee",    "forklift_fee", "delay_fee",   "fuel_fee",     "bridge_fee",
    "driver_subsidy",   "hotel_fee",   "fixed_fee",    "subsidy"};

// Concatenates the parts in order and keeps duplicates. The order picker, for example, gets 5
// leading columns, the 28 fees and 2 closing ones, 35 together; a fee named again in a
// neighbouring part would be listed twice.
std::vector<const char*> PickJoin(std::initializer_list<std::vector<const char*>> parts)
{
    // Only the pointers are copied, so the parts must hold string literals or other text that
    // outlives the table.
    std::vector<const char*> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Free text with no display, key or constants, so AddQueryRow ties it to no lookup. The transport,
// drayage, dispatch and warehouse order pickers share it.
const AddPickerExtra kPickVehicle{"vehicle_number", "车牌号码:", "edit", 16, nullptr, nullptr, nullptr};

// The drayage pickers list the same documents' lines, queried as orders or as their goods.
AddPickerMode DrayageMode(int mode, const char* queryPath, const char* dialogTable,
                          std::vector<const char*> columns)
{
    // Only the id, query path, dialog table and columns differ between the two drayage pickers.
    // The list names are shared, so anything keyed by list name sees both pickers as one.
    return {mode,
            "选择提货/送货单",
            queryPath,
            "短驳",
            "挑选短驳单到下面列表进行【",
            dialogTable,
            "finance|fee|statement",
            "FINANCE_BALANCE_SOURCE_SHORT_TRANSPORT_ORDER_LIST",
            "RZ_DRAYAGE_ORDER",
            "ui_table_rz_drayage_order_statement_item",
            "待选提货/送货单:",
            "FINANCE_BALANCE_DEST_SHORT_TRANSPORT_ORDER_LIST",
            "",
            "已选提货/送货单:",
            "carrier_name_s",
            "短驳司机:",
            "发车时间从:",
            "driver_name",
            "短驳司机:",
            "driver_name",
            "id",
            {kPickVehicle},
            std::move(columns)};
}

// The picker of the statement supplier's order expenses, for the statements that gather them.
AddPickerMode OrderExpenseMode(int mode)
{
    // The combo of this variant filters by business type, not by party. The supplier itself goes
    // into the query as a field without a place on screen, which AddQueryRow adds for the ids in
    // PickerTakesOrderExpenses; a further id that uses this helper has to be added there too.
    return {mode,
            "选择订单支出",
            "/api/queryRZOrderExpense",
            "供应商",
            "挑选订单支出到下面列表进行【",
            "",
            "order",
            "FINANCE_BALANCE_SOURCE_ORDER_EXPENSE_LIST",
            "RZ_ORDER_EXPENSE",
            "ui_table_supplier_statement_item",
            "待选订单支出:",
            "FINANCE_BALANCE_DEST_ORDER_EXPENSE_LIST",
            "RZ_ORDER_EXPENSE",
            "已选订单支出:",
            "customer_name_s",
            "供应商:",
            "下单日期从:",
            "business_type",
            "业务类型:",
            "descr",
            "code",
            {},
            {"po_time", "number", "customer_name", "supplier", "origin_station", "dest_station", "goods_name",
             "package_name", "piece", "weight", "volume", "business_type", "total_cost", "price_type",
             "price", "op", "op_name"}};
}

const std::vector<AddPickerMode>& PickModes()
{
    // Built once, on the first call, and unchanged afterwards, so pointers into it that FindMode
    // returns stay valid for the rest of the run. Adding a picker means adding a row here, and a
    // case in SendLookups if its combos need a query.
    static const std::vector<AddPickerMode> modes = {
        {kCmdPickWaybills,
         "选择运单",
         "/api/queryRZSOrder",
         "客户",
         "挑选托运单到下面列表进行【",
         "RZ_SHIPPING_ORDER",
         "finance|fee|receipt|statement|settlement",
         "FINANCE_BALANCE_SOURCE_SHIPPING_ORDER_LIST",
         "RZ_SHIPPING_ORDER",
         "ui_table_rz_shipping_order_statement_item",
         "待选运单:",
         "FINANCE_BALANCE_DEST_SHIPPING_ORDER_LIST",
         "",
         "已选运单:",
         "customer_name_s",
         "客户名称:",
         "受理日期从:",
         "consignor_name",
         "发货单位:",
         "consignor_name",
         "id",
         {{"salesman", "业务员:", "combo", 32, "name", "id", nullptr}},
         {"accept_date",
          "number",
          "department_name",
          "goods_name",
          "consignor_name",
          "consignor_contact",
          "ssi_type",
          "owed",
          "is_prepay_closed",
          "receipt_pay",
          "is_receipt_pay_closed",
          "collect",
          "is_collect_closed",
          "monthly",
          "is_monthly_closed",
          "card",
          "is_card_closed",
          "rebate",
          "is_rebate_closed",
          "is_rebate_paid",
          "collection_fee",
          "increase_fee",
          "v_increase_fee",
          "decrease_fee",
          "v_decrease_fee",
          "settlement_type",
          "total_fee",
          "prepay",
          "package_name",
          "piece",
          "weight",
          "volume",
          "blance_order_number",
          "freight",
          "receipt_require",
          "remark"}},
        {kCmdPickOrders,
         "选择订单",
         "/api/queryRZOrder",
         "客户",
         "挑选订单到下面列表进行【",
         "RZ_ORDER",
         "order|fee|statement",
         "FINANCE_BALANCE_SOURCE_ORDER_LIST",
         "RZ_ORDER",
         "ui_table_rz_order_statement_item",
         "待选订单:",
         "FINANCE_BALANCE_DEST_ORDER_LIST",
         "",
         "已选订单:",
         "customer_name_s",
         "客户名称:",
         "下单日期从:",
         "consignor_name",
         "发货单位:",
         "consignor_name",
         "id",
         {},
         PickJoin({{"po_time", "number", "department_name", "goods_name", "customer_name"},
                   kPickFees,
                   {"total_fee", "remark"}})},
        {kCmdPickTOrders,
         "选择订单",
         "/api/queryRZTOrder",
         "客户",
         "挑选订单到下面列表进行【",
         "RZ_T_ORDER",
         "order|fee|statement",
         "FINANCE_BALANCE_SOURCE_ORDER_LIST",
         "RZ_T_ORDER",
         "ui_table_rz_t_order_statement_item",
         "待选订单:",
         "FINANCE_BALANCE_DEST_ORDER_LIST",
         "",
         "已选订单:",
         "customer_name_s",
         "客户名称:",
         "下单日期从:",
         "customer_name",
         "客户:",
         "name",
         "id",
         {},
         PickJoin({{"order_time", "order_number", "goods_name", "customer_name", "total_fee",
                    "collection_fee", "prepay", "monthly", "collect"},
                   kPickFees,
                   {"remark"}})},
        {kCmdPickDistributions,
         "选择运单",
         "/api/queryRZDistribution",
         "分流点",
         "挑选托运单到下面列表进行【",
         "RZ_DISTRIBUTION_FEE",
         "statement",
         "FINANCE_BALANCE_STATION_SOURCE_SHIPPING_ORDER_LIST",
         "RZ_DISTRIBUTION_FEE",
         "ui_table_rz_distribution_statement_item",
         "待选运单:",
         "FINANCE_BALANCE_STATION_DEST_SHIPPING_ORDER_LIST",
         "RZ_DISTRIBUTION_FEE",
         "已选运单:",
         "customer_name_s",
         "分流点:",
         "受理日期从:",
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {},
         {"accept_date", "number", "consignor_name", "goods_name", "unloading_site_name", "split_type",
          "collect", "v_r_collect", "collection_fee", "v_r_collection_fee", "r_delivery_fee", "r_transit_fee",
          "r_unloading_fee", "r_gate_in_fee", "r_warehouse_fee", "r_remark"}},
        {kCmdPickTransportOrders,
         "选择运输单",
         "/api/queryRZTransportOrder",
         "大车",
         "挑选运输单到下面列表进行【",
         "RZ_TRANSPORT_ORDER",
         "finance|fee|statement",
         "FINANCE_BALANCE_SOURCE_LTLL_TRANSPORT_ORDER_LIST",
         "RZ_TRANSPORT_ORDER",
         "ui_table_rz_transport_order_statement_item",
         "待选运输单:",
         "FINANCE_BALANCE_DEST_TRANSPORT_ORDER_LIST",
         "",
         "已选运输单:",
         "carrier_name_s",
         "大车司机:",
         "发车时间从:",
         "driver_name",
         "大车司机:",
         "driver_name",
         "id",
         {kPickVehicle},
         {"dispatch_time",
          "number",
          "department_name",
          "carrier_name",
          "driver_name",
          "vehicle_number",
          "driver_phone",
          "driver_idnumber",
          "freight",
          "prepay",
          "collect",
          "receipt_pay",
          "oil_card",
          "oil_card_number",
          "total_piece",
          "total_weight",
          "total_volume",
          "batch_number",
          "dispach_station_name",
          "dest_station_name",
          "driver_address",
          "out_type",
          "type",
          "dest_station_phone",
          "consignee_name",
          "consignee_contact",
          "consignee_address",
          "consignee_phone",
          "insured_amount",
          "loading_fee",
          "forklift_fee",
          "settlement_type",
          "max_load",
          "actual_load",
          "loading_header_name",
          "total_orders",
          "consignor_phone",
          "consignor_name",
          "requirement",
          "query_phone",
          "account_name",
          "card_number",
          "bank_name",
          "rebate",
          "vehicle_license",
          "travel_licence",
          "vehicle_type",
          "consignor_address",
          "profit",
          "remark"}},
        {kCmdPickTransferOrders,
         "选择中转单",
         "/api/queryRZTransferOrder",
         "中转",
         "挑选中转单到下面列表进行【",
         "RZ_TRANSFER_ORDER",
         "finance|fee|statement",
         "FINANCE_BALANCE_SOURCE_TRANSFER_ORDER_LIST",
         "RZ_TRANSFER_ORDER",
         "ui_table_rz_transfer_order_statement_item",
         "待选中转单:",
         "FINANCE_BALANCE_DEST_TRANSIT_TRANSPORT_ORDER_LIST",
         "",
         "已选中转单:",
         "carrier_name_s",
         "供应商:",
         nullptr,
         "carrier_name",
         "供应商:",
         "name",
         "id",
         {},
         {"dispatch_time", "s_number", "department_name", "carrier_number", "carrier_name", "settlement_type",
          "total_fee", "dispach_station_name", "dest_station_name", "consignor_name", "consignee_name",
          "consignee_contact", "consignee_address", "consignee_phone", "consignor_phone", "remark"}},
        DrayageMode(kCmdPickDrayageOrders, "/api/queryRZDrayageOrder", "RZ_DRAYAGE_ORDER",
                    {"dispatch_time",
                     "number",
                     "transport_type",
                     "driver_name",
                     "prepay",
                     "v_prepay",
                     "n_prepay",
                     "receipt_pay",
                     "v_receipt_pay",
                     "n_receipt_pay",
                     "oil_card",
                     "v_oil_card",
                     "n_oil_card",
                     "loading_fee",
                     "v_loading_fee",
                     "unloading_fee",
                     "v_unloading_fee",
                     "forklift_fee",
                     "v_forklift_fee",
                     "warehousing_in_fee",
                     "v_warehousing_in_fee",
                     "oil_card_number",
                     "licence_plate",
                     "driver_phone",
                     "driver_idnumber",
                     "total_piece",
                     "total_weight",
                     "total_volume",
                     "batch_number",
                     "remark"}),
        DrayageMode(kCmdPickDrayageGoods, "/api/queryRZDrayageOrderRelateGoods",
                    "RZ_DRAYAGE_ORDER_RELATE_GOODS", {"dispatch_time",      "number",
                                                      "department_name",    "driver_name",
                                                      "vehicle_number",     "settlement_type",
                                                      "is_closed",          "closed_remark",
                                                      "d_freight",          "v_d_freight",
                                                      "d_forklift_fee",     "v_d_forklift_fee",
                                                      "d_loading_fee",      "v_d_loading_fee",
                                                      "d_unloading_fee",    "v_d_unloading_fee",
                                                      "d_warehouse_in_fee", "v_d_warehouse_in_fee",
                                                      "d_other_fee",        "v_d_other_fee",
                                                      "v_collect_card",     "c_collection_fee",
                                                      "v_c_collection_fee", "c_collect",
                                                      "v_c_collect",        "d_park_fee",
                                                      "v_d_park_fee",       "d_customs_fee",
                                                      "v_d_customs_fee",    "d_damaged_fee",
                                                      "v_d_damaged_fee",    "total_piece",
                                                      "total_weight",       "total_volume",
                                                      "consignee_name",     "consignee_contact",
                                                      "consignee_phone",    "consignee_address",
                                                      "consignor_contact",  "consignor_phone",
                                                      "consignor_address",  "remark"}),
        // The supplier statement and the warehouse purchase (1831) and sales (1832) statements
        // gather the same order expenses, captioned as the chosen ones are captioned.
        OrderExpenseMode(kCmdPickOrderExpenses),
        OrderExpenseMode(kCmdPickPurchaseExpenses),
        OrderExpenseMode(kCmdPickSalesExpenses),
        {kCmdPickTOrderExpenses,
         "选择订单支出",
         "/api/queryRZTOrderExpense",
         "供应商",
         "挑选订单支出到下面列表进行【",
         "",
         "order",
         "FINANCE_BALANCE_T_ORDER_EXPENSE_LIST",
         "RZ_T_ORDER_EXPENSE",
         "ui_table_rz_t_supplier_statement_item",
         "待选订单支出:",
         "FINANCE_BALANCE_DEST_T_ORDER_EXPENSE_LIST",
         "RZ_T_ORDER_EXPENSE",
         "已选订单支出:",
         "customer_name_s",
         "供应商:",
         "下单日期从:",
         "supplier",
         "供应商:",
         "name",
         "id",
         {},
         {"order_time", "order_number", "customer_name", "supplier", "origin_address", "dest_address",
          "goods_name", "package_name", "piece", "weight", "volume", "r_total_fee", "price_type", "price",
          "op", "op_name"}},
        {272,
         "选择派车单",
         "/api/v1/tms/dispatch/query",
         "承运商",
         "挑选派车单到下面列表进行【",
         "",
         "finance|fee|statement",
         "FINANCE_BALANCE_SOURCE_TMS_DISPATCH_LIST",
         "RZ_TMS_DISPATCH",
         "ui_table_rz_tms_dispatch_statement_item",
         "待选派车单:",
         "FINANCE_BALANCE_DEST_TMS_DISPATCH_LIST",
         "RZ_TMS_DISPATCH",
         "已选派车单:",
         "customer_name_s",
         "承运商:",
         "制单时间从:",
         "carrier_name",
         "承运商:",
         "name",
         "id",
         {kPickVehicle},
         {"making_time",
          "dispatch_time",
          "number",
          "carrier_name",
          "driver_name",
          "vehicle_number",
          "freight",
          "point_fee",
          "forklift_fee",
          "loading_fee",
          "warehouse_in_fee",
          "other_fee",
          "total_fee",
          "prepay",
          "is_prepay_closed",
          "collect",
          "is_collect_closed",
          "receipt_pay",
          "is_receipt_pay_closed",
          "monthly",
          "is_monthly_closed",
          "oil_card",
          "is_oil_card_closed",
          "dispach_station_name",
          "dest_station_name",
          "dest_station_phone",
          "consignee_name",
          "consignee_contact",
          "consignee_address",
          "consignee_phone",
          "consignor_phone",
          "consignor_name",
          "remark"}},
        {kCmdOpenLogisticsFeeStatements,
         "选择进出库单",
         "/api/v1/wms/order/query",
         "承运商",
         "挑选进出库单到下面列表进行【",
         "",
         "finance|fee|statement",
         "FINANCE_BALANCE_SOURCE_WMS_TRANSPORT_LIST",
         "WMS_ORDER",
         "ui_table_wms_transport_statement_item",
         "待选进出库单:",
         "FINANCE_BALANCE_DEST_WMS_TRANSPORT_LIST",
         "WMS_ORDER",
         "已选进出库单:",
         "customer_name_s",
         "承运商:",
         "制单时间从:",
         "carrier_name",
         "承运商:",
         "name",
         "id",
         {kPickVehicle},
         {"making_time", "number", "order_type", "customer_name", "carrier_name", "driver_name",
          "vehicle_number", "piece", "weight", "volume", "r_total_fee", "v_amount", "c_amount", "r_amount",
          "r_freight", "r_unloading_fee", "r_forklift_fee", "remark"}},
        {kCmdPickCharges,
         "选择应收费用",
         "/api/queryCharge",
         "客户",
         "挑选应收费用到下面列表进行【",
         "",
         "finance|fee|statement",
         "FINANCE_BALANCE_SOURCE_CHARGE_LIST",
         "CHARGE_LIST",
         "ui_charge_list",
         "待选应收费用:",
         "FINANCE_BALANCE_DEST_CHARGE_LIST",
         "CHARGE_LIST",
         "已选应收费用:",
         "customer_name_s",
         "客户名称:",
         "计费日期从:",
         "customer_name",
         "客户:",
         "name",
         "id",
         {{"fee_type", "费用类型:", "combo", 32, "descr", "code", "fee_type"},
          {"fee_name", "费用名称:", "combo", 32, nullptr, nullptr, nullptr}},
         {"billing_date", "charge_no", "fee_type",   "fee_code",    "fee_name", "start_date",    "end_date",
          "cleared_date", "days",      "free_days",  "uom",         "rate",     "qty",           "total_fee",
          "payment_type", "cash",      "is_cleared", "settle_cond", "currency", "charge_adjust", "remark"}},
    };
    return modes;
}

// The period of the current month, as the date boxes show it.
CString PickMonthDay(bool last)
{
    // Takes the date from the local clock, so near midnight the month is that of the user's time
    // zone. localtime_r writes into our own structure instead of the shared buffer of localtime.
    const std::time_t now = GetWallClockTime();
    std::tm local{};
    localtime_r(&now, &local);
    const int year = local.tm_year + 1900;
    const int month = local.tm_mon + 1;
    // Indexed by month - 1, with February at its common length; the leap day is added below.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int day = 1;
    if (last) {
        day = kDays[month - 1];
        // The Gregorian rule: 2024 divides by 4 and not by 100, so February ends on 29; 1900 fails
        // because it divides by 100 and not by 400; 2000 passes by the last test.
        if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
            day = 29;
    }
    char text[40] = {};
    // Month and day are padded to two digits. In February 2024 the first day gives "2024-02-01"
    // and the last "2024-02-29". The remainder keeps the year to four digits, well within the
    // buffer.
    std::snprintf(text, sizeof(text), "%d-%02d-%02d", year % 10000, month, day);
    return text;
}

// Space in pixels at the form's edges. Every row position below starts from it, so the form and
// both lists shift together when it changes.
constexpr int kPickMargin = 10;
// Used for both lists, so that the chosen list behaves and looks like the source list.
constexpr UINT kPickListFlags =
    kFmtSequenceName | kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtOwnColumns;

// The supplier statement (1827) and the warehouse purchase and sales statements (1831, 1832)
// pick order expenses of the statement's supplier.
bool PickerTakesOrderExpenses(int mode)
{
    // These ids change three things in AddQueryRow: the supplier is added as an undisplayed
    // condition, the combo starts empty, and its options come from constants. The T order expense
    // picker is not among them, as its combo is itself the supplier filter.
    return mode == kCmdPickOrderExpenses || mode == kCmdPickPurchaseExpenses || mode == kCmdPickSalesExpenses;
}

} // namespace

// Sets only what holds before a mode is known; BuildForm replaces the caption and the query words
// from the mode's row. The bottom margin of 50 set here is taken off the height again when
// AddLists divides the space.
CRZTMSSelectOrderForAddDlg::CRZTMSSelectOrderForAddDlg(CWnd* pParentWnd)
    : CSelectOrderDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运单选择";
    m_buttonMargin[3] = 50;
    m_fillColor = kPaletteGrey224Fill;
    m_queryType = "finance|fee|statement";
    m_pagingMode = 0;
    // The chosen documents keep the order they had above, one picked or all at once.
    m_appendSelected = 1;
}

CRZTMSSelectOrderForAddDlg::~CRZTMSSelectOrderForAddDlg() = default;

// Returns null for an id without a row. Callers test for that: the form stays unbuilt, no columns
// are added and no query is sent. The pointer belongs to the table and must not be deleted.
const AddPickerMode* CRZTMSSelectOrderForAddDlg::FindMode(int mode)
{
    for (const AddPickerMode& entry : PickModes()) {
        if (entry.mode == mode)
            return &entry;
    }
    return nullptr;
}

void CRZTMSSelectOrderForAddDlg::BuildForm()
{
    const AddPickerMode* mode = FindMode(m_mode);
    // The BALANCE container is the mark of a built form, so a second call changes nothing instead
    // of adding every control twice.
    if (mode == nullptr || FindItem("BALANCE") != nullptr)
        return;
    UseRequestedSizeForLayout();
    CSize measured;
    MeasureText("受理日期从:", measured);
    // Sizes come from the text as measured in the current font, with floors for small fonts. If
    // the caption measures 82 by 18 and the sample date 76 by 18, labels are 82 wide, rows 30 high
    // and fields 100 wide.
    const int labelWidth = std::max(70, static_cast<int>(measured.cx));
    int rowHeight = std::max(30, static_cast<int>(measured.cy));
    MeasureTextExact("2019-02-08", measured);
    rowHeight = std::max(rowHeight, static_cast<int>(measured.cy));
    const int fieldWidth = std::max(100, static_cast<int>(measured.cx));
    const int width = RequestedWidthOr(*this, 1200);

    // From here the chosen row is copied into the base class's members, among them the path of the
    // main query. This has to be done before OnInitDialog calls OnQuery.
    m_captionText = mode->title;
    m_apiPaths[kPathMainQuery] = mode->queryPath;
    m_queryType = mode->queryWords;
    m_tableName = mode->dialogTable;

    // The raw pointer is handed over with AddItem and not deleted here; the party box is then
    // added as its child, so that it can be found by container and name.
    auto* balance = new CControlItem;
    balance->name = "BALANCE";
    balance->type = "container";
    balance->db_type = "table";
    AddItem(balance);
    CControlItem* party =
        balance->AddItem(mode->partyBox, mode->partyBoxCaption, m_partyName, "string", "edit", 64);
    party->name_rc.SetRect(kPickMargin, kPickMargin, kPickMargin + labelWidth, kPickMargin + rowHeight);
    party->value_rc.SetRect(kPickMargin + labelWidth, kPickMargin,
                            kPickMargin + labelWidth + 2 * fieldWidth + 80, kPickMargin + rowHeight);
    // Aligned to the right edge: the box is eight labels wide and ends one margin before the
    // form's end. With a width of 1200 and labels of 82 it runs from 534 to 1190, and on narrow
    // forms it moves left towards the party box.
    CControlItem* notice =
        AddTextItem(width - 8 * labelWidth - kPickMargin, kPickMargin, 8 * labelWidth, rowHeight, "notice",
                    CString(mode->noticePrefix) + mode->partyWord + "】对账");
    notice->text_color = kPaletteRedText;
    notice->name_font_size = 12;

    // Comes before the department combo because it creates the query container, and OnInitDialog
    // later looks for department_id inside that container.
    AddQueryRow(*mode, labelWidth, rowHeight, fieldWidth);
    // The party box is two fields plus 80 wide, so 88 leaves a gap of 8. With labels of 82 and
    // fields of 100 the box ends at 372 and the department starts at 380.
    const int afterParty = kPickMargin + labelWidth + 2 * fieldWidth + 88;
    // The result may be null, hence the test. Only the value is set here, from the statement's
    // record; OnInitDialog fills the options and then shows that value.
    if (CControlItem* department = AddDepartmentCombo(afterParty, kPickMargin, labelWidth / 2, fieldWidth,
                                                      rowHeight, FALSE, FALSE)) {
        department->value = m_record.GetValue("department_id").str();
    }
    // Offered for waybills alone, since only their query can be switched from consignor to
    // customer. It starts unticked; AddQueryType reads it for each query and OnItemModified
    // queries again when it is changed.
    if (m_mode == kCmdPickWaybills) {
        CControlItem* byCustomer =
            AddCheckBox("use_customer", "按客户名称对账", afterParty + labelWidth / 2 + fieldWidth + 8,
                        kPickMargin, 200, rowHeight);
        byCustomer->value = "0";
    }
    AddLists(*mode, rowHeight);
    AddOkCancelButtons(true);
}

// Lays the filter fields out from left to right. x always points at the next free position, so
// each block must add exactly the width it used; otherwise the following fields and the query
// buttons overlap or leave a hole.
void CRZTMSSelectOrderForAddDlg::AddQueryRow(const AddPickerMode& mode, int labelWidth, int rowHeight,
                                             int fieldWidth)
{
    auto* bar = new CControlItem;
    bar->name = m_queryContainerName;
    bar->type = "container";
    bar->db_type = "table";
    AddItem(bar);
    // Directly below the party row. The next row down holds the source list's caption and layout
    // buttons.
    const int y = kPickMargin + rowHeight;
    int x = kPickMargin;
    // Wide enough for a whole date in the bar's own font, which grows with the font size.
    const int dateWidth = FitDateWidth(fieldWidth + 20);
    (void)bar->AddItem(m_mode == kCmdOpenLogisticsFeeStatements ? "is_r_reconciled" : "is_reconciled", "",
                       "0", "bool", "", 0);
    // Only the transfer picker comes here. The combo stands in for the date caption and lets the
    // user choose which date the period applies to, with the transfer date preset. Its entries
    // pair a code with a caption, so the query gets "accept_date" or "dispatch_time" and not the
    // Chinese text.
    if (mode.dateCaption == nullptr) {
        CControlItem* timeType = bar->AddItem("time_type", "", "dispatch_time", "string", "combo", 16);
        timeType->AddItem("accept_date", "受理时间从:", nullptr, nullptr, nullptr, 0);
        timeType->AddItem("dispatch_time", "中转时间从:", nullptr, nullptr, nullptr, 0);
        timeType->fmt |= kFmtCoded;
        timeType->value_rc.SetRect(x, y, x + labelWidth + 24, y + rowHeight);
        // The combo already serves as the label, so the date range is added with an empty caption
        // and a label width of 0.
        x += labelWidth + 24;
        x += AddDateRange(bar, "", 0, dateWidth, x, y, rowHeight, false);
    } else {
        x += AddDateRange(bar, mode.dateCaption, labelWidth, dateWidth, x, y, rowHeight, false);
    }
    x += 8;
    // Limits the list to the statement's own kind of transfer, and only if the record has one; an
    // empty value would otherwise travel as a condition. Like the supplier and station below, the
    // field gets no rectangle here and only carries its value.
    if (m_mode == kCmdPickTransferOrders && !m_record.GetValue("out_type").IsEmpty())
        (void)bar->AddItem("out_type", "", m_record.GetValue("out_type"), "string", "", 0);
    // Needed because the combo of these pickers holds the business type; without this field
    // nothing in the bar would tie the expenses to the statement's supplier.
    if (PickerTakesOrderExpenses(m_mode))
        (void)bar->AddItem("supplier", "", m_partyName, "string", "", 0);
    // Distributions have no party combo, so the station's id takes the place of a party name in
    // the query.
    if (m_mode == kCmdPickDistributions)
        (void)bar->AddItem("dest_station_id", "", m_destStationId, "id", "", 0);
    if (mode.partyCombo != nullptr) {
        CString caption = mode.partyComboCaption;
        const char* name = mode.partyCombo;
        // Carriers stand for the drivers where the company hires vehicles.
        const bool companies =
            m_mode == kCmdPickTransportOrders && GetConfigValue("use_vehicle_company") == "true";
        // Changes the name, and with it the condition that is sent and the field that SendLookups
        // would fill. The driver's display and key columns no longer fit and are skipped below.
        if (companies) {
            name = "carrier_name";
            caption = "承运商:";
        }
        // The combo starts with the statement's party, so the first query is already narrowed to
        // it. For order expenses it starts empty, because a supplier's name is no business type.
        CControlItem* combo =
            bar->AddItem(name, caption, PickerTakesOrderExpenses(m_mode) ? "" : m_partyName.str().c_str(),
                         "string", "combo", PickerTakesOrderExpenses(m_mode) ? 0 : 64);
        if (!companies && mode.partyDisplay != nullptr) {
            combo->table_descr_item_name = mode.partyDisplay;
            combo->table_code_item_name = mode.partyKey;
        }
        // Points the combo at the constants whose type is "business_type". The coded flag makes it
        // show the description and keep the code.
        if (PickerTakesOrderExpenses(m_mode)) {
            combo->table_name = "RZ_CONSTANT";
            combo->table_type_item_name = "type";
            combo->table_type_item_value = "business_type";
            combo->fmt |= kFmtCoded;
        }
        // Wide enough for the statement's own party, in the bar's font, beside the box's arrow.
        const int comboWidth = std::max(
            2 * fieldWidth, static_cast<int>(MeasureQueryBarText(combo->value.GetString(), false).cx) + 28);
        combo->name_rc.SetRect(x, y, x + labelWidth, y + rowHeight);
        combo->value_rc.SetRect(x + labelWidth, y, x + labelWidth + comboWidth, y + rowHeight);
        x += labelWidth + comboWidth;
        // Holds the name really used, after the switch to carriers. It stays unset when the mode
        // has no party combo, which SendLookups tests before it sends its query.
        m_partyFieldName = name;
    }
    // Fields that only some modes have, one label and one field wide each. Unlike the party combo
    // they start empty and so do not narrow the first query.
    for (const AddPickerExtra& extra : mode.extras) {
        CControlItem* item = bar->AddItem(extra.name, extra.caption, "", "string", extra.kind, extra.length);
        if (extra.display != nullptr) {
            item->table_descr_item_name = extra.display;
            item->table_code_item_name = extra.key;
        }
        // Among the rows only the fee type of the charge picker uses this: its options are the
        // constants of type "fee_type", shown by "descr" and kept by "code".
        if (extra.constants != nullptr) {
            item->table_name = "RZ_CONSTANT";
            item->table_type_item_name = "type";
            item->table_type_item_value = extra.constants;
            item->fmt |= kFmtCoded;
        }
        item->name_rc.SetRect(x, y, x + labelWidth, y + rowHeight);
        item->value_rc.SetRect(x + labelWidth, y, x + labelWidth + fieldWidth, y + rowHeight);
        x += labelWidth + fieldWidth;
    }
    AddQueryButtons(x + 8, y, rowHeight);
    // Done last, when every child of the bar has been added.
    StyleFormItems(bar);
}

void CRZTMSSelectOrderForAddDlg::AddLists(const AddPickerMode& mode, int rowHeight)
{
    const auto [width, height] = RequestedSizeOr(*this, 1200, 800);
    // The form below the title is shared out as one margin, four rows (party, filters, source
    // caption, move buttons) and two equal lists. With height 800, a caption of 30 and rows of 30,
    // usable is 720 and each list gets (720 - 10 - 120) / 2 = 295. The source then spans 100 to
    // 395 and the chosen list 425 to 720, ending just above the button margin. The floor of 60
    // keeps the lists visible on a very low form, though they may then reach past that margin.
    const int usable = height - m_buttonMargin[3] - m_captionHeight;
    const int listHeight = std::max(60, (usable - kPickMargin - 4 * rowHeight) / 2);
    const int sourceTop = kPickMargin + 3 * rowHeight;
    m_sourceListName = mode.sourceList;

    CControlItem* source = MakePickerList(mode.sourceList, mode.sourceCaption, mode.uiTable, mode.sourceTable,
                                          kPickListFlags, m_itemFrameColor);
    source->value_rc.SetRect(kPickMargin, sourceTop, width - kPickMargin, sourceTop + listHeight);
    // Each list's caption stands on the band above it, left of the layout and move buttons.
    PlaceListCaption(*source, sourceTop - rowHeight, rowHeight);
    m_mainListName = mode.sourceList;
    AddPickerList(*this, source);
    AddLayoutButtons(source, true);

    // The move buttons stand in the single row between the lists, which also carries the chosen
    // list's caption at its left.
    const int buttonTop = sourceTop + listHeight;
    const SIZE picture = MoveButtonPictureSize();
    // Falls back to 50 when no picture size is known, as a width of 0 would put all four buttons
    // nearly on one spot without any extent.
    const int imageWidth = picture.cx > 0 ? static_cast<int>(picture.cx) : 50;
    // Two buttons to the left of the middle and two to the right. For a width of 1200 and pictures
    // of 50, integer division gives 485, 548, 612 and 675, so gaps of 13 or 14 remain between
    // them. The spacing scales with the picture, so larger pictures do not overlap.
    const struct {
        int id;
        const char* name;
        int x;
    } moves[] = {{kCmdAdd, "add", kPickMargin + width / 2 - 5 * imageWidth / 2},
                 {kCmdAddAll, "add_all", kPickMargin + width / 2 - 5 * imageWidth / 4},
                 {kCmdRemove, "remove", width / 2 + imageWidth / 4},
                 {kCmdRemoveAll, "remove_all", width / 2 + 3 * imageWidth / 2}};
    for (const auto& move : moves) {
        CControlItem* button =
            AddButtonItem("button", "", move.id, move.x, buttonTop, imageWidth, rowHeight - 6);
        // All four are created under the common name "button" and renamed at once, so that each
        // can be found by its own name.
        button->name = move.name;
        ShowMoveButtonPictures(*button, move.id);
    }

    // One row below the source list's end, which leaves the band for the move buttons free.
    const int selectedTop = kPickMargin + 4 * rowHeight + listHeight;
    // Made under the source list's name, so that both lists show the source's columns.
    CControlItem* selected = MakePickerList(mode.sourceList, mode.selectedCaption, mode.uiTable,
                                            mode.selectedTable, kPickListFlags, m_itemFrameColor);
    selected->value_rc.SetRect(kPickMargin, selectedTop, width - kPickMargin, selectedTop + listHeight);
    PlaceListCaption(*selected, selectedTop - rowHeight, rowHeight);
    AddItem(selected);
    CreateItem(selected);
    // The rename must follow CreateItem, which still needs the shared name, and must come before
    // anything looks the list up: until then two items answer to the source's name. Afterwards
    // FindItem with m_selectedListName, as in TakeChosenRecords, reaches this list.
    selected->name = mode.selectedList;
    AlignListColumns(selected);
    GetOrAddTableContainer(*selected);
    m_selectedListName = mode.selectedList;
    // The statement columns are narrow by design; a caption a user reads cut is no caption.
    for (CControlItem* list : {source, selected})
        if (CMyListCtrl* grid = GridOfList(list))
            for (int column = 0; column < grid->GetColumnCount(); ++column)
                grid->FitColumnToCaption(column);
}

// Fits the caption's box to its measured text plus 8, so that it takes no more of the band than
// needed and leaves the rest to the buttons.
void CRZTMSSelectOrderForAddDlg::PlaceListCaption(CControlItem& list, int top, int height)
{
    CSize measured;
    MeasureText(list.displayname.GetString(), measured);
    list.name_rc.SetRect(kPickMargin, top, kPickMargin + static_cast<int>(measured.cx) + 8, top + height);
}

// Adds the mode's columns in table order, taking each definition from the layout named by the
// list. Without a list, a layout or a known mode it adds nothing. The choices below depend on
// configuration and session, not on the list, so both lists come out with the same columns.
void CRZTMSSelectOrderForAddDlg::BuildListColumns(CControlItem* list)
{
    const AddPickerMode* mode = FindMode(m_mode);
    const UITableDef* layout =
        list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (mode == nullptr || layout == nullptr)
        return;
    const bool companies = GetConfigValue("use_vehicle_company") == "true";
    // The session may be absent, which counts as no advances.
    const bool advances = theSession != nullptr && theSession->ltllAdvance;
    for (const char* column : mode->columns) {
        // Copied into a string so that the comparisons below compare text; two const char pointers
        // would be compared by address.
        const std::string name = column;
        // The carrier column is listed only where vehicles are hired from companies, the same
        // setting that turns the driver combo into a carrier combo in AddQueryRow.
        if (m_mode == kCmdPickTransportOrders && name == "carrier_name" && !companies)
            continue;
        // With advances, the three partial payments give way to two columns for what is paid and
        // what is payable. They are added once, at the place of "prepay", and "collect" and
        // "receipt_pay" are dropped. So freight, prepay, collect, receipt_pay, oil_card becomes
        // freight, freight_paid, freight_payable, oil_card.
        if (m_mode == kCmdPickTransportOrders && advances &&
            (name == "prepay" || name == "collect" || name == "receipt_pay")) {
            if (name == "prepay") {
                (void)AddTableItem(list, layout, "freight_paid");
                (void)AddTableItem(list, layout, "freight_payable");
            }
            continue;
        }
        (void)AddTableItem(list, layout, column);
    }
}

void CRZTMSSelectOrderForAddDlg::AddQueryType(CAPPParamItem* params)
{
    // The base class goes first, because what follows removes and replaces conditions that must
    // already be in the parameters.
    CSelectOrderDlg::AddQueryType(params);
    if (params == nullptr || m_mode != kCmdPickWaybills || GetItemText("use_customer") != "1")
        return;
    // By the customer of the statement rather than by the consignor.
    params->RemoveChildren("consignor_name");
    // Removes one match per call, so it is repeated until none is left. Conditions kept as a child
    // with a "name" value are not reached by the removal by child name above; a leftover consignor
    // would still narrow the result.
    while (params->RemoveChildWhere("name", "consignor_name")) {
    }
    // The party box in BALANCE is preferred, and BuildForm always creates it for waybills. A plain
    // customer_name item is the fallback. With neither, the method returns with the consignor
    // removed and no customer set.
    CString customer;
    if (FindItemIn("BALANCE", "customer_name_s") != nullptr)
        customer = GetItemValue("BALANCE", "customer_name_s");
    else if (FindItem("customer_name") != nullptr)
        customer = GetItemText("customer_name");
    else
        return;
    params->SetChildValue("customer_name", customer.str());
}

void CRZTMSSelectOrderForAddDlg::OnItemModified(int code, int id)
{
    // Ticking or clearing the box changes which party the query uses, so the source list is
    // fetched again at once. The id may belong to no item, hence the null test.
    if (const CControlItem* item = FindItemById(id); item != nullptr && item->name == "use_customer")
        OnQuery(0, 0);
    // Every change, the check box's included, is passed on to CMyOrderDlg, named directly and not
    // by way of CSelectOrderDlg.
    CMyOrderDlg::OnItemModified(code, id);
}

// Closing is handled here, while moving rows, querying and the rest go to CSelectOrderDlg. A
// result of 1 marks the command as handled.
int CRZTMSSelectOrderForAddDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdOk:
        // Calls CDialog directly, so no order dialog code of the base classes runs on OK and
        // nothing is saved here. The chosen records stay in m_selectedRecords until the caller
        // takes them.
        CDialog::OnOK();
        return 1;
    case kCmdCloseForm:
    case kCmdCancel:
        CDialog::OnCancel();
        return 1;
    // Swallowed on purpose of the return value alone: the command counts as handled and the base
    // class does not see it, so no document is opened from within the picker.
    case kCmdView:
        return 1;
    default:
        return CSelectOrderDlg::OnCommandId(code, id);
    }
}

// Asks the server for the options of the combos, depending on the mode. Modes not named here send
// nothing. It runs after BuildForm, because the combos and m_partyFieldName come from there.
void CRZTMSSelectOrderForAddDlg::SendLookups(const AddPickerMode& mode)
{
    (void)mode;
    CAPPParamItem params;
    const std::string department = m_record.GetValue("department_id").str();
    const char* path = nullptr;
    switch (m_mode) {
    case kCmdPickWaybills:
        // An extra request for the salesman combo; the waybill case then goes on to the consignor
        // query like the order cases.
        QueryEmployeesByPosition("salesman", "salesman", false);
        path = "/api/queryStatementConsignor";
        params.AddChild("department_id", department);
        break;
    case kCmdPickOrders:
    case kCmdPickTOrders:
        path = "/api/queryStatementConsignor";
        // Both order pickers use the same path, and this word tells the server which kind of order
        // to look in.
        params.AddChild("table_name", m_mode == kCmdPickOrders ? "order" : "t_order");
        params.AddChild("department_id", department);
        break;
    case kCmdOpenLogisticsFeeStatements:
        path = "/api/queryWMSOrderCarrierForTransportStatement";
        params.AddChild("department_id", department);
        break;
    case kCmdPickCharges:
        // Returns instead of breaking: the charge picker needs only the fee names, and with path
        // still null the query below must not be reached.
        QueryFeeNames("fee_name");
        return;
    default:
        return;
    }
    // The options go to the combo by name. Quiet, since a missing list of suggestions need not
    // interrupt the user, who still has the statement's party filled in.
    if (!m_partyFieldName.IsEmpty())
        SendQuery(path, m_partyFieldName, &params, 0, 50, kFlagQuiet);
}

BOOL CRZTMSSelectOrderForAddDlg::OnInitDialog()
{
    // Must come before the base class's OnInitDialog, which can only initialise the items that
    // exist by then.
    BuildForm();
    CSelectOrderDlg::OnInitDialog();
    const AddPickerMode* mode = FindMode(m_mode);
    // An unknown mode leaves the dialog open without form, lookups or query. TRUE lets Windows
    // place the focus itself.
    if (mode == nullptr)
        return TRUE;
    // The options are filled first, then the value from the record is shown again, so that the id
    // can appear as the department's name. A copy is passed, so the argument does not refer to the
    // item's own value.
    if (CControlItem* department = FindItemIn(m_queryContainerName, "department_id")) {
        FillDepartmentCombo(department);
        department->ShowValue(CString(department->value));
    }
    // The statement's period, else the current month; set once the date boxes exist.
    SetItemValue(m_queryContainerName, "rz_start_date",
                 m_presetStartDate.IsEmpty() ? PickMonthDay(false) : m_presetStartDate);
    // Each end is decided on its own. With a preset start of 2024-01-10, no preset stop and today
    // in February 2024, the period runs from 2024-01-10 to 2024-02-29.
    SetItemValue(m_queryContainerName, "rz_stop_date",
                 m_presetStopDate.IsEmpty() ? PickMonthDay(true) : m_presetStopDate);
    RecalcLayout();
    UpdateButtons();
    SendLookups(*mode);
    // Comes last, so that the first query already carries the period, the party and the
    // undisplayed conditions.
    OnQuery(0, 0);
    return TRUE;
}

// Moves the chosen records out in the order of the list and gives the caller sole ownership.
// Afterwards m_selectedRecords is empty, so a second call returns an empty vector, as does a call
// when nothing was chosen.
std::vector<std::unique_ptr<CRZTable>> CRZTMSSelectOrderForAddDlg::TakeChosenRecords()
{
    std::vector<std::unique_ptr<CRZTable>> taken;
    // The grid rows go before their records.
    if (CControlItem* selected = FindItem(m_selectedListName)) {
        if (CMyListCtrl* grid = GridOfList(selected))
            grid->DeleteAllItems();
    }
    // A reference, not a copy: the loop ends because each detach shortens this very collection.
    // Taking the front each time also avoids keeping an iterator across a change.
    auto& records = m_selectedRecords.Records();
    while (!records.empty()) {
        CRZTable* record = records.front();
        // The record must leave the container before a unique_ptr takes it; otherwise two owners
        // would hold the same pointer and it could be deleted twice.
        m_selectedRecords.DetachTable(record);
        taken.emplace_back(record);
    }
    return taken;
}
