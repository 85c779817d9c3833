// The e-commerce order list: its query bar, toolbar by rights, the workflow commands, the express
// numbers, the enabling by the acting rows' states and the form it opens.

#include "Tavo/wms/eorders/RZWMSEOrderMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>

namespace
{

constexpr int kEOrderPageLeft = 10;
constexpr int kEOrderListTop = kStockBarTop + kStockBarHeight + 20 + kStockCaptionRow;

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

// The classes of rows that enable the buttons.
constexpr char kInvalid[] = "invalid";
constexpr char kAwaitingReview[] = "wr";
constexpr char kReviewed[] = "rv";
constexpr char kPicked[] = "pc";
constexpr char kVerified[] = "vf";
constexpr char kPacked[] = "pk";
constexpr char kTakenOut[] = "wo";
constexpr char kFinished[] = "sv";

template <const char* Class> bool OfClass(const CRZTable* row)
{
    return EOrderRowClass(*row) == Class;
}

// A button of the toolbar, shown only to holders of its right, enabled while an acting row is of
// the class.
template <const char* Class> constexpr ToolButtonDef ByClass(int id, const char* caption, const char* right)
{
    return {.id = id,
            .caption = caption,
            .right = right,
            .enable = ToolEnable::WhenActingRule,
            .rule = OfClass<Class>};
}

const ToolButtonDef kEOrderTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_e_order_new"},
    ByClass<kAwaitingReview>(kCmdInvalidate, "作废", "wms_e_order_invalid"),
    ByClass<kInvalid>(kCmdDelete, "删除", "wms_e_order_delete"),
    ByClass<kAwaitingReview>(kCmdReviewOrder, "审核", "wms_e_order_review"),
    ByClass<kReviewed>(kCmdUnreviewOrder, "取消审核", "wms_e_order_unreview"),
    ByClass<kReviewed>(kCmdPick, "拣货", "wms_e_order_picking"),
    ByClass<kPicked>(kCmdCancelPicking, "取消拣货", "wms_e_order_unpicking"),
    {.id = kCmdPrint, .caption = "打印", .right = "wms_e_order_query"},
    ByClass<kPicked>(kCmdVerify, "复核", "wms_e_order_verify"),
    ByClass<kVerified>(kCmdUnverify, "取消复核", "wms_e_order_unverify"),
    ByClass<kVerified>(kCmdPack, "打包", "wms_e_order_packing"),
    ByClass<kPacked>(kCmdUnpack, "取消打包", "wms_e_order_unpacking"),
    ByClass<kPacked>(kCmdTakeOutOfStock, "出库", "wms_e_order_out"),
    ByClass<kTakenOut>(kCmdCancelTakeOutOfStock, "取消出库", "wms_e_order_unout"),
    ByClass<kTakenOut>(kCmdDone, "完成", "wms_e_order_done"),
    ByClass<kFinished>(kCmdUndone, "取消完成", "wms_e_order_undone"),
};

const ApiPathDef kEOrderPaths[] = {
    {kPathMainQuery, "/api/queryWMSEOrder"},    {kPathExport, "/api/insertWMSEOrder"},
    {kPathInvalidate, "/api/invalidWMSEOrder"}, {kPathDelete, "/api/deleteWMSEOrder"},
    {kPathVerify, "/api/verifyWMSEOrder"},      {kPathUnverify, "/api/unverifyWMSEOrder"},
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
    .excel = {.importKind = "wms_e_order"},
    .flatGrid = false,
};

struct EOrderStep {
    int id;
    const char* state; // the one state a row must be in
    const char* path;
};

constexpr EOrderStep kEOrderSteps[] = {
    {kCmdReviewOrder, "wr", "/api/reviewWMSEOrder"}, {kCmdUnreviewOrder, "rv", "/api/unreviewWMSEOrder"},
    {kCmdPick, "rv", "/api/pickingWMSEOrder"},       {kCmdCancelPicking, "pc", "/api/unpickingWMSEOrder"},
    {kCmdVerify, "pc", "/api/verifyWMSEOrder"},      {kCmdUnverify, "vf", "/api/unverifyWMSEOrder"},
    {kCmdPack, "vf", "/api/packingWMSEOrder"},       {kCmdUnpack, "pk", "/api/unpackingWMSEOrder"},
    {kCmdTakeOutOfStock, "pk", "/api/outWMSEOrder"}, {kCmdCancelTakeOutOfStock, "wo", "/api/unoutWMSEOrder"},
    {kCmdDone, "wo", "/api/doneWMSEOrder"},          {kCmdUndone, "sv", "/api/undoneWMSEOrder"},
};

const QueryFieldDef kEOrderQueryFields[] = {
    {.name = "order_number"}, {.name = "pf_number"}, {.name = "wos", .kind = "combo"}, {.name = "seller"}};

} // namespace

CRZWMSEOrderMgSubDlg::CRZWMSEOrderMgSubDlg(CWnd* pParentWnd) : CRZWMSOrderMgSubDlg(pParentWnd, kEOrderPage)
{
}

CRZWMSEOrderMgSubDlg::~CRZWMSEOrderMgSubDlg() = default;

void CRZWMSEOrderMgSubDlg::OnLayout()
{
    const StockBarWidths widths = MeasureStockBar(*this);
    const UITableDef* table = theTableContainer.FindUITable("ui_table_wms_e_order");
    CControlItem* bar = ListQueryBar(*this);
    // Any state until one is chosen: the state's first entry is empty.
    const int x =
        PlaceStockColumnFields(*this, *bar, table, kEOrderQueryFields, kEOrderPageLeft, widths, "wos");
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

template <>
const PageRegistration kPageRegistration<CRZWMSEOrderMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 145,
                                       .keys = "wms_e_order_mg",
                                       .title = "订单管理",
                                       .className = "CRZWMSEOrderMgSubDlg",
                                       .tile = {.icon = 336, .iconColor = kPaletteCoralTile}};
    RegisterPage<CRZWMSEOrderMgSubDlg>(kRow);
}};
