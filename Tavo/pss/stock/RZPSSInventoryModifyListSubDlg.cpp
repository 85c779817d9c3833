/*
 * Shows the stored stock modifications as a read-only list, queried by date, goods code, supplier
 * and warehouse. Nearly all of the page is data: kModifyPage names the query path, the filter
 * fields, the columns and the list flags, and the constructor hands it to the base page. OnLayout
 * gives the same definition to the shared stock layout and then lets the base class finish.
 */
#include "Tavo/pss/stock/RZPSSInventoryModifyListSubDlg.h"

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/pss/stock/PssStockBar.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

constexpr const char* kModifyColumns[] = {
    "op_time",
    "supplier_name",
    "warehouse_name",
    "number",
    "name",
    "lc",
    "unit",
    "new_stock",
    "stock",
    "differ",
    "batch",
    "new_batch",
    "pallet_number",
    "new_pallet_number",
    "origin",
    "factory",
    "production_date",
    "expiry_date",
    "m_remark",
    "i_weight",
    "new_i_weight",
    "r_l",
    "new_r_l",
    "r_w",
    "new_r_w",
    "r_h",
    "new_r_h",
    "op_name",
    "op",
    "created_time",
};

// The suppliers start from the customer list.
const QueryFieldDef kModifyBar[] = {kStockGoodsCode, FromPssCustomers(kPssStockSupplier), kPssStockWarehouse};

const ApiPathDef kModifyPaths[] = {{kPathMainQuery, "/api/v1/pss/modify/query"}};

// The layout names the location column warehouse_location_code, so "lc" finds nothing.
const ListPageDef kModifyPage{
    .table = "PSS_MODIFY_LIST",
    .mainList = CRZPSSInventoryModifyListSubDlg::kList,
    .uiTable = CRZPSSInventoryModifyListSubDlg::kUiTable,
    .caption = "修改记录:",
    .paths = kModifyPaths,
    .queryFields = kModifyBar,
    .columns = kModifyColumns,
    .layout = ListLayout::Own,
    .dateCaption = "盘点日期从:",
    .ticks = false,
    .ownColumns = true,
    .paletteGridLines = false,
    .listFlags = kFmtListFilterRow | kFmtNumeric,
    .uneditableGrid = true,
    .lookups = {.suppliers = true},
    .margins = PssStockMargins(0, 4),
};

} // namespace

CRZPSSInventoryModifyListSubDlg::CRZPSSInventoryModifyListSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kModifyPage)
{
}

// The shared stock layout goes first, so the base layout runs with the items of kModifyPage
// already placed. Constructor and layout must be given the same definition.
void CRZPSSInventoryModifyListSubDlg::OnLayout()
{
    (void)LayoutPssStockPage(*this, kModifyPage);
    CRZMainClientSubDlg::OnLayout();
}
