// The sales goods picker: the customer's goods with their stock, a quantity per row, and the
// rows with a quantity handed to the T-order editor.

#include "Tavo/wms/stockviews/WarehouseAddGoodsForSaleDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/stockviews/StockPickRows.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <vector>

namespace
{

// Quantities are compared as integers with six decimals kept. This file only asks whether the
// result is zero, positive or not, so the scale merely sets how small an amount still counts.
constexpr int kSaleDecimals = 6;
constexpr int kSaleLeft = 10;
constexpr int kSaleTop = 10;

INT64 ParseSale(const CString& text)
{
    return ParseFixedPoint(text.str(), kSaleDecimals);
}

} // namespace

// The first two button margins reuse the left and top constants that BuildLayout places its items
// by, so the buttons and the form stay in step when either constant changes.
CWarehouseAddGoodsForSaleDlg::CWarehouseAddGoodsForSaleDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "挑选货品", "WMS_GOODS", kList, "/api/queryWMSGoods");
    m_pageSize = 50;
    m_autoLoadLimit = 50;
    m_pagingMode = 0;
    m_buttonMargin[0] = kSaleLeft;
    m_buttonMargin[1] = kSaleTop;
    m_buttonMargin[3] = 50;
    m_captionStyle = 1;
    m_backgroundColor = kPaletteGrey224Back;
}

// This body runs before m_pickedGoods and the base members are destroyed, so the records still
// exist while the grid lets go of them. A dialog that never got its window has no rows to clear,
// hence the handle test.
CWarehouseAddGoodsForSaleDlg::~CWarehouseAddGoodsForSaleDlg()
{
    // The grid's rows point at the list's records; they go before the records do.
    if (CMyListCtrl* grid = GetMainListControl(); grid && grid->GetSafeHwnd())
        grid->DeleteAllItems();
}

// Called once from OnInitDialog, before the base creates the windows. The item names given here
// are what the other methods look up, so a renamed item has to be renamed there too.
void CWarehouseAddGoodsForSaleDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    const int x0 = kSaleLeft;
    const int y0 = kSaleTop;
    auto* bar = new CControlItem;
    bar->name = m_queryContainerName;
    bar->type = "container";
    bar->db_type = "table";
    AddItem(bar);
    // The customer's name is filled in from the opener's record and is a condition the user may
    // change. The ids added in CollectQueryParams are what tie the query to the order.
    CControlItem* owner = bar->AddItem("customer_name", "货品所属:", "", "string", "edit", 64);
    owner->namealign = kAlignRight;
    owner->name_rc.SetRect(x0, y0, x0 + 70, y0 + 36);
    owner->value_rc.SetRect(x0 + 70, y0, x0 + 340, y0 + 36);
    owner->value = m_record.GetValue("customer_name");
    owner->default_value = owner->value;

    auto* list = NewListItem(kList, m_tableName, "ui_table_wms_goods_stock_with_goods", "待选货物列表：");
    // Page default columns, a filter row and a tick box per row in the sequence column.
    list->fmt = kFmtListFilterRow | kFmtListFilterAtOnce | kFmtFramed | kFmtOwnColumns | kFmtListCheckBoxes |
                kFmtListTotals;
    list->name_rc.SetRect(x0, y0 + 46, x0 + 200, y0 + 66);
    // With a requested size of 1000 by 700 the grid spans x 10 to 990 and y 76 to 620, which
    // leaves 80 px free below it.
    list->value_rc.SetRect(x0, y0 + 66, width - x0, height - 50 - 30);
    AddItem(list);
    CreateItem(list);
    GetOrAddTableContainer(*list);
    AddLayoutButtons(list, true);
    AlignListColumns(list);

    // The box stands on the list's caption row, right of the caption. Its changes arrive in
    // OnItemModified, which recognises it by this name.
    CControlItem* shown = AddCheckBox("show_pickup", "显示已选", x0 + 200, y0 + 44, 100, 22);
    shown->db_type = "bool";
    shown->default_value = "0";
    shown->fmt |= kFmtTransparent;

    auto* group = new CControlItem;
    group->name = "OUT_CONDITION";
    group->type = "table";
    group->db_type = "table";
    AddItem(group);
    AddOkCancelButtons(true);
}

// Two kinds of column are mixed here: those taken from the UI table's definition and the entry
// columns made on the spot. The order of the calls is the order of the columns.
void CWarehouseAddGoodsForSaleDlg::BuildListColumns(CControlItem* list)
{
    if (!list)
        return;
    const bool packageMode = DialogEnvironment().GetWmsEditorOptions().packageBulk;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    // Without a UI table the defined columns are left out, while the entry columns are still
    // added, so quantities can be typed all the same.
    const auto add = [&](const char* name) {
        if (layout)
            (void)AddTableItem(list, layout, name);
    };
    // An entry column gets a fifteenth of the usable width: at 1220 px that is (1220 - 20) / 15 =
    // 80 px. Only the width of name_rc counts here, as its left stays 0.
    const int width = (m_requestedWidth - 20) / 15;
    const auto addOwn = [&](const char* name, const char* caption, const char* kind, bool editor) {
        if (CControlItem* column = list->AddItem(name, caption, "", kind, editor ? "edit" : "", 12))
            column->name_rc = CRect(0, 0, width, 0);
    };
    for (const char* name : {"number", "name", "spec", "batch"})
        add(name);
    if (packageMode) {
        add("package_stock");
        add("bulk_stock");
    }
    add("stock");
    // In package mode the user enters packages and loose units, and 数量 is added without an editor
    // of its own. Otherwise 数量 is the one entry column.
    if (packageMode) {
        addOwn("package_quantity", "箱数", "int", true);
        addOwn("bulk_quantity", "散数", "float", true);
        addOwn("quantity", "数量", "float", false);
    } else {
        addOwn("quantity", "数量", "float", true);
    }
    for (const char* name : {"op_time", "unit", "piece", "weight", "volume"})
        add(name);
}

// Columns the current mode did not add are simply not found and skipped, so the same loop serves
// both modes. In package mode it also turns 数量 into an edit column.
void CWarehouseAddGoodsForSaleDlg::SetupEditableColumns(CControlItem* list)
{
    if (!list)
        return;
    // Packages stay decimal here; the package arithmetic still counts whole packages.
    for (const char* name : {"bulk_quantity", "package_quantity", "quantity"}) {
        if (CControlItem* column = list->FindItemSz(name)) {
            column->type = "edit";
            column->db_type = "float";
            column->length = 12;
        }
    }
}

// The items must exist before the base initialises the dialog. The query comes last, when the list
// and its conditions are in place, so the picker opens already filled.
BOOL CWarehouseAddGoodsForSaleDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetFocus();
    RecalcLayout();
    UpdateButtons();
    OnQuery(0, 0);
    // FALSE tells the dialog manager that the focus was set here. TRUE would move it from the grid
    // to the first control.
    return FALSE;
}

void CWarehouseAddGoodsForSaleDlg::AddQueryType(CAPPParamItem* params)
{
    if (!params)
        return;
    // The bar is added only after a non-empty type: "x" becomes "x|stock|select", and an empty
    // type gives "stock|select" without a leading bar.
    std::string type = m_queryType.str();
    if (!type.empty())
        type += "|";
    params->SetChildValue("rz_query_type", type + "stock|select");
}

// The base collects first, so the ids set afterwards have the last word. An id that is not a
// positive number is not set and leaves the parameters as the base made them. A return of 0 passes
// on the base's refusal.
int CWarehouseAddGoodsForSaleDlg::CollectQueryParams(CAPPParamItem* params)
{
    if (!params || !CRZBaseDlg::CollectQueryParams(params))
        return 0;
    // 货品所属 can be typed over: the opener's customer and warehouse keep the list to the
    // order's own stock whatever it shows.
    const CString customerId = m_record.GetValue("customer_id");
    if (IsPositiveIntString(customerId.str()))
        params->SetChildValue("customer_id", customerId.str());
    const CString warehouseId = m_record.GetValue("warehouse_id");
    if (IsPositiveIntString(warehouseId.str()))
        params->SetChildValue("warehouse_id", warehouseId.str());
    return 1;
}

// Only a click in column 0 of the main list is handled here, and it does not go on to the base.
// The click fills the quantity cell, the record copies that cell, and FormatRow then derives the
// tick from it. A row whose quantity is still 0 therefore loses its tick again.
void CWarehouseAddGoodsForSaleDlg::OnListCellClicked(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = GetMainListControl();
    if (!list || !grid || static_cast<int>(listId) != list->id || GridParamColumn(lParam) != 0) {
        CRZBaseDlg::OnListCellClicked(listId, lParam);
        return;
    }
    const int rowId = GridParamRowId(lParam);
    CRZTable* record = grid->GetItemData(rowId);
    if (!record)
        return;
    FillTickedStockQuantity(*this, *grid, rowId, *record);
    record->SetValue("quantity", grid->GetItemTextByName(rowId, "quantity"));
    FormatRow(grid, rowId, record);
    UpdateButtons();
}

// Each entry column leads to 数量 in its own way, chosen by column name rather than position because
// the columns differ by mode. The final call names CMyOrderDlg and so passes over any handling in
// CRZBaseDlg. It is made for other lists as well.
void CWarehouseAddGoodsForSaleDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = GetMainListControl();
    if (list && grid && static_cast<int>(listId) == list->id) {
        const int rowId = GridParamRowId(lParam);
        const CString name = grid->GetColumnName(GridParamColumn(lParam));
        if (CRZTable* record = grid->GetItemData(rowId)) {
            if (name == "quantity") {
                FormatRow(grid, rowId, record);
                // The record follows every edit of 数量; the pieces come from a copy.
                record->SetValue("quantity", grid->GetItemTextByName(rowId, "quantity"));
                // The recalculation changes the line it is given. Working on a copy keeps those
                // totals out of the stock record, and only the pieces are shown in the row.
                CRZTable copy;
                copy.CopyFrom(*record);
                if (RecalcPickedLineTotals(&copy))
                    (void)grid->SetItemTextByName(rowId, "out_piece", copy.GetValue("piece"));
            } else if (name == "package_quantity" || name == "bulk_quantity") {
                CalcGoodsServiceFees(record, grid, rowId, 1, "quantity");
            } else if (name == "out_piece" || name == "out_weight") {
                // The reverse direction: the typed pieces or weight replace the copy's value, and
                // the quantity is worked out from that. When the calculation fails, the quantity
                // cell keeps its text. The record's own quantity is not touched here; ValidateForm
                // reads the cell again on OK.
                CRZTable copy;
                copy.CopyFrom(*record);
                const bool pieces = name == "out_piece";
                copy.SetValue(pieces ? "piece" : "weight", grid->GetItemTextByName(rowId, name));
                if (pieces ? CalcQuantityFromPieces(&copy) : CalcQuantityFromWeight(&copy))
                    (void)grid->SetItemTextByName(rowId, "quantity", copy.GetValue("quantity"));
                FormatRow(grid, rowId, record);
            }
        }
    }
    CMyOrderDlg::OnListRowChanged(listId, lParam);
}

void CWarehouseAddGoodsForSaleDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid || !record)
        return;
    // No stock check here: a quantity above the stock is taken as given.
    const INT64 quantity = ParseSale(grid->GetItemTextByName(rowId, "quantity"));
    // The tick is an effect of the quantity, not a separate choice: 2.5 ticks the row and 0
    // unticks it, whatever the user clicked before.
    grid->SetCheck(rowId, 0, quantity != 0 ? 1 : 0, 0);
    if (quantity > 0) {
        // This colour is also the key of the 显示已选 filter in OnItemModified. Painting picked rows
        // in another colour would hide them from that filter.
        grid->SetRowBkColor(rowId, kPaletteSaleRowBack);
        grid->SetRowTextColor(rowId, kPaletteText);
    } else {
        PaintRowState(grid, rowId, record);
    }
}

void CWarehouseAddGoodsForSaleDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item && item->name == "show_pickup") {
        if (CMyListCtrl* grid = GetMainListControl()) {
            // The other filters go first, so ticking the box shows the picked rows in full and not
            // just those that pass an earlier column filter.
            grid->ClearFilters();
            grid->SetRowFilter(item->GetValue() == "1" ? kPaletteSaleRowBack : 0);
        }
        return;
    }
    CMyOrderDlg::OnItemModified(code, id);
}

// The cells decide, not the ticks or the records. Without a grid or its records nothing is picked
// and the dialog may still close.
BOOL CWarehouseAddGoodsForSaleDlg::ValidateForm()
{
    CMyListCtrl* grid = GetMainListControl();
    CRZTableContainer* records = FindTableContainer(m_mainListName);
    if (!grid || !records)
        return TRUE;
    // Row ids are gathered first and moved only after the loop, so the walk over positions is not
    // disturbed by rows leaving the grid.
    std::vector<int> taken;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        const CString quantity = grid->GetItemTextByName(rowId, "quantity");
        // Text that is no decimal number is skipped before it is parsed. Of "abc", "0", "-2" and
        // "2.5" only the last is taken.
        if (!record || !IsDecimalText(quantity.str().c_str()) || ParseSale(quantity) <= 0)
            continue;
        // The record is brought up to the cell here because a quantity worked out from pieces or
        // weight was written to the grid alone.
        record->SetValue("quantity", quantity);
        taken.push_back(rowId);
    }
    HandOverPickedRows(*grid, *records, taken, m_pickedGoods, resultTree);
    return TRUE;
}
