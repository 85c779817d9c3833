#include "Tavo/admin/master/projects/RZProjectMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/admin/master/projects/RZProjectSupplierMgDlg.h"
#include "Tavo/admin/master/projects/RZProjectUserMgDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <iterator>

namespace
{

constexpr const char* const kProjectStates[] = {"", "全部", "0", "启用", "1", "停用", "2", "作废", nullptr};

const MasterBarField kProjectBar[] = {
    {.name = "project_name", .caption = "项目名称:", .wide = true},
    {.name = "project_state", .caption = "状态:", .wide = true, .kind = "combo", .options = kProjectStates},
};

// 服务商管理 takes 16 px more than the measured width.
const MasterListButton kProjectButtons[] = {
    {.id = 1900, .caption = "新建", .right = "project_new"},
    {.id = 1450, .caption = "作废", .right = "project_invalid"},
    {.id = 1903, .caption = "删除", .right = "project_delete"},
    {.id = 1670, .caption = "停用", .right = "project_disable", .roomBefore = 8},
    {.id = 1671, .caption = "启用", .right = "project_enable"},
    {.id = 1659, .caption = "设置费率", .right = "tms_rate_mg"},
    {.id = 1332, .caption = "人员管理", .right = nullptr},
    {.id = 1377, .caption = "服务商管理", .right = nullptr, .extraWidth = 16},
};

} // namespace

CRZProjectMgSubDlg::CRZProjectMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_PROJECT";
    m_mainListName = kList;
    m_stateField = "is_disabled";
    m_apiPaths[kPathMainQuery] = "/api/queryProject";
    m_apiPaths[kPathInvalidate] = "/api/invalidProject";
    m_apiPaths[kPathDelete] = "/api/deleteProject";
    m_apiPaths[kPathEnableUsed] = "/api/enableProject";
    m_apiPaths[kPathDisable] = "/api/disableProject";
    m_profileSection = "/tms/project_mg";
}

BOOL CRZProjectMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("rz_project", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    UpdateButtons();
    return TRUE;
}

void CRZProjectMgSubDlg::OnLayout()
{
    MasterListShape shape{kList, kUITable, "项目信息表:", kProjectBar, std::size(kProjectBar), nullptr, 0};
    shape.excelKind = 1;
    shape.minCaption = 80;
    shape.departmentCombo = true;
    AddToolButtons(LayoutMasterList(*this, shape));
    CRZMainClientSubDlg::OnLayout();
}

void CRZProjectMgSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    (void)PlaceMasterButtons(*this, list->name_rc.right + 10, list->name_rc.top + 3, kProjectButtons,
                             std::size(kProjectButtons));
}

int CRZProjectMgSubDlg::OnCommandId(int code, int id)
{
    if (id == 1332 || id == 1377 || id == 1659) {
        OpenProjectRelation(id);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZProjectMgSubDlg::OpenProjectRelation(int id)
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    const CString project = row->GetValue("id");
    if (id == 1659) {
        DialogOpenArgs args;
        args.owner = this;
        const CSize size = FitSizeToScreen(1200, 700);
        args.width = size.cx;
        args.height = size.cy;
        args.SetField("table_name", "PROJECT_R_TMS_RATE");
        args.SetField("project_id", project);
        (void)OpenDialogModal("CRZTMSRateMgDlg", args);
        return;
    }
    if (id == 1332) {
        CRZProjectUserMgDlg users(this);
        users.SetDialogSize(800, 600);
        users.SetFieldValue("project_id", project);
        (void)users.DoModal();
        if (users.GetSafeHwnd())
            users.DestroyWindow();
        return;
    }
    CRZProjectSupplierMgDlg suppliers(this);
    suppliers.SetDialogSize(720, 600);
    suppliers.SetFieldValue("project_id", project);
    (void)suppliers.DoModal();
    if (suppliers.GetSafeHwnd())
        suppliers.DestroyWindow();
}

void CRZProjectMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenProjectDlg(1);
}

void CRZProjectMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenProjectDlg(3);
}

void CRZProjectMgSubDlg::OpenProjectDlg(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    args.width = 400;
    args.height = 520;
    if (mode == 2 || mode == 3) {
        const CRZTable* row = GetCurrentRecord(FindItem(kList));
        if (row == nullptr)
            return;
        args.SetField("id", row->GetValue("id"));
    } else {
        args.newRecord = true;
    }
    (void)OpenDialogModal("CRZProjectDlg", args);
}
