// The T-order expense list: its def, default columns and row colours.

#include "Tavo/tms/torders/RZTMSTOrderExpenseMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/orders/OrderListColumns.h"
#include "Tavo/tms/torders/TOrderMoneyListLayout.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

// Sets up the T-order expense list: a constant page definition passed to the base class, plus
// overrides for the columns, the colours and the tool buttons. The columns come from a fixed lead,
// the money columns of the expense table and a fixed tail. FormatRow paints the row first, then
// single cells over it, then the counter marks. The cell colours are kept by column index and
// forgotten when the columns are rebuilt. The layout overrides run in two steps, one before the
// buttons are placed and one that needs to know where they ended.
BEGIN_MESSAGE_MAP(CRZTMSTOrderExpenseMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr const char* kExpenseTable = "RZ_T_ORDER_EXPENSE";

// The order here is the order on screen. BuildListColumns adds these first and without a check for
// duplicates, so a name must not stand here twice.
constexpr const char* kTaskExpenseLeadColumns[] = {
    "incurred_date", "order_number", "t_number",      "b_t",          "update_count", "tos",
    "customer_name", "supplier",     "is_reconciled", "r_price_type", "r_price"};
constexpr auto kTaskExpenseTailColumns =
    JoinColumns({"collect", "v_collect", "collection_fee", "v_collection_fee", "r_back"}, kTOrderGoodsColumns,
                kOrderCarriageColumns, kPartyColumns, {"remark"});

// The first button the user may use is a fifth wider (the form's option).
const ToolButtonDef kTaskExpenseTools[] = {
    {.id = kCmdInvalidate, .caption = "作废", .right = "rz_t_order_expense_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_t_order_expense_delete"},
    {.id = kCmdVerify, .caption = "审核", .right = "rz_t_order_expense_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "rz_t_order_expense_unverify"},
};

// Import goes to the insert service, the same one the expense editor uses for a new expense.
const ApiPathDef kTaskExpensePaths[] = {
    {kPathMainQuery, "/api/queryRZTOrderExpense"},    {kPathImport, "/api/insertRZTOrderExpense"},
    {kPathInvalidate, "/api/invalidRZTOrderExpense"}, {kPathDelete, "/api/deleteRZTOrderExpense"},
    {kPathVerify, "/api/verifyRZTOrderExpense"},      {kPathUnverify, "/api/unverifyRZTOrderExpense"},
};

const char* const kExpenseEvents[] = {"rz_t_order_expense"};

// The buttons from 10 px right of the list's caption, centred in its row at their measured
// height; the Excel and layout buttons at the row's right end make way for them.
constexpr ListPageDef ExpenseForm(ListPageDef def)
{
    // The shared form is applied first and then overridden; in the other order its own tool row
    // settings could replace these two.
    def = TOrderMoneyListForm(def);
    def.toolRow.centred = true;
    def.toolRow.height = 0;
    return def;
}

constexpr ListPageDef kTaskExpensePage = ExpenseForm({
    .table = kExpenseTable,
    .mainList = CRZTMSTOrderExpenseMgSubDlg::kMainList,
    .uiTable = CRZTMSTOrderExpenseMgSubDlg::kLayout,
    .caption = "订单支出列表:",
    .profileSection = "/tms/t_order_expense_mg",
    .paths = kTaskExpensePaths,
    .events = kExpenseEvents,
    .tools = kTaskExpenseTools,
    .excel = {.importUITable = CRZTMSTOrderExpenseMgSubDlg::kLayout},
    .dateCaption = "发生时间从:",
    .queryType = "fee|order",
});

bool ExpenseFlag(const CRZTable& record, const char* field)
{
    // Only the exact text "1" counts as set; an empty value, "0" or "true" does not.
    return record.GetValue(field) == "1";
}

bool ExpenseStateIn(const CString& state, std::initializer_list<const char*> states)
{
    return std::any_of(states.begin(), states.end(), [&](const char* wanted) { return state == wanted; });
}

// The row's text and background by the first rule that holds; background 0 is none.
void ExpenseRowColours(const CRZTable& record, COLORREF& text, COLORREF& background)
{
    const CString state = record.GetValue("tos");
    text = kPaletteText;
    background = 0;
    // The whole text has to be a number of at least 1: "1" and "2.5" are urgent, while "0.5", "1x"
    // and an empty value are not. The end pointer catches trailing characters, which strtod alone
    // would ignore.
    const std::string urgent = record.GetValue("urgent").str();
    char* end = nullptr;
    const double urgency = urgent.empty() ? 0.0 : std::strtod(urgent.c_str(), &end);
    const bool isUrgent = !urgent.empty() && end != nullptr && *end == '\0' && urgency >= 1.0;
    // The order of the tests is the priority. An expense that is both verified and urgent turns
    // lavender, and an invalid one turns grey whatever else is set.
    if (ExpenseFlag(record, "is_invalid")) {
        text = kPaletteGrey128Text;
        background = kPaletteBackground;
    } else if (ExpenseFlag(record, "is_verified")) {
        background = kPaletteLavenderBack;
    } else if (ExpenseFlag(record, "is_closed") || ExpenseFlag(record, "is_done")) {
        background = kPalettePowderBlueBack;
    } else if (isUrgent && state != "arrived") {
        // An urgent order that has arrived skips this rule and gets the lemon chiffon of its state
        // further down. This is the only rule besides the invalid one that changes the text
        // colour.
        text = kPaletteGrey250Text;
        background = kPaletteOrangeRedBack;
    } else if (ExpenseStateIn(state, {"working", "doing"})) {
        background = kPalettePaleGreenBack;
    } else if (state == "waiting") {
        background = kPalettePinkBack;
    } else if (ExpenseStateIn(state, {"served", "done"})) {
        background = kPalettePowderBlueBack;
    } else if (ExpenseStateIn(state, {"arrived", "delivery", "in"})) {
        // A state that no rule names ends with background 0 and the normal text colour.
        background = kPaletteLemonChiffonBack;
    }
}

struct ExpenseColumnColour {
    // The list refers to its names without owning them. That works for constants such as the array
    // below, whose names last as long as the program; a copy of an entry would not bring its own
    // names along.
    std::initializer_list<const char*> columns;
    COLORREF background;
};

// A name that is not a column of the grid simply has no effect, since ColumnColours starts from
// the grid's columns.
const ExpenseColumnColour kTaskExpenseColumnColours[] = {
    {{"settlement_type", "order_type"}, kPaletteLightSkyBlueCell},
    {{"delivery_fee"}, kPaletteLightPinkCell},
    {{"pickup_fee"}, kPalettePaleGoldenrodCell},
    {{"freight"}, kPalettePinkCell},
    {{"is_submit"}, kPaletteLightSkyBlue2Cell},
    {{"dest_station_name"}, kPaletteTanCell},
    {{"r_total_fee"}, kPaletteLightSalmonCell},
    {{"v_freight"}, kPalettePaleGreenCell},
    {{"n_freight"}, kPaletteDarkSalmonCell},
};

} // namespace

CRZTMSTOrderExpenseMgSubDlg::CRZTMSTOrderExpenseMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kTaskExpensePage)
{
    m_keyColumn = "order_number";
}

void CRZTMSTOrderExpenseMgSubDlg::BuildListColumns(CControlItem* list)
{
    // Without a list or a known layout no column is added at all.
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLayout) : nullptr;
    if (layout == nullptr)
        return;
    for (const char* name : kTaskExpenseLeadColumns)
        (void)AddTableItem(list, layout, name);
    // The money columns in the table's order; r_back comes with the collections.
    if (const CControlItem* table = theTableContainer.FindTable(kExpenseTable)) {
        // Going by the value kind lets a new money column of the table show up without a change
        // here. A money column already among the lead columns is passed over, and r_back is held
        // back for the tail.
        for (const CControlItem* column : table->GetChildren())
            if (column->db_type == ValueKind::Money && column->name != "r_back" &&
                list->FindItemSz(column->name.str().c_str()) == nullptr)
                (void)AddTableItem(list, layout, column->name.str().c_str());
    }
    // The tail may name a column the money loop has already added; such a column keeps its earlier
    // place.
    for (const char* name : kTaskExpenseTailColumns)
        if (list->FindItemSz(name) == nullptr)
            (void)AddTableItem(list, layout, name);
}

void CRZTMSTOrderExpenseMgSubDlg::OnColumnsBuilt()
{
    CRZTMSMainClientSubDlg::OnColumnsBuilt();
    // The kept colours hold column indexes, which may point at other columns after a rebuild. They
    // are worked out again at the next ColumnColours call.
    m_columnColours.Forget();
}

const std::vector<GridColumnColour>& CRZTMSTOrderExpenseMgSubDlg::ColumnColours(const CMyListCtrl& grid)
{
    return m_columnColours.Of(grid,
                              [&](const CString& name, int index, std::vector<GridColumnColour>& colours) {
                                  // The state column is marked with true so that FormatRow can
                                  // treat it apart. The return keeps the table below from adding a
                                  // second colour for it.
                                  if (name == m_stateField) {
                                      colours.push_back({index, kPaletteStateCell, true});
                                      return;
                                  }
                                  for (const ExpenseColumnColour& colour : kTaskExpenseColumnColours)
                                      for (const char* wanted : colour.columns)
                                          if (name == wanted)
                                              colours.push_back({index, colour.background, false});
                              });
}

void CRZTMSTOrderExpenseMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    // Without a grid or a record neither colours nor counter marks are set.
    if (grid == nullptr || record == nullptr)
        return;
    // The user's switch turns off row and cell colours alike, but not the counter marks at the
    // end.
    if (!DialogEnvironment().IsRowColoringOff()) {
        COLORREF text = kPaletteText;
        COLORREF background = 0;
        ExpenseRowColours(*record, text, background);
        // Both row colours are set even when no rule matched, so a row whose state has changed
        // does not keep its former colours. They come before the cell colours, which are laid over
        // them.
        grid->SetRowTextColor(rowId, text);
        grid->SetRowBkColor(rowId, background);
        // Looks at the state text, not at the is_invalid flag that greys the row; the two can
        // differ.
        const bool invalidState = record->GetValue("tos") == "invalid";
        for (const GridColumnColour& cell : ColumnColours(*grid)) {
            // An invalid order's state cell keeps the row's colours.
            if (cell.stateColumn) {
                if (!invalidState)
                    grid->SetItemBkColor(rowId, cell.column, cell.background);
                // The state cell's text colour is not set, so it stays that of the row.
                continue;
            }
            // Coloured cells go back to the normal text colour. In a greyed invalid row the
            // r_total_fee cell therefore still shows normal text on its own background.
            grid->SetItemTextColor(rowId, cell.column, kPaletteText);
            grid->SetItemBkColor(rowId, cell.column, cell.background);
        }
    }
    MarkRowCounters(grid, rowId, record);
}

void CRZTMSTOrderExpenseMgSubDlg::AdjustLayout(ListLayoutPlan& plan)
{
    // The shared tool table is constant, so the change is made on a copy. The copy is refilled at
    // every layout, which clears an earlier widening, and lives in a member so that a plan that
    // only views it still finds it after this call.
    m_widenedTools.assign(plan.tools.begin(), plan.tools.end());
    // The first shown button depends on the user's rights: without the right to invalidate, the
    // delete button may be the one widened. If none is shown, nothing changes.
    if (const auto first = std::ranges::find_if(m_widenedTools, ToolShown); first != m_widenedTools.end())
        first->fifthWider = true;
    plan.tools = m_widenedTools;
}

void CRZTMSTOrderExpenseMgSubDlg::AdjustPlacedLayout(const ListLayoutPlan& plan)
{
    // The end of the tools is known only once they are placed, hence this second step. With the
    // tools ending at 500, the limit passed is 508. The plan's list must not be null here.
    MoveExcelButtonsPast(*this, *plan.list, plan.toolsEnd + 8, true);
}

// The row is static inside the lambda, so it outlives the call that registers it.
template <>
const PageRegistration kPageRegistration<CRZTMSTOrderExpenseMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 278,
                                       .keys = "rz_t_order_expense_mg",
                                       .title = "订单支出",
                                       .className = "CRZTMSTOrderExpenseMgSubDlg",
                                       .tile = {.icon = 337, .iconColor = kPaletteSandyBrownTile}};
    RegisterPage<CRZTMSTOrderExpenseMgSubDlg>(kRow);
}};
