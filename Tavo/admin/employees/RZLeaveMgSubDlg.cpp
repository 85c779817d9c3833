#include "Tavo/admin/employees/RZLeaveMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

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

// The state and type are chosen by code from the service's constants of their name.
const QueryFieldDef kLeaveQueryFields[] = {
    {.name = "username", .caption = "请假人:", .framed = true, .ownField = true, .length = 16},
    {.name = "leave_state",
     .caption = "状态:",
     .kind = "combo",
     .halfCaption = true,
     .constantType = "leave_state",
     .framed = true,
     .ownField = true,
     .length = 32,
     .rightCaption = true},
    {.name = "leave_type",
     .caption = "类型:",
     .kind = "combo",
     .halfCaption = true,
     .constantType = "leave_type",
     .framed = true,
     .ownField = true,
     .length = 32,
     .rightCaption = true},
};

// The columns come from the leave layout, which the registry keeps as a table of its name.
const ListPageDef kLeavePage{
    .table = "RZ_LEAVE",
    .mainList = CRZLeaveMgSubDlg::kList,
    .uiTable = CRZLeaveMgSubDlg::kUITable,
    .caption = "请假记录:",
    .stateField = "leave_state",
    .profileSection = "/pub/leave_mg",
    .paths = kLeavePaths,
    .tools = kLeaveTools,
    .queryFields = kLeaveQueryFields,
    .excel = {.kind = 0},
    .bar = {.captionWidth = 80, .heard = true},
    .dateCaption = "申请日期从:",
    .captionRow = {.listGap = 5},
    .ownColumns = true,
    .paletteGridLines = false,
    .listFlags = kFmtListFilterRow | kFmtFramed,
};

constexpr int kLeaveDefaultColumnWidth = 100;

} // namespace

CRZLeaveMgSubDlg::CRZLeaveMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kLeavePage)
{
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

template <>
const PageRegistration kPageRegistration<CRZLeaveMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 234,
                                       .keys = "leave_mg",
                                       .title = "请假管理",
                                       .className = "CRZLeaveMgSubDlg",
                                       .tile = {.icon = 395, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CRZLeaveMgSubDlg>(kRow);
}};
