#include "Tavo/admin/master/projects/RZProjectUserMgDlg.h"

#include "Tavo/framework/pickers/SelectEmployeeDlg.h"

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
                                             .nameField = "username",
                                             .dataEvent = "rz_project_relate_user"};

} // namespace

CRZProjectUserMgDlg::CRZProjectUserMgDlg(CWnd* pParentWnd) : CProjectRelationDlg(pParentWnd, kUserRelation)
{
}

void CRZProjectUserMgDlg::PickRelations(CAPPParamItem& request)
{
    CSelectEmployeeDlg picker(this);
    const CSize size = FitSizeToScreen(800, 600);
    picker.SetDialogSize(size.cx, size.cy);
    picker.accounts_only = 1;
    if (picker.DoModal() == 1)
        AddPickedRelations(request, picker.ticked_records);
    if (picker.GetSafeHwnd())
        picker.DestroyWindow();
}
