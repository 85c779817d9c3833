// The e-commerce order list: its query bar, toolbar by rights, the workflow commands, the express
// numbers, the enabling by the acting rows' states and the form it opens.

#include "Tavo/wms/eorders/RZWMSEOrderMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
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
constexpr int kEOrderButtonGap = 6;

struct EOrderButton {
    const char* right;
    const char* caption;
    int id;
};

constexpr EOrderButton kEOrderButtons[] = {
    {"wms_e_order_new", "新建", kCmdNew},        {"wms_e_order_invalid", "作废", kCmdInvalidate},
    {"wms_e_order_delete", "删除", kCmdDelete},     {"wms_e_order_review", "审核", kCmdReviewOrder},
    {"wms_e_order_unreview", "取消审核", kCmdUnreviewOrder}, {"wms_e_order_picking", "拣货", kCmdPick},
    {"wms_e_order_unpicking", "取消拣货", kCmdCancelPicking}, {"wms_e_order_query", "打印", kCmdPrint},
    {"wms_e_order_verify", "复核", kCmdVerify},     {"wms_e_order_unverify", "取消复核", kCmdUnverify},
    {"wms_e_order_packing", "打包", kCmdPack},    {"wms_e_order_unpacking", "取消打包", kCmdUnpack},
    {"wms_e_order_out", "出库", kCmdTakeOutOfStock},        {"wms_e_order_unout", "取消出库", kCmdCancelTakeOutOfStock},
    {"wms_e_order_done", "完成", kCmdDone},       {"wms_e_order_undone", "取消完成", 1358},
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

// A command of the toolbar runs only for a holder of its button's right, however it is reached.
bool EOrderCommandAllowed(int id)
{
    for (const EOrderButton& button : kEOrderButtons) {
        if (button.id == id)
            return HasPermission(button.right);
    }
    return true;
}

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

} // namespace

CRZWMSEOrderMgSubDlg::CRZWMSEOrderMgSubDlg(CWnd* pParentWnd) : CRZWMSOrderMgSubDlg(pParentWnd)
{
    m_tableName = "WMS_E_ORDER";
    m_mainListName = kList;
    m_stateField = "wos";
    m_importKind = "wms_e_order";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSEOrder";
    m_apiPaths[kPathExport] = "/api/insertWMSEOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalidWMSEOrder";
    m_apiPaths[kPathDelete] = "/api/deleteWMSEOrder";
    m_apiPaths[kPathVerify] = "/api/verifyWMSEOrder";
    m_apiPaths[kPathUnverify] = "/api/unverifyWMSEOrder";
}

CRZWMSEOrderMgSubDlg::~CRZWMSEOrderMgSubDlg() = default;

BOOL CRZWMSEOrderMgSubDlg::OnInitDialog()
{
    CRZWMSOrderMgSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("wms_e_order", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZWMSEOrderMgSubDlg::OnLayout()
{
    const StockBarWidths widths = MeasureStockBar(*this);
    const UITableDef* table = theTableContainer.FindUITable("ui_table_wms_e_order");
    CControlItem* bar = ListQueryBar(*this);
    int x = kEOrderPageLeft;
    for (const auto& [name, kind] : {std::pair{"order_number", "edit"}, std::pair{"pf_number", "edit"},
                                     std::pair{"wos", "combo"}, std::pair{"seller", "edit"}}) {
        CControlItem* item = bar->FindItemSz(name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = name;
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
        }
        x = ApplyColumnDef(item, table, kind, x, kStockBarTop, widths.label, widths.value, kStockBarHeight - 10,
                           true);
        const bool hadWindow = item->window != nullptr;
        MakeItemWindow(item);
        // Any state until one is chosen: the first entry is empty.
        if (std::string(name) == "wos" && !hadWindow && item->window != nullptr)
            item_windows::FillComboFromLookup(*item);
    }
    AddQueryButtons(x + 8, kStockBarTop, kStockBarHeight - 10);

    CControlItem* list = PlaceStockList(*this, kList, "订单列表:", "ui_table_wms_e_order", kFmtListCheckBoxes,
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
    if (list == nullptr || FindItemById(kCmdPrint) != nullptr || FindItemById(kCmdReviewOrder) != nullptr)
        return;
    int width = 60;
    int height = 22;
    (void)MeasureButtonText("small_button", "回单管理", width, height, list);
    width = std::max(width, 60);
    height = std::max(height, 22);
    const int y = list->value_rc.top - height - 2;
    // After the grid's caption, which stays readable.
    CSize caption;
    MeasureText(list->displayname.str().c_str(), caption);
    int x = list->value_rc.left + static_cast<int>(caption.cx) + 24;
    for (const EOrderButton& button : kEOrderButtons) {
        // A button the user may not use takes no room.
        if (!HasPermission(button.right))
            continue;
        CControlItem* made = AddButtonItem("small_button", button.caption, button.id, x, y, width, height);
        MakeItemWindow(made);
        x += width + kEOrderButtonGap;
    }
    m_actionRowEnd = x + 8;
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
    if (EOrderCommandAllowed(1900))
        OpenEOrderEditor(1);
}

int CRZWMSEOrderMgSubDlg::OnCommandId(int code, int id)
{
    if (!EOrderCommandAllowed(id))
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
