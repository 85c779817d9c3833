/*
 * Shows the stock of the front warehouses as a list page described almost wholly by constant
 * tables. The page def gives the base class its service paths, columns and import settings, and
 * the form gives the shared front layout its query fields. The only work per row is FormatRecord,
 * which replaces the row's descr with a quantity text worked out from its stock.
 */
#include "Tavo/wms/front/RZWMSInventoryFrontSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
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

// Stock quantities travel with six decimals.
constexpr int kFrontStockDecimals = 6;

// The names must match columns of the page's UI table, which joins the stock with the goods'
// master data.
constexpr const char* kFrontStockColumns[] = {
    "front_number", "front_name", "number",  "name",    "spec",        "model",
    "stock",        "unit",       "in_days", "batch",   "descr",       "expiry_date",
    "factory",      "origin",     "brand",   "in_time", "stock_meter", "remark",
};

// No delete path is given here: the page reads stock and imports it.
const ApiPathDef kFrontStockPaths[] = {
    {kPathMainQuery, "/api/queryWMSFrontStock"},
    {kPathImport, "/api/insertWMSFrontStock"},
};

// The transport pages' rules enable its buttons; stock comes in from a workbook for holders of the
// import right alone.
const ListPageDef kFrontStockPage{
    .table = "WMS_FRONT_STOCK",
    .mainList = CRZWMSInventoryFrontSubDlg::kList,
    .uiTable = CRZWMSInventoryFrontSubDlg::kUITable,
    .paths = kFrontStockPaths,
    .tools = kStockImportTools,
    .columns = kFrontStockColumns,
    .layout = ListLayout::Own,
    .excel = {.importKind = "wms_front_stock",
              .importUITable = "ui_table_wms_front_stock",
              .importRight = "wms_inventory_import"},
    .baseButtonRules = true,
    .margins = {.side = kFrontPageLeft},
};

// The front warehouse's name is typed; the combo offers no list of its own.
constexpr FrontBarField kFrontStockBar[] = {{.name = "front_name", .kind = "combo", .wide = true},
                                            {.name = "front_number"},
                                            {.name = "name"},
                                            {.name = "number"}};

// Tools are off here, so the shared layout places no tool buttons on the caption row.
const FrontPageForm kFrontStockForm{
    .fields = kFrontStockBar, .listCaption = "商品库存列表:", .ticks = true, .tools = false};

} // namespace

CRZWMSInventoryFrontSubDlg::CRZWMSInventoryFrontSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kFrontStockPage)
{
}

void CRZWMSInventoryFrontSubDlg::OnLayout()
{
    (void)LayOutFrontPage(*this, kFrontStockForm);
    // The base class lays out last, when the bar and the list already exist.
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZWMSInventoryFrontSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    // A row without a stock value keeps the descr it came with, rather than showing a quantity of
    // zero.
    const std::string stock = row->GetChildValue("stock");
    if (stock.empty())
        return;
    // The formatter takes a table record, so the row is copied into one to give it the goods' unit
    // fields.
    CRZTable record;
    record.LoadFromItem(row);
    // Parsing and formatting have to agree on six decimals: a stock of "12.5" is passed on as
    // 12500000.
    row->SetChildValue("descr",
                       FormatGoodsQuantity(ParseFixedPoint(stock, kFrontStockDecimals), &record).str());
}

template <>
const PageRegistration kPageRegistration<CRZWMSInventoryFrontSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 144,
                                       .keys = "wms_front_inventory_view",
                                       .title = "前置仓",
                                       .className = "CRZWMSInventoryFrontSubDlg",
                                       .tile = {.icon = 468, .iconColor = kPaletteOrangeTile}};
    // The entry is static, so it still exists after this function has returned.
    RegisterPage<CRZWMSInventoryFrontSubDlg>(kRow);
}};
