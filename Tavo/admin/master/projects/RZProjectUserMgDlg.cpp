#include "Tavo/admin/master/projects/RZProjectUserMgDlg.h"

#include "Tavo/admin/master/projects/ProjectRelationForm.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/pickers/SelectEmployeeDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr ProjectRelationShape kUserRelation{CRZProjectUserMgDlg::kList, "RZ_PROJECT_RELATE_USER",
                                             "ui_table_project_relate_user", "项目人员信息表:", "project_user_add",
                                             "project_user_delete"};

} // namespace

CRZProjectUserMgDlg::CRZProjectUserMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "项目人员管理";
    m_tableName = "RZ_PROJECT_RELATE_USER";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryProjectUser";
    m_apiPaths[kPathDelete] = "/api/deleteProjectUser";
    m_deleteInvalidOnly = false;
    m_buttonMargin[3] = 50;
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
    if (result == 1) {
        CAPPParamItem* items = request.AddChild("items", "");
        const std::string project = m_record.GetValue("project_id").str();
        for (const CRZTable* chosen : picker.ticked_records.Records()) {
            if (chosen == nullptr)
                continue;
            CAPPParamItem* item = items->AddChild("item", "");
            item->AddChild("username", chosen->GetValue("username").str());
            item->AddChild("project_id", project);
        }
    }
    if (picker.GetSafeHwnd())
        picker.DestroyWindow();
    PostProjectRelations(*this, "/api/addProjectUser", kList, request);
}
