#include "Tavo/wms/stockviews/RZWMSInventoryModifyListSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/stockviews/StockRecordBar.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

constexpr int kModifyLeft = 4;
constexpr int kModifyListTop = 45 + 20;

constexpr const char* kModifyColumns[] = {
    "op_time", "customer_name", "warehouse_name", "number", "name", "warehouse_location_code", "unit",
    "new_stock", "stock", "differ", "batch", "new_batch", "pallet_number", "new_pallet_number", "origin",
    "factory", "production_date", "expiry_date", "m_remark", "i_weight", "new_i_weight", "r_l", "new_r_l",
    "r_w", "new_r_w", "r_h", "new_r_h", "op_name", "op", "created_time"};

bool IsCustomerAccount()
{
    return DialogEnvironment().GetUserType() == "custom";
}

const ApiPathDef kModifyPaths[] = {{kPathMainQuery, "/api/queryWMSStockModifyList"},
                                   {kPathInvalidate, "/api/invalidWMSStockModifyList"}};

const QueryFieldDef kModifyBar[] = {kStockGoodsCode, kStockCustomerNamed};

const ListPageDef kModifyPage{
    .table = "WMS_GOODS_STOCK_MODIFY_LIST",
    .mainList = CRZWMSInventoryModifyListSubDlg::kList,
    .uiTable = "ui_table_wms_goods_stock_modify_list",
    .paths = kModifyPaths,
    .queryFields = kModifyBar,
    .columns = kModifyColumns,
    .layout = ListLayout::Own,
};

} // namespace

CRZWMSInventoryModifyListSubDlg::CRZWMSInventoryModifyListSubDlg(CWnd* pParentWnd)
    : CRZWMSInventorySubDlg(pParentWnd, kModifyPage)
{
    m_buttonMargin[0] = kModifyLeft;
    m_buttonMargin[1] = 0;
    m_buttonMargin[2] = kModifyLeft;
    m_buttonMargin[3] = 4;
}

void CRZWMSInventoryModifyListSubDlg::OnLayout()
{
    const StockBarWidths widths = MeasureStockBar(*this);
    const StockRecordRow row{4, 32};
    CControlItem* bar = ListQueryBar(*this);
    int x = kModifyLeft;
    PlaceStockDates(*this, *bar, "盘点日期从:", x, row, widths.label, widths.value);
    PlaceQueryFields(*this, *bar, kModifyPage.queryFields, x, widths.label, widths.value, row.y, row.h);
    PlaceStockWarehouseCombo(*this, *bar, x, widths.label / 2, widths.value + 60, false, row.y, row.h);
    AddQueryButtons(x + 8, row.y, row.h);

    // Page default columns and a tick box in every row.
    CControlItem* list = PlaceQueryList(*this, kList, "修改记录:", "ui_table_wms_goods_stock_modify_list",
                                        kFmtOwnColumns | kFmtListCheckBoxes, kModifyLeft, kModifyListTop);
    // The layout buttons first: the action row stops short of them.
    AddLayoutButtons(list, true);
    AddActionButtons(list);
    AddExcelButtons(list, 1, kModifyListTop - kStockCaptionRow, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZWMSInventorySubDlg::OnLayout();
}

void CRZWMSInventoryModifyListSubDlg::AddActionButtons(CControlItem* list)
{
    const int captionTop = kModifyListTop - kStockCaptionRow;
    // After the grid's caption, which would otherwise stand under the box.
    const int x = AddShowSelectedOnlyCheck(list->name_rc.right + 10, captionTop + 2);
    MakeItemWindow(FindItem("show_select_only"));
    int w = 60;
    int h = 22;
    (void)MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    int convertWidth = 60;
    int convertHeight = 22;
    (void)MeasureButtonText("small_button", "转换为进出库", convertWidth, convertHeight, nullptr);
    // 70 px, or as wide as its caption needs.
    const int convert = std::max(70, convertWidth + 12);
    const StockActionButton buttons[] = {
        {kCmdInvalidate, "作废", "wms_modify_stock_list_invalid", true, 0, 0},
        {kCmdInternalTransfer, "转换为进出库", nullptr, true, 0, convert - w},
    };
    (void)PlaceStockActionButtons(*this, *list, x, buttons, std::size(buttons));
}

int CRZWMSInventoryModifyListSubDlg::OnCommandId(int code, int id)
{
    // Rights are checked where the command runs, not only where its button is made.
    if ((id == kCmdInvalidate || id == kCmdInternalTransfer) && IsCustomerAccount())
        return 1;
    if (id == kCmdInvalidate && !HasPermission("wms_modify_stock_list_invalid"))
        return 1;
    if (id == kCmdInternalTransfer) {
        ConvertToOrders();
        return 1;
    }
    return CRZWMSInventorySubDlg::OnCommandId(code, id);
}

void CRZWMSInventoryModifyListSubDlg::ConvertToOrders()
{
    // The service turns every open correction of the warehouse into orders, so the warehouse is
    // the one the user is looking at; without one nothing goes out, since an empty id could
    // reach every warehouse.
    CString warehouse;
    if (const CControlItem* shown = FindItemIn(m_queryContainerName, "warehouse_id"))
        warehouse = shown->GetValue();
    if (warehouse.IsEmpty())
        warehouse = DialogEnvironment().GetCurrentWarehouseId();
    if (warehouse.IsEmpty()) {
        (void)ShowWarning("请先选择要转换的仓库！");
        return;
    }
    CAPPParamItem request;
    request.AddChild("warehouse_id", warehouse.str());
    (void)PostSave("/api/wms/stock/modify/convert", kList, &request, 0);
}
