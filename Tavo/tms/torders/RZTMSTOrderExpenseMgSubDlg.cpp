// The T-order expense list: configuration, query bar, action buttons by right, default columns
// and row colours.

#include "Tavo/tms/torders/RZTMSTOrderExpenseMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/torders/TOrderMoneyListLayout.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

BEGIN_MESSAGE_MAP(CRZTMSTOrderExpenseMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr const char* kExpenseTable = "RZ_T_ORDER_EXPENSE";

constexpr const char* kExpenseLeadColumns[] = {"incurred_date", "order_number", "t_number",      "b_t",
                                               "update_count",  "tos",          "customer_name", "supplier",
                                               "is_reconciled", "r_price_type", "r_price"};
constexpr const char* kExpenseTailColumns[] = {
    "collect",          "v_collect",         "collection_fee",   "v_collection_fee", "r_back",
    "goods_name",       "package_name",      "piece",            "weight",           "volume",
    "model",            "spec",              "delivery_type",    "total_fee",        "receipt_type",
    "vehicle_number",   "driver_name",       "driver_phone",     "consignee_name",   "consignee_contact",
    "consignee_phone",  "consignee_address", "consignor_contact", "consignor_phone", "consignor_address",
    "remark"};

struct ExpenseButton {
    const char* right;
    int id;
    const char* caption;
};

const ExpenseButton kExpenseButtons[] = {
    {"rz_t_order_expense_invalid", kCmdInvalidate, "作废"},
    {"rz_t_order_expense_delete", kCmdDelete, "删除"},
    {"rz_t_order_expense_verify", kCmdVerify, "审核"},
    {"rz_t_order_expense_unverify", kCmdUnverify, "取消审核"},
};

bool ExpenseFlag(const CRZTable& record, const char* field)
{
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
    const std::string urgent = record.GetValue("urgent").str();
    char* end = nullptr;
    const double urgency = urgent.empty() ? 0.0 : std::strtod(urgent.c_str(), &end);
    const bool isUrgent = !urgent.empty() && end != nullptr && *end == '\0' && urgency >= 1.0;
    if (ExpenseFlag(record, "is_invalid")) {
        text = kPaletteGrey128Text;
        background = kPaletteBackground;
    } else if (ExpenseFlag(record, "is_verified")) {
        background = kPaletteLavenderBack;
    } else if (ExpenseFlag(record, "is_closed") || ExpenseFlag(record, "is_done")) {
        background = kPalettePowderBlueBack;
    } else if (isUrgent && state != "arrived") {
        text = kPaletteGrey250Text;
        background = kPaletteOrangeRedBack;
    } else if (ExpenseStateIn(state, {"working", "doing"})) {
        background = kPalettePaleGreenBack;
    } else if (state == "waiting") {
        background = kPalettePinkBack;
    } else if (ExpenseStateIn(state, {"served", "done"})) {
        background = kPalettePowderBlueBack;
    } else if (ExpenseStateIn(state, {"arrived", "delivery", "in"})) {
        background = kPaletteLemonChiffonBack;
    }
}

struct ExpenseColumnColour {
    std::initializer_list<const char*> columns;
    COLORREF background;
};

const ExpenseColumnColour kExpenseColumnColours[] = {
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

CRZTMSTOrderExpenseMgSubDlg::CRZTMSTOrderExpenseMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = kExpenseTable;
    m_mainListName = kMainList;
    m_stateField = "tos";
    m_apiPaths[kPathMainQuery] = "/api/queryRZTOrderExpense";
    m_apiPaths[kPathImport] = "/api/insertRZTOrderExpense";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZTOrderExpense";
    m_apiPaths[kPathDelete] = "/api/deleteRZTOrderExpense";
    m_apiPaths[kPathVerify] = "/api/verifyRZTOrderExpense";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZTOrderExpense";
    m_importUITable = kLayout;
    m_profileSection = "/tms/t_order_expense_mg";
    m_keyColumn = "order_number";
    m_queryType = "fee|order";
    m_pagingMode = 1;
}

BOOL CRZTMSTOrderExpenseMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_t_order_expense", GetDialogId());
    QueryCustomerNameCondition();
    if (DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    RecalcLayout();
    return TRUE;
}

void CRZTMSTOrderExpenseMgSubDlg::OnLayout()
{
    CControlItem* list =
        PlaceTOrderMoneyList(*this, {kMainList, kExpenseTable, kLayout, "订单支出列表:", "发生时间从:"});
    const int toolsEnd = AddActionButtons(list);
    AddExcelButtons(list, 3, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    KeepTOrderCaptionToolsAfter(*this, *list, toolsEnd);
    CRZTMSMainClientSubDlg::OnLayout();
}

int CRZTMSTOrderExpenseMgSubDlg::AddActionButtons(CControlItem* list)
{
    const CSize size = CaptionRowButtonSize(*this, false);
    const int top = list->value_rc.top - kTOrderMoneyCaptionRow + (kTOrderMoneyCaptionRow - size.cy) / 2;
    // The first button the user may use is a fifth wider.
    std::vector<CaptionRowButton> row;
    for (const ExpenseButton& button : kExpenseButtons) {
        if (!HasPermission(button.right))
            continue;
        row.push_back({button.id, button.caption, button.right, 0, row.empty() ? size.cx / 5 : 0});
    }
    // The list's caption keeps its place before them.
    const int x = std::max<int>(list->value_rc.left + 10, list->name_rc.right + 10);
    return PlaceCaptionRowButtons(*this, x, top, size, 6, row.data(), row.size());
}

void CRZTMSTOrderExpenseMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLayout) : nullptr;
    if (layout == nullptr)
        return;
    for (const char* name : kExpenseLeadColumns)
        (void)AddTableItem(list, layout, name);
    // The money columns in the table's order; r_back comes with the collections.
    if (const CControlItem* table = theTableContainer.FindTable(kExpenseTable)) {
        for (const CControlItem* column : table->GetChildren())
            if (column->db_type == "money" && column->name != "r_back" &&
                list->FindItemSz(column->name.str().c_str()) == nullptr)
                (void)AddTableItem(list, layout, column->name.str().c_str());
    }
    for (const char* name : kExpenseTailColumns)
        if (list->FindItemSz(name) == nullptr)
            (void)AddTableItem(list, layout, name);
}

void CRZTMSTOrderExpenseMgSubDlg::OnColumnsBuilt()
{
    CRZTMSMainClientSubDlg::OnColumnsBuilt();
    m_columnColoursFor = -1;
}

const std::vector<CRZTMSTOrderExpenseMgSubDlg::ColumnColour>&
CRZTMSTOrderExpenseMgSubDlg::ColumnColours(const CMyListCtrl& grid)
{
    // Worked out once per set of columns, not per row.
    if (m_columnColoursFor == grid.GetColumnCount())
        return m_columnColours;
    m_columnColours.clear();
    for (int index = 0; index < grid.GetColumnCount(); ++index) {
        const ColumnInfo* column = grid.GetColumn(index);
        if (column == nullptr)
            continue;
        const CString& name = column->Name();
        if (name == m_stateField) {
            m_columnColours.push_back({index, kPaletteStateCell, true});
            continue;
        }
        for (const ExpenseColumnColour& colour : kExpenseColumnColours)
            for (const char* wanted : colour.columns)
                if (name == wanted)
                    m_columnColours.push_back({index, colour.background, false});
    }
    m_columnColoursFor = grid.GetColumnCount();
    ++m_columnColourBuilds;
    return m_columnColours;
}

void CRZTMSTOrderExpenseMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    if (!DialogEnvironment().IsRowColoringOff()) {
        COLORREF text = kPaletteText;
        COLORREF background = 0;
        ExpenseRowColours(*record, text, background);
        grid->SetRowTextColor(rowId, text);
        grid->SetRowBkColor(rowId, background);
        const bool invalidState = record->GetValue("tos") == "invalid";
        for (const ColumnColour& cell : ColumnColours(*grid)) {
            // An invalid order's state cell keeps the row's colours.
            if (cell.stateColumn) {
                if (!invalidState)
                    grid->SetItemBkColor(rowId, cell.column, cell.background);
                continue;
            }
            grid->SetItemTextColor(rowId, cell.column, kPaletteText);
            grid->SetItemBkColor(rowId, cell.column, cell.background);
        }
    }
    MarkRowCounters(grid, rowId, record);
}
