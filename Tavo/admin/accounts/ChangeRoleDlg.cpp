#include "Tavo/admin/accounts/ChangeRoleDlg.h"

#include "Tavo/admin/accounts/AccountForm.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kRoleColumnWidth = 250;

} // namespace

CChangeRoleDlg::CChangeRoleDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpRecordEditor(*this, "用户角色", "ACCOUNT", "/api/queryAccount", "/api/setRole", "/api/setRole");
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CChangeRoleDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return MakeAccountDialog<CChangeRoleDlg>(args);
}

BOOL CChangeRoleDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const AccountFormColumn column{(m_requestedWidth - kRoleColumnWidth) / 2, m_buttonMargin[1] + 20, 30, 70,
                                   160};
    bool made = false;
    CControlItem* form = FindOrMakeAccountForm(*this, made);
    if (CControlItem* user =
            PlaceAccountRow(*form, column, 0, "username", "云账号:", "edit", "string", kAccountReadOnly)) {
        user->value = m_userName;
    }
    if (CControlItem* role = PlaceAccountRow(*form, column, 1, "user_role_id", "角色:", "combo", "id",
                                             kFmtCoded | kFmtReadOnly)) {
        role->table_name = "USER_ROLE";
        role->table_code_item_name = "id";
        role->table_descr_item_name = "name";
    }
    AttachAccountForm(*this, form, made);
    AddSaveExitButtons(true);
    CRZBaseDlg::OnInitDialog();
    if (!m_userName.IsEmpty()) {
        CAPPParamItem params;
        params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        (void)SendQuery("/api/queryUserRole", "user_role_id", &params, 0, 50, 1);
    }
    UpdateButtons();
    return TRUE;
}

void CChangeRoleDlg::UpdateButtons()
{
    EnableItemById(kCmdSave, m_pendingChanges > 0 ? TRUE : FALSE);
}

void CChangeRoleDlg::OnItemChanged(int code, int id)
{
    CRZBaseDlg::OnItemChanged(code, id);
    NoteRoleChange(id);
}

void CChangeRoleDlg::OnItemModified(int code, int id)
{
    CRZBaseDlg::OnItemModified(code, id);
    NoteRoleChange(id);
}

void CChangeRoleDlg::NoteRoleChange(int id)
{
    const CControlItem* item = FindItemById(id);
    if (m_changeLock != 0 || item == nullptr || item->name != "user_role_id" || item->GetValue().IsEmpty())
        return;
    ++m_pendingChanges;
    UpdateButtons();
}
