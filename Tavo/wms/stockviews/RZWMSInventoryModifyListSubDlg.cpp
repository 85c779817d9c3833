/*
 * Shows stock corrections as a list and lets staff invalidate them or have them turned into
 * orders. The constant tables describe paths, bar, buttons, columns and layout, and the
 * constructor passes the page and its form to the shared record-list base, which builds the view
 * from them. ConvertToOrders is the one action coded here: it settles on a warehouse and posts a
 * single request.
 */
#include "Tavo/wms/stockviews/RZWMSInventoryModifyListSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/params/ParamItem.h"

namespace
{

// Old and new values stand side by side so that a correction can be read across the row. The order
// within a pair varies: new_stock comes before stock, followed by differ, while batch, pallet,
// weight and the three r_ sizes show the old value first.
constexpr const char* kModifyColumns[] = {"op_time",
                                          "customer_name",
                                          "warehouse_name",
                                          "number",
                                          "name",
                                          "warehouse_location_code",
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
                                          "created_time"};

// The conversion path is not in this table; ConvertToOrders passes it to PostSave itself. The
// count records tab uses the same main query path, so a change in its reply touches both tabs.
const ApiPathDef kModifyPaths[] = {{kPathMainQuery, "/api/queryWMSStockModifyList"},
                                   {kPathInvalidate, "/api/invalidWMSStockModifyList"}};

// The warehouse_id item that ConvertToOrders looks for is not one of these fields, which is why
// that method copes with finding none.
const QueryFieldDef kModifyBar[] = {kStockGoodsCode, kStockCustomerNamed};

// For the staff alone; 转换为进出库 as wide as its caption needs.
const ToolButtonDef kModifyTools[] = {
    {.id = kCmdInvalidate,
     .caption = "作废",
     .right = "wms_modify_stock_list_invalid",
     .shownWhen = StaffLogin},
    {.id = kCmdInternalTransfer,
     .caption = "转换为进出库",
     .handler = PageCommand(&CRZWMSInventoryModifyListSubDlg::ConvertToOrders),
     .sizedBy = "转换为进出库",
     .extraWidth = 12,
     .shownWhen = StaffLogin},
};

// The list and the table share one name here. The base class's OnSaveItemsReply handles that case,
// so that a reply updates rows instead of being taken for a record form.
const ListPageDef kModifyPage{
    .table = "WMS_GOODS_STOCK_MODIFY_LIST",
    .mainList = CRZWMSInventoryModifyListSubDlg::kList,
    .uiTable = "ui_table_wms_goods_stock_modify_list",
    .paths = kModifyPaths,
    .tools = kModifyTools,
    .queryFields = kModifyBar,
    .columns = kModifyColumns,
    .layout = ListLayout::Own,
};

// Page default columns and a tick box in every row; 只显选中 after the list's caption, which
// would otherwise stand under the box.
const StockViewForm kModifyForm{.listCaption = "修改记录:",
                                .listFlags = kFmtOwnColumns | kFmtListCheckBoxes,
                                .bar = {.row = {4, 32}, .dateCaption = "盘点日期从:"},
                                .listTop = 45 + 20,
                                .showSelectedGap = 10};

} // namespace

// The base keeps the address of kModifyForm for later layouts, so the form must have static
// storage and cannot be a local or temporary.
CRZWMSInventoryModifyListSubDlg::CRZWMSInventoryModifyListSubDlg(CWnd* pParentWnd)
    : CRZWMSInventorySubDlg(pParentWnd, kModifyPage, kModifyForm)
{
    // The base constructor has already set entries 0 and 3 to 4, so the first four margins end up
    // as 4, 0, 4, 4.
    m_buttonMargin[1] = 0;
    m_buttonMargin[2] = 4;
}

void CRZWMSInventoryModifyListSubDlg::ConvertToOrders()
{
    // The service turns every open correction of the warehouse into orders, so the warehouse is
    // the one the user is looking at; without one nothing goes out, since an empty id could
    // reach every warehouse.
    CString warehouse;
    // A missing item and an item with an empty value both leave the string empty and lead to the
    // session's warehouse. With 7 in the bar and 12 in the session, 7 is sent; with an empty bar,
    // 12 is sent.
    if (const CControlItem* shown = FindItemIn(m_queryContainerName, "warehouse_id"))
        warehouse = shown->GetValue();
    if (warehouse.IsEmpty())
        warehouse = DialogEnvironment().GetCurrentWarehouseId();
    if (warehouse.IsEmpty()) {
        (void)ShowWarning("请先选择要转换的仓库！");
        // Leaves before the request is built, so the service is not called.
        return;
    }
    CAPPParamItem request;
    // The warehouse is the sole condition sent. Ticked rows and the bar's other filters do not
    // narrow what is converted.
    request.AddChild("warehouse_id", warehouse.str());
    (void)PostSave("/api/wms/stock/modify/convert", kList, &request, 0);
}
