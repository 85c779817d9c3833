// The goods items of a warehouse order: settings by order type, the button row and list, the
// columns and their editors, the shelf buttons' states, the row colours, the query, the save,
// the quantity check, the contract number and the goods added from the customer's goods.

#include "Tavo/wms/orders/RZWMSOrderGoodsItemSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/GoodsComputations.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "Tavo/wms/orders/WmsGridNames.h"
#include "Tavo/wms/orders/WmsSeamPickers.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <string>

namespace
{

// The list builds its own columns (0x100) among the goods-item list's flags.
constexpr UINT kGoodsItemListFlags = kFmtSequenceName | kFmtListFilterRow | kFmtColumnList |
                                     kFmtListNoSorting | kFmtFramed | kFmtOwnColumns | kFmtNumeric;

// The list name and its two service paths depend on the order type together, so they are chosen as
// one set.
struct GoodsItemSetup {
    const char* listName;
    const char* queryPath;
    const char* deletePath;
};

// Every type other than "in" and "sort" gets the stock-out set, and so does an empty one. The
// returned pointers refer to string literals and stay valid.
GoodsItemSetup GoodsItemSetupOf(const CString& orderType)
{
    if (orderType == "in")
        return {"WMS_ORDER_IN_GOODS_ITEM", "/api/v1/wms/in/item/query", "/api/v1/wms/in/goods/item/delete"};
    if (orderType == "sort")
        return {"WMS_ORDER_GOODS_ITEM", "/api/queryWMSSortingGoodsItem", "/api/deleteWMSSortingGoodsItem"};
    return {"WMS_ORDER_OUT_GOODS_ITEM", "/api/v1/wms/out/item/query", "/api/v1/wms/out/goods/item/delete"};
}

} // namespace

CRZWMSOrderGoodsItemSubDlg::CRZWMSOrderGoodsItemSubDlg(CWnd* pParentWnd) : CRZWMSOrderListSubDlg(pParentWnd)
{
    // This name and the query path below are starting values; OnInitDialog replaces both once the
    // order type can be read.
    m_mainListName = "WMS_ORDER_GOODS_ITEM";
    m_apiPaths[kPathMainQuery] = "/api/v1/wms/goods/item/query";
    m_pagingMode = 0;
    m_backgroundColor = kPaletteCanvas;
    m_buttonMargin[0] = 8;
    m_buttonMargin[2] = 8;
}

CRZWMSOrderGoodsItemSubDlg::~CRZWMSOrderGoodsItemSubDlg() = default;

// Chooses the setup, builds the items, runs the base's initialisation and then applies the states.
// The names must be set before BuildUI, because the list is looked up and created under
// m_mainListName. Without a parent record the type is empty and the stock-out setup applies.
BOOL CRZWMSOrderGoodsItemSubDlg::OnInitDialog()
{
    const GoodsItemSetup setup =
        GoodsItemSetupOf(parentRecord ? parentRecord->GetValue("order_type") : CString());
    m_mainListName = setup.listName;
    m_apiPaths[kPathMainQuery] = setup.queryPath;
    m_apiPaths[kPathDelete] = setup.deletePath;
    BuildUI();
    (void)CRZWMSOrderListSubDlg::OnInitDialog();
    AdoptOrderForm();
    // BuildUI only notes which buttons a closed order must not show; they are hidden here, after
    // the base's initialisation.
    for (const int id : hiddenButtons)
        ShowItemById(id, FALSE);
    if (CControlItem* list = MainList()) {
        // The list item and its grid each have a state of their own, so both are set from the same
        // IsGridEditable answer.
        item_windows::Enable(*list, IsGridEditable() ? TRUE : FALSE);
        if (CMyListCtrl* grid = GridOfList(list))
            grid->SetEditable(IsGridEditable());
    }
    UpdateButtons();
    return TRUE;
}

// Lays out one row of buttons from left to right, with x as the next free place, and adds the list
// last. With a left margin of 8 and a button width of 74, the first button stands at 108, and if
// that is the add button, the next one starts at 108 + 74 + 16 = 198.
void CRZWMSOrderGoodsItemSubDlg::BuildUI()
{
    const int top = m_buttonMargin[1] + 4;
    const int left = m_buttonMargin[0];
    const int buttonWidth = FitButtonWidth(70) + 4;
    int x = left + 100;
    const bool byOption = DialogEnvironment().GetWmsInOutType() == "1";
    // The add button depends either on the session's in/out option or on the order's bill type
    // "A"; the option alone is enough, even without a parent record.
    if (byOption || (parentRecord && parentRecord->GetValue("bill_type") == "A")) {
        if (!FindItemById(kCmdAdd))
            (void)AddButtonItem("small_button", "添加", kCmdAdd, x, top, buttonWidth, 22);
        // The place is used up even when the button already existed, so the following buttons land
        // at the same positions either way.
        x += buttonWidth + 16;
    }
    if (parentRecord) {
        const CString state = parentRecord->GetValue("wms_order_state");
        const bool closed = state == "done" || state == "verified";
        // Batch orders and orders of bill type "O" get neither the copy nor the delete button, and
        // the shelf buttons move up.
        if (parentRecord->GetValue("is_batch") != "1" && parentRecord->GetValue("bill_type") != "O") {
            for (const auto& [id, caption] :
                 {std::pair{kCmdCopyNew, "复制添加"}, std::pair{kCmdDeleteRow, "删除行"}}) {
                if (!FindItemById(id))
                    (void)AddButtonItem("delete_button", caption, id, x, top, buttonWidth, 22);
                // On a closed order the button is still created, but its id is noted for hiding
                // and x does not advance, so the shelf buttons leave no gap.
                if (closed) {
                    hiddenButtons.push_back(id);
                    continue;
                }
                x += buttonWidth + 8;
            }
        }
        struct ShelfButton {
            int id;
            const char* caption;
            const char* style;
            // Measured from the x reached after the buttons before it, not from the left edge of
            // the page.
            int offset;
            int width;
        };
        const bool out = parentRecord->GetValue("order_type") == "out";
        // With a button width of 74 the offsets are 0, 82, 212 and 294. The second button is 114
        // wide and ends at 196, which leaves 16 before the third.
        const ShelfButton takeOff[] = {
            {kCmdTakeOffAll, "一键下架", "small_button", 0, buttonWidth},
            {kCmdCancelTakeOffAll, "取消一键下架", "small_button", buttonWidth + 8, buttonWidth + 40},
            {kCmdTakeOff, "下架", "small_button", 2 * buttonWidth + 64, buttonWidth},
            {kCmdCancelTakeOff, "取消下架", "small_button", 3 * buttonWidth + 72, buttonWidth}};
        // Used for every order type other than "out", sorting orders included. With a button width
        // of 74 the offsets are 0, 82, 204, 296 and 406.
        const ShelfButton putOn[] = {
            {kCmdShelve, "上架", "small_button", 0, buttonWidth},
            {kCmdCancelPutOn, "取消上架", "small_button", buttonWidth + 8, buttonWidth + 20},
            {kCmdBatchPutOn, "批量上架", "small_button", 2 * buttonWidth + 56, buttonWidth + 10},
            {kCmdCancelBatchPutOn, "取消批量上架", "small_button", 3 * buttonWidth + 74, buttonWidth + 20},
            {kCmdPrintGoodsLabels, "打商品标签", "prev_button", 4 * buttonWidth + 110, buttonWidth + 4}};
        if (out) {
            for (const ShelfButton& shelf : takeOff)
                (void)AddButtonItem(shelf.style, shelf.caption, shelf.id, x + shelf.offset, top, shelf.width,
                                    22);
        } else {
            for (const ShelfButton& shelf : putOn)
                (void)AddButtonItem(shelf.style, shelf.caption, shelf.id, x + shelf.offset, top, shelf.width,
                                    22);
        }
    }
    AddItemsGrid(left);
}

// Works in two stages: the list item is described once and found by name afterwards, and its grid
// is created only when the page has a window and the list has no grid yet. Calling it again
// therefore adds neither a second list nor a second grid.
void CRZWMSOrderGoodsItemSubDlg::AddItemsGrid(int left)
{
    CControlItem* list = FindItem(m_mainListName);
    if (!list) {
        const CString orderType = parentRecord ? parentRecord->GetValue("order_type") : CString();
        list = new CControlItem;
        list->name = m_mainListName;
        // The table name is the same for all order types, while the list name differs.
        // CollectForSave passes this same name for the rows.
        list->table_name = "WMS_ORDER_GOODS_ITEM";
        list->type = "list";
        list->db_type = "table";
        list->displayname = "商品列表：";
        list->fmt |= kGoodsItemListFlags;
        list->grid_color = kPaletteGridLine;
        // Sorting orders use the stock-in column table, but get no alias below, because that is
        // set for "in" and "out" alone.
        list->ui_table =
            orderType == "out" ? "ui_table_wms_order_out_goods_list" : "ui_table_wms_order_in_goods_list";
        if (orderType == "in")
            list->alias = "WMS_ORDER_IN_GOODS_LIST";
        else if (orderType == "out")
            list->alias = "WMS_ORDER_OUT_GOODS_LIST";
        list->name_rc = CRect(left, 8, left + 200, 32);
        // The grid fills the page from below the title strip, with the side margin on both sides
        // and 8 left at the bottom.
        list->value_rc = CRect(left, 32, m_requestedWidth - left, m_requestedHeight - 8);
        AddItem(list);
    }
    (void)GetOrAddTableContainer(*list);
    if (GetSafeHwnd() && !GridOfList(list)) {
        CreateItem(list);
        // Follows CreateItem, since it changes columns that must already be among the list's
        // children.
        SetupEditableColumns(list);
        AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
        AddExcelButtons(list, 1, list->name_rc.top, 0, kCmdExportWorkbook, 0, 0, true);
    }
}

// Adds the columns in the order they are named here, taking each definition from the list's ui
// table. If that table is not registered, no column is added and nothing is reported.
void CRZWMSOrderGoodsItemSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* uiTable = list ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (!uiTable)
        return;
    const auto add = [&](std::initializer_list<const char*> names) {
        for (const char* name : names)
            (void)AddTableItem(list, uiTable, name);
    };
    add({"number", "name", "spec"});
    // The package and bulk columns depend on a grid option and stand between the specification and
    // the quantities when it is on.
    if (DialogEnvironment().GetWmsGridOptions().packageBulk)
        add({"package_quantity", "bulk_quantity"});
    add({"p_quantity", "p_weight", "quantity", "is_off", "unit", "batch", "descr", "item_weight",
         "item_gross", "item_tare", "item_volume", "remark"});
}

// Sets the editor of each column from its name and the order type. The first matching branch
// decides, and a column that matches none keeps the type it came with. Stock-out orders lock the
// weights and sizes, and the dates and the l, w and h columns get an editor only for stock-in.
void CRZWMSOrderGoodsItemSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (!list || !parentRecord)
        return;
    const bool out = parentRecord->GetValue("order_type") == "out";
    const bool in = parentRecord->GetValue("order_type") == "in";
    for (CControlItem* column : list->GetChildren()) {
        column->namealign = kAlignCenter;
        const CString& name = column->name;
        if (IsNameOneOf(name,
                        {"p_piece", "in_contract_number", "batch", "goods_source", "quality", "trace_code",
                         "sn", "input_weight", "gattr_1", "gattr_2", "gattr_3", "wms_item_q1", "wms_item_q2",
                         "wms_item_q3", "wms_item_q4", "wms_item_q5", "wms_item_q6", "scan_count"})) {
            column->type = "edit";
        } else if (IsNameOneOf(name, {"in_name", "number_1", "number_2", "number_3"})) {
            // For stock-out these are picked from a list; for every other type they are typed in.
            column->type = out ? "combo" : "edit";
        } else if (IsNameOneOf(name,
                               {"package_quantity", "bulk_quantity", "p_quantity", "inspect_quantity"})) {
            column->type = "edit";
            column->length = 12;
        } else if (IsNameOneOf(name, {"item_weight", "item_gross", "item_tare", "item_volume", "item_area",
                                      "item_length", "item_piece", "p_weight", "p_gross", "p_volume"})) {
            // An empty type takes the editor away, so a stock-out order shows these figures
            // without letting them be changed. Sorting orders can edit them, just as stock-in
            // orders can.
            if (out)
                column->type.Empty();
            else
                column->type = "edit";
        } else if (name == "number" || name == "is_scan") {
            column->type = name == "number" ? "edit" : "combo";
            // The column keeps its editor type but is marked read-only. The flag is added with |=
            // so that the column's other flags survive.
            column->fmt |= kFmtReadOnly;
        } else if (name == "remark") {
            column->type = "edit";
            column->length = 255;
        } else if (name == "label_color") {
            column->type = "combo";
        } else if (IsNameOneOf(name, {"production_date", "expiry_date"}) && in) {
            column->type = "date";
        } else if (IsNameOneOf(name, {"l", "w", "h"}) && in) {
            column->type = "edit";
        }
    }
}

// Works out the shelf and add buttons from the rows, the current row, the parent's edit mode and a
// pending shelf request, then lets the parent update its own. Batch buttons look at the counts
// over all rows, single buttons at the current row.
void CRZWMSOrderGoodsItemSubDlg::UpdateButtons()
{
    int open = 0;
    int other = 0;
    if (const CRZTableContainer* rows = GetRowsContainer()) {
        for (const CRZTable* row : rows->Records())
            (row->GetValue("is_off") == "0" ? open : other) += 1;
    }
    const CRZTable* current = MainGrid() ? CurrentRecord() : nullptr;
    const bool editing = parentDialog && (parentDialog->m_editModify != 0 || parentDialog->m_editNew != 0);
    // A new order, or one in editing with changed items, is locked for shelving and taking off.
    // The cancel buttons do not look at this.
    const bool locked = parentDialog && (parentDialog->m_editNew != 0 ||
                                         (parentDialog->m_editModify != 0 && ModifiedItemCount(*this) > 0));
    // Without a parent record the page counts as finished, which keeps every button of this group
    // disabled.
    const bool finished = !parentRecord || parentRecord->GetValue("wms_order_state") == "done";
    // One shelf request at a time: its buttons wait for the answer.
    const bool busy = IsShelfRequestPending();
    if (finished || busy) {
        for (const int id : {kCmdTakeOffAll, kCmdCancelTakeOffAll, kCmdShelve, kCmdCancelPutOn, kCmdTakeOff,
                             kCmdCancelTakeOff, kCmdBatchPutOn, kCmdCancelBatchPutOn})
            EnableItemById(id, FALSE);
        // Adding goods does not depend on the shelf request, so while one is pending the button
        // still follows the edit mode.
        EnableItemById(kCmdAdd, !finished && editing ? TRUE : FALSE);
    } else {
        const bool isOn = current && current->GetValue("is_off") == "1";
        const bool isOff = current && current->GetValue("is_off") == "0";
        EnableItemById(kCmdCancelTakeOff, isOn ? TRUE : FALSE);
        EnableItemById(kCmdCancelPutOn, isOn ? TRUE : FALSE);
        EnableItemById(kCmdTakeOff, isOff && !locked ? TRUE : FALSE);
        EnableItemById(kCmdShelve, isOff && !locked ? TRUE : FALSE);
        EnableItemById(kCmdTakeOffAll, open >= 1 && !locked ? TRUE : FALSE);
        EnableItemById(kCmdBatchPutOn, open >= 1 && !locked ? TRUE : FALSE);
        EnableItemById(kCmdCancelTakeOffAll, other >= 1 ? TRUE : FALSE);
        EnableItemById(kCmdCancelBatchPutOn, other >= 1 ? TRUE : FALSE);
        EnableItemById(kCmdAdd, editing ? TRUE : FALSE);
    }
    if (parentDialog)
        parentDialog->UpdateButtons();
}

// Colours a row by comparing the actual quantity with the planned one, then gives three cells
// colours of their own. For a plan of 10, an actual 10 is grey, 4 is pale green, and both 0 and 12
// are pink. Both at zero also count as equal and turn grey.
void CRZWMSOrderGoodsItemSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid || !record || DialogEnvironment().IsRowColoringOff())
        return;
    // Both texts are parsed to the same number of decimals, so "5" and "5.00" compare as equal.
    const INT64 planned = ParseFixedPoint(record->GetValue("p_quantity").str(), kWmsQuantityDecimals);
    const INT64 actual = ParseFixedPoint(record->GetValue("quantity").str(), kWmsQuantityDecimals);
    COLORREF back = kPalettePinkBack;
    if (actual == planned)
        back = kPaletteGrey204Back;
    else if (actual < planned && actual > 0)
        back = kPalettePaleGreenBack;
    grid->SetRowTextColor(rowId, kPaletteText);
    // The row colour goes on before the cell colours, which apply to single columns on top of it.
    // A column the grid does not have is skipped.
    grid->SetRowBkColor(rowId, back);
    for (const auto& [name, color] :
         {std::pair{"p_quantity", kPaletteLightSkyBlueCell}, std::pair{"quantity", kPaletteLightPinkCell},
          std::pair{"batch", kPalettePaleGoldenrodCell}}) {
        if (const ColumnInfo* column = grid->FindColumnByName(name)) {
            grid->SetItemTextColor(rowId, column->m_index, kPaletteText);
            grid->SetItemBkColor(rowId, column->m_index, color);
        }
    }
}

// The two whole-order take-off commands go to the order dialog; the other shelf commands and the
// add command are handled by this page. Handled ids return TRUE even when there is no parent
// dialog. The rest, such as copying or deleting a row, go to the base class.
int CRZWMSOrderGoodsItemSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdTakeOffAll:
        if (parentDialog)
            parentDialog->TakeOffGoods();
        return TRUE;
    case kCmdCancelTakeOffAll:
        if (parentDialog)
            parentDialog->CancelTakeOff();
        return TRUE;
    case kCmdShelve:
        PutOnShelf();
        return TRUE;
    case kCmdCancelPutOn:
        CancelPutOn();
        return TRUE;
    case kCmdTakeOff:
        TakeOffShelf();
        return TRUE;
    case kCmdCancelTakeOff:
        CancelTakeOff();
        return TRUE;
    case kCmdBatchPutOn:
        BatchPutOn();
        return TRUE;
    case kCmdCancelBatchPutOn:
        CancelBatchPutOn();
        return TRUE;
    case kCmdAdd:
        AddGoodsFromPicker();
        return TRUE;
    default:
        return CRZWMSOrderListSubDlg::OnCommandId(code, id);
    }
}

// Asks for the goods items of the order in parentRecord. An order that has not been saved has no
// positive id, so nothing is sent and the list keeps its rows.
void CRZWMSOrderGoodsItemSubDlg::QueryForParentRecord()
{
    if (!parentRecord || !IsPositiveIntString(parentRecord->GetValue("id").str()))
        return;
    CAPPParamItem params;
    params.AddChild("department_id", parentRecord->GetValue("department_id").str());
    params.AddChild("wms_order_id", parentRecord->GetValue("id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, m_pageSize, 1);
}

// Adds the page's rows to the order's save request. SaveForm ignores the number returned here, so
// this page cannot hold the order back.
int CRZWMSOrderGoodsItemSubDlg::CollectForSave(CAPPParamItem* request)
{
    if (!parentRecord || !request)
        return 0;
    return CollectNumberedRows(*request, "WMS_ORDER_GOODS_ITEM", "p_quantity");
}

// Compares the actual and planned quantity of each row and appends the rows that differ to text,
// counted from 1 in display order. If the second and fifth rows differ, an empty text becomes
// "第2行,第5行". Returns TRUE when nothing differs, and also when there is no grid.
int CRZWMSOrderGoodsItemSubDlg::ValidateRows(CString& text)
{
    CMyListCtrl* grid = MainGrid();
    if (!grid)
        return TRUE;
    bool same = true;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        if (!record)
            continue;
        // Compared as numbers, so a different count of trailing zeros is no difference.
        if (ParseFixedPoint(record->GetValue("quantity").str(), kWmsQuantityDecimals) ==
            ParseFixedPoint(record->GetValue("p_quantity").str(), kWmsQuantityDecimals))
            continue;
        // The comma depends on the text, not on the loop, so what the caller already put there is
        // separated as well.
        if (!text.IsEmpty())
            text += ",";
        CString row;
        row.Format("第%d行", pos + 1);
        text += row;
        same = false;
    }
    return same ? TRUE : FALSE;
}

// Writes the order's contract number into all rows, into the shown cells as well as the records,
// so that the display and the saved data agree. The field number_1 carries the same value and is
// kept in step.
void CRZWMSOrderGoodsItemSubDlg::SetContractNumber(const CString& contractNumber)
{
    CMyListCtrl* grid = MainGrid();
    if (!grid)
        return;
    // Cells show the text; records keep it in UTF-8.
    CString stored = contractNumber;
    // Converts the copy in place; the parameter keeps its encoding for the cells.
    GbkToUtf8(stored);
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        (void)grid->SetItemTextByName(rowId, "contract_number", contractNumber);
        (void)grid->SetItemTextByName(rowId, "number_1", contractNumber);
        if (CRZTable* record = grid->GetItemData(rowId)) {
            record->SetValue("contract_number", stored);
            record->SetValue("number_1", stored);
        }
    }
}

// Lets the user pick from the customer's goods and adds them as new lines. The picker gets the
// order type, customer and warehouse from the parent dialog. Each record stays with its unique_ptr
// until the list accepts it; rows without a goods number and refused rows are freed.
void CRZWMSOrderGoodsItemSubDlg::AddGoodsFromPicker()
{
    CControlItem* list = MainList();
    CMyListCtrl* grid = GridOfList(list);
    if (!parentDialog || !grid)
        return;
    const char* form = m_tableName.str().c_str();
    const CString contract = parentDialog->GetItemValue(form, "contract_number");
    DialogOpenArgs args = SizedOpenArgs(this, 1024, 700);
    args.SetField("order_type", parentDialog->m_record.GetValue("order_type"));
    for (const char* field : {"customer_id", "customer_name", "warehouse_id"})
        args.SetField(field, parentDialog->GetItemValue(form, field));
    std::vector<std::unique_ptr<CRZTable>> picked;
    // Cancelling and confirming without a choice end the same way, with the grid and the buttons
    // untouched.
    if (RunSeamPicker("CWarehouseSelectGoodsForInDlg", args, picked) != IDOK || picked.empty())
        return;
    int firstRow = 0;
    int added = 0;
    grid->BeginUpdate();
    for (std::unique_ptr<CRZTable>& record : picked) {
        // The picked record's id is not that of an order line, so it is blanked and the line
        // counts as new.
        record->SetValue("id", CString());
        if (record->GetValue("number").IsEmpty())
            continue;
        // The order's contract replaces whatever the picked record carried, even when the order's
        // own is empty.
        for (const char* field : {"contract_number", "in_contract_number", "number_1"})
            record->SetValue(field, contract);
        const int rowId = AddRecordToList(record.get(), list, -1);
        if (rowId == 0)
            continue;
        (void)record.release();
        // Done once per batch, for the first row that was accepted. The search for the matching
        // stock-in order is started for stock-out orders with a contract number only.
        if (firstRow == 0) {
            firstRow = rowId;
            (void)grid->SetCurSel(grid->GetRowIndex(rowId));
            if (!contract.IsEmpty() && parentRecord && parentRecord->GetValue("order_type") == "out") {
                inOrderSearchPending = 1;
                ArmLookupTimer();
            }
        }
        UpdatePackageQuantityColumn(grid, rowId);
        ++added;
    }
    grid->EndUpdate();
    // The first new row is selected again once the grid has left its update. Its position is
    // looked up afresh from the row id, because ids and positions are different numbers.
    if (firstRow != 0)
        (void)grid->SetCurSel(grid->GetRowIndex(firstRow));
    // If every row was skipped, the list is not marked as changed and the buttons keep their
    // states.
    if (added > 0) {
        list->SetModified(TRUE);
        UpdateButtons();
    }
    grid->SetFocus();
}
