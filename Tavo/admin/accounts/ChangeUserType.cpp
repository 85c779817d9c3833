#include "Tavo/admin/accounts/ChangeUserType.h"

#include "Tavo/admin/accounts/AccountForm.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kUserTypeColumnWidth = 190;

} // namespace

CChangeUserType::CChangeUserType(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpRecordEditor(*this, "修改账号APP类型", "ACCOUNT", "/api/queryAccount", "/api/setUserType",
                      "/api/setUserType");
    m_buttonMargin[3] = 50;
    m_editModify = 1;
}

std::unique_ptr<CMyDialog> CChangeUserType::MakeForOpener(const DialogOpenArgs& args)
{
    return MakeAccountDialog<CChangeUserType>(args);
}

BOOL CChangeUserType::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const AccountFormColumn column{(m_requestedWidth - kUserTypeColumnWidth) / 2, m_buttonMargin[1] + 20, 30,
                                   70, 120};
    bool made = false;
    CControlItem* form = FindOrMakeAccountForm(*this, made);
    if (made)
        (void)form->AddItem("id", "", "", "id", "id", 0);
    if (CControlItem* user =
            PlaceAccountRow(*form, column, 0, "username", "云账号:", "edit", "string", kAccountReadOnly)) {
        user->value = m_userName;
    }
    if (CControlItem* type = PlaceAccountRow(*form, column, 1, "user_type", "APP类型:", "combo", "id", 0)) {
        const UITableDef* accounts = theTableContainer.FindUITable("ui_table_account");
        const CRect label = type->name_rc;
        const CRect value = type->value_rc;
        // The choices are the constants of the column's lookup; the place stays the form's.
        (void)ApplyColumnDef(type, accounts, "combo", label.left, label.top, label.Width(), value.Width(),
                             label.Height(), true);
        type->displayname = "APP类型:";
        type->db_type = "id";
        type->fmt |= kFmtCoded | kFmtReadOnly;
    }
    AttachAccountForm(*this, form, made);
    AddSaveExitButtons(true);
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    params.AddChild("username", m_userName.str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], m_tableName, &params, 0, 1, 1);
    return TRUE;
}
