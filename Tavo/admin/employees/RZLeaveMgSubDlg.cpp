#include "Tavo/admin/employees/RZLeaveMgSubDlg.h"

#include "Tavo/admin/SmallListLayout.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr int kLeaveLeft = 10;
constexpr int kLeaveTop = 8;
constexpr int kLeaveBarHeight = 32;
// The grid starts under the query bar's band (45) and a gap of 20.
constexpr int kLeaveListTop = kLeaveTop + 45 + 20;
constexpr int kLeaveCaptionRow = 28;
constexpr UINT kLeaveChooseCode = kFmtCoded | kFmtReadOnly | kFmtFramed;
// Ticks, and the columns built by the page.
constexpr UINT kLeaveListFlags = kFmtListFilterRow | kFmtFramed | kFmtOwnColumns | kFmtListCheckBoxes;
constexpr int kLeaveDefaultColumnWidth = 100;

// Approving, rejecting, a new request and deleting have no service path or handler behind them:
// those buttons are not made, so nobody types a remark for nothing.
// 作废 for a current request that is still waiting; ticked rows play no part.
const ToolButtonDef kLeaveTools[] = {
    {.id = kCmdInvalidateEntry,
     .caption = "作废",
     .right = "leave_invalid",
     .enable = ToolEnable::WhenField,
     .field = "leave_state",
     .value = "waiting",
     .sizedBy = "回单"},
};

const ApiPathDef kLeavePaths[] = {
    {kPathMainQuery, "/api/queryLeave"},
    {kPathInvalidate, "/api/invalid/Leave"},
};

const ListPageDef kLeavePage{
    .table = "RZ_LEAVE",
    .mainList = CRZLeaveMgSubDlg::kList,
    .uiTable = CRZLeaveMgSubDlg::kUITable,
    .caption = "请假记录:",
    .stateField = "leave_state",
    .profileSection = "/pub/leave_mg",
    .paths = kLeavePaths,
    .tools = kLeaveTools,
    .layout = ListLayout::Own,
};

void LeaveConstantLookup(CControlItem& combo, const char* type)
{
    combo.fmt |= kLeaveChooseCode;
    combo.namealign = kAlignRight;
    combo.table_name = "RZ_CONSTANT";
    combo.table_code_item_name = "code";
    combo.table_descr_item_name = "descr";
    combo.table_type_item_name = "type";
    combo.table_type_item_value = type;
}

} // namespace

CRZLeaveMgSubDlg::CRZLeaveMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kLeavePage)
{
}

void CRZLeaveMgSubDlg::BuildQueryBar(int captionWidth, int valueWidth)
{
    bool made = false;
    CControlItem* bar = FindOrMakeQueryBar(*this, made);
    if (made)
        AddItem(bar);
    int x = kLeaveLeft + AddDateRange(bar, "申请日期从:", captionWidth, valueWidth, kLeaveLeft, kLeaveTop,
                                      kLeaveBarHeight, false);
    if (CControlItem* applicant = FindOrAddBarField(*bar, "username", "edit", "请假人:", 16, kFmtFramed))
        x = PlaceBarField(*applicant, x, kLeaveTop, captionWidth, valueWidth, kLeaveBarHeight);
    const struct {
        const char* name;
        const char* caption;
    } combos[] = {{"leave_state", "状态:"}, {"leave_type", "类型:"}};
    for (const auto& entry : combos) {
        CControlItem* combo = FindOrAddBarField(*bar, entry.name, "combo", entry.caption, 32, kFmtFramed);
        if (combo == nullptr)
            continue;
        if (made)
            LeaveConstantLookup(*combo, entry.name);
        x = PlaceBarField(*combo, x, kLeaveTop, captionWidth / 2, valueWidth, kLeaveBarHeight);
    }
    if (made) {
        // Fields that joined the bar after it joined the page get their control ids now.
        AdoptChildren(bar);
        StyleFormItems(bar);
    }
    MakeItemWindow(bar);
    if (made)
        for (const auto& entry : combos)
            if (CControlItem* combo = bar->FindItemSz(entry.name))
                item_windows::FillComboFromLookup(*combo);
    AddQueryButtons(x + 8, kLeaveTop, kLeaveBarHeight);
}

void CRZLeaveMgSubDlg::OnLayout()
{
    const int captionWidth = FitLabelWidth(80);
    const int valueWidth = FitDateWidth(100);
    BuildQueryBar(captionWidth, valueWidth);
    const SmallListShape shape{kList,      kUITable,      kLeavePage.caption, kLeaveListFlags,
                                   kLeaveLeft, kLeaveListTop, kLeaveCaptionRow};
    CControlItem* list = LayoutSmallList(*this, shape);
    (void)PlaceToolButtons(*this, list->name_rc.right + 10, kLeaveListTop - kLeaveCaptionRow + 3,
                           kLeaveTools);
    CRZMainClientSubDlg::OnLayout();
}

void CRZLeaveMgSubDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kList)
        return;
    const CControlItem* layout = theTableContainer.FindTable(kUITable);
    if (layout == nullptr)
        return;
    for (const CControlItem* column : layout->GetChildren()) {
        const int width = column->name_rc.Width() >= 1 ? column->name_rc.Width() : kLeaveDefaultColumnWidth;
        (void)AddItemFromColumn(list, column, width);
    }
}

void CRZLeaveMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // A leave request has no editor here.
}
