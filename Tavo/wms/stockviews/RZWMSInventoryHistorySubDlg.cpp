#include "Tavo/wms/stockviews/RZWMSInventoryHistorySubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/wms/stockviews/StockCellColours.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>

namespace
{

constexpr int kHistoryMargin = 4;
constexpr int kHistoryRowHeight = 30;
constexpr int kHistoryBarHeight = 45;

constexpr const char* kHistoryColumns[] = {
    "day",           "warehouse_name", "customer_name", "number",     "name",        "model",
    "spec",          "number_1",       "gattr_1",       "init_stock", "quantity_in", "quantity_out",
    "quantity",      "unit",           "init_piece",    "in_piece",   "out_piece",   "piece",
    "item_weight",   "init_weight",    "in_weight",     "out_weight", "weight",      "weight_unit",
    "init_weight_t", "in_weight_t",    "out_weight_t",  "weight_t",   "item_volume", "init_volume",
    "in_volume",     "out_volume",     "volume",        "volume_unit"};

constexpr const char* kHistoryCopyableColumns[] = {"name",        "in_name",        "batch",
                                                   "number",      "number_1",       "order_number",
                                                   "note_number", "lading_number",  "warehouse_location_code",
                                                   "remark",      "contract_number"};

// "按批号列" always starts unticked.
constexpr StockOptionBox kHistoryOptions[] = {{"list_batch", "按批号列", 80, false, "batch"},
                                              {"list_number_1", "按货品子码", 80, true, "number_1"},
                                              {"list_in_name", "按入库名称", 80, true, "in_name"}};

// The fixed cell colours of the list pages' shared table; on this page the goods code.
constexpr CellColorDef kHistoryCellColours[] = {
    {"sss", kPaletteLightPinkCell},
    {"price", kPaletteLightPinkCell},
    {"warehouse_charge_type", kPaletteLightSkyBlueCell},
    {"ssss", kPalettePaleGoldenrodCell},
    {"department_name", kPaletteLavenderCell},
    {"actual_transit_fee", kPalettePinkCell},
    {"warehouse_order_type", kPalettePinkCell},
    {"r_transit_fee", kPalettePinkCell},
    {"number", kPaletteLemonChiffonCell},
    {"is_truck_delivery", kPaletteLightSkyBlue2Cell},
    {"bulk_quantity", kPaletteLightSkyBlue2Cell},
    {"dest_station_name", kPaletteTanCell},
    {"decrease_fee", kPaletteTanCell},
    {"pallet_number", kPaletteTanCell},
    {"split_type", kPaletteDarkSeaGreenCell},
    {"damaged_quantity", kPaletteDarkSeaGreenCell},
    {"storage_fee", kPaletteLightSalmonCell},
    {"total_fee", kPaletteLightSalmonCell},
    {"storage_fee_tax", kPalettePaleGreenCell},
    {"v_total_fee", kPalettePaleGreenCell},
    {"v_freight", kPalettePaleGreenCell},
    {"v_r_total_fee", kPalettePaleGreenCell},
    {"is_hold", kPalettePaleGreenCell},
    {"n_amount", kPaletteDarkSalmonCell},
    {"n_total_fee", kPaletteDarkSalmonCell},
    {"n_freight", kPaletteDarkSalmonCell},
};

const ApiPathDef kHistoryPaths[] = {{kPathMainQuery, "/api/queryWMSInventoryHistory"}};

// The goods are picked from the names the page looks up as they are typed.
const QueryFieldDef kHistoryBar[] = {
    kStockCustomer,
    {.name = "number", .caption = "商品编码:", .kind = "combo", .length = 16},
    {.name = "name", .caption = "商品品名:", .kind = "combo", .length = 128, .valueMore = 20},
};

// Rows are selected and ticked, never edited in place.
const ListPageDef kHistoryPage{
    .table = "WMS_INVENTORY_HISTORY",
    .mainList = CRZWMSInventoryHistorySubDlg::kList,
    .uiTable = "ui_wms_inventor_history",
    .paths = kHistoryPaths,
    .queryFields = kHistoryBar,
    .columns = kHistoryColumns,
    .layout = ListLayout::Own,
    .readOnlyList = true,
    .uneditableGrid = true,
    .lookups = {.customers = true},
    .columnRules = {.copyable = kHistoryCopyableColumns},
    .margins = {kHistoryMargin, kHistoryMargin, kHistoryMargin, kHistoryMargin},
};

} // namespace

BEGIN_MESSAGE_MAP(CRZWMSInventoryHistorySubDlg, CRZMainClientSubDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

CRZWMSInventoryHistorySubDlg::CRZWMSInventoryHistorySubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kHistoryPage)
{
}

BOOL CRZWMSInventoryHistorySubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    SetLookupPeriod(kSearchPeriodMs);
    return TRUE;
}

void CRZWMSInventoryHistorySubDlg::OnLayout()
{
    const int label = FitLabelWidth(80);
    const int least = FitDateWidth(0);
    CRect client;
    GetClientRect(&client);
    const int width = RequestedWidthOr(*this, client.Width());
    const int value = std::max(std::min((width - 2 * kHistoryMargin - 160) / 3 - 80, 100), least);
    const int top = kHistoryMargin;

    CControlItem* bar = ListQueryBar(*this);
    int x = kHistoryMargin;
    // The day holds today before its window shows it.
    if (bar->FindItemSz("query_date") == nullptr) {
        if (CControlItem* day = bar->AddItem("query_date", "查询日期:", "", "string", "date", 10)) {
            day->namealign = kAlignRight;
            day->db_type = "date";
            day->value = day->default_value = FormatDateOffset(0).c_str();
        }
    }
    (void)PlaceQueryBarItem(*this, *bar, "query_date", "查询日期:", "date", 10, x, label, value, top,
                            kHistoryRowHeight);
    PlaceQueryFields(*this, *bar, kHistoryPage.queryFields, x, label, value, top, kHistoryRowHeight);
    const int warehouseX = x;
    (void)AddWarehouseCombo(warehouseX, top, label / 2, value, kHistoryRowHeight, FALSE, FALSE);
    AddQueryButtons(warehouseX + label / 2 + value + 8, top, kHistoryRowHeight);

    const int optionsTop = top + kHistoryBarHeight;
    PlaceStockOptionBoxes(*this, kHistoryOptions, kHistoryMargin + 100, optionsTop);

    const int listTop = optionsTop + 28 + kStockCaptionRow;
    CControlItem* list = PlaceQueryList(*this, kList, "历史库存:", "ui_wms_inventor_history", kFmtOwnColumns,
                                        kHistoryMargin, listTop);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, listTop - kStockCaptionRow, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZWMSInventoryHistorySubDlg::AddQueryType(CAPPParamItem* params)
{
    StockSplitsAsked(*this, kHistoryOptions, params);
}

void CRZWMSInventoryHistorySubDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "number" && item->parent != nullptr &&
        item->parent->name == m_queryContainerName && !item->GetValue().IsEmpty()) {
        m_bGoodsSearchPending = true;
        ArmLookupTimer();
    }
    CMyDialog::OnItemModified(code, id);
}

void CRZWMSInventoryHistorySubDlg::OnTimer(UINT_PTR nIDEvent)
{
    const CControlItem* bar = FindItem(m_queryContainerName);
    if (nIDEvent == kSearchTimer && bar != nullptr && m_bGoodsSearchPending) {
        m_bGoodsSearchPending = false;
        const CString number = GetItemValue(m_queryContainerName.str().c_str(), "number");
        if (!number.IsEmpty())
            SearchGoods(CString(), number);
    }
    CMyDialog::OnTimer(nIDEvent);
}

void CRZWMSInventoryHistorySubDlg::SearchGoods(const CString& customerId, const CString& number)
{
    CAPPParamItem params;
    params.AddChild("number", number.str());
    params.AddChild("customer_id", customerId.str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    // A customer's account searches only its own goods.
    if (DialogEnvironment().GetUserType() == "custom")
        params.SetChildValue("customer_name", DialogEnvironment().GetCustomerName().str());
    (void)SendQuery("/api/searchWMSGoods", "number", &params, 0, 50, 3);
}

void CRZWMSInventoryHistorySubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    PaintStockCells(*grid, rowId, kHistoryCellColours);
}

template <>
const PageRegistration kPageRegistration<CRZWMSInventoryHistorySubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 366,
                                       .keys = "wms_inventory_history",
                                       .title = "历史库存",
                                       .width = 110,
                                       .className = "CRZWMSInventoryHistorySubDlg",
                                       .tile = {.icon = 470, .iconColor = kPaletteCoralTile}};
    RegisterPage<CRZWMSInventoryHistorySubDlg>(kRow);
}};
