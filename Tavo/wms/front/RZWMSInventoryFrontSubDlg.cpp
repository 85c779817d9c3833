#include "Tavo/wms/front/RZWMSInventoryFrontSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/wms/front/FrontPageLayout.h"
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

} // namespace

CRZWMSInventoryFrontSubDlg::CRZWMSInventoryFrontSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "WMS_FRONT_STOCK";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryWMSFrontStock";
    m_apiPaths[kPathImport] = "/api/insertWMSFrontStock";
    m_importKind = "wms_front_stock";
    m_importUITable = "ui_table_wms_front_stock";
    m_pagingMode = 1;
    m_buttonMargin[0] = kFrontStockLeft;
    m_buttonMargin[1] = 0;
}

BOOL CRZWMSInventoryFrontSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZWMSInventoryFrontSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kUITable);
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* name : kFrontStockColumns) {
        if (layout->FindColumn(name) != nullptr)
            (void)AddTableItem(list, layout, name);
    }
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
        const bool imports = HasPermission("wms_inventory_import");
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
