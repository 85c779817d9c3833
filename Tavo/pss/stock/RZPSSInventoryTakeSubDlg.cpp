/*
 * Lists location stock for counting and opens the stock count dialog for the current row.
 * kPssTakePage describes the page to the base class, and OnLayout places it with its tool button
 * and the query-all box. AddQueryType marks every query as a stock-taking one and widens it when
 * the box is ticked. OpenModifyStock copies the current row into the dialog's arguments, with the
 * row's id moved to a field of its own.
 */
#include "Tavo/pss/stock/RZPSSInventoryTakeSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/pss/stock/PssStockBar.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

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
    {.id = kCmdModifyStock,
     .caption = "修改库存",
     .right = "pss_moving",
     .handler = PageCommand(&CRZPSSInventoryTakeSubDlg::OpenModifyStock),
     .enable = ToolEnable::WithRow},
};

// A whole caption unit for "供应商:", which a half unit cuts into the date before it.
const QueryFieldDef kPssTakeBar[] = {
    {.name = "supplier_name",
     .caption = "供应商:",
     .kind = "combo",
     .lookupKey = "id",
     .lookupShown = "name",
     .length = 64,
     .halfCaptionMore = true},
    kStockGoodsCode,
    kPssStockWarehouse,
};

// The location tab queries this same path; the rz_query_type that AddQueryType sets is what tells
// the two requests apart.
const ApiPathDef kPssTakePaths[] = {{kPathMainQuery, "/api/v1/pss/lc/stock/query"}};

// The list shows the layout's columns; the default set is what the grid layout editor offers.
const ListPageDef kPssTakePage{
    .table = "PSS_GOODS_STOCK",
    .mainList = CRZPSSInventoryTakeSubDlg::kList,
    .uiTable = CRZPSSInventoryTakeSubDlg::kLayout,
    .caption = "商品库存列表:",
    .paths = kPssTakePaths,
    .tools = kPssTakeButtons,
    .queryFields = kPssTakeBar,
    .columns = kPssTakeColumns,
    .layout = ListLayout::Own,
    .dateCaption = "库存变化从",
    .ticks = false,
    .listFlags = kFmtListFilterRow | kFmtNumeric,
    .lookups = {.suppliers = true},
    .margins = PssStockMargins(0, 4),
};

} // namespace

CRZPSSInventoryTakeSubDlg::CRZPSSInventoryTakeSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kPssTakePage)
{
}

void CRZPSSInventoryTakeSubDlg::OnLayout()
{
    AddToolButtons(LayoutPssStockPage(*this, kPssTakePage));
    CRZMainClientSubDlg::OnLayout();
}

void CRZPSSInventoryTakeSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    const int start = list->name_rc.right + 10;
    // If no button was placed, as can happen without its right, the end does not pass the start
    // and the box moves up to the caption. With the caption ending at 200, start is 210: a button
    // ending at 290 puts the box at 306, no button puts it at 218.
    const int end = PlacePssToolButtons(*this, start, kPssStockCaptionTop, kPssTakeButtons);
    // Unticked on every opening: the choice is not read back from the settings.
    PlacePssStockCheck(*this, "query_all", "查询全部", end > start ? end + 16 : start + 8, 120, "0");
}

void CRZPSSInventoryTakeSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    const CControlItem* box = FindItem("query_all");
    // The type is sent in both states, so a missing box still gives a plain stock-taking query.
    params->SetChildValue("rz_query_type", box != nullptr && box->GetValue() == "1" ? "check|all" : "check");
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
    // The whole row is copied first and single fields are replaced after it; the other way round,
    // the loop would put the row's id back. A row with id 57 opens the dialog with
    // pss_goods_stock_id 57 and an empty id.
    for (const auto& [name, value] : row->Fields())
        args.SetField(name.c_str(), value);
    args.SetField("pss_goods_stock_id", row->GetValue("id"));
    args.SetField("id", "");
    // The new batch and pallet start out equal to the present ones, so a count that touches only
    // the quantity carries them over unchanged.
    args.SetField("new_batch", row->GetValue("batch"));
    args.SetField("new_pallet_number", row->GetValue("pallet_number"));
    const CSize size = FitSizeToScreen(700, 640);
    args.width = size.cx;
    args.height = size.cy;
    // Without a registered creator for the dialog the command ends quietly.
    if (HasDialogCreator("CWarehouseModifyStockDlg"))
        (void)OpenDialogModal("CWarehouseModifyStockDlg", args);
}
