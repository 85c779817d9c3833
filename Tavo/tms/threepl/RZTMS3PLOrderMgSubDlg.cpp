// The 3PL order list: its def, row colours and opening the order form.

#include "Tavo/tms/threepl/RZTMS3PLOrderMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/StateToolRows.h"
#include "Tavo/tms/TmsCaptionRowForm.h"
#include "Tavo/tms/threepl/RZTMS3PLOrderInputDlg.h"
#include "Tavo/tms/threepl/ThreePLRowColors.h"

#include <algorithm>

namespace
{

// Pairs of value and shown text, closed by nullptr. A further choice needs both strings and goes
// before the nullptr; a single string would shift the pairs after it.
const char* const kSubmittedEntries[] = {"", "全部", "1", "是", "0", "否", nullptr};

// The choices of project, supplier and carrier are not listed here: OnInitDialog asks for them
// once the bar exists. The two other combos bring theirs along, od_state from the constants and
// is_submit from the list above.
const QueryFieldDef kThreePlOrderBar[] = {
    {.name = "project_name",
     .caption = "项目:",
     .kind = "combo",
     .halfCaption = true,
     .lookupKey = "project_name",
     .lookupShown = "project_name",
     .readOnly = true,
     .ownField = true,
     .length = 16},
    {.name = "supplier", .wide = true, .kind = "combo"},
    {.name = "carrier_name", .wide = true, .kind = "combo", .captionLess = 20},
    {.name = "od_state",
     .caption = "状态:",
     .kind = "combo",
     .captionLess = 40,
     .constantType = "od_state",
     .halfValue = true,
     .ownField = true,
     .length = 16},
    {.name = "is_submit",
     .caption = "提交:",
     .kind = "combo",
     .options = kSubmittedEntries,
     .captionLess = 40,
     .halfValue = true,
     .ownField = true,
     .length = 16},
};

// The gaps stand whether or not the buttons before them show. The buttons follow the states of
// the acting rows.
const ToolButtonDef kThreePlOrderTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "3pl_order_new", .padded = true},
    ActingStateTool(kCmdInvalidate, "作废", "3pl_order_invalid", "wt"),
    ActingStateTool(kCmdDelete, "删除", "3pl_order_delete", "invalid", 8),
    {.id = kCmdLessThanTruckload, .caption = "自运", .right = "transport_new", .padded = true},
    {.id = kCmdTransfer, .caption = "外包", .right = "transport_new", .padded = true},
    {.id = kCmdDone,
     .caption = "完成",
     .right = "3pl_order_done",
     .enable = ToolEnable::Always,
     .padded = true},
    ActingStateTool(kCmdUndone, "取消完成", "3pl_order_undone", "do"),
    ActingStateTool(kCmdTakeIntoStock, "入库", "3pl_order_storage", "wt"),
    ActingStateTool(kCmdCancelTakeIntoStock, "取消入库", "3pl_order_unstorage", "storage", 16),
    {.id = kCmdSubmit, .caption = "提交", .right = "3pl_order_submit", .padded = true},
    VerifyTool("3pl_order_verify"),
    UnverifyTool("3pl_order_unverify"),
};

// The import uses the same insert service as a new order saved in the order form, so a change to
// what that service expects touches both.
const ApiPathDef kThreePlOrderPaths[] = {
    {kPathMainQuery, "/api/query3PLOrder"},   {kPathExport, "/api/export3PLOrder"},
    {kPathImport, "/api/insert3PLOrder"},     {kPathInvalidate, "/api/invalid3PLOrder"},
    {kPathDelete, "/api/delete3PLOrder"},     {kPathVerify, "/api/verify3PLOrder"},
    {kPathUnverify, "/api/unverify3PLOrder"}, {kPathCarrierLookup, "/api/queryRZCarrier"},
};

const char* const kThreePlOrderEvents[] = {"rz_3pl_order", "event_department_changed"};

// Taken over by the page definition below together with ownColumns. The name od_state must stay in
// step with the definition's stateField.
const char* const kThreePlOrderColumns[] = {
    "bill_date",    "delivery_date",  "project_name", "is_verified",  "update_count", "is_submit",
    "supplier",     "supplier_code",  "order_number", "serial",       "od_state",     "origin_address",
    "dest_address", "vehicle_batch",  "box_type",     "cases",        "pieces",       "weight",
    "volume",       "r_weight",       "r_volume",     "carrier_name", "price_type",   "pickup_value",
    "pickup_fee",   "delivery_value", "delivery_fee", "price",        "freight",      "r_price",
    "r_freight",    "error_msg"};

// A constexpr object can refer only to objects of static storage, so the arrays above have to stay
// outside any function. The table ui_table_3pl_order serves the list, the import and the fields of
// the order form alike; a change to it shows in all three.
constexpr ListPageDef kThreePlOrderPage = TmsCaptionRowForm({
    .table = "RZ_3PL_ORDER",
    .mainList = CRZTMS3PLOrderMgSubDlg::kList,
    .uiTable = "ui_table_3pl_order",
    .caption = "订单记录:",
    .stateField = "od_state",
    .profileSection = "/tms/3pl_order_mg",
    .paths = kThreePlOrderPaths,
    .events = kThreePlOrderEvents,
    .tools = kThreePlOrderTools,
    .queryFields = kThreePlOrderBar,
    .columns = kThreePlOrderColumns,
    .excel = {.importKind = "3pl_order", .importUITable = "ui_table_3pl_order"},
    .dateCaption = "结算日期从",
    .captionRow = {.excelOnRow = true, .excelLift = 2, .excelClearOfTools = true},
    .ownColumns = true,
    .listFlags = kFmtListFilterRow | kFmtNumeric,
});

} // namespace

CRZTMS3PLOrderMgSubDlg::CRZTMS3PLOrderMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kThreePlOrderPage)
{
    m_keyColumn = "order_number";
}

// The base class goes first, because the three queries fill combos of the query bar. The buttons
// are brought up to date last.
BOOL CRZTMS3PLOrderMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    QueryProjectUsers("project_name");
    QueryCarrierNameCondition();
    QuerySupplierNameCondition();
    UpdateButtons();
    return TRUE;
}

// Paints in two layers: the whole row first, then the cells with a background of their own. In the
// other order the row's colours could cover those of the cells.
void CRZTMS3PLOrderMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    // Switching the colouring off skips both layers, but the counters below are still marked.
    if (!DialogEnvironment().IsRowColoringOff()) {
        const ThreePLPaint row = OrderListRowPaint(*record);
        grid->SetRowTextColor(rowId, row.text);
        grid->SetRowBkColor(rowId, row.background);
        for (int column = 0; column < grid->GetColumnCount(); ++column) {
            const ColumnInfo* info = grid->GetColumn(column);
            // Zero means that the cell keeps the row's colours. As zero is also the value of
            // black, a cell cannot ask for a black background this way. A column without info is
            // treated the same.
            const COLORREF background = info != nullptr ? OrderListCellBackground(info->Name(), *record) : 0;
            if (background == 0)
                continue;
            // The text colour is set along with the background, since the row's text colour was
            // chosen for the row's background and not for this one.
            grid->SetItemTextColor(rowId, column, kPaletteText);
            grid->SetItemBkColor(rowId, column, background);
        }
    }
    MarkRowCounters(grid, rowId, record);
}

// Reacts to the main list alone. Another list, or no current row, opens nothing.
void CRZTMS3PLOrderMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    const CRZTable* current =
        list != nullptr && list->name == kList ? GetCurrentRecord(FindItem(kList)) : nullptr;
    if (current != nullptr)
        OpenOrderInput(current->GetValue("id"));
}

// An empty id means a new order, any other id a stored one. Both m_editNew and the id have to be
// set before DoModal, because the dialog builds its form from them while it opens.
void CRZTMS3PLOrderMgSubDlg::OpenOrderInput(const CString& id)
{
    CRZTMS3PLOrderInputDlg dialog(this);
    // The width of 700 equals the one AddOrderRows falls back on, so the cells come out the same
    // with or without a requested size.
    dialog.SetDialogSize(700, 500);
    dialog.m_editNew = id.IsEmpty() ? 1 : 0;
    if (!id.IsEmpty())
        dialog.SetRecordId(id.GetString());
    (void)dialog.DoModal();
}

// A result of 1 tells the caller that the command is dealt with. Commands without a case here,
// such as invalidating, deleting, finishing and verifying, go on to the base class.
int CRZTMS3PLOrderMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        OpenOrderInput(CString());
        return 1;
    case kCmdLessThanTruckload:
    case kCmdTransfer:
        // Kept from the transport pages' buttons; here they start nothing.
        return 1;
    // This command and the next are a pair: their buttons in kThreePlOrderTools are tied to the
    // states "wt" and "storage", so a row fits one of them at most.
    case kCmdTakeIntoStock:
        StoreSelected();
        return 1;
    case kCmdCancelTakeIntoStock:
        UnstoreSelected();
        return 1;
    case kCmdSubmit:
        SubmitAll();
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

// The page registers itself while this object is initialised at program start; no code calls it by
// name. The row is static, so it outlives the lambda. Its id must differ from those of other
// pages: the month summary, which has the same keys, uses 155.
template <>
const PageRegistration kPageRegistration<CRZTMS3PLOrderMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 127,
                                       .keys = "3pl_order_mg",
                                       .title = "订单管理",
                                       .className = "CRZTMS3PLOrderMgSubDlg",
                                       .tile = {.icon = 336, .iconColor = kPaletteDodgerBlue3Tile}};
    RegisterPage<CRZTMS3PLOrderMgSubDlg>(kRow);
}};
