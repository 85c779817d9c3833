#include "Tavo/admin/departments/RZDepartmentMgSubDlg.h"
#include "Tavo/admin/RowEditorOpening.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

const QueryFieldDef kDepartmentBar[] = {
    {.name = "name", .caption = "部门名称:"},
};

// The receiver buttons are 20 px wider than the others.
const ToolButtonDef kDepartmentTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "department_new"},
    {.id = kCmdDelete, .caption = "删除", .right = "department_delete"},
    {.id = kCmdDepartmentPrivileges,
     .caption = "网点权限",
     .right = "department_privileges_update",
     .gap = 8,
     .handler = PageCommand(&CRZDepartmentMgSubDlg::OpenPrivileges)},
    {.id = kCmdDone,
     .caption = "设置收货点",
     .right = "set_receiver",
     .handler = PageCommand(&CRZDepartmentMgSubDlg::SetAsReceiver),
     .extraWidth = 20},
    {.id = kCmdUndone,
     .caption = "取消收货点",
     .right = "set_receiver",
     .handler = PageCommand(&CRZDepartmentMgSubDlg::UnsetAsReceiver),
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
    .excelKind = 1,
    .minCaption = 80,
    .paged = false,
    .deleteInvalidOnly = false,
};

} // namespace

CRZDepartmentMgSubDlg::CRZDepartmentMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kDepartmentPage)
{
}

void CRZDepartmentMgSubDlg::OnLayout()
{
    CRZMainClientSubDlg::OnLayout();
    if (CControlItem* name = FindItemIn(m_queryContainerName, "name")) {
        name->db_type = "string";
        name->length = 16;
    }
}

void CRZDepartmentMgSubDlg::UpdateButtons()
{
    EnableItemById(kCmdNew, TRUE);
    const CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr) {
        for (const int id : {kCmdDelete, kCmdDepartmentPrivileges, kCmdDone, kCmdUndone})
            EnableItemById(id, FALSE);
        return;
    }
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const bool checked = grid->GetCheckedCount() > 0;
    const bool inUse = row != nullptr && row->GetValue("department_state") == "enabled";
    const CString receiver = row != nullptr ? row->GetValue("is_receiver") : CString();
    EnableItemById(kCmdDelete, (row != nullptr ? !inUse || checked : checked) ? TRUE : FALSE);
    EnableItemById(kCmdDepartmentPrivileges, row != nullptr ? TRUE : FALSE);
    EnableItemById(kCmdDone, inUse && receiver == "0" ? TRUE : FALSE);
    EnableItemById(kCmdUndone, inUse && receiver == "1" ? TRUE : FALSE);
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
    DialogOpenArgs args;
    args.owner = this;
    args.width = 400;
    args.height = 500;
    args.SetField("dest_id", row->GetValue("id"));
    (void)OpenDialogModal("CRZSetDepartmentPrivilegeDlg", args);
}
