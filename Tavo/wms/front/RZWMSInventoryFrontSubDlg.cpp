#include "Tavo/wms/front/RZWMSInventoryFrontSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/front/FrontPageLayout.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr int kFrontStockLeft = 4;
constexpr int kFrontStockListTop = kGoodsBarTop + kGoodsBarHeight + 8 + kGoodsCaptionRow;
// Stock quantities travel with six decimals.
constexpr int kFrontStockDecimals = 6;

constexpr const char* kFrontStockColumns[] = {
    "front_number", "front_name", "number",  "name",   "spec",  "model",   "stock",    "unit",       "in_days",
    "batch",        "descr",      "expiry_date", "factory", "origin", "brand", "in_time", "stock_meter", "remark",
};

const ApiPathDef kFrontStockPaths[] = {
    {kPathMainQuery, "/api/queryWMSFrontStock"},
    {kPathImport, "/api/insertWMSFrontStock"},
};

// The page places its bar, list and Excel buttons itself; the transport pages' rules enable its
// buttons.
const ListPageDef kFrontStockPage{
    .table = "WMS_FRONT_STOCK",
    .mainList = CRZWMSInventoryFrontSubDlg::kList,
    .uiTable = CRZWMSInventoryFrontSubDlg::kUITable,
    .paths = kFrontStockPaths,
    .tools = kStockImportTools,
    .columns = kFrontStockColumns,
    .layout = ListLayout::Own,
    .importKind = "wms_front_stock",
    .importUITable = "ui_table_wms_front_stock",
    .baseButtonRules = true,
};

} // namespace

CRZWMSInventoryFrontSubDlg::CRZWMSInventoryFrontSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kFrontStockPage)
{
    m_buttonMargin[0] = kFrontStockLeft;
    m_buttonMargin[1] = 0;
}

void CRZWMSInventoryFrontSubDlg::OnLayout()
{
    const GoodsBarWidths widths = MeasureFrontBar(*this);
    CControlItem* bar = ListQueryBar(*this);
    int x = kFrontStockLeft;
    // The front warehouse's name is typed; the combo offers no list of its own.
    (void)PlaceFrontBarItem(*this, *bar, kUITable, "front_name", "combo", x, widths.label,
                            widths.label + widths.value);
    for (const char* name : {"front_number", "name", "number"})
        (void)PlaceFrontBarItem(*this, *bar, kUITable, name, "edit", x, widths.label, widths.value);
    AddQueryButtons(x + 8, kGoodsBarTop, kGoodsBarHeight);
    CControlItem* list =
        PlaceGoodsList(*this, kList, "商品库存列表:", kUITable, "", kFrontStockLeft, kFrontStockListTop, true);
    if (list != nullptr) {
        AddLayoutButtons(list, true);
        const bool imports = ToolShown(kStockImportTools[0]);
        AddExcelButtons(list, imports ? 3 : 1, kFrontStockListTop, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                        imports ? kCmdImportWorkbook : 0, GetSafeHwnd() != nullptr);
    }
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZWMSInventoryFrontSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    const std::string stock = row->GetChildValue("stock");
    if (stock.empty())
        return;
    CRZTable record;
    record.LoadFromItem(row);
    row->SetChildValue("descr", FormatGoodsQuantity(ParseFixedPoint(stock, kFrontStockDecimals), &record).str());
}
