// The outbound stock picker: the stock rows on offer, an outbound quantity per row in every
// form the user may give it, one total spread over a goods number, the overstock notice, and
// the chosen records handed to the opener.

#include "Tavo/wms/stockviews/WarehouseAddGoodsForOutDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/stockviews/StockPickRows.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Opening the dialog picks one of three stock sources, builds the controls and sends the first
// query; when it answers, the goods choice is refilled and a preset total is spread. From then on
// the grid cells hold the outbound quantities: typing, ticking and spreading all end in cell text,
// and FormatRow derives a row's tick and colours from it. The spread reads stock from the records
// and keeps its row order between calls, while the overstock checks read the cells and start or
// stop a blinking notice. OK goes through the shown rows and passes the chosen records on.
constexpr const char* kOutGroup = "OUT_CONDITION";
// Both conversions below must use this same scale, or a quantity would change value on its way
// from text to number and back.
constexpr int kOutDecimals = 6;
constexpr int kOutLeft = 10;
constexpr int kOutTop = 10;
constexpr UINT kOutDisplayEdit = kFmtReadOnly | kFmtFramed;

// Quantities are compared and subtracted as scaled integers, so no floating-point rounding enters:
// with six decimals, 12.5 is held as 12500000.
INT64 ParseOut(const CString& text)
{
    return ParseFixedPoint(text.str(), kOutDecimals);
}

CString OutText(INT64 value)
{
    return FixedToString(value, kOutDecimals).c_str();
}

// Whether a row's "is_bonded" passes the 保税 choice: "2" or none passes all, "1" the bonded
// rows, anything else the duty-paid rows ("0" or unmarked).
bool PassesBondedFilter(const CString& filter, const CString& bonded)
{
    if (filter.IsEmpty() || filter == "2")
        return true;
    if (filter == "1")
        return bonded == "1";
    return bonded == "0" || bonded.IsEmpty();
}

// One stock source: the table and list names the grid works with, the service path to query, and
// the layout its columns are taken from.
struct OutMode {
    const char* table;
    const char* list;
    const char* path;
    const char* uiTable;
};

constexpr OutMode kWmsOut = {"WMS_GOODS_STOCK", "select_wms_goods_for_out_goods_list",
                             "/api/queryWMSLocationStock", "ui_table_wms_goods_stock_with_goods"};
constexpr OutMode kPssOut = {"PSS_GOODS_STOCK", "select_pss_goods_for_out_goods_list",
                             "/api/v1/pss/lc/stock/query", "ui_table_pss_goods_stock_with_goods"};
// Differs from kWmsOut in the list name alone; table, path and column layout are the same.
constexpr OutMode kMovingOut = {"WMS_GOODS_STOCK", "select_wms_goods_for_moving",
                                "/api/queryWMSLocationStock", "ui_table_wms_goods_stock_with_goods"};

} // namespace

// Without the timer entry WM_TIMER would not reach OnTimer and the stock notice could not blink.
BEGIN_MESSAGE_MAP(CWarehouseAddGoodsForOutDlg, CRZBaseDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

CWarehouseAddGoodsForOutDlg::CWarehouseAddGoodsForOutDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    // The warehouse source is a starting value: the mode flags are public fields set after
    // construction, so the final choice waits for OnInitDialog.
    m_captionText = "选择出库商品和数量";
    m_tableName = kWmsOut.table;
    m_mainListName = kWmsOut.list;
    m_apiPaths[kPathMainQuery] = kWmsOut.path;
    m_pageSize = 200;
    m_pagingMode = 0;
    // The same 50 is taken off the height in AddStockList and AddOutChoices, so a change here has
    // to be carried over to both.
    m_buttonMargin[3] = 50;
    m_captionStyle = 1;
}

// The handle test covers a dialog destroyed without its window ever having been created.
CWarehouseAddGoodsForOutDlg::~CWarehouseAddGoodsForOutDlg()
{
    // The grid's rows point at the list's records; they go before the records do.
    if (CMyListCtrl* grid = GetMainListControl(); grid && grid->GetSafeHwnd())
        grid->DeleteAllItems();
}

void CWarehouseAddGoodsForOutDlg::ApplyModeConfiguration()
{
    // pssMode is tested first, so it decides the source when both flags are set; the movingMode
    // tests elsewhere still apply. AddStockList repeats this choice, and the two must agree
    // because later lookups find the list by m_mainListName.
    const OutMode& mode = pssMode ? kPssOut : (movingMode ? kMovingOut : kWmsOut);
    m_tableName = mode.table;
    m_mainListName = mode.list;
    m_apiPaths[kPathMainQuery] = mode.path;
}

// The picker's measures, shared by its parts: the requested size and the top left of the bar.
struct OutPickerMeasures {
    int width;
    int height;
    int left = kOutLeft;
    int top = kOutTop;
};

void CWarehouseAddGoodsForOutDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const OutPickerMeasures measures{m_requestedWidth, m_requestedHeight};
    // The customer bar, and with it the "customer_name" item, does not exist in pssMode, so
    // OnInitDialog has to test its lookup for null.
    if (!pssMode)
        AddCustomerBar(measures);
    if (!movingMode) {
        // With the bar present the hint starts at x 410, clear of the customer field that ends at
        // 380; without it the hint starts at the left margin, 10. At a width of 1200 the hint is
        // then 780 or 1180 wide.
        const int left = pssMode ? measures.left : measures.left + 400;
        CControlItem* notice =
            AddTextItem(left, measures.top / 2, measures.width - 10 - left, 36, "notice",
                        "在【数量】栏输入出库数量后，点击【确认】添加要出库的商品和数量！");
        notice->text_color = kPaletteRedText;
        notice->name_font_size = 12;
    }
    AddStockList(measures);
    // From y 54 with a height of 22 the box ends at 76, exactly where the list begins.
    CControlItem* showPicked =
        AddCheckBox("show_pickup", "显示已选", measures.left, measures.top + 44, 100, 22);
    showPicked->db_type = "bool";
    showPicked->default_value = "0";
    showPicked->fmt |= kFmtTransparent;

    auto* group = new CControlItem;
    group->name = kOutGroup;
    group->type = "table";
    group->db_type = "table";
    // Added before its items, so that each takes a control id as it joins.
    AddItem(group);
    // In moving mode the group stays empty. Lookups of the amount then give null, which is why a
    // finished query starts no spread there.
    if (!movingMode)
        AddOutChoices(*group, measures);
    AddOkCancelButtons(true);
}

void CWarehouseAddGoodsForOutDlg::AddCustomerBar(const OutPickerMeasures& measures)
{
    const int x0 = measures.left;
    const int y0 = measures.top;
    auto* bar = new CControlItem;
    bar->name = m_queryContainerName;
    bar->type = "container";
    bar->db_type = "table";
    // The bar joins the dialog before its customer item is added, the same order as for the group
    // in BuildLayout.
    AddItem(bar);
    CControlItem* customer = bar->AddItem("customer_name", "客户名称:", "", "string", "edit", 64);
    customer->fmt |= kOutDisplayEdit;
    customer->namealign = kAlignRight;
    customer->name_rc.SetRect(x0, y0, x0 + 70, y0 + 36);
    customer->value_rc.SetRect(x0 + 70, y0, x0 + 370, y0 + 36);
}

void CWarehouseAddGoodsForOutDlg::AddStockList(const OutPickerMeasures& measures)
{
    const OutMode& mode = pssMode ? kPssOut : (movingMode ? kMovingOut : kWmsOut);
    auto* list = NewListItem(mode.list, mode.table, mode.uiTable, CString());
    // Page default columns, a filter row and a tick box per row in the sequence column.
    list->fmt = kFmtListFilterRow | kFmtListFilterAtOnce | kFmtFramed | kFmtOwnColumns | kFmtListCheckBoxes |
                kFmtListTotals;
    list->grid_color = kPaletteGrey230GridLine;
    // The rectangle takes right and bottom edges, not sizes: for a 1200 by 700 dialog the list
    // runs from (10, 76) to (1190, 620). That leaves room below for the buttons and the stock
    // notice at y 663.
    list->value_rc.SetRect(measures.left, measures.top + 66, measures.width - measures.left,
                           measures.height - 50 - 30);
    AddItem(list);
    CreateItem(list);
    GetOrAddTableContainer(*list);
    AddLayoutButtons(list, true);
    AlignListColumns(list);
}

void CWarehouseAddGoodsForOutDlg::AddOutChoices(CControlItem& group, const OutPickerMeasures& measures)
{
    const int x0 = measures.left;
    const int y0 = measures.top;
    const CDialogEnvironment& session = DialogEnvironment();
    CControlItem* fifo = group.AddItem("fifo", "先进先出", "", "bool", "checkbox", 0);
    fifo->name_rc.SetRect(x0 + 296, y0 + 38, x0 + 396, y0 + 62);
    fifo->value_rc = fifo->name_rc;
    fifo->default_value = session.GetWmsEditorOptions().fifo ? "1" : "0";
    fifo->fmt |= kFmtCoded | kFmtTransparent;
    CControlItem* bonded = group.AddItem("is_bonded", "保税:", "", "string", "combo", 8);
    // The new item's read-only, empty-entry and select-first flags are cleared, so the bonded
    // choice can be changed and offers just the three entries added here.
    bonded->fmt = (bonded->fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
    (void)bonded->AddItem("2", "全部", "2", nullptr, nullptr, 0);
    (void)bonded->AddItem("1", "保税", "1", nullptr, nullptr, 0);
    (void)bonded->AddItem("0", "完税", "0", nullptr, nullptr, 0);
    // "2" is the first entry, which matches the SetCurSel(0) in OnInitDialog; reordering the
    // entries would make the shown choice and the stored value differ.
    bonded->default_value = "2";
    bonded->name_rc.SetRect(x0 + 412, y0 + 38, x0 + 450, y0 + 62);
    bonded->value_rc.SetRect(x0 + 450, y0 + 38, x0 + 570, y0 + 62);
    CControlItem* number = group.AddItem("number", "出库商品:", "", "string", "combo", 32);
    number->fmt = (number->fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
    // The opener's goods number counts as chosen from the start. It stays in UTF-8 here, because
    // the spread compares it with the records as it is.
    number->default_value = goodsNumber;
    number->name_rc.SetRect(x0 + 570, y0 + 38, x0 + 646, y0 + 62);
    number->value_rc.SetRect(x0 + 646, y0 + 38, x0 + 766, y0 + 62);
    CControlItem* amount = group.AddItem("amount", "出库数量:", "", "float", "edit", 16);
    amount->name_rc.SetRect(x0 + 766, y0 + 38, x0 + 842, y0 + 62);
    amount->value_rc.SetRect(x0 + 842, y0 + 38, x0 + 962, y0 + 62);
    // Copies the defaults into the current values, since AllocateOutAmount reads the goods number
    // from the item's value and must find it before the user has touched the combo.
    for (CControlItem* item : group.GetChildren()) {
        item->namealign = kAlignRight;
        item->value = item->default_value;
    }
    // Added to the dialog and not to the group, so ShowStockNotice can find it with a plain
    // FindItem. Moving mode never gets here and has no such item.
    CControlItem* outNotice =
        AddTextItem(x0, measures.height - 50 + 13, 300, 24, "out_notice", "该商品当前库存不足！");
    outNotice->text_color = kPaletteRedText;
    outNotice->name_font_size = 14;
    outNotice->name_font_weight = 700;
    outNotice->bk_color = m_backgroundColor;
}

void CWarehouseAddGoodsForOutDlg::BuildListColumns(CControlItem* list)
{
    if (!list)
        return;
    const CDialogEnvironment& session = DialogEnvironment();
    const bool packageMode = session.GetWmsEditorOptions().packageBulk;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    // A column is added from the layout by name; when no layout was found this does nothing, and
    // just the columns defined by addOwn remain.
    const auto add = [&](const char* name) {
        if (layout)
            (void)AddTableItem(list, layout, name);
    };
    // Integer division shares the width among fifteen columns: 1200 gives 1180 / 15 = 78, and the
    // remainder is dropped.
    const int width = (m_requestedWidth - 20) / 15;
    const auto addOwn = [&](const char* name, const char* caption, const char* kind, bool editor) {
        if (CControlItem* column = list->AddItem(name, caption, "", kind, editor ? "edit" : "", 12))
            column->name_rc = CRect(0, 0, width, 0);
    };
    for (const char* name : {"number", "name", "spec", "batch"})
        add(name);
    // The warehouse name is worth a column where the session works with several warehouses.
    if (session.GetMultiWarehouse() == "multi")
        add("warehouse_name");
    add(pssMode ? "lc" : "warehouse_location_code");
    if (packageMode) {
        add("package_stock");
        add("bulk_stock");
    }
    add("piece");
    add("stock");
    // Moving rows are picked by their tick, so the outbound quantity columns are left out
    // altogether.
    if (!movingMode) {
        if (packageMode) {
            addOwn("package_quantity", "出箱数", "int", true);
            addOwn("bulk_quantity", "出散数", "float", true);
            addOwn("quantity", "出数量", "float", false);
        } else {
            addOwn("quantity", "出数量", "float", true);
        }
        add("out_piece");
    }
    add(pssMode ? "in_time" : "op_time");
    add("unit");
}

void CWarehouseAddGoodsForOutDlg::SetupEditableColumns(CControlItem* list)
{
    if (!list || movingMode)
        return;
    // The columns present depend on the package setting and the layout, so each one is looked up
    // and a missing one is skipped.
    for (const char* name : {"package_quantity", "bulk_quantity", "quantity", "out_piece", "out_weight"}) {
        if (CControlItem* column = list->FindItemSz(name)) {
            column->type = "edit";
            column->db_type = "float";
            column->length = 12;
        }
    }
    if (DialogEnvironment().GetWmsEditorOptions().packageBulk) {
        // Has to follow the loop, which has just set this column to float; packages are counted in
        // whole numbers.
        if (CControlItem* packages = list->FindItemSz("package_quantity"))
            packages->db_type = "int";
    } else if (CControlItem* quantity = list->FindItemSz("quantity")) {
        quantity->fmt |= kFmtComboBadge;
    }
}

BOOL CWarehouseAddGoodsForOutDlg::OnInitDialog()
{
    // Must come before BuildLayout, which builds the list and its columns for the chosen mode, and
    // before the query, which uses the path and list name set here.
    ApplyModeConfiguration();
    m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->SetFocus();
        CString contract = m_record.GetValue("contract_number");
        if (!contract.IsEmpty()) {
            // Texts arrive in UTF-8 while the grid filters on GBK, so the contract number is
            // converted before it becomes a filter.
            Utf8ToGbk(contract);
            grid->SetColumnFilterText("contract_number", contract);
        }
    }
    if (CControlItem* customer = FindItemIn(m_queryContainerName, "customer_name"))
        customer->ShowValue(customerName);
    if (CControlItem* bonded = FindItemIn(kOutGroup, "is_bonded"); bonded && bonded->window) {
        if (auto* combo = dynamic_cast<CMyComboBox*>(bonded->window))
            (void)combo->SetCurSel(0, FALSE);
    }
    // The notice starts hidden; StartNotice alone brings it up, by way of the timer.
    ShowStockNotice(false);
    RecalcLayout();
    UpdateButtons();

    // The first query is put together by hand because it is narrower than the later ones from
    // CollectQueryParams. It may carry goods number and batch, and it sends the customer name with
    // "strict" even when a customer id is present.
    CAPPParamItem params;
    params.AddChild("rz_query_type", "valid_stock");
    if (IsPositiveIntString(warehouseId.str()))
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
    (void)SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &params, 0, m_pageSize, kFlagQuiet);
    // The grid was given the focus above, and returning FALSE keeps the dialog manager from moving
    // it to the first control.
    return FALSE;
}

int CWarehouseAddGoodsForOutDlg::CollectQueryParams(CAPPParamItem* params)
{
    if (!params)
        return 0;
    // Only the opener's customer and warehouse restrict later loads; goods number and batch
    // were for the first one.
    if (IsPositiveIntString(customerId.str()))
        params->SetChildValue("customer_id", customerId.str());
    else if (!customerName.IsEmpty())
        params->SetChildValue("customer_name", customerName.str());
    if (IsPositiveIntString(warehouseId.str()))
        params->SetChildValue("warehouse_id", warehouseId.str());
    params->SetChildValue("rz_query_type", "valid_stock");
    return 1;
}

void CWarehouseAddGoodsForOutDlg::RefillGoodsNumbers()
{
    CControlItem* number = FindItemIn(kOutGroup, "number");
    if (!number)
        return;
    // A reload rebuilds the entries from nothing, otherwise the numbers of earlier loads would
    // pile up.
    number->RemoveAllChildren();
    std::set<std::string> seen;
    // Goes through the loaded records, not the shown rows, so filtering the grid does not shorten
    // the choice.
    if (const CRZTableContainer* records = FindTableContainer(m_mainListName)) {
        for (const CRZTable* record : records->Records()) {
            const std::string code = record->GetValue("number").str();
            // insert().second is false for a number already seen: records A, B, A give the entries
            // A and B. Records without a number give none.
            if (code.empty() || !seen.insert(code).second)
                continue;
            CString shown = code.c_str();
            Utf8ToGbk(shown);
            (void)number->AddItem(shown, shown, code.c_str(), nullptr, nullptr, 0);
        }
    }
    auto* combo = number->window ? dynamic_cast<CMyComboBox*>(number->window) : nullptr;
    // Without a combo window the item's own entries have been renewed all the same; only the
    // visible drop-down is left alone.
    if (!combo)
        return;
    combo->BeginUpdate();
    combo->ResetContent();
    for (const CControlItem* entry : number->GetChildren())
        (void)combo->AddItem(entry->displayname, entry->displayname, nullptr, FALSE);
    combo->EndUpdate();
    // ResetContent dropped the selection, so it is set again from the stored value. That value is
    // UTF-8 and the combo's entries are GBK, hence the conversion.
    if (!number->value.IsEmpty()) {
        CString shown = number->value;
        Utf8ToGbk(shown);
        (void)combo->SelectCode(shown, FALSE);
    }
}

void CWarehouseAddGoodsForOutDlg::OnQueryFinished(int code, const char* tag)
{
    // Answers to other queries and failed loads are ignored; the tag has to be the name of the
    // main list.
    if (code != 0 || !tag || m_mainListName != tag)
        return;
    RefillGoodsNumbers();
    // A load replaces the rows: the marks of the old ones go.
    CheckOverstock();
    if (outAmount.IsEmpty())
        return;
    CControlItem* amount = FindItemIn(kOutGroup, "amount");
    // When the field already shows the opener's total, nothing is written or spread again.
    if (!amount || amount->GetValue() == outAmount)
        return;
    amount->ShowValue(outAmount);
    amount->value = outAmount;
    AllocateOutAmount();
}

void CWarehouseAddGoodsForOutDlg::OnListCellClicked(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = GetMainListControl();
    const int column = GridParamColumn(lParam);
    // Only the tick column of the main list is handled here; a click elsewhere goes to the base
    // class.
    if (!list || !grid || static_cast<int>(listId) != list->id || column != 0) {
        CRZBaseDlg::OnListCellClicked(listId, lParam);
        return;
    }
    UpdateButtons();
    if (movingMode)
        return;
    const int rowId = GridParamRowId(lParam);
    CRZTable* record = grid->GetItemData(rowId);
    if (!record)
        return;
    // Marks the row as touched by hand, so that the next spread writes its cells again from the
    // record.
    m_typedRows.insert(rowId);
    FillTickedStockQuantity(*this, *grid, rowId, *record);
    // Has to follow the filling of the quantity, because FormatRow sets the tick from the quantity
    // cell and would otherwise undo the click.
    FormatRow(grid, rowId, record);
    CheckOverstock();
}

void CWarehouseAddGoodsForOutDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = GetMainListControl();
    if (list && grid && static_cast<int>(listId) == list->id && !movingMode) {
        const int column = GridParamColumn(lParam);
        const int rowId = GridParamRowId(lParam);
        const CString name = grid->GetColumnName(column);
        CRZTable* record = grid->GetItemData(rowId);
        if (record) {
            m_typedRows.insert(rowId);
            // The derivations work on a copy: the record takes its quantity only at OK.
            CRZTable copy;
            // "piece" in the record is the stock's own count. The branches below put outbound
            // figures under that name and "weight" to feed the calculations, which would overwrite
            // the stock's figures without the copy.
            copy.CopyFrom(*record);
            if (name == "quantity") {
                FormatRow(grid, rowId, record);
                copy.SetValue("quantity", grid->GetItemTextByName(rowId, "quantity"));
                // The outbound piece count is shown only when the calculation succeeds; otherwise
                // the cell keeps its text.
                if (RecalcPickedLineTotals(&copy))
                    (void)grid->SetItemTextByName(rowId, "out_piece", copy.GetValue("piece"));
                CheckOverstockRow(rowId);
            } else if (name == "package_quantity" || name == "bulk_quantity") {
                CalcGoodsServiceFees(record, grid, rowId, 1, "quantity");
            } else if (name == "out_piece") {
                // The reverse of the quantity case: the typed pieces go in as "piece" and the
                // quantity comes out. The row is formatted afterwards, once the new quantity is in
                // its cell.
                copy.SetValue("piece", grid->GetItemTextByName(rowId, "out_piece"));
                if (CalcQuantityFromPieces(&copy))
                    (void)grid->SetItemTextByName(rowId, "quantity", copy.GetValue("quantity"));
                FormatRow(grid, rowId, record);
                CheckOverstockRow(rowId);
            } else if (name == "out_weight") {
                copy.SetValue("weight", grid->GetItemTextByName(rowId, "out_weight"));
                if (CalcQuantityFromWeight(&copy))
                    (void)grid->SetItemTextByName(rowId, "quantity", copy.GetValue("quantity"));
                FormatRow(grid, rowId, record);
                CheckOverstockRow(rowId);
            }
        }
    }
    // Runs for each change, including those in moving mode or from another list.
    CMyOrderDlg::OnListRowChanged(listId, lParam);
}

void CWarehouseAddGoodsForOutDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid || !record)
        return;
    if (movingMode) {
        PaintRowState(grid, rowId, record);
        return;
    }
    // Both figures come from the cells, not the record, so a typed quantity shows its effect
    // before OK stores it. Against a stock of 8, a quantity of 9 gets the overstock colours, 8 the
    // picked colours, and 0 loses its tick.
    const INT64 quantity = ParseOut(grid->GetItemTextByName(rowId, "quantity"));
    const INT64 stock = ParseOut(grid->GetItemTextByName(rowId, "stock"));
    grid->SetCheck(rowId, 0, quantity != 0 ? 1 : 0, 0);
    if (quantity > stock) {
        grid->SetRowBkColor(rowId, kPaletteOverStockRowBack);
        grid->SetRowTextColor(rowId, kPaletteWhiteRowText);
    } else if (quantity > 0) {
        // OnItemModified gives this same constant to the grid's row filter for "show_pickup", so
        // the two places have to change together.
        grid->SetRowBkColor(rowId, kPaletteCheckedRow);
        grid->SetRowTextColor(rowId, kPaletteText);
    } else {
        PaintRowState(grid, rowId, record);
    }
}

void CWarehouseAddGoodsForOutDlg::BuildSpreadOrder(CMyListCtrl& grid, const SpreadKey& key)
{
    m_spreadKey = key;
    m_spreadOrder.clear();
    // A full pass at first: every row of the order then holds a quantity of its own.
    m_spreadReach = SIZE_MAX;
    m_spreadHasNumber = false;
    // Positions run over the shown rows and shift with filters and sorting, so the order stores
    // row ids instead.
    const int visible = grid.GetItemCount();
    CString number = key.chosenNumber;
    if (number.IsEmpty()) {
        // One goods number on every visible row stands for the choice; two stand for none.
        bool first = true;
        for (int pos = 0; pos < visible; ++pos) {
            const CRZTable* record = grid.GetItemData(grid.GetRowId(pos));
            if (!record)
                continue;
            const CString rowNumber = record->GetValue("number");
            // Blank numbers are skipped only until the first real one is found: blank, A, A
            // settles on A, whereas A, blank counts as two different numbers and settles on none.
            if (first && rowNumber.IsEmpty())
                continue;
            if (first) {
                number = rowNumber;
                first = false;
            } else if (rowNumber != number) {
                number.Empty();
                break;
            }
        }
    }
    if (number.IsEmpty())
        return;
    m_spreadHasNumber = true;
    struct Candidate {
        std::string inTime;
        int rowId;
    };
    std::vector<Candidate> candidates;
    for (int pos = 0; pos < visible; ++pos) {
        const int rowId = grid.GetRowId(pos);
        const CRZTable* record = grid.GetItemData(rowId);
        // Both sides are UTF-8 here. A row with the right number still drops out when the bonded
        // choice excludes it.
        if (record && record->GetValue("number") == number &&
            PassesBondedFilter(key.bonded, record->GetValue("is_bonded")))
            candidates.push_back({key.fifo ? record->GetValue("in_time").str() : std::string(), rowId});
    }
    // Stock received earlier goes out first; equal times keep their shown order.
    if (key.fifo) {
        // in_time is compared as text, which follows time only where it is written with the
        // largest unit first and at fixed width. Rows without a time come first.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.inTime < b.inTime; });
    }
    m_spreadOrder.reserve(candidates.size());
    for (const Candidate& candidate : candidates)
        m_spreadOrder.push_back(candidate.rowId);
}

void CWarehouseAddGoodsForOutDlg::AllocateOutAmount()
{
    CMyListCtrl* grid = GetMainListControl();
    CControlItem* list = FindItem(m_mainListName);
    if (!grid || !list)
        return;
    // Everything the row order depends on goes into this key. A new choice that affects the order
    // must be added here and to operator==, or an outdated order would be reused.
    SpreadKey key;
    key.shape = grid->Model().ShapeVersion();
    key.visible = grid->GetItemCount();
    if (const CControlItem* chosen = FindItemIn(kOutGroup, "number"))
        key.chosenNumber = chosen->value;
    key.bonded = GetItemValue(kOutGroup, "is_bonded");
    key.fifo = GetItemValue(kOutGroup, "fifo") == "1";
    // The order of the rows a total spreads over is kept while the shown rows and the choices
    // stay: a spread then visits only the rows it fills and those the last one filled.
    if (!m_spreadKeyValid || !(key == m_spreadKey)) {
        BuildSpreadOrder(*grid, key);
        m_spreadKeyValid = true;
    }
    // No single goods number in view: nothing is spread, typed quantities stay.
    if (!m_spreadHasNumber)
        return;
    // Example with stocks 4, 3, 8 and more rows after them: a total of 10 takes 4, 3, 3 and sets
    // the reach to 3. A following total of 5 takes 4 and 1, writes 0 into the third row, stops at
    // the fourth and sets the reach to 2.
    INT64 remaining = ParseOut(GetItemValue(kOutGroup, "amount"));
    // Typed quantities go: those rows are written again from their records, with the rows
    // whose spread quantity changes; every other row already shows its record.
    std::set<int> rewrite = std::move(m_typedRows);
    // A moved-from set is valid but its content is unspecified, so it is emptied explicitly.
    m_typedRows.clear();
    size_t filled = 0;
    for (size_t pos = 0; pos < m_spreadOrder.size(); ++pos) {
        // Past the last row the previous spread filled, every row already holds 0.
        if (remaining <= 0 && pos >= m_spreadReach)
            break;
        const int rowId = m_spreadOrder[pos];
        CRZTable* record = grid->GetItemData(rowId);
        if (!record)
            continue;
        INT64 taken = 0;
        const INT64 stock = ParseOut(record->GetValue("stock"));
        if (remaining > 0 && stock > 0) {
            // A row gives at most its own stock; what is left goes on to the next row. Rows with
            // zero or negative stock are passed over and get 0.
            taken = std::min(remaining, stock);
            remaining -= taken;
            filled = pos + 1;
        }
        const CString text = taken > 0 ? OutText(taken) : CString("0");
        // Rows whose text stays the same are neither stored nor redrawn, which keeps a small
        // change of the total cheap on a long list.
        if (record->GetValue("quantity") != text) {
            record->SetValue("quantity", text);
            rewrite.insert(rowId);
        }
    }
    m_spreadReach = filled;
    // Spread rows never pass their stock, and typed quantities go.
    m_overStockRows.clear();
    // Something left over means the rows together could not cover the total: 20 against a combined
    // stock of 15 leaves 5.
    if (remaining > 0)
        StartNotice();
    else
        StopNotice();
    grid->BeginUpdate();
    for (const int rowId : rewrite) {
        CRZTable* record = grid->GetItemData(rowId);
        // A typed row since filtered out of view keeps what was typed.
        if (!record || grid->GetRowIndex(rowId) < 0)
            continue;
        // The cells are filled first because FormatRow reads the quantity back from them.
        item_windows::FillRowCells(*list, grid, rowId, record, TRUE);
        FormatRow(grid, rowId, record);
    }
    grid->EndUpdate();
}

void CWarehouseAddGoodsForOutDlg::CheckOverstock()
{
    CMyListCtrl* grid = GetMainListControl();
    if (!grid || movingMode)
        return;
    // Starts from nothing, so rows that have been filtered out or replaced by a load no longer
    // keep the notice alive.
    m_overStockRows.clear();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const INT64 quantity = ParseOut(grid->GetItemTextByName(rowId, "quantity"));
        if (quantity > 0 && quantity > ParseOut(grid->GetItemTextByName(rowId, "stock")))
            m_overStockRows.insert(rowId);
    }
    if (!m_overStockRows.empty())
        StartNotice();
    else
        StopNotice();
}

void CWarehouseAddGoodsForOutDlg::CheckOverstockRow(int rowId)
{
    CMyListCtrl* grid = GetMainListControl();
    if (!grid || movingMode)
        return;
    // One edit changes one row: the others keep what the last full look found.
    const INT64 quantity = ParseOut(grid->GetItemTextByName(rowId, "quantity"));
    if (quantity > 0 && quantity > ParseOut(grid->GetItemTextByName(rowId, "stock")))
        m_overStockRows.insert(rowId);
    else
        m_overStockRows.erase(rowId);
    // The whole set decides, not this row: correcting one row leaves the notice blinking while
    // another is still past its stock.
    if (!m_overStockRows.empty())
        StartNotice();
    else
        StopNotice();
}

void CWarehouseAddGoodsForOutDlg::StartNotice()
{
    if (movingMode)
        return;
    m_noticeRunning = true;
    // Setting a timer with the same id replaces the running one, so repeated calls do not stack
    // timers. The notice first appears on the first tick, half a second later.
    SetTimer(kNoticeTimer, kNoticeBlinkMs);
}

void CWarehouseAddGoodsForOutDlg::StopNotice()
{
    if (m_noticeRunning)
        KillTimer(kNoticeTimer);
    m_noticeRunning = false;
    // Reset so that the first tick of the next run shows the notice rather than hiding it.
    m_blink = false;
    ShowStockNotice(false);
}

void CWarehouseAddGoodsForOutDlg::ShowStockNotice(bool shown)
{
    m_noticeShown = shown;
    if (CControlItem* notice = FindItem("out_notice")) {
        item_windows::Show(*notice, shown ? TRUE : FALSE);
        CRect area = notice->name_rc;
        // The area is invalidated with erasing, so the text disappears from the background in the
        // hidden half of the blink.
        InvalidateRect(&area, TRUE);
    }
}

void CWarehouseAddGoodsForOutDlg::OnTimer(UINT_PTR nIDEvent)
{
    // KillTimer does not remove a WM_TIMER already in the queue; the flag keeps such a late tick
    // from showing the notice again after StopNotice.
    if (nIDEvent == kNoticeTimer && m_noticeRunning) {
        m_blink = !m_blink;
        ShowStockNotice(m_blink);
    }
    CMyOrderDlg::OnTimer(nIDEvent);
}

void CWarehouseAddGoodsForOutDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item && item->name == "show_pickup") {
        if (CMyListCtrl* grid = GetMainListControl()) {
            // Earlier filters are cleared before the row filter is set; 0 stands for no row filter
            // when the box is unticked.
            grid->ClearFilters();
            grid->SetRowFilter(item->GetValue() == "1" ? kPaletteCheckedRow : 0);
        }
        return;
    }
    if (item && item->name == "amount") {
        item->value = item->GetValue();
        AllocateOutAmount();
        return;
    }
    CMyOrderDlg::OnItemModified(code, id);
}

void CWarehouseAddGoodsForOutDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (!item || (item->name != "number" && item->name != "is_bonded")) {
        CRZBaseDlg::OnItemChanged(code, id);
        return;
    }
    item->value = item->GetValue();
    CString text;
    if (!item->value.IsEmpty()) {
        text = item->GetText();
        // The entry for all stock must become an empty filter, or the grid would look for that
        // very word in the column.
        if (text == "全部")
            text.Empty();
    }
    if (item->name == "number") {
        // The combo shows GBK; the records compare UTF-8.
        CString code8 = item->value;
        GbkToUtf8(code8);
        // RefillGoodsNumbers and the spread both expect the stored number in UTF-8, while the
        // filter below takes the GBK text read before.
        item->value = code8;
    }
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetColumnFilterText(item->name, text);
    if (item->name == "number") {
        CControlItem* amount = FindItemIn(kOutGroup, "amount");
        // A total belongs to the goods it was entered for, so choosing another number empties it
        // and runs the spread with no amount. With the field already empty nothing is done.
        if (amount && !amount->GetValue().IsEmpty()) {
            amount->ShowValue("");
            amount->value.Empty();
            AllocateOutAmount();
        }
    }
}

BOOL CWarehouseAddGoodsForOutDlg::ValidateForm()
{
    CMyListCtrl* grid = GetMainListControl();
    CRZTableContainer* records = FindTableContainer(m_mainListName);
    if (!grid || !records)
        return TRUE;
    std::vector<int> taken;
    // Walks the shown rows only, so a row hidden by a filter is not picked even if it holds a
    // quantity.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (!record)
            continue;
        if (movingMode) {
            if (grid->GetCheck(rowId, 0) == 0)
                continue;
        } else {
            const CString quantity = grid->GetItemTextByName(rowId, "quantity");
            // Blank, non-numeric, zero and negative quantities leave the row out. A quantity past
            // the stock does not: the notice informs and does not block OK.
            if (!IsDecimalText(quantity.str().c_str()) || ParseOut(quantity) <= 0)
                continue;
            // The typed quantity exists only in the cell until now, and it has to be in the record
            // before the records are handed over.
            record->SetValue("quantity", quantity);
        }
        taken.push_back(rowId);
    }
    // Row ids are gathered first and handed over together, so the loop above does not walk a grid
    // whose records are being moved away.
    HandOverPickedRows(*grid, *records, taken, m_selectedGoods, resultTree);
    return TRUE;
}
