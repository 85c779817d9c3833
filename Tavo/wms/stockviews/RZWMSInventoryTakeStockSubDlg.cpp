#include "Tavo/wms/stockviews/RZWMSInventoryTakeStockSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/stockviews/StockRecordBar.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr int kCountLeft = 4;
constexpr int kCountListTop = kStockBarTop + kStockBarHeight + 8 + kStockCaptionRow;

const ApiPathDef kCountPaths[] = {{kPathMainQuery, "/api/queryWMSInventoryCount"}};
const char* const kCountEvents[] = {"wms_goods_stock"};

const QueryFieldDef kCountBar[] = {kStockCustomer, kStockGoodsCode};

const ListPageDef kCountPage{
    .table = "WMS_GOODS_STOCK",
    .mainList = CRZWMSInventoryTakeStockSubDlg::kList,
    .uiTable = "ui_table_wms_goods_stock_with_goods",
    .paths = kCountPaths,
    .events = kCountEvents,
    .queryFields = kCountBar,
    .layout = ListLayout::Own,
};

} // namespace

CRZWMSInventoryTakeStockSubDlg::CRZWMSInventoryTakeStockSubDlg(CWnd* pParentWnd)
    : CRZWMSInventorySubDlg(pParentWnd, kCountPage)
{
    m_queryType = "check";
    m_buttonMargin[0] = kCountLeft;
    m_buttonMargin[3] = 4;
}

void CRZWMSInventoryTakeStockSubDlg::OnLayout()
{
    const StockBarWidths widths = MeasureStockBar(*this);
    const StockRecordRow row{kStockBarTop, kStockBarHeight};
    CControlItem* bar = ListQueryBar(*this);
    int x = kCountLeft;
    PlaceStockDates(*this, *bar, "库存变化从", x, row, widths.label, widths.value);
    PlaceQueryFields(*this, *bar, kCountPage.queryFields, x, widths.label, widths.value, kStockBarTop,
                     kStockBarHeight);
    PlaceStockWarehouseCombo(*this, *bar, x, widths.label / 2, widths.value + 60, false);
    AddQueryButtons(x + 8, row.y, row.h);

    CControlItem* list = PlaceQueryList(*this, kList, "商品库存列表:", "ui_table_wms_goods_stock_with_goods",
                                        0, kCountLeft, kCountListTop);
    // The layout buttons first: the action row stops short of them.
    AddLayoutButtons(list, true);
    AddActionButtons(list);
    AddExcelButtons(list, 1, kCountListTop - kStockCaptionRow, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZWMSInventorySubDlg::OnLayout();
}

void CRZWMSInventoryTakeStockSubDlg::AddActionButtons(CControlItem* list)
{
    const StockActionButton modify[] = {{kCmdModifyStock, "修改库存", "wms_take_stock", false, 0, 0}};
    const int x = PlaceStockActionButtons(*this, *list, list->name_rc.right + 10, modify, 1);
    const int top = kCountListTop - kStockCaptionRow + 3;
    const bool made = FindItem("query_all") == nullptr;
    CControlItem* box = AddCheckBox("query_all", "查询全部", x, top, 120, 22);
    box->name_rc.SetRect(x, top, x + 120, top + 22);
    box->value_rc = box->name_rc;
    if (made) {
        box->value = "0";
        box->default_value = "0";
    }
    MakeItemWindow(box);
}

void CRZWMSInventoryTakeStockSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    std::string type = m_queryType.str();
    if (const CControlItem* all = FindItem("query_all"); all != nullptr && all->GetValue() == "1")
        type += "|all";
    params->SetChildValue("rz_query_type", type);
}

void CRZWMSInventoryTakeStockSubDlg::UpdateButtons()
{
    EnableItemById(kCmdModifyStock, GetCurrentRecord(FindItem(kList)) != nullptr ? TRUE : FALSE);
}

int CRZWMSInventoryTakeStockSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdModifyStock) {
        // Rights are checked where the command runs, not only where its button is made.
        if (HasPermission("wms_take_stock"))
            OpenModifyStock();
        return 1;
    }
    return CRZWMSInventorySubDlg::OnCommandId(code, id);
}

void CRZWMSInventoryTakeStockSubDlg::OpenModifyStock()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    // The correction is a new record linked to the stock row, its new batch and pallet as now.
    DialogOpenArgs args;
    args.owner = this;
    args.mode = 2;
    for (const auto& [name, value] : row->Fields())
        args.SetField(name.c_str(), value);
    args.SetField("wms_goods_stock_id", row->GetValue("id"));
    args.SetField("id", "");
    args.SetField("new_batch", row->GetValue("batch"));
    args.SetField("new_pallet_number", row->GetValue("pallet_number"));
    const CSize size = FitSizeToScreen(700, 640);
    args.width = size.cx;
    args.height = size.cy;
    // The page changes only by the stock event the dialog's save publishes.
    if (HasDialogCreator("CWarehouseModifyStockDlg"))
        (void)OpenDialogModal("CWarehouseModifyStockDlg", args);
}
