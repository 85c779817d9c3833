#include "Tavo/fleet/loadingpoints/RZFleetLoadingPointMgSubDlg.h"
#include "Tavo/fleet/FleetRowEditor.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/masterdata/FleetMasterListForm.h"
#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// The loading point's name is typed in at most 32 characters.
const QueryFieldDef kLoadingPointBar[] = {
    {.name = "name", .caption = "装货点:", .length = 32},
};

// No 删除装货点: the service offers no way to delete a loading point. The buttons never follow
// the rows.
const ToolButtonDef kLoadingPointTools[] = {
    {.id = kCmdNew,
     .caption = "新建装货点",
     .right = "loading_point_new",
     .enable = ToolEnable::Always,
     .sizedBy = "新建装货点"},
    {.id = kCmdAddItem,
     .caption = "新建卸货点",
     .right = "unloading_point_new",
     .enable = ToolEnable::Always,
     .sizedBy = "新建装货点"},
    {.id = kCmdDeleteItem,
     .caption = "删除卸货点",
     .right = "unloading_point_delete",
     .enable = ToolEnable::Always,
     .sizedBy = "新建装货点"},
};

const ApiPathDef kLoadingPointPaths[] = {
    {kPathMainQuery, "/api/queryFleetLoadingPoint"},
};

const char* const kLoadingPointEvents[] = {"rz_loading_point"};

const ListPageDef kLoadingPointPage = FleetRaisedGridListForm({
    .table = "RZ_LOADING_POINT",
    .mainList = CRZFleetLoadingPointMgSubDlg::kList,
    .uiTable = CRZFleetLoadingPointMgSubDlg::kUITable,
    .caption = "装货点列表:",
    .profileSection = "/fleet/loading_point_mg",
    .paths = kLoadingPointPaths,
    .events = kLoadingPointEvents,
    .tools = kLoadingPointTools,
    .queryFields = kLoadingPointBar,
    .excel = {.kind = 0},
    .captionRow = {.listGap = 20},
    .ticks = false,
    .ownColumns = true,
});

} // namespace

CRZFleetLoadingPointMgSubDlg::CRZFleetLoadingPointMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kLoadingPointPage)
{
}

void CRZFleetLoadingPointMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // Enter opens the row's loading point, never its unloading point.
    OpenLoadingPointDlg(3);
}

void CRZFleetLoadingPointMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    if (!HasPermission("loading_point_new"))
        return;
    OpenLoadingPointDlg(1);
}

int CRZFleetLoadingPointMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAddItem) {
        if (HasPermission("unloading_point_new"))
            OpenUnloadingPointDlg();
        return 1;
    }
    if (id == kCmdDeleteItem) {
        if (HasPermission("unloading_point_delete"))
            DeleteUnloadingPoint();
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZFleetLoadingPointMgSubDlg::OpenLoadingPointDlg(int mode)
{
    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr || list->window == nullptr)
        return;
    OpenFleetRowEditor(*this, m_mainListName, "CRZFleetLoadingPointDlg", mode == 1,
                       FitSizeToScreen(600, 500));
}

void CRZFleetLoadingPointMgSubDlg::OpenUnloadingPointDlg()
{
    CControlItem* list = FindItem(m_mainListName);
    const CRZTable* row = list != nullptr && list->window != nullptr ? GetCurrentRecord(list) : nullptr;
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.newRecord = true;
    args.SetField("loading_point_id", row->GetValue("id"));
    args.SetField("unloading", "1");
    const CSize size = FitSizeToScreen(600, 500);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal("CRZFleetLoadingPointDlg", args);
}

void CRZFleetLoadingPointMgSubDlg::DeleteUnloadingPoint()
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    if (row == nullptr)
        return;
    const CString unloadingId = row->GetValue("unloading_point_id");
    if (!IsPositiveIntString(unloadingId.str()))
        return;
    CAPPParamItem params;
    params.AddChild("id", unloadingId.str());
    (void)PostSave("/api/deleteFleetUnloadingPoint", m_mainListName, &params, 0);
}

void CRZFleetLoadingPointMgSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetDefinedColumns(list, kUITable);
}

template <>
const PageRegistration kPageRegistration<CRZFleetLoadingPointMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 307,
                                       .keys = "loading_point_mg",
                                       .title = "装货点管理",
                                       .width = 110,
                                       .className = "CRZFleetLoadingPointMgSubDlg",
                                       .tile = {.icon = 396, .iconColor = kPaletteDeepSkyBlueTile}};
    RegisterPage<CRZFleetLoadingPointMgSubDlg>(kRow);
}};
