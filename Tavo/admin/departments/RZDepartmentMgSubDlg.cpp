#include "Tavo/admin/departments/RZDepartmentMgSubDlg.h"
#include "Tavo/admin/RowEditorOpening.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// The branch name is plain text of at most 16 characters.
const QueryFieldDef kDepartmentBar[] = {
    {.name = "name", .caption = "部门名称:", .length = 16},
};

// A branch in use is the system's receiving point or not; one out of use is neither.
bool InUseWithReceiver(const CRZTable* row, const char* receiver)
{
    return row != nullptr && row->GetValue("department_state") == "enabled" &&
           row->GetValue("is_receiver") == receiver;
}

// The receiver buttons are 20 px wider than the others; 删除 is the page's own.
const ToolButtonDef kDepartmentTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "department_new", .enable = ToolEnable::Always},
    {.id = kCmdDelete, .caption = "删除", .right = "department_delete"},
    {.id = kCmdDepartmentPrivileges,
     .caption = "网点权限",
     .right = "department_privileges_update",
     .gap = 8,
     .handler = PageCommand(&CRZDepartmentMgSubDlg::OpenPrivileges),
     .enable = ToolEnable::WithRow},
    {.id = kCmdDone,
     .caption = "设置收货点",
     .right = "set_receiver",
     .handler = PageCommand(&CRZDepartmentMgSubDlg::SetAsReceiver),
     .enable = ToolEnable::ByRule,
     .rule = [](const CRZTable* row) { return InUseWithReceiver(row, "0"); },
     .extraWidth = 20},
    {.id = kCmdUndone,
     .caption = "取消收货点",
     .right = "set_receiver",
     .handler = PageCommand(&CRZDepartmentMgSubDlg::UnsetAsReceiver),
     .enable = ToolEnable::ByRule,
     .rule = [](const CRZTable* row) { return InUseWithReceiver(row, "1"); },
     .extraWidth = 20},
};

const ApiPathDef kDepartmentPaths[] = {
    {kPathMainQuery, "/api/queryDepartment"},
    {kPathDelete, "/api/deleteDepartment"},
};

// The core does not register "department": the page re-queries when its editor closes.
const char* const kDepartmentEvents[] = {"department"};

const ListPageDef kDepartmentPage{
    .table = "DEPARTMENT",
    .mainList = CRZDepartmentMgSubDlg::kList,
    .uiTable = CRZDepartmentMgSubDlg::kUITable,
    .caption = "部门列表:",
    .stateField = "department_state",
    .profileSection = "/pub/department_mg",
    .paths = kDepartmentPaths,
    .events = kDepartmentEvents,
    .tools = kDepartmentTools,
    .queryFields = kDepartmentBar,
    .excel = {.kind = 1},
    .bar = {.captionWidth = 80},
    .paged = false,
    .deleteInvalidOnly = false,
};

} // namespace

CRZDepartmentMgSubDlg::CRZDepartmentMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kDepartmentPage)
{
}

void CRZDepartmentMgSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
    // Ticked branches go whatever their state; the current one alone only out of use.
    const CMyListCtrl* grid = GetMainListControl();
    const bool ticked = grid != nullptr && grid->GetSafeHwnd() != nullptr && grid->GetCheckedCount() > 0;
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const bool lone = grid != nullptr && grid->GetSafeHwnd() != nullptr && row != nullptr &&
                      row->GetValue("department_state") != "enabled";
    EnableItemById(kCmdDelete, ticked || lone ? TRUE : FALSE);
}

void CRZDepartmentMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenDepartmentDlg(3);
}

void CRZDepartmentMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenDepartmentDlg(1);
}

int CRZDepartmentMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdOfficialMenu:
        PostOfficialMenu();
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZDepartmentMgSubDlg::OpenDepartmentDlg(int mode)
{
    if (!OpenRowEditor(*this, "CDepartmentInfoDlg", kList, 800, 600, mode, RowHanding::AllFields))
        return;
    // A saved department reaches this page through no event: the list is read again.
    Reload();
}

void CRZDepartmentMgSubDlg::SetAsReceiver()
{
    SetReceiver(true);
}

void CRZDepartmentMgSubDlg::UnsetAsReceiver()
{
    SetReceiver(false);
}

void CRZDepartmentMgSubDlg::SetReceiver(bool receiver)
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    const CString id = row->GetValue("id");
    if (AskYesNo(receiver ? "您确认要把该网点设置为系统收货点吗?" : "您确认要取消该网点为系统收货点吗?") != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddObject("item");
    item->AddChild("id", id.str());
    item->AddChild("is_receiver", receiver ? "1" : "0");
    (void)PostSave("/api/setReceiver", kList, &params, 0);
}

void CRZDepartmentMgSubDlg::OpenPrivileges()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 400, 500);
    args.SetField("dest_id", row->GetValue("id"));
    (void)OpenDialogModal("CRZSetDepartmentPrivilegeDlg", args);
}

template <>
const PageRegistration kPageRegistration<CRZDepartmentMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 220,
                                       .keys = "department_mg",
                                       .title = "部门管理",
                                       .className = "CRZDepartmentMgSubDlg",
                                       .tile = {.icon = 374, .iconColor = kPaletteTomatoTile}};
    RegisterPage<CRZDepartmentMgSubDlg>(kRow);
}};
