// The take-down picker: the location stock of one goods line, the quantity to take from each
// stock row, the chosen and remaining totals against the plan, and the picked rows on OK.

#include "Tavo/wms/orders/RZWMSAddGoodsForTakeDownDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ItemEntries.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <memory>

namespace
{

// Both the dialog set-up and the list item take their name from this constant. Replies, totals and
// the grid are looked up by the main list's name, so the two must stay equal.
constexpr const char* kTakeDownList = "select_wms_goods_for_take";
constexpr const char* kTakeDownGroup = "OUT_CONDITION";
// Quantities are worked out as whole millionths in an INT64, so 1.5 is held as 1500000 and sums
// and comparisons carry no rounding error.
constexpr int kTakeDownDecimals = 6;
// Display edits: the framed look and read-only.
constexpr UINT kDisplayEdit = kFmtReadOnly | kFmtFramed;

INT64 ReadSix(const CString& text)
{
    return ParseFixedPoint(text.str(), kTakeDownDecimals);
}

CString SixText(INT64 value)
{
    return FixedToString(value, kTakeDownDecimals).c_str();
}

// Returns the new item so that the caller can set its default_value; BuildLayout copies the
// defaults into the values once all the fields exist.
CControlItem* AddDisplayEdit(CControlItem& parent, const char* name, const char* caption,
                             const char* valueKind, const CRect& captionRect, const CRect& valueRect)
{
    CControlItem* item = parent.AddItem(name, caption, "", valueKind, "edit", 0);
    item->fmt |= kDisplayEdit;
    item->namealign = kAlignRight;
    item->name_rc = captionRect;
    item->value_rc = valueRect;
    return item;
}

} // namespace

CRZWMSAddGoodsForTakeDownDlg::CRZWMSAddGoodsForTakeDownDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "选择下架商品和数量", "WMS_GOODS_STOCK", kTakeDownList,
                    "/api/queryWMSLocationStock");
    m_buttonMargin[3] = 50;
    m_pagingMode = 0;
    m_autoLoadLimit = 3000;
}

CRZWMSAddGoodsForTakeDownDlg::~CRZWMSAddGoodsForTakeDownDlg()
{
    // The grid's rows point at the list's records; they go before the records do.
    if (CMyListCtrl* grid = GetMainListControl(); grid && grid->GetSafeHwnd())
        grid->DeleteAllItems();
}

// Runs first in OnInitDialog, ahead of the base class. The opener must have filled goodsNumber,
// batch and planQuantity by then, because they are read here as defaults.
void CRZWMSAddGoodsForTakeDownDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    const int left = 10;
    const int top = 10;
    auto* customer = new CControlItem;
    customer->name = "customer_name";
    customer->displayname = "客户名称:";
    customer->type = "edit";
    customer->db_type = "string";
    customer->length = 64;
    customer->fmt |= kDisplayEdit;
    customer->namealign = kAlignRight;
    customer->name_rc.SetRect(left, top, left + 70, top + 36);
    customer->value_rc.SetRect(left + 70, top, left + 370, top + 36);
    AddItem(customer);
    CControlItem* notice = AddTextItem(left + 400, top / 2, width - left - (left + 400), 36, "notice",
                                       "在【数量】栏输入出库数量后，点击【确认】添加要出库的商品和数量！");
    notice->text_color = kPaletteRedText;
    notice->name_font_size = 12;

    auto* list =
        NewListItem(kTakeDownList, "WMS_GOODS_STOCK", "ui_table_wms_goods_stock_with_goods", CString());
    list->fmt = kFmtNumeric | kFmtOwnColumns | kFmtFramed | kFmtColumnList | kFmtListFilterRow;
    list->grid_color = kPaletteGrey230GridLine;
    // The list fills the space between the filter line and the buttons: a dialog of 1000 by 600
    // gives it x from 10 to 990 and y from 76 to 520.
    list->value_rc.SetRect(left, top + 66, width - left, height - 50 - 30);
    AddItem(list);
    CreateItem(list);
    GetOrAddTableContainer(*list);
    AddLayoutButtons(list, true);
    AlignListColumns(list);

    auto* group = new CControlItem;
    group->name = kTakeDownGroup;
    group->type = "table";
    group->db_type = "table";
    AddItem(group);
    CControlItem* showPicked = AddCheckBox("show_pickup", "显示已选", left, top + 44, 86, 22);
    showPicked->db_type = "bool";
    showPicked->default_value = "0";
    showPicked->fmt |= kFmtTransparent;
    CControlItem* fifo = group->AddItem("fifo", "先进先出", "", "bool", "checkbox", 0);
    fifo->name_rc.SetRect(left + 86, top + 44, left + 172, top + 66);
    fifo->value_rc = fifo->name_rc;
    // The tick starts from the user's editor options, not from the order.
    fifo->default_value = DialogEnvironment().GetWmsEditorOptions().fifo ? "1" : "0";
    fifo->fmt |= kFmtCoded | kFmtTransparent;
    AddDisplayEdit(*group, "number", "商品编码:", "string", CRect(left + 172, top + 38, left + 238, top + 62),
                   CRect(left + 238, top + 38, left + 358, top + 62))
        ->default_value = goodsNumber;
    AddDisplayEdit(*group, "batch", "批号:", "string", CRect(left + 358, top + 38, left + 424, top + 62),
                   CRect(left + 424, top + 38, left + 544, top + 62))
        ->default_value = batch;
    AddDisplayEdit(*group, "p_quantity", "计划:", "float", CRect(left + 544, top + 38, left + 590, top + 62),
                   CRect(left + 590, top + 38, left + 690, top + 62))
        ->default_value = planQuantity;
    (void)AddDisplayEdit(*group, "r_quantity", "已选:", "float",
                         CRect(left + 690, top + 38, left + 736, top + 62),
                         CRect(left + 736, top + 38, left + 836, top + 62));
    (void)AddDisplayEdit(*group, "s_quantity", "剩余:", "float",
                         CRect(left + 836, top + 38, left + 882, top + 62),
                         CRect(left + 882, top + 38, left + 982, top + 62));
    // Only default_value was set above, so the values are filled here in one pass. The chosen and
    // remaining fields get their figures later, from UpdateChosenTotals.
    for (CControlItem* item : group->GetChildren())
        item->value = item->default_value;
    AddOkCancelButtons(true);
}

// Columns appear in the order they are added. All but the quantity column come from the table
// layout, so without a layout the quantity is the only one added here.
void CRZWMSAddGoodsForTakeDownDlg::BuildListColumns(CControlItem* list)
{
    if (!list)
        return;
    const CDialogEnvironment& session = DialogEnvironment();
    const bool multiWarehouse = session.GetMultiWarehouse() == "multi";
    const bool packageBulk = session.GetWmsEditorOptions().packageBulk;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    const auto add = [&](const char* name) {
        if (layout)
            (void)AddTableItem(list, layout, name);
    };
    for (const char* name : {"number", "name", "spec", "batch"})
        add(name);
    // The warehouse column belongs to the mode in which OnInitDialog sends no warehouse filter, so
    // rows of several warehouses can be told apart.
    if (multiWarehouse)
        add("warehouse_name");
    add("warehouse_location_code");
    if (packageBulk) {
        for (const char* name : {"package_stock", "bulk_stock", "package_quantity", "bulk_quantity"})
            add(name);
    }
    add("stock");
    // One fifteenth of the list's width, in whole pixels: a dialog 1000 wide gives 980 / 15 = 65.
    const int width = (m_requestedWidth - 2 * 10) / 15;
    if (CControlItem* quantity = list->AddItem("quantity", "出数量", "", "float", "edit", 12))
        quantity->name_rc = CRect(0, 0, width, 0);
    for (const char* name : {"package_piece", "op_time", "unit"})
        add(name);
}

void CRZWMSAddGoodsForTakeDownDlg::SetupEditableColumns(CControlItem* list)
{
    if (!list)
        return;
    // The package and bulk columns exist only with the packageBulk option, so a missing column is
    // simply skipped.
    for (const char* name : {"package_quantity", "bulk_quantity", "quantity"}) {
        if (CControlItem* column = list->FindItemSz(name)) {
            column->type = "edit";
            column->db_type = "float";
            column->length = 12;
        }
    }
}

// The order matters: the layout must exist before the base class initialises the dialog, the grid
// before its filters are preset, and the query goes out last, when the list is ready for its rows.
BOOL CRZWMSAddGoodsForTakeDownDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    CMyListCtrl* grid = GetMainListControl();
    if (grid) {
        // These presets narrow only what the grid shows; they are not sent with the query. The
        // record holds UTF-8 while the grid's filter takes GBK, hence the conversion.
        for (const char* name : {"contract_number", "number_1"}) {
            CString preset = m_record.GetValue(name);
            if (preset.IsEmpty())
                continue;
            Utf8ToGbk(preset);
            grid->SetColumnFilterText(name, preset);
        }
        grid->SetFocus();
    }
    if (CControlItem* customer = FindItem("customer_name"))
        customer->ShowValue(customerName);
    RecalcLayout();
    UpdateButtons();

    const CDialogEnvironment& session = DialogEnvironment();
    CAPPParamItem params;
    params.AddChild("rz_query_type", "valid_stock");
    // Ids that are empty or not positive are left out, so the query is not narrowed by them.
    if (session.GetMultiWarehouse() != "multi" && IsPositiveIntString(warehouseId.str()))
        params.AddChild("warehouse_id", warehouseId.str());
    if (IsPositiveIntString(customerId.str()))
        params.AddChild("customer_id", customerId.str());
    if (!customerName.IsEmpty()) {
        params.AddChild("customer_name", customerName.str());
        params.AddChild("strict", "1");
    }
    if (!goodsNumber.IsEmpty())
        params.AddChild("number", goodsNumber.str());
    if (!batch.IsEmpty())
        params.AddChild("batch", batch.str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    // Must be set before the query goes out: FormatRow leaves the totals alone while it is true,
    // and OnQueryReplyDone clears it and adds them up.
    m_loading = true;
    (void)SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, m_pageSize, kFlagQuiet);
    // FALSE tells MFC to leave the focus on the grid, where it was put above; TRUE would move it
    // to the first control.
    return FALSE;
}

// Reads the records, not the grid's cells, so it relies on FormatRow having written the typed
// quantity back first. With a plan of 100 and rows of 30 and 45.5, chosen is 75.5 and remaining
// 24.5; with a plan of 50 remaining is -25.5, which shows how much too much was picked.
void CRZWMSAddGoodsForTakeDownDlg::UpdateChosenTotals()
{
    INT64 chosen = 0;
    if (const CRZTableContainer* container = FindTableContainer(m_mainListName)) {
        for (const CRZTable* record : container->Records()) {
            INT64 sum = 0;
            // A total past the range stays at the last one that fit.
            if (FixedCheckedAdd(chosen, ReadSix(record->GetValue("quantity")), sum))
                chosen = sum;
        }
    }
    INT64 remaining = 0;
    // A difference outside the INT64 range is shown as 0.
    if (!FixedCheckedAdd(ReadSix(planQuantity), -chosen, remaining))
        remaining = 0;
    SetItemValue(kTakeDownGroup, "s_quantity", SixText(remaining));
    SetItemValue(kTakeDownGroup, "r_quantity", SixText(chosen));
}

// Takes the quantity from the grid's cell and stores it in the record as six-decimal text. With a
// stock of 10, a quantity of 12 gets the over-stock colours, 10 still gets the checked colour, and
// 0 or less goes back to the ordinary state colour.
void CRZWMSAddGoodsForTakeDownDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid || !record)
        return;
    const INT64 quantity = ReadSix(grid->GetItemTextByName(rowId, "quantity"));
    const INT64 stock = ReadSix(grid->GetItemTextByName(rowId, "stock"));
    // Has to come before UpdateChosenTotals, which sums the records and would otherwise count the
    // row's previous quantity.
    record->SetValue("quantity", SixText(quantity));
    if (!m_loading)
        UpdateChosenTotals();
    if (quantity > stock) {
        grid->SetRowBkColor(rowId, kPaletteOverStockRowBack);
        grid->SetRowTextColor(rowId, kPaletteWhiteRowText);
    } else if (quantity <= 0) {
        PaintRowState(grid, rowId, record);
    } else {
        // The show_pickup box filters the grid by this same colour, so changing it here alone
        // would leave that filter without its rows.
        grid->SetRowBkColor(rowId, kPaletteCheckedRow);
        grid->SetRowTextColor(rowId, kPaletteText);
    }
}

// The base class handles the reply first, so the totals are taken after it has finished with the
// rows.
void CRZWMSAddGoodsForTakeDownDlg::OnQueryReplyDone(CAPPParamItem* reply)
{
    CRZBaseDlg::OnQueryReplyDone(reply);
    if (m_loading) {
        m_loading = false;
        UpdateChosenTotals();
    }
}

void CRZWMSAddGoodsForTakeDownDlg::OnQueryFinished(int code, const char* tag)
{
    // A failed query, or one for another list, leaves the focus where it is.
    if (code != 0 || !tag || m_mainListName != tag)
        return;
    // Not out of the box the user types in meanwhile (a filter of the grid).
    if (CControlItem* number = FindItemIn(kTakeDownGroup, "number"))
        item_entries::FocusUnlessInAnotherBox(*number, *this);
}

// A quantity typed directly only needs the row's colour and the totals. A package or bulk quantity
// goes through CalcGoodsServiceFees, which is told to work on the quantity column. The base
// handler runs in every case, also for other lists.
void CRZWMSAddGoodsForTakeDownDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = GetMainListControl();
    if (list && grid && static_cast<int>(listId) == list->id) {
        const int column = GridParamColumn(lParam);
        const int rowId = GridParamRowId(lParam);
        const CString name = grid->GetColumnName(column);
        CRZTable* record = grid->GetItemData(rowId);
        if (record && name == "quantity")
            FormatRow(grid, rowId, record);
        else if (record && (name == "package_quantity" || name == "bulk_quantity"))
            CalcGoodsServiceFees(record, grid, rowId, 1, "quantity");
    }
    CMyOrderDlg::OnListRowChanged(listId, lParam);
}

void CRZWMSAddGoodsForTakeDownDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item && item->name == "show_pickup") {
        if (CMyListCtrl* grid = GetMainListControl()) {
            // Clearing comes first and drops the column filters too, including those preset in
            // OnInitDialog. Without the tick the row filter becomes 0, so no colour is asked for.
            grid->ClearFilters();
            grid->SetRowFilter(item->GetValue() == "1" ? kPaletteCheckedRow : 0);
        }
        return;
    }
    // The plan is an input of this dialog, so a change to its field stops here and does not reach
    // the base class as an edit.
    if (item && item->name == "p_quantity")
        return;
    CMyOrderDlg::OnItemModified(code, id);
}

// The number and is_bonded items act as filters on the grid column of the same name; every other
// item goes to the base class.
void CRZWMSAddGoodsForTakeDownDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (!item || (item->name != "number" && item->name != "is_bonded")) {
        CRZBaseDlg::OnItemChanged(code, id);
        return;
    }
    CString text = item->GetValue();
    if (!text.IsEmpty()) {
        // The column is matched against the text the user sees, not the item's stored value. The
        // entry for "all" becomes an empty filter text.
        text = item->GetText();
        if (text == "全部")
            text.Empty();
    }
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetColumnFilterText(item->name, text);
    if (item->name == "number")
        SetItemValue(kTakeDownGroup, "p_quantity", "");
}

// Starts from an empty result, so pressing OK again doesn't add to the rows of an earlier attempt.
// Without a grid the result stays empty and the dialog still closes with OK.
BOOL CRZWMSAddGoodsForTakeDownDlg::ValidateForm()
{
    m_selectedGoods.Clear();
    CMyListCtrl* grid = GetMainListControl();
    if (!grid)
        return TRUE;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (!record || ReadSix(grid->GetItemTextByName(rowId, "quantity")) <= 0)
            continue;
        // The stock row's id goes over to wms_goods_stock_id and id is removed from the copy, so a
        // picked row points at its stock row without posing as it. FindTable depends on this, as
        // it looks for duplicates by the new field.
        const CString stockId = record->GetValue("id");
        // The same stock row twice keeps one record, with the later quantity.
        if (CRZTable* kept = m_selectedGoods.FindTable("wms_goods_stock_id", stockId)) {
            kept->SetValue("quantity", record->GetValue("quantity"));
            continue;
        }
        // A copy: the grid's rows keep their own records until the dialog goes.
        auto copy = std::make_unique<CRZTable>();
        // ToItem hands over a new object, which the unique_ptr frees once the copy has been loaded
        // from it.
        const std::unique_ptr<CAPPParamItem> fields(record->ToItem(true));
        copy->LoadFromItem(fields.get());
        copy->SetValue("wms_goods_stock_id", stockId);
        copy->RemoveValue("id");
        // From here on the result container owns the copy.
        m_selectedGoods.AddTable(copy.release());
    }
    return TRUE;
}
