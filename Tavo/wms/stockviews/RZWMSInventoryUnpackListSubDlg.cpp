#include "Tavo/wms/stockviews/RZWMSInventoryUnpackListSubDlg.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/stockviews/StockRecordBar.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kUnpackLeft = 4;
constexpr int kUnpackListTop = kStockBarTop + kStockBarHeight + 8 + kStockCaptionRow;

constexpr const char* kUnpackColumns[] = {
    "op_time", "customer_name", "warehouse_name", "number", "name", "warehouse_location_code", "quantity",
    "item_weight", "item_gross", "item_tare", "item_volume", "item_r_weight", "item_r_gross", "item_r_tare",
    "item_r_volume", "item_un_weight", "item_un_gross", "item_un_tare", "item_un_volume",
    "un_warehouse_location_code", "batch", "origin", "factory", "production_date", "expiry_date", "op_name",
    "op", "created_time"};

constexpr const char* const kInvalidStates[][2] = {{"0", "全部"}, {"1", "作废"}};

const ApiPathDef kUnpackPaths[] = {{kPathMainQuery, "/api/queryWMSUnpackList"},
                                   {kPathInvalidate, "/api/invalidWMSUnpackList"}};

const QueryFieldDef kUnpackBar[] = {kStockCustomer, kStockGoodsCode, kStockGoodsName};

const ListPageDef kUnpackPage{
    .table = "WMS_UNPACK_LIST",
    .mainList = CRZWMSInventoryUnpackListSubDlg::kList,
    .uiTable = "ui_table_wms_unpack_list",
    .paths = kUnpackPaths,
    .queryFields = kUnpackBar,
    .columns = kUnpackColumns,
    .layout = ListLayout::Own,
};

} // namespace

CRZWMSInventoryUnpackListSubDlg::CRZWMSInventoryUnpackListSubDlg(CWnd* pParentWnd)
    : CRZWMSInventorySubDlg(pParentWnd, kUnpackPage)
{
    m_buttonMargin[0] = kUnpackLeft;
    m_buttonMargin[3] = 4;
}

void CRZWMSInventoryUnpackListSubDlg::OnLayout()
{
    const int label = FitLabelWidth(80);
    CSize exact;
    MeasureTextExact("2017-07-21", exact);
    const int value = std::max(100, static_cast<int>(exact.cx) + 24);
    const StockBarWidths widths{label, value};
    const StockRecordRow row{kStockBarTop, kStockBarHeight};
    CControlItem* bar = ListQueryBar(*this);
    int x = kUnpackLeft;
    PlaceStockDates(*this, *bar, "拆包日期从:", x, row, label, value);
    PlaceQueryFields(*this, *bar, kUnpackPage.queryFields, x, widths.label, widths.value, kStockBarTop,
                     kStockBarHeight);
    PlaceStockWarehouseCombo(*this, *bar, x, label / 2, value + 60, false);
    (void)PlaceStockCodeChoice(*this, *bar, "is_invalid", "状态:", kInvalidStates,
                               static_cast<int>(std::size(kInvalidStates)), x, row, label / 2, value);
    AddQueryButtons(x + 8, row.y, row.h);

    // Page default columns and a tick box in every row.
    CControlItem* list = PlaceQueryList(*this, kList, "拆包记录:", "ui_table_wms_unpack_list",
                                        kFmtOwnColumns | kFmtListCheckBoxes, kUnpackLeft, kUnpackListTop);
    const StockActionButton invalidate[] = {
        {kCmdInvalidateEntry, "作废", "wms_unpack_list_invalid", false, 0, 0}};
    // The layout buttons first: the action row stops short of them.
    AddLayoutButtons(list, true);
    (void)PlaceStockActionButtons(*this, *list, list->name_rc.right + 10, invalidate, 1);
    CRZWMSInventorySubDlg::OnLayout();
}

void CRZWMSInventoryUnpackListSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenUnpackDlg(3);
}

int CRZWMSInventoryUnpackListSubDlg::OnCommandId(int code, int id)
{
    // Rights are checked where the command runs, not only where its button is made.
    if (id == kCmdInvalidateEntry && !HasPermission("wms_unpack_list_invalid"))
        return 1;
    return CRZWMSInventorySubDlg::OnCommandId(code, id);
}
