// The e-commerce order list: its query bar, toolbar by rights, the workflow commands, the express
// numbers, the enabling by the acting rows' states and the form it opens.

#include "Tavo/wms/eorders/RZWMSEOrderMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <map>
#include <string>

namespace
{

constexpr int kEOrderPageLeft = 10;
constexpr int kEOrderListTop = kStockBarTop + kStockBarHeight + 20 + kStockCaptionRow;

// The toolbar, each button shown only to holders of its right.
const ToolButtonDef kEOrderTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_e_order_new"},
    {.id = kCmdInvalidate, .caption = "作废", .right = "wms_e_order_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_e_order_delete"},
    {.id = kCmdReviewOrder, .caption = "审核", .right = "wms_e_order_review"},
    {.id = kCmdUnreviewOrder, .caption = "取消审核", .right = "wms_e_order_unreview"},
    {.id = kCmdPick, .caption = "拣货", .right = "wms_e_order_picking"},
    {.id = kCmdCancelPicking, .caption = "取消拣货", .right = "wms_e_order_unpicking"},
    {.id = kCmdPrint, .caption = "打印", .right = "wms_e_order_query"},
    {.id = kCmdVerify, .caption = "复核", .right = "wms_e_order_verify"},
    {.id = kCmdUnverify, .caption = "取消复核", .right = "wms_e_order_unverify"},
    {.id = kCmdPack, .caption = "打包", .right = "wms_e_order_packing"},
    {.id = kCmdUnpack, .caption = "取消打包", .right = "wms_e_order_unpacking"},
    {.id = kCmdTakeOutOfStock, .caption = "出库", .right = "wms_e_order_out"},
    {.id = kCmdCancelTakeOutOfStock, .caption = "取消出库", .right = "wms_e_order_unout"},
    {.id = kCmdDone, .caption = "完成", .right = "wms_e_order_done"},
    {.id = kCmdUndone, .caption = "取消完成", .right = "wms_e_order_undone"},
};

const ApiPathDef kEOrderPaths[] = {
    {kPathMainQuery, "/api/queryWMSEOrder"},   {kPathExport, "/api/insertWMSEOrder"},
    {kPathInvalidate, "/api/invalidWMSEOrder"}, {kPathDelete, "/api/deleteWMSEOrder"},
    {kPathVerify, "/api/verifyWMSEOrder"},     {kPathUnverify, "/api/unverifyWMSEOrder"},
};

const char* const kEOrderEvents[] = {"event_department_changed", "wms_e_order"};

// The grid keeps its own look: the orders' rows are painted by their states.
const ListPageDef kEOrderPage{
    .table = "WMS_E_ORDER",
    .mainList = CRZWMSEOrderMgSubDlg::kList,
    .uiTable = "ui_table_wms_e_order",
    .stateField = "wos",
    .paths = kEOrderPaths,
    .events = kEOrderEvents,
    .tools = kEOrderTools,
    .layout = ListLayout::Own,
    .importKind = "wms_e_order",
    .flatGrid = false,
};

struct EOrderStep {
    int id;
    const char* state; // the one state a row must be in
    const char* path;
};

constexpr EOrderStep kEOrderSteps[] = {
    {kCmdReviewOrder, "wr", "/api/reviewWMSEOrder"},       {kCmdUnreviewOrder, "rv", "/api/unreviewWMSEOrder"},
    {kCmdPick, "rv", "/api/pickingWMSEOrder"},      {kCmdCancelPicking, "pc", "/api/unpickingWMSEOrder"},
    {kCmdVerify, "pc", "/api/verifyWMSEOrder"}, {kCmdUnverify, "vf", "/api/unverifyWMSEOrder"},
    {kCmdPack, "vf", "/api/packingWMSEOrder"},      {kCmdUnpack, "pk", "/api/unpackingWMSEOrder"},
    {kCmdTakeOutOfStock, "pk", "/api/outWMSEOrder"},          {kCmdCancelTakeOutOfStock, "wo", "/api/unoutWMSEOrder"},
    {kCmdDone, "wo", "/api/doneWMSEOrder"},     {kCmdUndone, "sv", "/api/undoneWMSEOrder"},
};

// Each button and what enables it: a state, or "invalid" for an invalid row.
struct EOrderEnabling {
    int id;
    const char* count;
};

constexpr EOrderEnabling kEOrderEnabling[] = {
    {kCmdInvalidate, "wr"}, {kCmdReviewOrder, "wr"},         {kCmdDelete, "invalid"},
    {kCmdUnreviewOrder, "rv"},           {kCmdPick, "rv"},         {kCmdCancelPicking, "pc"},
    {kCmdVerify, "pc"},     {kCmdUnverify, "vf"}, {kCmdPack, "vf"},
    {kCmdUnpack, "pk"},           {kCmdTakeOutOfStock, "pk"},         {kCmdCancelTakeOutOfStock, "wo"},
    {kCmdDone, "wo"},       {kCmdUndone, "sv"},
};

// What a row counts as for the enabling: "invalid", one of the seven states, or nothing.
std::string EOrderRowClass(const CRZTable& record)
{
    if (record.GetValue("is_invalid") == "1")
        return "invalid";
    const std::string state = record.GetValue("wos").str();
    for (const char* known : {"wr", "rv", "pc", "vf", "pk", "wo", "sv"}) {
        if (state == known)
            return state;
    }
    return {};
}

const QueryFieldDef kEOrderFields[] = {
    {.name = "order_number"}, {.name = "pf_number"}, {.name = "wos", .kind = "combo"}, {.name = "seller"}};

} // namespace

CRZWMSEOrderMgSubDlg::CRZWMSEOrderMgSubDlg(CWnd* pParentWnd) : CRZWMSOrderMgSubDlg(pParentWnd, kEOrderPage) {}

CRZWMSEOrderMgSubDlg::~CRZWMSEOrderMgSubDlg() = default;

void CRZWMSEOrderMgSubDlg::OnLayout()
{
    const StockBarWidths widths = MeasureStockBar(*this);
    const UITableDef* table = theTableContainer.FindUITable("ui_table_wms_e_order");
    CControlItem* bar = ListQueryBar(*this);
    // Any state until one is chosen: the state's first entry is empty.
    const int x = PlaceStockColumnFields(*this, *bar, table, kEOrderFields, kEOrderPageLeft, widths, "wos");
    AddQueryButtons(x + 8, kStockBarTop, kStockBarHeight - 10);

    CControlItem* list = PlaceQueryList(*this, kList, "订单列表:", "ui_table_wms_e_order", kFmtListCheckBoxes,
                                        kEOrderPageLeft, kEOrderListTop);
    AddLayoutButtons(list, true);
    BuildToolbar(list);
    AddExcelButtons(list, 3, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    // Where the toolbar leaves no room, the Excel and layout buttons go up beside the query bar.
    ShowExcelButtonsPastActionRow(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZWMSEOrderMgSubDlg::BuildToolbar(CControlItem* list)
{
    if (list == nullptr)
        return;
    int width = 60;
    int height = 22;
    (void)MeasureButtonText("small_button", "回单管理", width, height, list);
    // After the grid's caption, which stays readable.
    CSize caption;
    MeasureText(list->displayname.str().c_str(), caption);
    const int x = list->value_rc.left + static_cast<int>(caption.cx) + 24;
    const int y = list->value_rc.top - std::max(height, 22) - 2;
    m_actionRowEnd = PlaceToolButtons(*this, x, y, kEOrderTools) + 8;
}

void CRZWMSEOrderMgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(m_mainListName);
    if (GridOfList(list) == nullptr)
        return;
    std::map<std::string, int> counts;
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool /*current*/) {
        const std::string kind = EOrderRowClass(record);
        if (!kind.empty())
            ++counts[kind];
    });
    for (const EOrderEnabling& rule : kEOrderEnabling)
        EnableItemById(rule.id, counts[rule.count] > 0 ? TRUE : FALSE);
}

void CRZWMSEOrderMgSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    m_painter.Paint(grid, rowId, record);
}

void CRZWMSEOrderMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenEOrderEditor(3);
}

void CRZWMSEOrderMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    if (!ToolRefused(kEOrderTools, kCmdNew))
        OpenEOrderEditor(1);
}

int CRZWMSEOrderMgSubDlg::OnCommandId(int code, int id)
{
    // Rights are checked where a command runs, not only where its button is made.
    if (ToolRefused(kEOrderTools, id))
        return 1;
    for (const EOrderStep& step : kEOrderSteps) {
        if (step.id == id) {
            // The steps ask nothing: the service moves only rows in the step's state.
            PostRowsInStates(step.path, step.state, m_stateField, CString(), CString());
            return 1;
        }
    }
    if (id == kCmdPrint) {
        RequestExpressNumbers();
        return 1;
    }
    return CRZWMSOrderMgSubDlg::OnCommandId(code, id);
}

void CRZWMSEOrderMgSubDlg::RequestExpressNumbers()
{
    CMyListCtrl* grid = GridOfList(FindItem(m_mainListName));
    if (grid == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || !IsRowTicked(*grid, rowId))
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", record->GetValue("id").str());
        item->AddChild("department_id", record->GetValue("department_id").str());
    }
    if (!items->children.empty())
        (void)PostSave(kExpressPath, kList, &request, 0);
}
