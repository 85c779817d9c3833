#include "Tavo/pss/stock/RZPSSInventorySubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/pss/common/PssNumbers.h"
#include "Tavo/pss/stock/PssStockBar.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>

namespace
{

// clang-format off
constexpr const char* kPssTotalColumns[] = {
    "supplier_name", "number", "name", "is_hold", "spec", "model", "package_stock", "bulk_stock", "stock",
    "r_stock", "unit", "in_days", "lc", "pallet_number", "classify_name", "batch", "descr", "factory",
    "origin", "brand", "production_date", "expiry_date", "package_unit", "package_dimension",
    "package_piece", "package_weight", "package_volume", "item_weight", "item_volume", "piece", "piece_unit",
    "weight", "weight_unit", "volume", "volume_unit", "stock_meter", "remark"};
// clang-format on

// A stock figure of a row: empty counts as 0, and so does a text the checked read refuses, so a
// corrupt figure never raises an alarm.
INT64 PssTotalAmount(const CString& text)
{
    return pss_numbers::ReadChecked(text.str(), pss_numbers::kQuantityDecimals).value_or(0);
}

} // namespace

CRZPSSInventorySubDlg::CRZPSSInventorySubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "PSS_GOODS_STOCK";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/v1/pss/stock/query";
    m_pagingMode = 1;
    m_buttonMargin[0] = kPssStockLeft;
    m_buttonMargin[1] = 0;
    m_buttonMargin[3] = 4;
}

BOOL CRZPSSInventorySubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    UsePlainPssStockGrid(*this);
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZPSSInventorySubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* column : kPssTotalColumns) {
        if (layout->FindColumn(column) != nullptr)
            (void)AddTableItem(list, layout, column);
    }
}

void CRZPSSInventorySubDlg::OnColumnsBuilt()
{
    CRZMainClientSubDlg::OnColumnsBuilt();
    DropPlaceColumns();
}

void CRZPSSInventorySubDlg::DropPlaceColumns()
{
    for (const char* name : {"lc", "pallet_number"}) {
        if (CMyListCtrl* grid = GetMainListControl()) {
            for (int index = grid->GetColumnCount() - 1; index >= 0; --index) {
                const ColumnInfo* column = grid->GetColumn(index);
                if (column != nullptr && column->Name() == name)
                    grid->DeleteColumn(index);
            }
        }
        if (CControlItem* list = FindItem(kList))
            list->RemoveChildrenByName(name);
    }
}

void CRZPSSInventorySubDlg::OnLayout()
{
    const PssBarUnits units = MeasurePssBar(*this, 80);
    const int Lw = units.caption;
    const int Fw = units.value;
    CControlItem* bar = ListQueryBar(*this);
    int x = kPssStockLeft;
    PlacePssStockCustomer(*this, *bar, x, units);
    (void)PlacePssBarItem(*this, *bar, "number", "商品编码:", "edit", 16, x, kPssStockBarTop, Lw, Fw);
    (void)PlacePssBarItem(*this, *bar, "name", "品名:", "edit", 128, x, kPssStockBarTop, Lw / 2, Fw + 20);
    (void)PlacePssBarItem(*this, *bar, "batch", "批号:", "edit", 32, x, kPssStockBarTop, Lw / 2, Fw + 20);
    PlacePssStockWarehouse(*this, *bar, x, Lw / 2, Fw + 60);
    AddQueryButtons(x + 8, kPssStockBarTop, kPssBarHeight);

    const bool first = FindItem(kList) == nullptr;
    CControlItem* list = PlacePssList(*this, kList, "商品库存列表:", kLayout, kPssStockLeft, kPssStockListTop,
                                      kFmtListFilterRow | kFmtOwnColumns | kFmtNumeric);
    if (first)
        DropPlaceColumns();
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetGridColor(kPaletteGridLine);
    AddLayoutButtons(list, true);
    AddBatchCheck(list);
    AddExcelButtons(list, 1, kPssStockListTop, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZPSSInventorySubDlg::AddBatchCheck(CControlItem* list)
{
    if (list == nullptr)
        return;
    int w = 60;
    int h = 22;
    (void)MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    h = std::max(h, 24);
    const int x = list->name_rc.right + 16;
    const int y = kPssStockCaptionTop + (kPssCaptionRow - h) / 2;
    const bool made = FindItem("list_batch") == nullptr;
    CControlItem* box = AddCheckBox("list_batch", "按批号列", x, y, 80 + 16, h);
    if (box == nullptr)
        return;
    box->name_rc.SetRect(x, y, x + 80 + 16, y + h);
    box->value_rc = box->name_rc;
    if (made) {
        box->value = GetConfigValue("list_batch") == "true" ? "1" : "0";
        box->default_value = box->value;
    }
    if (box->window == nullptr && GetSafeHwnd() != nullptr)
        ControlItemContext().CreateControls(*box, *this, 0);
    else if (box->window != nullptr && box->window->GetSafeHwnd() != nullptr)
        box->window->MoveWindow(x, y, 80 + 16, h, TRUE);
}

void CRZPSSInventorySubDlg::AddQueryType(CAPPParamItem* params)
{
    const CControlItem* box = FindItem("list_batch");
    if (params != nullptr && box != nullptr && box->GetValue() == "1")
        params->SetChildValue("rz_query_type", "batch");
}

void CRZPSSInventorySubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    const std::string stock = row->GetChildValue("stock");
    const auto onHand = pss_numbers::ReadChecked(stock, pss_numbers::kQuantityDecimals);
    const auto held =
        pss_numbers::ReadChecked(row->GetChildValue("hold_stock"), pss_numbers::kQuantityDecimals);
    // Two 18-digit figures can differ by more than 64 bits hold; such a row shows no released
    // figure. (The checked read keeps -held in range.)
    INT64 released = 0;
    if (onHand && held && FixedCheckedAdd(*onHand, -*held, released))
        row->SetChildValue("release_stock", FixedToString(released, pss_numbers::kQuantityDecimals));
    else
        row->SetChildValue("release_stock", "");
    if (!stock.empty() && onHand) {
        // The record's units are UTF-8, and so is the text made of them.
        CRZTable record;
        record.LoadFromItem(row);
        row->SetChildValue("descr", FormatGoodsQuantity(*onHand, &record).str());
    }
}

void CRZPSSInventorySubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    grid->SetRowTextColor(rowId, kPaletteText);
    grid->SetRowBkColor(rowId, 0);
    const INT64 total = PssTotalAmount(record->GetValue("total_stock"));
    const INT64 high = PssTotalAmount(record->GetValue("alarm_stock_h"));
    const INT64 low = PssTotalAmount(record->GetValue("alarm_stock_l"));
    COLORREF text = 0;
    COLORREF background = 0;
    if (high > 0 && total >= high) {
        text = kPaletteText;
        background = kPalettePaleGreenBack;
    } else if (low > 0 && total <= low) {
        text = kPaletteAquaText;
        background = kPaletteFireBrickBack;
    } else {
        return;
    }
    for (const char* name : {"number", "stock"}) {
        if (const ColumnInfo* column = grid->FindColumnByName(name)) {
            grid->SetItemTextColor(rowId, column->m_index, text);
            grid->SetItemBkColor(rowId, column->m_index, background);
        }
    }
}
