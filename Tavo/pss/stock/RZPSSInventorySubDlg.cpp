/*
 * Lists stock totals by goods, or by goods and batch when the batch box is ticked, and marks rows
 * that reach an alarm level. kPssTotalPage describes the page to the base class; OnLayout places
 * it, strips the place columns and adds the box, whose state AddQueryType turns into a query
 * parameter. FormatRecord adds the released quantity and the package text to a row, and
 * PaintRowState colours its alarm cells. Quantities are read as checked fixed-point numbers, so an
 * unreadable one ends as a blank or a zero and not as an error.
 */
#include "Tavo/pss/stock/RZPSSInventorySubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/pss/common/PssNumbers.h"
#include "Tavo/pss/stock/PssStockBar.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// clang-format off
constexpr const char* kPssTotalColumns[] = {
    "supplier_name", "number", "name", "is_hold", "spec", "model", "package_stock", "bulk_stock", "stock",
    "r_stock", "unit", "in_days", "lc", "pallet_number", "classify_name", "batch", "descr", "factory",
    "origin", "brand", "production_date", "expiry_date", "package_unit", "package_dimension",
    "package_piece", "package_weight", "package_volume", "item_weight", "item_volume", "piece", "piece_unit",
    "weight", "weight_unit", "volume", "volume_unit", "stock_meter", "remark"};
// clang-format on

const ApiPathDef kPssTotalPaths[] = {{kPathMainQuery, "/api/v1/pss/stock/query"}};

const QueryFieldDef kPssTotalBar[] = {
    kPssStockCustomer,
    kStockGoodsCode,
    kStockGoodsName,
    {.name = "batch", .caption = "批号:", .halfCaption = true, .length = 32, .valueMore = 20},
    kPssStockWarehouse,
};

const ListPageDef kPssTotalPage{
    .table = "PSS_GOODS_STOCK",
    .mainList = CRZPSSInventorySubDlg::kList,
    .uiTable = CRZPSSInventorySubDlg::kLayout,
    .caption = "商品库存列表:",
    .paths = kPssTotalPaths,
    .queryFields = kPssTotalBar,
    .columns = kPssTotalColumns,
    .layout = ListLayout::Own,
    .ticks = false,
    .ownColumns = true,
    .listFlags = kFmtListFilterRow | kFmtNumeric,
    .margins = PssStockMargins(0, 4),
};

// A stock figure of a row: empty counts as 0, and so does a text the checked read refuses, so a
// corrupt figure never raises an alarm.
INT64 PssTotalAmount(const CString& text)
{
    return pss_numbers::ReadChecked(text.str(), pss_numbers::kQuantityDecimals).value_or(0);
}

} // namespace

CRZPSSInventorySubDlg::CRZPSSInventorySubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kPssTotalPage)
{
}

void CRZPSSInventorySubDlg::OnColumnsBuilt()
{
    // The base call comes first, because the columns to drop have to be built before they can be
    // found.
    CRZMainClientSubDlg::OnColumnsBuilt();
    DropPlaceColumns();
}

// The layout name is shared with the location and stock-taking tabs, which do show places, so the
// columns are removed here and not in the layout. Both the grid's column and the list item's child
// of that name go, which keeps the two in step. Calling it again when they are gone changes
// nothing.
void CRZPSSInventorySubDlg::DropPlaceColumns()
{
    for (const char* name : {"lc", "pallet_number"}) {
        if (CMyListCtrl* grid = GetMainListControl()) {
            // Runs from the last column down, since deleting one shifts those after it; counting
            // up would skip the neighbour of a deleted column.
            for (int index = grid->GetColumnCount() - 1; index >= 0; --index) {
                const ColumnInfo* column = grid->GetColumn(index);
                if (column != nullptr && column->Name() == name)
                    grid->DeleteColumn(index);
            }
        }
        if (CControlItem* list = FindItem(kList))
            list->RemoveChildrenByName(name);
    }
}

void CRZPSSInventorySubDlg::OnLayout()
{
    // Has to be read before LayoutPssStockPage, which creates the list; asked afterwards, it would
    // no longer tell the first layout from a later one.
    const bool first = FindItem(kList) == nullptr;
    CControlItem* list = LayoutPssStockPage(*this, kPssTotalPage);
    if (first)
        DropPlaceColumns();
    AddBatchCheck(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZPSSInventorySubDlg::AddBatchCheck(CControlItem* list)
{
    // The saved setting ticks the box only when it is exactly "true"; a missing or different value
    // leaves it unticked.
    if (list != nullptr)
        PlacePssStockCheck(*this, "list_batch", "按批号列", list->name_rc.right + 16, 80 + 16,
                           GetConfigValue("list_batch") == "true" ? "1" : "0");
}

void CRZPSSInventorySubDlg::AddQueryType(CAPPParamItem* params)
{
    const CControlItem* box = FindItem("list_batch");
    if (params != nullptr && box != nullptr && box->GetValue() == "1")
        params->SetChildValue("rz_query_type", "batch");
}

void CRZPSSInventorySubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    const std::string stock = row->GetChildValue("stock");
    const auto onHand = pss_numbers::ReadChecked(stock, pss_numbers::kQuantityDecimals);
    const auto held =
        pss_numbers::ReadChecked(row->GetChildValue("hold_stock"), pss_numbers::kQuantityDecimals);
    // Two 18-digit figures can differ by more than 64 bits hold; such a row shows no released
    // figure. (The checked read keeps -held in range.)
    INT64 released = 0;
    // Both figures must be readable: stock 10 with 3 held gives 7 released, while an unreadable
    // hold_stock blanks the figure instead of passing the full stock off as released.
    if (onHand && held && FixedCheckedAdd(*onHand, -*held, released))
        row->SetChildValue("release_stock", FixedToString(released, pss_numbers::kQuantityDecimals));
    else
        row->SetChildValue("release_stock", "");
    // A row without a readable stock keeps the descr it came with.
    if (!stock.empty() && onHand) {
        // The record's units are UTF-8, and so is the text made of them.
        CRZTable record;
        record.LoadFromItem(row);
        row->SetChildValue("descr", FormatGoodsQuantity(*onHand, &record).str());
    }
}

void CRZPSSInventorySubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    grid->SetRowTextColor(rowId, kPaletteText);
    grid->SetRowBkColor(rowId, 0);
    // The alarm compares total_stock, not the row's own stock, although the stock cell is one of
    // the two that get coloured.
    const INT64 total = PssTotalAmount(record->GetValue("total_stock"));
    const INT64 high = PssTotalAmount(record->GetValue("alarm_stock_h"));
    const INT64 low = PssTotalAmount(record->GetValue("alarm_stock_l"));
    COLORREF text = 0;
    COLORREF background = 0;
    // A limit of 0 or less switches its alarm off. The upper limit is tested first and wins if
    // both apply: with limits 10 and 100, a total of 100 is marked as high, 10 as low, and 11 to
    // 99 leave the row plain.
    if (high > 0 && total >= high) {
        text = kPaletteText;
        background = kPalettePaleGreenBack;
    } else if (low > 0 && total <= low) {
        text = kPaletteAquaText;
        background = kPaletteFireBrickBack;
    } else {
        return;
    }
    for (const char* name : {"number", "stock"}) {
        if (const ColumnInfo* column = grid->FindColumnByName(name)) {
            grid->SetItemTextColor(rowId, column->m_index, text);
            grid->SetItemBkColor(rowId, column->m_index, background);
        }
    }
}
