#include "Tavo/pss/stock/RZPSSInventoryModifyListSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/pss/common/PssPageParts.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

namespace
{

constexpr int kModifyMarginX = 4;
constexpr int kModifyRow = 40;
// The framework's first query-bar spacing (45 px) and 20 px more.
constexpr int kModifyListBelow = 65;

constexpr const char* kModifyColumns[] = {
    "op_time",        "supplier_name", "warehouse_name", "number",          "name",          "lc",
    "unit",           "new_stock",     "stock",          "differ",          "batch",         "new_batch",
    "pallet_number",  "new_pallet_number", "origin",     "factory",         "production_date", "expiry_date",
    "m_remark",       "i_weight",      "new_i_weight",   "r_l",             "new_r_l",       "r_w",
    "new_r_w",        "r_h",           "new_r_h",        "op_name",         "op",            "created_time",
};

} // namespace

CRZPSSInventoryModifyListSubDlg::CRZPSSInventoryModifyListSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "PSS_MODIFY_LIST";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/v1/pss/modify/query";
    m_buttonMargin[0] = kModifyMarginX;
    m_buttonMargin[1] = 0;
    m_buttonMargin[3] = kModifyMarginX;
}

BOOL CRZPSSInventoryModifyListSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->SetEditable(false);
        grid->Redraw();
    }
    QuerySupplierNameCondition();
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZPSSInventoryModifyListSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kUiTable);
    if (list == nullptr || layout == nullptr)
        return;
    // The layout names the location column warehouse_location_code, so "lc" finds nothing.
    for (const char* name : kModifyColumns)
        if (layout->FindColumn(name) != nullptr)
            (void)AddTableItem(list, layout, name);
}

void CRZPSSInventoryModifyListSubDlg::OnLayout()
{
    const PssBarUnits units = MeasurePssBar(*this, 80);
    const int K = units.caption;
    const int V = units.value;
    CControlItem* bar = ListQueryBar(*this);
    const int top = 0;
    int x = kModifyMarginX + AddDateRange(bar, "盘点日期从:", K, V, kModifyMarginX, top, kModifyRow, false);
    (void)PlacePssBarItem(*this, *bar, "number", "商品编码:", "edit", 16, x, top, K, V);
    const bool madeSupplier = bar->FindItemSz("supplier_name") == nullptr;
    CControlItem* supplier =
        PlacePssBarItem(*this, *bar, "supplier_name", "供应商:", "combo", 64, x, top, K, V + V / 2);
    if (supplier != nullptr && madeSupplier) {
        supplier->table_name = "RZ_CUSTOMER";
        supplier->table_code_item_name = "id";
        supplier->table_descr_item_name = "name";
        (void)supplier->AddItem("", "", "", "", "", 0);
    }
    if (DialogEnvironment().GetMultiWarehouse() == "multi") {
        const bool madeWarehouse = bar->FindItemSz("warehouse_id") == nullptr;
        CControlItem* warehouse =
            PlacePssBarItem(*this, *bar, "warehouse_id", "仓库:", "combo", 32, x, top, K / 2, V + 60);
        if (warehouse != nullptr && madeWarehouse) {
            warehouse->table_code_item_name = "id";
            warehouse->table_descr_item_name = "name";
            (void)warehouse->AddItem("", "", "", "", "", 0);
        }
    }
    MakePssBarWindows(*this, *bar);
    AddQueryButtons(x + 8, top, kModifyRow);

    const int listTop = top + kModifyListBelow;
    // 0x10 the totals row, 0x20000000 the filter row, 0x100 the page's own columns.
    CControlItem* list = PlacePssList(*this, kList, "修改记录:", kUiTable, kModifyMarginX, listTop,
                                      kFmtListFilterRow | kFmtOwnColumns | kFmtNumeric);
    if (list != nullptr) {
        AddLayoutButtons(list, true);
        AddExcelButtons(list, 1, listTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                        GetSafeHwnd() != nullptr);
    }
    CRZMainClientSubDlg::OnLayout();
}
