// 订单管理: its def (a query bar with the time kind before the date range, the grid's columns, the
// button row), its row colours and the id index that lets a data event touch only the changed
// rows.

#include "Tavo/tms/orders/RZTMSOrderMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RowsById.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/orders/OrderListColumns.h"
#include "Tavo/tms/orders/OrderListForm.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr auto kOrderColumns = JoinColumns(
    {"po_time", "number", "s_order_number", "order_type", "business_type", "pickup_date", "service_date",
     "update_count", "batch_count", "order_state", "warehouse_state", "transport_state", "pickup_type",
     "origin_warehouse", "origin_station", "dest_station", "customer_name"},
    kOrderGoodsColumns, kOrderCarriageColumns, kPartyColumns, {"remark"});

constexpr const char* kOrderTimeKinds[] = {"po_time", "下单时间从:", "pickup_date", "提货时间从:", nullptr};

const QueryFieldDef kOrderBar[] = {
    {.name = "number", .length = 16, .flags = kFmtFramed},
    {.name = "customer_name",
     .wide = true,
     .kind = "combo",
     .captionLess = 20,
     .lookupKey = "id",
     .lookupShown = "name",
     .length = 32,
     .flags = kFmtFramed | kFmtComboSelectFirst},
    {.name = "order_state",
     .caption = "状态:",
     .kind = "combo",
     .captionLess = 30,
     .length = 16,
     .flags = kFmtFramed | kFmtCoded | kFmtComboSelectFirst},
    {.name = "order_type",
     .kind = "combo",
     .length = 16,
     .flags = kFmtFramed | kFmtCoded | kFmtComboSelectFirst},
};

// The fee editors are the company's own, and open only online.
bool FeesOpen()
{
    const CDialogEnvironment& session = DialogEnvironment();
    return session.GetUserType() != "custom" && !session.IsOffline();
}

// The fee buttons keep their room after the stock buttons when they are not shown.
const ToolButtonDef kOrderTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rz_order_new"},
    {.id = kCmdInvalidate, .caption = "作废", .right = "rz_order_invalid", .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_order_delete"},
    {.id = kCmdVerify, .caption = "审核", .right = "rz_order_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "rz_order_unverify"},
    {.id = kCmdOrderActions, .caption = "订单操作"},
    {.id = kCmdStockIn, .caption = "入库", .right = "rz_order_inwarehouse", .gap = 8},
    {.id = kCmdStockOut, .caption = "出库", .right = "rz_order_outwarehouse", .roomAfter = 8},
    {.id = kCmdAddIncome, .caption = "添加收入", .right = "rz_order_fee_update", .shownWhen = FeesOpen},
    {.id = kCmdAdd, .caption = "添加支出", .right = "rz_order_expense_new", .shownWhen = FeesOpen},
};

const ApiPathDef kOrderPaths[] = {
    {kPathMainQuery, "/api/queryRZOrder"},    {kPathImport, "/api/insertRZOrder"},
    {kPathInvalidate, "/api/invalidRZOrder"}, {kPathRestore, "/api/uninvalidRZOrder"},
    {kPathDelete, "/api/deleteRZOrder"},      {kPathVerify, "/api/verifyRZOrder"},
    {kPathUnverify, "/api/unverifyRZOrder"},
};

constexpr const char* kOrderEvents[] = {"rz_order", "event_department_changed"};

// The order lists' form with a plain grid: no filter row, no framed or numeric cells.
constexpr ListPageDef PlainGrid(ListPageDef def)
{
    def.listFlags = 0;
    return def;
}

const ListPageDef kOrderPage = PlainGrid(
    OrderListForm({.table = "RZ_ORDER",
                   .mainList = CRZTMSOrderMgSubDlg::kMainList,
                   .uiTable = CRZTMSOrderMgSubDlg::kUITable,
                   .caption = "订单管理:",
                   .stateField = "order_state",
                   .profileSection = "/tms/order_mg",
                   .paths = kOrderPaths,
                   .events = kOrderEvents,
                   .tools = kOrderTools,
                   .queryFields = kOrderBar,
                   .columns = kOrderColumns,
                   .excel = {.importKind = "rz_order", .importUITable = CRZTMSOrderMgSubDlg::kUITable},
                   .timeKinds = kOrderTimeKinds,
                   .queryType = "fee|sum"}));

} // namespace

CRZTMSOrderMgSubDlg::CRZTMSOrderMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd, kOrderPage)
{
}

void CRZTMSOrderMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    ++m_rowsFormatted;
    if (grid == nullptr)
        return;
    MarkRowCounters(grid, rowId, record);
    if (grid->GetCheck(rowId, 0) != 0) {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, kPaletteCheckedRow);
    } else {
        PaintRowState(grid, rowId, record);
    }
}

void CRZTMSOrderMgSubDlg::ApplyRowToList(CControlItem* list, CAPPParamItem* row)
{
    CMyListCtrl* grid = list != nullptr && list->name == kMainList ? GetMainListControl() : nullptr;
    if (const int rowId = MergeRowById(grid, row); rowId >= 0) {
        FormatRow(grid, rowId, grid->GetItemData(rowId));
        return;
    }
    CRZTMSMainClientSubDlg::ApplyRowToList(list, row);
}

void CRZTMSOrderMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    EditCustomerOrder(1);
}

CRZTable* CRZTMSOrderMgSubDlg::CurrentOrder() const
{
    CControlItem* list = FindItem(kMainList);
    return list != nullptr ? GetCurrentRecord(list) : nullptr;
}

template <>
const PageRegistration kPageRegistration<CRZTMSOrderMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 201,
                                       .keys = "rz_order_mg",
                                       .title = "订单管理",
                                       .className = "CRZTMSOrderMgSubDlg",
                                       .tile = {.icon = 336, .iconColor = kPaletteCoralTile}};
    RegisterPage<CRZTMSOrderMgSubDlg>(kRow);
}};
