/*
 * Runs the stock totals page mostly from constant tables: kTotalPage gives the base class its
 * path, events, tools and columns, and kTotalForm tells LayOutStockView which bar and split
 * options to build. AddQueryType turns the ticked options into part of the query. FormatRecord
 * then derives quantities in a row's data, and PaintRowState colours cells from that record's
 * alarm thresholds. Quantities are held as integers with six decimals, so subtraction and
 * comparison are exact. A stock correction reported by event leads to a full reload.
 */
#include "Tavo/wms/stockviews/RZWMSInventoryTotalSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// FormatRecord writes "descr", and PaintRowState looks for "number" and "stock" by name, so
// renaming one of these three needs the same change there.
constexpr const char* kTotalColumns[] = {"customer_name",
                                         "number",
                                         "name",
                                         "is_hold",
                                         "spec",
                                         "model",
                                         "package_stock",
                                         "bulk_stock",
                                         "stock",
                                         "unit",
                                         "in_days",
                                         "warehouse_location_code",
                                         "classify_name",
                                         "batch",
                                         "descr",
                                         "factory",
                                         "origin",
                                         "brand",
                                         "production_date",
                                         "expiry_date",
                                         "package_unit",
                                         "package_dimension",
                                         "package_piece",
                                         "package_weight",
                                         "package_volume",
                                         "item_weight",
                                         "item_volume",
                                         "piece",
                                         "piece_unit",
                                         "weight",
                                         "weight_unit",
                                         "volume",
                                         "volume_unit",
                                         "stock_meter",
                                         "remark"};

// The list options, ticked at first as the user left them, and the split each asks of the service.
constexpr StockOptionBox kTotalOptions[] = {{"list_batch", "按批号列", 80, true, "batch"},
                                            {"list_number_1", "按货品子码", 80, true, "number_1"},
                                            {"list_zone", "按库区", 80, true, "zone"}};

const ApiPathDef kTotalPaths[] = {{kPathMainQuery, "/api/queryWMSStock"}};

// A stock correction changes the totals.
const char* const kTotalEvents[] = {"wms_goods_stock_modify_list"};

// The first three fields are shared with other stock lists; the batch field is defined here for
// this page.
const QueryFieldDef kTotalBar[] = {
    kStockCustomer,
    kStockGoodsCode,
    kStockGoodsName,
    {.name = "batch", .caption = "批号:", .halfCaption = true, .length = 32, .valueMore = 20},
};

const ToolButtonDef kTotalTools[] = {
    {.id = kCmdRefresh,
     .caption = "刷新结算库存",
     .right = "wms_update_day_stock",
     .handler = PageCommand(&CRZWMSInventoryTotalSubDlg::OpenStockSnapshotRefresh)}};

const ListPageDef kTotalPage{
    .table = "WMS_GOODS_STOCK",
    .mainList = CRZWMSInventoryTotalSubDlg::kList,
    .uiTable = "ui_table_wms_goods_stock",
    .paths = kTotalPaths,
    .events = kTotalEvents,
    .tools = kTotalTools,
    .queryFields = kTotalBar,
    .columns = kTotalColumns,
    .layout = ListLayout::Own,
    .lookups = {.customers = true},
    .margins = {.side = 4, .buttonRow = 4},
};

// The options array named here is also the one AddQueryType reads, so the boxes on screen and the
// splits asked for cannot drift apart.
const StockViewForm kTotalForm{.listCaption = "库存列表:",
                               .listFlags = kFmtOwnColumns,
                               .bar = {.editableWarehouse = true},
                               .showSelectedGap = 4,
                               .halfWiderTools = true,
                               .optionsGap = 16,
                               .options = kTotalOptions};

// Gives the text as an integer scaled by a million: "12.5" becomes 12500000. The 6 must match the
// one FormatRecord passes to FixedToString, or release_stock would come out wrong by powers of
// ten.
INT64 StockFixed(const std::string& text)
{
    return ParseFixedPoint(text, 6);
}

} // namespace

CRZWMSInventoryTotalSubDlg::CRZWMSInventoryTotalSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kTotalPage)
{
}

// The form has to be laid out first, because it supplies the grid from which the pallet column is
// then taken.
void CRZWMSInventoryTotalSubDlg::OnLayout()
{
    (void)LayOutStockView(*this, kTotalForm);
    if (CMyListCtrl* grid = GetMainListControl()) {
        // The totals show no pallet, whatever a saved layout holds.
        if (const ColumnInfo* pallet = grid->FindColumnByName("pallet_number")) {
            // DeleteColumn wants an index while the lookup by name gives a pointer, so the
            // position is found by comparing pointers. The loop ends at the deletion, after which
            // the pointer and the remaining indexes no longer hold.
            for (int index = 0; index < grid->GetColumnCount(); ++index) {
                if (grid->GetColumn(index) == pallet) {
                    grid->DeleteColumn(index);
                    break;
                }
            }
        }
    }
    // The base class comes last and so works on the grid without the pallet column.
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZWMSInventoryTotalSubDlg::AddQueryType(CAPPParamItem* params)
{
    StockSplitsAsked(*this, kTotalOptions, params);
}

// Works on the row in place. With stock 10 and hold_stock 2.5, 10000000 - 2500000 leaves 7500000,
// which is written back as a release_stock of 7.5. Nothing clamps the result: more held than in
// stock gives a negative figure.
void CRZWMSInventoryTotalSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    const std::string stock = row->GetChildValue("stock");
    const INT64 released = StockFixed(stock) - StockFixed(row->GetChildValue("hold_stock"));
    row->SetChildValue("release_stock", FixedToString(released, 6));
    // A row without a stock text keeps the "descr" it came with, though its release_stock has been
    // written all the same.
    if (!stock.empty()) {
        // FormatGoodsQuantity takes a table record and not a parameter item, so the row is loaded
        // into a temporary one that lives only for this call.
        CRZTable record;
        record.LoadFromItem(row);
        row->SetChildValue("descr", FormatGoodsQuantity(StockFixed(stock), &record).str());
    }
}

// A threshold of zero or less is switched off, and both limits count as reached when equal. With a
// high of 100 and a low of 10, a total of 100 gets the green pair, 10 the fire brick pair, and 50
// no cell colour. With row colouring off, the row is left untouched.
void CRZWMSInventoryTotalSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    // The comparison uses "total_stock", a separate field from the "stock" shown in the coloured
    // cell.
    const INT64 total = StockFixed(record->GetValue("total_stock").str());
    const INT64 high = StockFixed(record->GetValue("alarm_stock_h").str());
    const INT64 low = StockFixed(record->GetValue("alarm_stock_l").str());
    // The row's plain colours are set before the limits are tested, so a row between its limits
    // gets these and nothing more.
    grid->SetRowTextColor(rowId, kPaletteText);
    grid->SetRowBkColor(rowId, 0);
    COLORREF text = 0;
    COLORREF background = 0;
    // The high limit is tested first and wins where both apply: high 5, low 10 and total 7 give
    // green.
    if (high > 0 && total >= high) {
        text = kPaletteText;
        background = kPalettePaleGreenBack;
    } else if (low > 0 && total <= low) {
        text = kPaletteAquaText;
        background = kPaletteFireBrickBack;
    } else {
        return;
    }
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        // Columns are matched by name, not by a fixed index, so the colours follow them wherever
        // the grid holds them.
        if (column == nullptr || (column->Name() != "number" && column->Name() != "stock"))
            continue;
        grid->SetItemTextColor(rowId, index, text);
        grid->SetItemBkColor(rowId, index, background);
    }
}

void CRZWMSInventoryTotalSubDlg::OpenStockSnapshotRefresh()
{
    DialogOpenArgs args = SizedOpenArgs(this, 400, 320);
    (void)OpenDialogModal("CRZWMSUpdateStockSnapshotDlg", args);
}

// Only the correction event is consumed here; every other event goes on to the base class with its
// arguments unchanged.
void CRZWMSInventoryTotalSubDlg::OnDataEvent(const CString& eventName, int code, CAPPParamItem* params)
{
    // The event's ids are those of modification records; looked up on the totals path they
    // would fetch unrelated rows.
    if (eventName == "wms_goods_stock_modify_list") {
        Reload();
        return;
    }
    CRZTMSMainClientSubDlg::OnDataEvent(eventName, code, params);
}
