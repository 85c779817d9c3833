#include "Tavo/pss/stock/RZPSSInventoryTakeSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/pss/stock/PssStockBar.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <iterator>

namespace
{

// clang-format off
constexpr const char* kPssTakeColumns[] = {
    "supplier_name", "number", "name", "is_hold", "is_expired", "spec", "model", "package_stock", "bulk_stock",
    "stock", "r_stock", "unit", "in_days", "warehouse_location_code", "pallet_number", "classify_name", "batch",
    "descr", "expiry_date", "factory", "origin", "brand", "in_time", "package_unit", "package_dimension",
    "package_piece", "package_weight", "package_volume", "item_weight", "item_volume", "piece", "piece_unit",
    "weight", "weight_unit", "volume", "volume_unit", "stock_meter", "remark"};
// clang-format on

const ToolButtonDef kPssTakeButtons[] = {
    {.id = kCmdModifyStock, .caption = "修改库存", .right = "pss_moving"},
};

} // namespace

CRZPSSInventoryTakeSubDlg::CRZPSSInventoryTakeSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "PSS_GOODS_STOCK";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/v1/pss/lc/stock/query";
    m_pagingMode = 1;
    m_buttonMargin[0] = kPssStockLeft;
    m_buttonMargin[1] = 0;
    m_buttonMargin[3] = 4;
}

BOOL CRZPSSInventoryTakeSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    UsePlainPssStockGrid(*this);
    QuerySupplierNameCondition();
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZPSSInventoryTakeSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* column : kPssTakeColumns) {
        if (layout->FindColumn(column) != nullptr)
            (void)AddTableItem(list, layout, column);
    }
}

void CRZPSSInventoryTakeSubDlg::OnLayout()
{
    const PssBarUnits units = MeasurePssBar(*this, 80);
    const int Lw = units.caption;
    const int Fw = units.value;
    CControlItem* bar = ListQueryBar(*this);
    int x = kPssStockLeft;
    x += AddDateRange(bar, "库存变化从", Lw, Fw, x, kPssStockBarTop, kPssBarHeight, false);
    // A whole caption unit for "供应商:", which a half unit cuts into the date before it.
    const bool made = bar->FindItemSz("supplier_name") == nullptr;
    CControlItem* supplier = PlacePssBarItem(*this, *bar, "supplier_name", "供应商:", "combo", 64, x,
                                             kPssStockBarTop, Lw, Fw + Lw / 2);
    if (supplier != nullptr && made) {
        supplier->table_code_item_name = "id";
        supplier->table_descr_item_name = "name";
    }
    (void)PlacePssBarItem(*this, *bar, "number", "商品编码:", "edit", 16, x, kPssStockBarTop, Lw, Fw);
    PlacePssStockWarehouse(*this, *bar, x, Lw / 2, Fw + 60);
    MakePssBarWindows(*this, *bar);
    AddQueryButtons(x + 8, kPssStockBarTop, kPssBarHeight);

    CControlItem* list = PlacePssList(*this, kList, "商品库存列表:", kLayout, kPssStockLeft, kPssStockListTop,
                                      kFmtListFilterRow | kFmtNumeric);
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetGridColor(kPaletteGridLine);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, kPssStockListTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    AddToolButtons(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZPSSInventoryTakeSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    const int start = list->name_rc.right + 10;
    const int end = PlacePssToolButtons(*this, start, kPssStockCaptionTop, kPssTakeButtons);
    const int x = end > start ? end + 16 : start + 8;
    int w = 60;
    int h = 22;
    (void)MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    h = std::max(h, 24);
    const int y = kPssStockCaptionTop + (kPssCaptionRow - h) / 2;
    // Unticked on every opening: the choice is not read back from the settings.
    const bool made = FindItem("query_all") == nullptr;
    CControlItem* box = AddCheckBox("query_all", "查询全部", x, y, 120, h);
    if (box == nullptr)
        return;
    box->name_rc.SetRect(x, y, x + 120, y + h);
    box->value_rc = box->name_rc;
    if (made) {
        box->value = "0";
        box->default_value = "0";
    }
    if (box->window == nullptr && GetSafeHwnd() != nullptr)
        ControlItemContext().CreateControls(*box, *this, 0);
    else if (box->window != nullptr && box->window->GetSafeHwnd() != nullptr)
        box->window->MoveWindow(x, y, 120, h, TRUE);
}

void CRZPSSInventoryTakeSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    const CControlItem* box = FindItem("query_all");
    params->SetChildValue("rz_query_type", box != nullptr && box->GetValue() == "1" ? "check|all" : "check");
}

void CRZPSSInventoryTakeSubDlg::UpdateButtons()
{
    EnableItemById(kCmdModifyStock, GetCurrentRecord(FindItem(kList)) != nullptr ? TRUE : FALSE);
}

int CRZPSSInventoryTakeSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdModifyStock) {
        // Rights are checked where the command runs, not only where its button is made.
        if (HasPermission("pss_moving"))
            OpenModifyStock();
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZPSSInventoryTakeSubDlg::OpenModifyStock()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    // The count names its stock row by this ledger's id; without one it could only name none,
    // or another row.
    if (!IsPositiveId(row->GetValue("id"))) {
        (void)ShowWarning("库存记录不存在");
        return;
    }
    DialogOpenArgs args;
    args.owner = this;
    args.mode = 2;
    args.options = 1; // the purchase-sales-stock count
    for (const auto& [name, value] : row->Fields())
        args.SetField(name.c_str(), value);
    args.SetField("pss_goods_stock_id", row->GetValue("id"));
    args.SetField("id", "");
    args.SetField("new_batch", row->GetValue("batch"));
    args.SetField("new_pallet_number", row->GetValue("pallet_number"));
    const CSize size = FitSizeToScreen(700, 640);
    args.width = size.cx;
    args.height = size.cy;
    if (HasDialogCreator("CWarehouseModifyStockDlg"))
        (void)OpenDialogModal("CWarehouseModifyStockDlg", args);
}
