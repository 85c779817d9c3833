#include "Tavo/admin/master/projects/RZProjectUserMgDlg.h"

#include "Tavo/admin/master/projects/ProjectRelationForm.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/pickers/SelectEmployeeDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr ProjectRelationShape kUserRelation{.dialogCaption = "项目人员管理",
                                             .listName = CRZProjectUserMgDlg::kList,
                                             .table = "RZ_PROJECT_RELATE_USER",
                                             .uiTable = "ui_table_project_relate_user",
                                             .caption = "项目人员信息表:",
                                             .addRight = "project_user_add",
                                             .deleteRight = "project_user_delete",
                                             .queryPath = "/api/queryProjectUser",
                                             .addPath = "/api/addProjectUser",
                                             .deletePath = "/api/deleteProjectUser",
                                             .nameField = "username"};

} // namespace

CRZProjectUserMgDlg::CRZProjectUserMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpProjectRelationDialog(*this, kUserRelation);
}

BOOL CRZProjectUserMgDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_project_relate_user", GetDialogId());
    QueryProjectRelations(*this, kList);
    return TRUE;
}

void CRZProjectUserMgDlg::BuildForm()
{
    BuildProjectRelationForm(*this, kUserRelation);
}

int CRZProjectUserMgDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAdd) {
        AddUsers();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZProjectUserMgDlg::AddUsers()
{
    CSelectEmployeeDlg picker(this);
    const CSize size = FitSizeToScreen(800, 600);
    picker.SetDialogSize(size.cx, size.cy);
    picker.accounts_only = 1;
    const INT_PTR result = picker.DoModal();
    CAPPParamItem request;
    if (result == 1)
        AddPickedRelations(request, *this, kUserRelation, picker.ticked_records);
    if (picker.GetSafeHwnd())
        picker.DestroyWindow();
    PostProjectRelations(*this, kUserRelation, request);
}
