/*
 * Lists stock for counting and opens a dialog to correct the current row. AddQueryType marks the
 * query as a count, widened when the 查询全部 box is ticked. OpenModifyStock copies the row into the
 * dialog's arguments as a new correction. The list is not changed directly afterwards; it waits
 * for the stock event named in kCountEvents.
 */
#include "Tavo/wms/stockviews/RZWMSInventoryTakeStockSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

const ApiPathDef kCountPaths[] = {{kPathMainQuery, "/api/queryWMSInventoryCount"}};
const char* const kCountEvents[] = {"wms_goods_stock"};

const QueryFieldDef kCountBar[] = {kStockCustomer, kStockGoodsCode};

// Enabled exactly while a row is current.
const ToolButtonDef kCountTools[] = {
    {.id = kCmdModifyStock,
     .caption = "修改库存",
     .right = "wms_take_stock",
     .handler = PageCommand(&CRZWMSInventoryTakeStockSubDlg::OpenModifyStock),
     .enable = ToolEnable::WithRow}};

// The name "query_all" must match the one AddQueryType looks up; otherwise the box would have no
// effect on the query.
constexpr StockOptionBox kCountOptions[] = {{"query_all", "查询全部", 120, false}};

const ListPageDef kCountPage{
    .table = "WMS_GOODS_STOCK",
    .mainList = CRZWMSInventoryTakeStockSubDlg::kList,
    .uiTable = "ui_table_wms_goods_stock_with_goods",
    .paths = kCountPaths,
    .events = kCountEvents,
    .tools = kCountTools,
    .queryFields = kCountBar,
    .layout = ListLayout::Own,
};

const StockViewForm kCountForm{
    .listCaption = "商品库存列表:", .bar = {.dateCaption = "库存变化从"}, .options = kCountOptions};

} // namespace

CRZWMSInventoryTakeStockSubDlg::CRZWMSInventoryTakeStockSubDlg(CWnd* pParentWnd)
    : CRZWMSInventorySubDlg(pParentWnd, kCountPage, kCountForm)
{
    m_queryType = "check";
}

// Sends "check" normally and "check|all" when the box holds "1". The suffix goes on a local copy,
// so m_queryType stays "check" and repeated queries do not pile up suffixes.
void CRZWMSInventoryTakeStockSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    std::string type = m_queryType.str();
    if (const CControlItem* all = FindItem("query_all"); all != nullptr && all->GetValue() == "1")
        type += "|all";
    params->SetChildValue("rz_query_type", type);
}

void CRZWMSInventoryTakeStockSubDlg::OpenModifyStock()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    // Without a current row there is nothing to correct, so no dialog opens.
    if (row == nullptr)
        return;
    // The correction is a new record linked to the stock row, its new batch and pallet as now.
    DialogOpenArgs args;
    args.owner = this;
    args.mode = 2;
    // Copies the whole row first; the assignments below then replace single fields and must stay
    // after this loop.
    for (const auto& [name, value] : row->Fields())
        args.SetField(name.c_str(), value);
    // For a stock row with id 58, the dialog gets wms_goods_stock_id 58 and an empty id. If the
    // copied id were left in place, the correction would carry the stock row's id as its own.
    args.SetField("wms_goods_stock_id", row->GetValue("id"));
    args.SetField("id", "");
    args.SetField("new_batch", row->GetValue("batch"));
    args.SetField("new_pallet_number", row->GetValue("pallet_number"));
    // 700 by 640 is the wanted size; the fitted result is what the dialog gets.
    const CSize size = FitSizeToScreen(700, 640);
    args.width = size.cx;
    args.height = size.cy;
    // The page changes only by the stock event the dialog's save publishes.
    if (HasDialogCreator("CWarehouseModifyStockDlg"))
        (void)OpenDialogModal("CWarehouseModifyStockDlg", args);
}
