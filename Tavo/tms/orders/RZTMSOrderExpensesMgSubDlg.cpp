// 订单支出: its def, the columns with every money column of the expense, and the row colours.

#include "Tavo/tms/orders/RZTMSOrderExpensesMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/orders/OrderListColumns.h"
#include "Tavo/tms/orders/OrderListForm.h"

#include <cstdlib>

namespace
{

// The list shows these columns first, then the money columns, then the tail; the order inside the
// arrays is the order on screen.
constexpr const char* kExpenseLeadColumns[] = {"incurred_date", "number",       "update_count",
                                               "order_type",    "order_state",  "customer_name",
                                               "supplier",      "is_reconciled"};
// Joined at compile time from the column groups of the order lists, so a change to a shared group
// shows up here too.
constexpr auto kExpenseTailColumns =
    JoinColumns({"business_type"}, kOrderGoodsColumns, kOrderCarriageColumns, kPartyColumns, {"remark"});

struct ExpenseRowColour {
    COLORREF text;
    COLORREF background; // 0: none
};

// The first rule that matches the row.
ExpenseRowColour ExpenseRowColourOf(const CRZTable& row)
{
    // The order of the tests is the ranking: invalid, verified, closed or done, urgent, and then
    // the order state. A verified row with urgent 2 and the state "working" is lavender, not
    // orange-red.
    const CString state = row.GetValue("order_state");
    // The flags are compared with the text "1", so an empty or missing flag counts as not set.
    if (row.GetValue("is_invalid") == "1")
        return {kPaletteGrey128RowText, kPaletteGrey250RowBack};
    if (row.GetValue("is_verified") == "1")
        return {kPaletteText, kPaletteLavenderRowBack};
    if (row.GetValue("is_closed") == "1" || row.GetValue("is_done") == "1")
        return {kPaletteText, kPalettePowderBlueRowBack};
    // An empty or non-numeric urgent reads as 0, which is not urgent. An urgent order that has
    // arrived skips this rule and takes the colour of its state further down.
    if (std::atoi(row.GetValue("urgent").str().c_str()) > 0 && state != "arrived")
        return {kPaletteGrey250RowText, kPaletteOrangeRedRowBack};
    if (state == "working" || state == "doing")
        return {kPaletteText, kPalettePaleGreenRowBack};
    if (state == "waiting")
        return {kPaletteText, kPalettePinkRowBack};
    if (state == "served" || state == "done")
        return {kPaletteText, kPalettePowderBlueRowBack};
    if (state == "arrived" || state == "delivery" || state == "in")
        return {kPaletteText, kPaletteLemonChiffonRowBack};
    return {kPaletteText, 0};
}

// Fixed cell colours by column name, laid over the row colour in FormatRow. A name that is not
// among the grid's columns has no effect.
const struct {
    const char* column;
    COLORREF background;
} kExpenseColumnColours[] = {
    {"settlement_type", kPaletteLightSkyBlueCell},
    {"order_type", kPaletteLightSkyBlueCell},
    {"delivery_fee", kPaletteLightPinkCell},
    {"pickup_fee", kPalettePaleGoldenrodCell},
    {"freight", kPalettePinkCell},
    {"is_submit", kPaletteLightSkyBlue2Cell},
    {"dest_station_name", kPaletteTanCell},
    {"r_total_fee", kPaletteLightSalmonCell},
    {"v_freight", kPalettePaleGreenCell},
    {"n_freight", kPaletteDarkSalmonCell},
};

// Each button depends on its own right, and each of the four actions has its own path in
// kExpensePaths; a new action needs an entry in both.
const ToolButtonDef kExpenseTools[] = {
    {.id = kCmdInvalidate, .caption = "作废", .right = "rz_order_expense_invalid", .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_order_expense_delete"},
    {.id = kCmdVerify, .caption = "审核", .right = "rz_order_expense_verify", .extraWidth = 10},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "rz_order_expense_unverify", .extraWidth = 10}};

// The number and customer fields are shared with other order lists; the supplier box belongs to
// this page. It shows supplier names but works with their ids, and its list depends on the
// suppliers lookup being switched on in the page definition.
const QueryFieldDef kExpenseBar[] = {kOrderNumberField,
                                     kOrderCustomerField,
                                     {.name = "supplier",
                                      .caption = "供应商:",
                                      .wide = true,
                                      .kind = "combo",
                                      .captionLess = 20,
                                      .lookupKey = "id",
                                      .lookupShown = "name",
                                      .ownField = true,
                                      .length = 32,
                                      .flags = kFmtFramed | kFmtComboSelectFirst}};

// Import uses the same insert path as the expense editor, so imported and typed expenses reach the
// service at one place.
const ApiPathDef kExpensePaths[] = {
    {kPathMainQuery, "/api/queryRZOrderExpense"},    {kPathImport, "/api/insertRZOrderExpense"},
    {kPathInvalidate, "/api/invalidRZOrderExpense"}, {kPathDelete, "/api/deleteRZOrderExpense"},
    {kPathVerify, "/api/verifyRZOrderExpense"},      {kPathUnverify, "/api/unverifyRZOrderExpense"}};

// Built when the program starts from the arrays above, which therefore have to stay before it in
// this source. The stateField given here names the column that carries the order's state.
const ListPageDef kExpensePage = OrderListForm(
    {.table = "RZ_ORDER_EXPENSE",
     .mainList = CRZTMSOrderExpensesMgSubDlg::kMainList,
     .uiTable = CRZTMSOrderExpensesMgSubDlg::kUITable,
     .caption = "订单支出列表:",
     .stateField = "order_state",
     .profileSection = "/tms/order_expense_mg",
     .paths = kExpensePaths,
     .tools = kExpenseTools,
     .queryFields = kExpenseBar,
     .excel = {.importKind = "rz_order_expense", .importUITable = CRZTMSOrderExpensesMgSubDlg::kUITable},
     .bar = {.branchCaptionLess = 20},
     .combos = {.branch = true},
     .dateCaption = "受理日期从:",
     .lookups = {.suppliers = true},
     .queryType = "fee|order"});

} // namespace

CRZTMSOrderExpensesMgSubDlg::CRZTMSOrderExpensesMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kExpensePage)
{
}

// Without a list or its UI table no columns are added at all. If only the RZ_ORDER_EXPENSE
// definition is missing, the lead and tail columns still appear, without the amounts between them.
void CRZTMSOrderExpensesMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(kUITable) : nullptr;
    if (table == nullptr)
        return;
    for (const char* name : kExpenseLeadColumns)
        (void)AddTableItem(list, table, name);
    // The amounts come from the table definition rather than from a list of names, so a money
    // column added to the table appears without a change here.
    if (const CControlItem* definition = theTableContainer.FindTable("RZ_ORDER_EXPENSE"))
        for (const CControlItem* column : definition->GetChildren())
            if (column->db_type == ValueKind::Money)
                (void)AddItemFromColumn(list, column, 0);
    for (const char* name : kExpenseTailColumns)
        (void)AddTableItem(list, table, name);
}

// Colours go from the general to the particular: first the whole row, then single cells over it.
// With row colouring switched off both are skipped, but the row counters are still marked.
void CRZTMSOrderExpensesMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    if (!DialogEnvironment().IsRowColoringOff()) {
        const ExpenseRowColour colour = ExpenseRowColourOf(*record);
        grid->SetRowTextColor(rowId, colour.text);
        grid->SetRowBkColor(rowId, colour.background);
        const bool invalidState = record->GetValue("order_state") == "invalid";
        for (int column = 0; column < grid->GetColumnCount(); ++column) {
            // The sequence number column gets no cell colour of its own.
            if (column == grid->GetSeqColumnIndex())
                continue;
            const CString name = grid->GetColumnName(column);
            if (name == m_stateField) {
                // The state cell is pink with normal text unless the state is "invalid", when it
                // keeps the row's colours. The continue keeps the column colours below away from
                // it in both cases.
                if (!invalidState) {
                    grid->SetItemTextColor(rowId, column, kPaletteText);
                    grid->SetItemBkColor(rowId, column, kPaletteLightPinkCell);
                }
                continue;
            }
            for (const auto& own : kExpenseColumnColours) {
                if (name == own.column) {
                    // The text colour is reset together with the background, because the row's
                    // text may be too pale for it: an urgent row has light text on orange-red, and
                    // its pink freight cell needs the normal text colour.
                    grid->SetItemTextColor(rowId, column, kPaletteText);
                    grid->SetItemBkColor(rowId, column, own.background);
                }
            }
        }
    }
    MarkRowCounters(grid, rowId, record);
}

// Ties the page class to its entry in the tab area and the menu. The entry is static, so it
// outlives the lambda that registers it.
template <>
const PageRegistration kPageRegistration<CRZTMSOrderExpensesMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 202,
                                       .keys = "rz_order_expense_mg",
                                       .title = "订单支出",
                                       .className = "CRZTMSOrderExpensesMgSubDlg",
                                       .tile = {.icon = 337, .iconColor = kPaletteSandyBrownTile}};
    RegisterPage<CRZTMSOrderExpensesMgSubDlg>(kRow);
}};
