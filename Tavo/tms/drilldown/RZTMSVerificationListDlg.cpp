// The write-off records of a document: the variant its table picks, the grid with the amount
// band over income and expense, the query and the row colours.

#include "Tavo/tms/drilldown/RZTMSVerificationListDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/dialog/listparts/RowStateColors.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

#include <string_view>

namespace
{

// IsV1OrderType compares these by plain equality. A type that is missing here, an empty one
// included, stays on the classic table and path set by the constructor.
constexpr const char* kV1OrderTypes[] = {"RZ_T_ORDER", "RZ_T_ORDER_EXPENSE", "RZ_T_ORDER_STATEMENT",
                                         "RZ_T_SUPPLIER_STATEMENT", "WMS_BILL"};

// The grid shows the columns in this order. "in" and "out" are absent on purpose: BuildListColumns
// hangs them under "amount", and listing them here would add them a second time as columns of
// their own.
constexpr const char* kVerificationColumns[] = {
    "department_name", "account_set_name", "bill_number",  "bill_type",
    "bill_time",       "bill_customer",    "op_time",      "fee_name",
    "amount",          "accounting_dir",   "payment_type", "accounting_voucher",
    "receiver_name",   "remark",           "op_name",      "c_bill_number",
};

constexpr int kVerificationLeft = 10;
constexpr int kVerificationGridTop = 40;
constexpr int kVerificationBottom = 10;
// Kept free below the grid in addition to the bottom margin: at a height of 700 the grid ends at
// 700 - 10 - 30 = 660.
constexpr int kVerificationCaptionBand = 30;

// The cells of these columns keep a colour of their own over the row's.
struct VerificationCellColour {
    const char* column;
    COLORREF background;
};

// Matched by name against the grid's columns for each row, so an entry whose column the grid lacks
// changes nothing.
constexpr VerificationCellColour kVerificationCells[] = {
    {"fee_type", kPalettePinkCell},
    {"accounting_dir", kPaletteDarkSeaGreenCell},
    {"in", kPaletteLightGreenCell},
    {"out", kPaletteSalmonCell},
};

} // namespace

CRZTMSVerificationListDlg::CRZTMSVerificationListDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    // The classic variant is the default. OnInitDialog replaces these names when the record's
    // order type belongs to the v1 records.
    SetUpListDialog(*this, "核销明细", "RZ_VERIFICATION_LIST", "ui_table_rz_verification_list",
                    "/api/queryRZVerification");
    m_uiTable = "ui_table_rz_verification_list";
    m_buttonMargin[1] = kVerificationGridTop;
    m_buttonMargin[3] = kVerificationBottom;
}

bool CRZTMSVerificationListDlg::IsV1OrderType(const CString& orderType)
{
    for (const char* type : kV1OrderTypes)
        if (orderType.str() == type)
            return true;
    return false;
}

BOOL CRZTMSVerificationListDlg::OnInitDialog()
{
    // List name, table, layout and path change together and before BuildList, which makes the item
    // and its columns from them. Switching later would leave a grid of one variant filled by the
    // query of the other.
    if (IsV1OrderType(m_record.GetValue("order_type"))) {
        m_mainListName = "ui_table_rz_verification";
        m_tableName = "RZ_VERIFICATION";
        m_uiTable = "ui_table_rz_verification";
        m_apiPaths[kPathMainQuery] = "/api/v1/verification/query";
    }
    BuildList();
    CRZBaseDlg::OnInitDialog();
    QueryRecords();
    return TRUE;
}

void CRZTMSVerificationListDlg::BuildList()
{
    UseRequestedSizeForLayout();
    // Without a requested size the layout is worked out for 1200 by 700.
    const auto [width, dialogHeight] = RequestedSizeOr(*this, 1200, 700);
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr) {
        list = NewListItem(m_mainListName, m_tableName, m_uiTable, "核销记录列表:");
        list->fmt |= kFmtNumeric | kFmtListCheckBoxes | kFmtOwnColumns | kFmtFramed | kFmtColumnList |
                     kFmtListFilterRow;
        list->namealign = kAlignLeft;
        // The caption lies directly above the grid, from 16 to 40, and is 120 wide.
        list->name_rc.SetRect(kVerificationLeft, kVerificationGridTop - 24, kVerificationLeft + 120,
                              kVerificationGridTop);
        // At the default size this is 10, 40, 1186, 660.
        list->value_rc.SetRect(kVerificationLeft, kVerificationGridTop, width - 14,
                               dialogHeight - kVerificationBottom - kVerificationCaptionBand);
        AddItem(list);
        CreateItem(list);
    }
    // The grid takes its header height from the first column whose caption has one.
    if (!list->GetChildren().empty())
        list->GetChildren().front()->name_rc.SetRect(0, 0, 0, 47);
    AlignListColumns(list);
    GetOrAddTableContainer(*list);
    AddLayoutButtons(list, true);
}

void CRZTMSVerificationListDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    for (const char* name : kVerificationColumns) {
        CControlItem* column = AddTableItem(list, layout, name);
        // The null test comes first, since the code below changes the column. The string_view
        // makes this a comparison of text, where the bare pointers would compare addresses.
        if (column == nullptr || std::string_view(name) != "amount")
            continue;
        // 已核 is the band over 收入 and 支出, not a column of its own.
        column->fmt &= ~kFmtCoded;
        // The parent is the amount column, not the list; that is what places the two under its
        // band.
        for (const char* part : {"in", "out"})
            (void)AddTableItem(column, layout, part);
    }
}

// A statement id wins over an order id: with statement "12" and order "34" only statement_order_id
// is sent. With neither, the method returns without a query and the grid stays empty.
void CRZTMSVerificationListDlg::QueryRecords()
{
    CAPPParamItem params;
    const CString statement = m_record.GetValue("statement_order_id");
    const CString order = m_record.GetValue("order_id");
    if (!statement.IsEmpty())
        params.AddChild("statement_order_id", statement.str());
    else if (!order.IsEmpty())
        params.AddChild("order_id", order.str());
    else
        return;
    params.AddChild("order_type", m_record.GetValue("order_type").str());
    // Uses the path and list name that OnInitDialog settled, so the reply goes to the list
    // BuildList made.
    SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, GetPageSize(), 1);
}

// Colours go from row to cell. An invalidated record returns early and so keeps one colour across
// the whole row, without the cell colours below. When row colouring is switched off, nothing is
// set.
void CRZTMSVerificationListDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    if (record->GetValue("is_invalid") == "1") {
        grid->SetRowTextColor(rowId, kRowInvalidColors.text);
        grid->SetRowBkColor(rowId, kRowInvalidColors.background);
        return;
    }
    grid->SetRowTextColor(rowId, kRowPlainColors.text);
    grid->SetRowBkColor(rowId, kRowPlainColors.background);
    // Anything but exactly "in" gets the expense colours, an empty direction included.
    const RowStateColors& pair =
        record->GetValue("accounting_dir") == "in" ? kRowWaitingColors : kRowWorkingColors;
    grid->SetRowTextColor(rowId, pair.text);
    grid->SetRowBkColor(rowId, pair.background);
    // Runs after the row colours so that the cells stand out from them: on an expense row the "in"
    // cell is still light green and the "out" cell salmon.
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        for (const VerificationCellColour& cell : kVerificationCells) {
            if (column->Name() == cell.column) {
                grid->SetItemTextColor(rowId, index, kPaletteText);
                grid->SetItemBkColor(rowId, index, cell.background);
            }
        }
    }
}
