/*
 * Runs nine write-off dialogs from constant rows, so that captions, paths, columns and filter bars
 * are data and the code holds the special cases. The constructor copies a row's texts and paths
 * into the base dialog; the creator then sets the fee code and fee field; OnInitDialog lets the
 * base start up and afterwards queries the names for the leading combo. BuildFilterBar and
 * BuildListColumns read the row again together with that code and field, which must therefore be
 * set before start-up. The column pass ends by pruning money columns that do not concern the fee.
 */
#include "Tavo/finance/writeoff/BatchVerificationMember.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace
{

// A combo of the filter bar: the field, its caption and the most characters it takes.
struct FilterCombo {
    // Also the key by which OnInitDialog finds the station combo again, so the spellings in both
    // places must agree.
    const char* name;
    const char* caption;
    int length;
};

// The conditions the bar carries without a caption. Standard leaves the set to the base dialog;
// ClosedOnly holds is_closed at 0; Reconciled adds is_reconciled at 1, the fee field and that
// fee's own closed flag at 0.
enum class Hidden { Standard, ClosedOnly, Reconciled };
// None leaves the department combo out, Empty adds it and writes no value into it here, FromRecord
// fills it with the record's department_id.
enum class Department { None, Empty, FromRecord };
// What the dialog looks up when it starts.
enum class Lookup { None, Driver, Carrier, Stations, DispatchParty };

// A mark and no column name. The entries are std::string, so BuildListColumns compares it by
// content and puts the fee's columns in its place; a row without it gets just the columns it
// lists.
constexpr const char* kCurrentFee = "*";

} // namespace

// An aggregate filled by position: a new field needs its value at the same place in each row
// below. The leading fields share one pointer type, so two swapped texts still compile. The type
// stands outside the unnamed namespace because the header declares it.
struct BatchMember {
    const char* caption;
    // Besides going to m_tableName it is compared by text in BuildFilterBar, where WMS_ORDER,
    // RZ_DISTRIBUTION_FEE and RZ_TRANSFER_ORDER bring items of their own. Another spelling here
    // would drop those items without an error.
    const char* table;
    // Names the layout that the list columns are taken from; when the table container has none of
    // this name, the row adds no columns.
    const char* uiTable;
    const char* queryPath;
    const char* writeOffPath;
    // Start words of the query, parted by a vertical bar. The dialog changes its own copy: in
    // distribution-centre mode BuildFilterBar turns fee|finance into fee|finance|dest.
    const char* queryType;
    // The name lookup's path and its slot (28 carriers, 30 drivers); null for none.
    const char* lookupPath;
    // Index into m_apiPaths, read only when lookupPath is set, so a 0 beside a null path
    // overwrites nothing.
    int lookupSlot;
    const char* dateCaption;
    // "*" stands where the current fee's three columns go.
    std::vector<std::string> columns;
    // Order matters: the first entry is placed before the hidden values, the rest after them. The
    // list may be empty where BuildFilterBar picks the leading combo from the lookup, the table
    // and the fee.
    std::vector<FilterCombo> combos;
    Hidden hidden;
    Department department;
    // 受理人 for 现付 (code 1774).
    bool creatorFor1774;
    // Decides more than the start-up query: Stations and DispatchParty also choose the leading
    // combo of the bar.
    Lookup lookup;
    // The drayage rule: money columns kept by a name fragment of the code.
    bool fragmentPruning;
};

namespace
{

// Appends the parts in the order given and keeps duplicates, so the order of the parts in a row is
// the order in which its columns are added.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// With "n_" and the names prepay and owed it gives n_prepay and n_owed; an empty prefix gives the
// plain names as strings that Join can take.
std::vector<std::string> Prefixed(const char* prefix, std::initializer_list<const char*> names)
{
    std::vector<std::string> all;
    for (const char* name : names)
        all.push_back(std::string(prefix) + name);
    return all;
}

// The shared lists must stand above the rows that use them. Objects at namespace scope in one file
// are built in order of definition, and a row built earlier would copy from a vector not yet
// constructed.
const std::vector<std::string> kGoodsTail = {"total_fee", "package_name",    "piece", "weight",
                                             "volume",    "receipt_require", "remark"};
const std::vector<std::string> kOrderTail = {"goods_name",
                                             "package_name",
                                             "piece",
                                             "weight",
                                             "volume",
                                             "vehicle_type",
                                             "consignee_name",
                                             "consignee_contact",
                                             "consignee_phone",
                                             "consignee_address",
                                             "consignor_contact",
                                             "consignor_phone",
                                             "consignor_address",
                                             "remark"};

// One list feeds the plain, n_ and v_ groups of the transport row, so a fee added here appears in
// all three. Its 12 names make 36 of that row's 48 entries, the mark for the current fee counted
// as one.
const std::initializer_list<const char*> kTransportFees = {
    "prepay",    "owed",         "receipt_pay",    "collect",        "monthly",      "oil_card",
    "other_fee", "collect_card", "collection_fee", "premium_amount", "delivery_fee", "landing_fee"};
// Used the same way by the dispatch row, where 9 names give 27 columns.
const std::initializer_list<const char*> kDispatchFees = {"prepay",    "receipt_pay", "collect",
                                                          "monthly",   "rebate",      "info_fee",
                                                          "r_freight", "r_lift_fee",  "r_advanced_fee"};

// Both combos are in the row itself: the driver leads the bar and is the one queried at start-up,
// while the vehicle number follows the hidden values.
const BatchMember kTransportOrders{
    "大车核销",
    "RZ_TRANSPORT_ORDER",
    "ui_table_rz_transport_order",
    "/api/queryRZTransportOrderUnpayFee",
    "/api/insertRZTransportOrderVerification",
    "fee|finance",
    "/api/queryRZTransportOrderDriver",
    30,
    "发车日期从:",
    Join({{"dispatching_time", "number", "vehicle_number", "driver_name", "settlement_type"},
          Prefixed("", kTransportFees),
          Prefixed("n_", kTransportFees),
          Prefixed("v_", kTransportFees),
          {kCurrentFee, "oil_card_number", "total_fee", "piece", "weight", "volume", "remark"}}),
    {{"driver_name", "司机:", 16}, {"vehicle_number", "车牌:", 16}},
    Hidden::Standard,
    Department::Empty,
    false,
    Lookup::Driver,
    false};

// The fee groups are written out because their names differ: the plain group has c_collect where
// the n_ and v_ groups have collect_freight. This is also the row whose bar takes the record's
// out_type.
const BatchMember kTransferOrders{
    "中转核销",
    "RZ_TRANSFER_ORDER",
    "ui_table_rz_transfer_order",
    "/api/queryRZTransferOrderUnpayFee",
    "/api/insertRZTransferOrderVerification",
    "fee|finance",
    "/api/queryRZTransferOrderCarrier",
    28,
    "中转日期从:",
    Join({{"accept_date",
           "s_number",
           "consignor_name",
           "carrier_name",
           "goods_name",
           "settlement_type",
           "prepay",
           "owed",
           "receipt_pay",
           "collect",
           "monthly",
           "card",
           "rebate",
           "c_collect",
           "v_c_collect",
           "c_collection_fee",
           "v_c_collection_fee",
           "fee_1",
           "fee_2",
           "fee_3",
           "fee_4"},
          Prefixed("n_", {"prepay", "owed", "receipt_pay", "collect", "monthly", "card", "rebate",
                          "collection_fee", "collect_freight", "fee_1", "fee_2", "fee_3", "fee_4"}),
          {"is_rebate_paid"},
          Prefixed("v_", {"prepay", "owed", "receipt_pay", "collect", "monthly", "card", "rebate",
                          "collection_fee", "collect_freight", "fee_1", "fee_2", "fee_3", "fee_4"}),
          {kCurrentFee},
          kGoodsTail}),
    {{"carrier_name", "承运商:", 64}},
    Hidden::Standard,
    Department::Empty,
    false,
    Lookup::Carrier,
    false};

// Lists no fee by name and relies on the mark for the fee's columns. It alone prunes by name
// fragment and presets the department from the record.
const BatchMember kDrayageOrders{"短驳核销",
                                 "RZ_DRAYAGE_ORDER",
                                 "ui_table_rz_drayage_order",
                                 "/api/queryRZDrayageOrderUnpayFee",
                                 "/api/insertRZDrayageOrderVerification",
                                 "fee|finance",
                                 "/api/queryRZDrayageOrderDriver",
                                 30,
                                 "发车日期从:",
                                 {"accept_date", "number", "consignor_name", "goods_name", "settlement_type",
                                  kCurrentFee, "total_total", "package_name", "r_piece", "r_weight",
                                  "r_volume", "receipt_require", "remark"},
                                 {{"driver_name", "司机:", 16}, {"vehicle_number", "车牌:", 16}},
                                 Hidden::Standard,
                                 Department::FromRecord,
                                 false,
                                 Lookup::Driver,
                                 true};

// Its combo list is empty because the station to ask for depends on m_dcMode, which is not known
// when the row is built. The station names come from the department query, so no lookup path is
// needed.
const BatchMember kDistributionFees{
    "分流支核销",
    "RZ_DISTRIBUTION_FEE",
    "ui_table_rz_distribution_fee",
    "/api/queryRZDistributionFeeUnpay",
    "/api/insertRZDistributionVerification",
    "fee|finance",
    nullptr,
    0,
    "受理日期从:",
    Join({{"accept_date",   "number",           "consignor_name", "goods_name",
           "t_number",      "settlement_type",  "prepay",         "owed",
           "receipt_pay",   "collect",          "monthly",        "card",
           "rebate",        "c_collection_fee", "c_collect",      "c_total_fee",
           "c_damaged_fee", "o_collection_fee", "o_collect",      "o_total_fee",
           "o_damaged_fee"},
          Prefixed("n_", {"prepay", "owed", "receipt_pay", "collect", "monthly", "card", "rebate",
                          "c_collection_fee", "c_collect", "o_collection_fee", "o_collect", "o_total_fee",
                          "c_total_fee", "o_damaged_fee", "c_damaged_fee"}),
          {"is_rebate_paid"},
          Prefixed("v_", {"prepay", "owed", "receipt_pay", "collect", "monthly", "card", "rebate",
                          "c_collection_fee", "c_collect", "o_total_fee", "c_total_fee", "o_damaged_fee",
                          "c_damaged_fee"}),
          {kCurrentFee},
          kGoodsTail}),
    {},
    Hidden::Standard,
    Department::None,
    true,
    Lookup::Stations,
    false};

// Has no mark: the fees stand in the list in three groups, and the base dialog's pruning, not the
// fragment rule, runs over them. Whether consignor or driver leads the bar depends on the fee
// code, so the combo list stays empty.
const BatchMember kDispatchOrders{
    "派车单核销",
    "DISPATCH",
    "ui_table_fleet_dispatch",
    "/api/queryDispatchUnpayFee",
    "/api/insertDispatchVerification",
    "fee|finance",
    nullptr,
    30,
    "派车日期从:",
    Join({{"dispatch_time", "number", "consignor_name", "driver_name", "goods_name", "settlement_type"},
          Prefixed("", kDispatchFees),
          Prefixed("n_", kDispatchFees),
          {"is_rebate_paid", "is_info_fee_paid"},
          Prefixed("v_", kDispatchFees),
          kGoodsTail}),
    {},
    Hidden::Standard,
    Department::None,
    true,
    Lookup::DispatchParty,
    false};

// The bar's only combo is carrier or customer, chosen by m_feeField when the bar is built. With
// Lookup::None, OnInitDialog adds no name query of its own for it.
const BatchMember kWmsOrders{
    "仓储物流费核销",
    "WMS_ORDER",
    "ui_table_wms_order",
    "/api/queryWMSOrderUnpay",
    "/api/v1/wms/order/verification",
    "",
    nullptr,
    0,
    "派车日期从:",
    {"making_time",    "number",   "order_type", "customer_name", "carrier_name", "driver_name",
     "vehicle_number", "piece",    "weight",     "volume",        "prepay",       "n_prepay",
     "v_prepay",       "monthly",  "n_monthly",  "v_monthly",     "r_total_fee",  "n_r_total_fee",
     "v_r_total_fee",  "v_amount", "c_amount",   "r_amount",      "remark"},
    {},
    Hidden::ClosedOnly,
    Department::None,
    false,
    Lookup::None,
    false};

// Differs from the expense row below in its leading columns and party; the goods and address
// columns come from the same tail, so a change there reaches both.
const BatchMember kTOrders{
    "订单核销",
    "RZ_T_ORDER",
    "ui_table_rz_t_order",
    "/api/queryRZTOrderUnpay",
    "/api/verificationRZTOrder",
    "fee|finance",
    nullptr,
    0,
    "下单日期从:",
    Join({{"order_time", "order_number", "b_t", "tos", "customer_name", "total_fee"}, kOrderTail}),
    {{"customer_name", "客户名称:", 64}},
    Hidden::Standard,
    Department::None,
    false,
    Lookup::None,
    false};

// The Reconciled conditions are built from m_feeField, so this dialog depends on its opener naming
// the fee even though the fee has no mark in the column list.
const BatchMember kTOrderExpenses{
    "订单支出核销",
    "RZ_T_ORDER_EXPENSE",
    "ui_table_rz_t_order_expense",
    "/api/queryRZTOrderExpenseUnpay",
    "/api/verificationRZTOrderExpense",
    "order",
    nullptr,
    0,
    "发生时间从:",
    Join({{"incurred_date", "order_number", "b_t", "tos", "supplier", "r_total_fee"}, kOrderTail}),
    {{"supplier", "供应商:", 64}},
    Hidden::Reconciled,
    Department::None,
    false,
    Lookup::None,
    false};

// The claimant combo is both first and last here, so nothing follows the hidden values, and the
// bar ends with the query buttons.
const BatchMember kTransportExpenses{"出车报销费用核销",
                                     "RZ_TRANSPORT_EXPENSE",
                                     "ui_table_rz_transport_expense",
                                     "/api/queryRZTransportExpenseUnpay",
                                     "/api/verificationTransportExpense",
                                     "order",
                                     nullptr,
                                     0,
                                     "发生时间从:",
                                     {"op_date", "t_number", "claimant", "fee_name", "amount", "is_verified",
                                      "is_closed", "price", "quantity", "unit", "fee_type", "v_amount",
                                      "accounting_voucher", "remark", "op_name"},
                                     {{"claimant", "报销人:", 64}},
                                     Hidden::Standard,
                                     Department::None,
                                     false,
                                     Lookup::None,
                                     false};

// The codes whose dispatch write-off is by consignor; the others go by driver.
bool DispatchByConsignor(int code)
{
    // Code 1775 lies in the range and goes by consignor; 1778 does not, and goes by driver unless
    // it is one of the three named codes. The bar and the start-up lookup both ask here, which
    // keeps the combo and its names in step.
    return (code >= 1774 && code <= 1777) || code == kCmdBatchWriteOffOilCard ||
           code == kCmdBatchWriteOffCard || code == kCmdBatchWriteOffOwed;
}

// The name fragment that the drayage columns of a code must hold.
const char* DrayageFragment(int code)
{
    // Searched from the top, and the first entry with the code wins. The fragment is matched
    // anywhere in a column name, so a short one also keeps longer names: collect is found in
    // collection_fee too.
    static constexpr struct {
        int code;
        const char* fragment;
    } kFragments[] = {{kCmdBatchWriteOffPrepay, "prepay"},
                      {kCmdBatchWriteOffMonthly, "monthly"},
                      {kCmdBatchWriteOffCollect, "collect"},
                      {kCmdBatchWriteOffReceiptPay, "receipt_pay"},
                      {kCmdBatchWriteOffWarehouseIn, "warehouse_in_fee"},
                      {kCmdBatchWriteOffDecrease, "decrease_fee"},
                      {kCmdBatchWriteOffIncrease, "increase_fee"},
                      {kCmdBatchWriteOffCollection, "collection_fee"},
                      {kCmdBatchWriteOffOther, "other_fee"},
                      {kCmdBatchWriteOffCollectFreight, "collect_freight"},
                      {kCmdBatchWriteOffForklift, "forklift_fee"},
                      {kCmdBatchWriteOffTax, "tax_amount"},
                      {kCmdBatchWriteOffOilCard, "oil_card"},
                      {kCmdBatchWriteOffLoading, "loading_fee"},
                      {kCmdBatchWriteOffUnloading, "d_unloading_fee"},
                      {kCmdBatchWriteOffOwed, "owed"}};
    for (const auto& entry : kFragments) {
        if (entry.code == code)
            return entry.fragment;
    }
    // Null tells PruneFeeKindColumns to leave the columns as they are.
    return nullptr;
}

} // namespace

// The fee code and fee field are set by the creator after this has run, so nothing that depends on
// them can be decided here.
CBatchVerificationMember::CBatchVerificationMember(CWnd* pParentWnd, const BatchMember& member)
    : CRZFinanceBatchVefificationDlg(pParentWnd), m_member(member)
{
    // The base constructor has already run, so these assignments replace what it may have put into
    // the same fields.
    m_captionText = member.caption;
    m_tableName = member.table;
    m_listUITable = member.uiTable;
    m_apiPaths[kPathMainQuery] = member.queryPath;
    m_apiPaths[kPathInsert] = member.writeOffPath;
    m_queryType = member.queryType;
    // Without a lookup path the slots other than the two above stay as the base constructor left
    // them.
    if (member.lookupPath)
        m_apiPaths[member.lookupSlot] = member.lookupPath;
}

BOOL CBatchVerificationMember::OnInitDialog()
{
    // The base start-up comes first: the station case below searches the query container, which
    // must already hold the combo that BuildFilterBar adds.
    CRZFinanceBatchVefificationDlg::OnInitDialog();
    switch (m_member.lookup) {
    case Lookup::Driver:
        QueryDriverNameCondition();
        break;
    case Lookup::Carrier:
        QueryCarrierNameCondition();
        break;
    case Lookup::Stations:
        // The bar holds one of the two station combos, depending on m_dcMode. Looking for the item
        // instead of testing the mode again makes this follow whatever the bar really has.
        QueryDepartmentsByType(FindItemIn(m_queryContainerName, "dest_station_name")
                                   ? "dest_station_name"
                                   : "dispatch_station_name");
        break;
    case Lookup::DispatchParty:
        // The same test on the same code as in BuildFilterBar; if the two differed, names would be
        // fetched for a combo that the bar does not have.
        if (DispatchByConsignor(m_feeCode))
            QueryConsignorNameCondition();
        else
            QueryDriverNameCondition();
        break;
    case Lookup::None:
        break;
    }
    return TRUE;
}

void CBatchVerificationMember::BuildListColumns(CControlItem* list)
{
    // The layout is looked up once for the whole row. If it or the list is missing, the columns
    // are skipped, but the pruning call below still runs.
    const UITableDef* layout = theTableContainer.FindUITable(m_listUITable.str());
    if (list && layout) {
        for (const std::string& column : m_member.columns) {
            // The fee's columns go in at the position of the mark, so moving the mark in a row
            // moves them in the list. The result of the other branch is dropped, and the loop goes
            // on to the next name either way.
            if (column == kCurrentFee)
                AddCurrentFeeColumns(list, layout);
            else
                (void)AddTableItem(list, layout, column.c_str());
        }
    }
    // Comes last because it works on the columns already in the list. It is called even with a
    // null list, so each version of it has to cope with that.
    PruneFeeKindColumns(list);
}

void CBatchVerificationMember::PruneFeeKindColumns(CControlItem* list)
{
    // Just the drayage row takes the path below; for the other rows the override adds nothing to
    // the base dialog's rule.
    if (!m_member.fragmentPruning) {
        CRZFinanceBatchVefificationDlg::PruneFeeKindColumns(list);
        return;
    }
    // A code without a fragment removes nothing, since an absent fragment would give no way to
    // tell the fee's own columns from the others.
    const char* fragment = DrayageFragment(m_feeCode);
    if (!list || !fragment)
        return;
    // Money columns that are no total and do not name the fee go, each with its companions.
    for (bool removed = true; removed;) {
        // The search starts over after each removal, because removing changes the child list that
        // the inner loop walks. The outer loop ends with a pass that removes nothing, so
        // RemoveFeeColumns must really take away the column it is given.
        removed = false;
        for (const CControlItem* column : list->GetChildren()) {
            // Held in a string of its own, so the name does not depend on the column item while
            // that item is being removed.
            const CString name = column->name;
            // For the fragment prepay, n_prepay is found at position 2 and stays, total_total
            // stays for its total, and a money column named owed gives -1 twice and goes. Position
            // 0 counts as found, hence the test for zero or more.
            if (column->db_type != ValueKind::Money || name.Find("total") >= 0 || name.Find(fragment) >= 0)
                continue;
            RemoveFeeColumns(list, name);
            removed = true;
            break;
        }
    }
}

// Lays the bar out from left to right, with x as the running edge: date range, leading combo,
// hidden values, further combos, department, buttons. It appends to m_queryType, so it is meant to
// run once per dialog; a second run in distribution-centre mode would append the word again.
void CBatchVerificationMember::BuildFilterBar(int labelWidth, int fieldWidth, int x, int y, int height)
{
    // The item goes to the dialog through AddItem before it has children, and the pointer is used
    // on to fill it; nothing here deletes it.
    auto* bar = new CControlItem;
    bar->type = "container";
    bar->name = m_queryContainerName;
    bar->db_type = "table";
    AddItem(bar);
    x += AddDateRange(bar, m_member.dateCaption, labelWidth, fieldWidth, x, y, height, false);
    // Captures x by reference, so each call moves the edge for the next item. With x 10, label 70
    // and field 120 the caption takes 10 to 80, the field 80 to 200, and the next item starts at
    // 200.
    auto addCombo = [&](const char* name, const char* caption, int length) {
        CControlItem* combo = bar->AddItem(name, caption, "", "string", "combo", length);
        combo->name_rc.SetRect(x, y, x + labelWidth, y + height);
        combo->value_rc.SetRect(x + labelWidth, y, x + labelWidth + fieldWidth, y + height);
        x += labelWidth + fieldWidth;
    };
    // The distribution centre's side of the fees: the query asks for the receiving stations,
    // after the fee kind has set the words.
    if (m_member.lookup == Lookup::Stations && m_dcMode)
        m_queryType += "|dest";
    // A copy, because the row is constant and the leading combo is put in front of it. The rows
    // that reach an insert have no combos of their own, so the inserted one is their only entry.
    std::vector<FilterCombo> combos = m_member.combos;
    if (m_member.lookup == Lookup::Stations)
        combos.insert(combos.begin(), m_dcMode ? FilterCombo{"dispatch_station_name", "发货网点:", 64}
                                               : FilterCombo{"dest_station_name", "目的网点:", 64});
    else if (m_member.lookup == Lookup::DispatchParty)
        combos.insert(combos.begin(), DispatchByConsignor(m_feeCode)
                                          ? FilterCombo{"consignor_name", "发货单位:", 64}
                                          : FilterCombo{"driver_name", "司机:", 64});
    else if (m_tableName == "WMS_ORDER")
        combos.insert(combos.begin(), m_feeField == "r_total_fee"
                                          ? FilterCombo{"carrier_name", "承运商:", 64}
                                          : FilterCombo{"customer_name", "客户名称:", 64});
    // The first combo names whom the documents concern; the others follow the hidden values.
    for (size_t i = 0; i < combos.size() && i < 1; ++i)
        addCombo(combos[i].name, combos[i].caption, combos[i].length);
    // These items get no rectangle and leave x alone, so the visible items close up around them.
    switch (m_member.hidden) {
    case Hidden::Standard:
        AddHiddenFeeConditions(bar);
        break;
    case Hidden::ClosedOnly:
        (void)bar->AddItem("is_closed", "", "0", "bool", "", 0);
        break;
    // For a fee field monthly the last flag is named is_monthly_closed. An empty fee field would
    // give is__closed, so the opener has to name the fee.
    case Hidden::Reconciled:
        (void)bar->AddItem("is_closed", "", "0", "bool", "", 0);
        (void)bar->AddItem("is_reconciled", "", "1", "bool", "", 0);
        (void)bar->AddItem("fee_type", "", m_feeField, "string", "", 0);
        (void)bar->AddItem("is_" + m_feeField + "_closed", "", "0", "bool", "", 0);
        break;
    }
    // Starts at 1 because the leading combo is already placed; with one combo or none the loop
    // does nothing.
    for (size_t i = 1; i < combos.size(); ++i)
        addCombo(combos[i].name, combos[i].caption, combos[i].length);
    // Needs both the row's flag and the prepay code; the distribution and dispatch rows set the
    // flag.
    if (m_member.creatorFor1774 && m_feeCode == kCmdBatchWriteOffPrepay)
        addCombo("creator", "受理人:", 32);
    // Tied to the table name and the collect code, not to a flag in the row, so no other table can
    // get this combo.
    if (m_tableName == "RZ_DISTRIBUTION_FEE" && m_feeCode == kCmdBatchWriteOffCollect)
        addCombo("shipping_order_type", "运单类型:", 16);
    if (m_member.department != Department::None) {
        // When no combo comes back, x stays where it is and the buttons move up to the last item,
        // leaving no gap.
        if (CControlItem* department =
                AddDepartmentCombo(x, y, labelWidth, fieldWidth, height, FALSE, FALSE)) {
            // For Empty the combo keeps the value AddDepartmentCombo gave it.
            if (m_member.department == Department::FromRecord)
                department->value = m_record.GetValue("department_id").str();
            x += labelWidth + fieldWidth;
        }
    }
    // The record must hold a non-empty out_type and the table must be the transfer orders;
    // otherwise the query gets no such condition, not an empty one.
    if (const CString outType = m_record.GetValue("out_type");
        !outType.IsEmpty() && m_tableName == "RZ_TRANSFER_ORDER")
        (void)bar->AddItem("out_type", "", outType, "string", "", 0);
    // By now x has passed each visible item, so the buttons stand 8 units to the right of the last
    // one, however many combos the fee brought.
    AddQueryButtons(x + 8, y, height);
    // Runs after the last item has been added to the bar, so that none is left out of the styling.
    StyleFormItems(bar);
}

// This class and those after it only bind their row; the rows are file-level constants, so the
// reference handed on stays valid for as long as a dialog can live.
CRZTMSFinanceTransportOrderBatchVerificationDlg::CRZTMSFinanceTransportOrderBatchVerificationDlg(
    CWnd* pParentWnd)
    : CBatchVerificationMember(pParentWnd, kTransportOrders)
{
}

CRZTMSFinanceTransferOrderBatchVerificationDlg::CRZTMSFinanceTransferOrderBatchVerificationDlg(
    CWnd* pParentWnd)
    : CBatchVerificationMember(pParentWnd, kTransferOrders)
{
}

CRZTMSFinanceDrayageOrderBatchVerificationDlg::CRZTMSFinanceDrayageOrderBatchVerificationDlg(CWnd* pParentWnd)
    : CBatchVerificationMember(pParentWnd, kDrayageOrders)
{
}

CRZTMSFinanceDistributionBatchVerificationDlg::CRZTMSFinanceDistributionBatchVerificationDlg(CWnd* pParentWnd)
    : CBatchVerificationMember(pParentWnd, kDistributionFees)
{
}

CRZTMSFinanceDispatchBatchVerificationDlg::CRZTMSFinanceDispatchBatchVerificationDlg(CWnd* pParentWnd)
    : CBatchVerificationMember(pParentWnd, kDispatchOrders)
{
}

// Goes through the same base as the order dialogs, though its row has no query words and a
// write-off path of another form.
CRZFinanceWMSOrderPBatchVeificationDlg::CRZFinanceWMSOrderPBatchVeificationDlg(CWnd* pParentWnd)
    : CBatchVerificationMember(pParentWnd, kWmsOrders)
{
}

CRZTMSFinanceTOrderBatchVerificationDlg::CRZTMSFinanceTOrderBatchVerificationDlg(CWnd* pParentWnd)
    : CBatchVerificationMember(pParentWnd, kTOrders)
{
}

CRZTMSFinanceTOrderExpenseBatchVerificationDlg::CRZTMSFinanceTOrderExpenseBatchVerificationDlg(
    CWnd* pParentWnd)
    : CBatchVerificationMember(pParentWnd, kTOrderExpenses)
{
}

CRZTMSFinanceTransportExpenseBatchVerificationDlg::CRZTMSFinanceTransportExpenseBatchVerificationDlg(
    CWnd* pParentWnd)
    : CBatchVerificationMember(pParentWnd, kTransportExpenses)
{
}
