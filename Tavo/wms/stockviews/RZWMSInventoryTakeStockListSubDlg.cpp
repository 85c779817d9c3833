#include "Tavo/wms/stockviews/RZWMSInventoryTakeStockListSubDlg.h"

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/stockviews/StockRecordBar.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"

namespace
{

constexpr int kCountRecordLeft = 4;
constexpr int kCountRecordTop = kStockBarTop + kStockBarHeight + 8 + kStockCaptionRow;

const ApiPathDef kCountRecordPaths[] = {{kPathMainQuery, "/api/queryWMSStockModifyList"}};
const char* const kCountRecordEvents[] = {"wms_goods_stock_modify_list"};

const QueryFieldDef kCountRecordBar[] = {
    {.name = "number", .caption = "单号:", .halfCaption = true, .length = 16},
    kStockCustomerNamed,
};

const ListPageDef kCountRecordPage{
    .table = "WMS_GOODS_STOCK_MODIFY_LIST",
    .mainList = CRZWMSInventoryTakeStockListSubDlg::kList,
    .uiTable = "ui_table_wms_goods_stock_modify_list",
    .paths = kCountRecordPaths,
    .events = kCountRecordEvents,
    .queryFields = kCountRecordBar,
    .layout = ListLayout::Own,
};

} // namespace

CRZWMSInventoryTakeStockListSubDlg::CRZWMSInventoryTakeStockListSubDlg(CWnd* pParentWnd)
    : CRZWMSInventorySubDlg(pParentWnd, kCountRecordPage)
{
    m_buttonMargin[0] = kCountRecordLeft;
    m_buttonMargin[3] = 4;
}

void CRZWMSInventoryTakeStockListSubDlg::OnLayout()
{
    const StockBarWidths widths = MeasureStockBar(*this);
    const StockRecordRow row{kStockBarTop, kStockBarHeight};
    CControlItem* bar = ListQueryBar(*this);
    int x = kCountRecordLeft;
    PlaceStockDates(*this, *bar, "入库日期从:", x, row, 80, 100);
    PlaceQueryFields(*this, *bar, kCountRecordPage.queryFields, x, widths.label, widths.value, row.y, row.h);
    AddQueryButtons(x + 8, row.y, row.h);

    CControlItem* list =
        PlaceQueryList(*this, kList, "库存修改记录表:", "ui_table_wms_goods_stock_modify_list", 0,
                       kCountRecordLeft, kCountRecordTop);
    AddLayoutButtons(list, true);
    CRZWMSInventorySubDlg::OnLayout();
}
