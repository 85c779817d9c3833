// 订单接口: its def (the customer and state query fields, the list of the interface layout, the
// button row by right) and the interface dialog it opens.

#include "Tavo/tms/orderinterfaces/RZOrderIFMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/ModalEditor.h"
#include "Tavo/tms/orderinterfaces/RZOrderIFDlg.h"

namespace
{

// The state filter's codes and captions, 全部 first with no code.
constexpr const char* const kOrderIFStates[] = {"", "全部", "0", "启用", "1", "停用", "2", "作废", nullptr};

const QueryFieldDef kOrderIFBar[] = {
    {.name = "customer_name",
     .caption = "客户名称:",
     .wide = true,
     .ownField = true,
     .length = 32,
     .rightCaption = true,
     .flags = kFmtFramed},
    {.name = "is_disabled",
     .caption = "状态:",
     .kind = "combo",
     .options = kOrderIFStates,
     .ownField = true,
     .length = 32,
     .rightCaption = true,
     .flags = kFmtFramed},
};

// 重置appkey is wider than the others by a fifth and 20 pixels.
const ToolButtonDef kOrderIFTools[] = {
    {.id = kCmdResetAppKey,
     .caption = "重置appkey",
     .right = "order_if_reset",
     .handler = PageCommand(&CRZOrderIFMgSubDlg::ResetAppKeys),
     .padded = true,
     .extraWidth = 20,
     .fifthWider = true},
    {.id = kCmdDelete, .caption = "删除", .right = "order_if_delete", .padded = true},
    {.id = kCmdEnable, .caption = "启用", .right = "order_if_enable", .gap = 8, .padded = true},
    {.id = kCmdDisable, .caption = "停用", .right = "order_if_disable", .padded = true},
};

const ApiPathDef kOrderIFPaths[] = {
    {kPathMainQuery, "/api/queryOrderIF"}, {kPathUpdate, "/api/updateOrderIF"},
    {kPathDelete, "/api/deleteOrderIF"},   {kPathEnableUsed, "/api/enableOrderIF"},
    {kPathDisable, "/api/disableOrderIF"},
};

// The caption-row form of the transport pages on a query row of 40 px, the list's top following
// the font and the buttons just past the caption; 删除 takes the chosen rows whatever their state.
constexpr ListPageDef kOrderIFPage{
    .table = "RZ_ORDER_IF",
    .mainList = CRZOrderIFMgSubDlg::kMainList,
    .uiTable = "ui_order_if",
    .caption = "订单接口信息表:",
    .stateField = "is_disabled",
    .profileSection = "/order_if_mg",
    .paths = kOrderIFPaths,
    .tools = kOrderIFTools,
    .queryFields = kOrderIFBar,
    .excel = {.kind = 1},
    .bar = {.captionWidth = 80, .rowHeight = 40},
    .deleteInvalidOnly = false,
    .flatGrid = false,
    .baseButtonRules = true,
    .captionRow = {.listGap = 5, .width = 120, .excelOnRow = true},
    .toolRow = {.gap = 4, .height = 0, .centred = true},
    .paletteGridLines = false,
    .listFlags = kFmtNumeric | kFmtFramed | kFmtListFilterRow,
};

} // namespace

CRZOrderIFMgSubDlg::CRZOrderIFMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kOrderIFPage)
{
}

int CRZOrderIFMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdModify) {
        OpenOrderIFDlg(3);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZOrderIFMgSubDlg::ResetAppKeys()
{
    // Ticked rows count only while the grid has a current row.
    if (GetCurrentRecord(FindItem(kMainList)) == nullptr)
        return;
    PostRowsMatching("/api/resetOrderIF", nullptr, nullptr, "您确认要对%d条接口做appkey重置操作吗?");
}

void CRZOrderIFMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenOrderIFDlg(3);
}

void CRZOrderIFMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenOrderIFDlg(1);
}

void CRZOrderIFMgSubDlg::OpenOrderIFDlg(int mode)
{
    CRZOrderIFDlg editor(this);
    editor.SetDialogSize(CRZOrderIFDlg::kWidth, CRZOrderIFDlg::kHeight);
    if (mode == 1) {
        editor.m_editNew = 1;
    } else {
        const CRZTable* current = GetCurrentRecord(FindItem(kMainList));
        if (current == nullptr)
            return;
        editor.SetRecordId(current->GetValue("id"));
    }
    RunModal(editor);
}

void CRZOrderIFMgSubDlg::AdjustLayout(ListLayoutPlan& plan)
{
    CSize line;
    MeasureTextExact("对账日期从:", line);
    const int lineHeight = static_cast<int>(line.cy) + 4;
    // The caption row keeps its height above the list; the gap takes what the font adds.
    const int followed =
        std::max(plan.rowHeight + plan.listGap, lineHeight) + std::max(plan.captionRowHeight, lineHeight);
    plan.listGap = followed - plan.rowHeight - plan.captionRowHeight;
}

template <>
const PageRegistration kPageRegistration<CRZOrderIFMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 369,
                                       .keys = "order_if_mg",
                                       .title = "订单接口",
                                       .className = "CRZOrderIFMgSubDlg",
                                       .tile = {.icon = 377, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CRZOrderIFMgSubDlg>(kRow);
}};
