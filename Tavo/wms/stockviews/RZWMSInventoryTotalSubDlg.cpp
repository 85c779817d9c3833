#include "Tavo/wms/stockviews/RZWMSInventoryTotalSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <iterator>
#include <string>

namespace
{

constexpr int kTotalLeft = 4;
constexpr int kTotalListTop = kStockBarTop + kStockBarHeight + 8 + kStockCaptionRow;

constexpr const char* kTotalColumns[] = {
    "customer_name", "number", "name", "is_hold", "spec", "model", "package_stock", "bulk_stock", "stock",
    "unit", "in_days", "warehouse_location_code", "classify_name", "batch", "descr", "factory", "origin",
    "brand", "production_date", "expiry_date", "package_unit", "package_dimension", "package_piece",
    "package_weight", "package_volume", "item_weight", "item_volume", "piece", "piece_unit", "weight",
    "weight_unit", "volume", "volume_unit", "stock_meter", "remark"};

// The list options: their setting names, captions and the split each asks of the service.
struct TotalOption {
    const char* name;
    const char* caption;
    const char* split;
};
constexpr TotalOption kTotalOptions[] = {
    {"list_batch", "按批号列", "batch"}, {"list_number_1", "按货品子码", "number_1"}, {"list_zone", "按库区", "zone"}};

const ApiPathDef kTotalPaths[] = {{kPathMainQuery, "/api/queryWMSStock"}};

// A stock correction changes the totals.
const char* const kTotalEvents[] = {"wms_goods_stock_modify_list"};

const QueryFieldDef kTotalBar[] = {
    kStockCustomer,
    kStockGoodsCode,
    kStockGoodsName,
    {.name = "batch", .caption = "批号:", .halfCaption = true, .length = 32, .valueMore = 20},
};

const ListPageDef kTotalPage{
    .table = "WMS_GOODS_STOCK",
    .mainList = CRZWMSInventoryTotalSubDlg::kList,
    .uiTable = "ui_table_wms_goods_stock",
    .paths = kTotalPaths,
    .events = kTotalEvents,
    .queryFields = kTotalBar,
    .columns = kTotalColumns,
    .layout = ListLayout::Own,
    .customerNames = true,
};

INT64 StockFixed(const std::string& text)
{
    return ParseFixedPoint(text, 6);
}

} // namespace

CRZWMSInventoryTotalSubDlg::CRZWMSInventoryTotalSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kTotalPage)
{
    m_buttonMargin[0] = kTotalLeft;
    m_buttonMargin[1] = 0;
    m_buttonMargin[3] = 4;
}

void CRZWMSInventoryTotalSubDlg::OnLayout()
{
    const StockBarWidths widths = MeasureStockBar(*this);
    CControlItem* bar = ListQueryBar(*this);
    int x = kTotalLeft;
    PlaceQueryFields(*this, *bar, kTotalPage.queryFields, x, widths.label, widths.value, kStockBarTop,
                     kStockBarHeight);
    PlaceStockWarehouseCombo(*this, *bar, x, widths.label / 2, widths.value + 60, true);
    AddQueryButtons(x + 8, kStockBarTop, kStockBarHeight);

    CControlItem* list = PlaceQueryList(*this, kList, "库存列表:", "ui_table_wms_goods_stock", kFmtOwnColumns,
                                        kTotalLeft, kTotalListTop);
    if (CMyListCtrl* grid = GetMainListControl()) {
        // The totals show no pallet, whatever a saved layout holds.
        if (const ColumnInfo* pallet = grid->FindColumnByName("pallet_number")) {
            for (int index = 0; index < grid->GetColumnCount(); ++index) {
                if (grid->GetColumn(index) == pallet) {
                    grid->DeleteColumn(index);
                    break;
                }
            }
        }
    }
    AddLayoutButtons(list, true);
    const int captionTop = kTotalListTop - kStockCaptionRow;
    int buttonX = AddShowSelectedOnlyCheck(list->name_rc.right + 4, captionTop + 2);
    MakeItemWindow(FindItem("show_select_only"));
    const StockActionButton refresh[] = {{kCmdRefresh, "刷新结算库存", "wms_update_day_stock", false, 0, 0}};
    int w = 60;
    int h = 22;
    (void)MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    if (HasPermission("wms_update_day_stock")) {
        // One and a half standard buttons wide.
        StockActionButton wide = refresh[0];
        wide.extraWidth = w / 2;
        buttonX = PlaceStockActionButtons(*this, *list, buttonX, &wide, 1);
    }
    buttonX += 16;
    for (const TotalOption& option : kTotalOptions) {
        const bool made = FindItem(option.name) == nullptr;
        CControlItem* box = AddCheckBox(option.name, option.caption, buttonX, captionTop + 3, 80, 22);
        box->name_rc.SetRect(buttonX, captionTop + 3, buttonX + 80, captionTop + 25);
        box->value_rc = box->name_rc;
        if (made) {
            box->value = GetConfigValue(option.name) == "true" ? "1" : "0";
            box->default_value = box->value;
        }
        MakeItemWindow(box);
        buttonX += 90;
    }
    AddExcelButtons(list, 1, captionTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZWMSInventoryTotalSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    std::string split;
    for (const TotalOption& option : kTotalOptions) {
        const CControlItem* box = FindItem(option.name);
        if (box == nullptr || box->GetValue() != "1")
            continue;
        if (!split.empty())
            split += "|";
        split += option.split;
    }
    if (!split.empty())
        params->SetChildValue("rz_query_type", split);
}

void CRZWMSInventoryTotalSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    const std::string stock = row->GetChildValue("stock");
    const INT64 released = StockFixed(stock) - StockFixed(row->GetChildValue("hold_stock"));
    row->SetChildValue("release_stock", FixedToString(released, 6));
    if (!stock.empty()) {
        CRZTable record;
        record.LoadFromItem(row);
        row->SetChildValue("descr", FormatGoodsQuantity(StockFixed(stock), &record).str());
    }
}

void CRZWMSInventoryTotalSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    const INT64 total = StockFixed(record->GetValue("total_stock").str());
    const INT64 high = StockFixed(record->GetValue("alarm_stock_h").str());
    const INT64 low = StockFixed(record->GetValue("alarm_stock_l").str());
    grid->SetRowTextColor(rowId, kPaletteText);
    grid->SetRowBkColor(rowId, 0);
    COLORREF text = 0;
    COLORREF background = 0;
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
        if (column == nullptr || (column->Name() != "number" && column->Name() != "stock"))
            continue;
        grid->SetItemTextColor(rowId, index, text);
        grid->SetItemBkColor(rowId, index, background);
    }
}

int CRZWMSInventoryTotalSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdRefresh) {
        // Rights are checked where the command runs, not only where its button is made.
        if (!HasPermission("wms_update_day_stock"))
            return 1;
        DialogOpenArgs args;
        args.owner = this;
        args.width = 400;
        args.height = 320;
        (void)OpenDialogModal("CRZWMSUpdateStockSnapshotDlg", args);
        return 1;
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}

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
