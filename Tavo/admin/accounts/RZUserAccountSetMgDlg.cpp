#include "Tavo/admin/accounts/RZUserAccountSetMgDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kSetRightsButtonWidth = 80;
constexpr int kSetRightsButtonHeight = 24;
constexpr int kSetRightsListTop = 30;
constexpr UINT kSetRightsListFlags = kFmtNumeric | kFmtFramed;

} // namespace

CRZUserAccountSetMgDlg::CRZUserAccountSetMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "账套权限管理", "RZ_USER_ACCOUNT_SET", kList, "/api/queryRZUserAccountSet",
                    "/api/deleteRZUserAccountSet");
    m_deleteInvalidOnly = false;
    m_buttonMargin[3] = 8;
}

BOOL CRZUserAccountSetMgDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateButtons();
    OnQuery(0, 0);
    return TRUE;
}

void CRZUserAccountSetMgDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    if (FindItem(kList) != nullptr)
        return;
    const auto [width, height] = RequestedSizeOr(*this, 700, 600);
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    if (HasPermission("rz_user_account_set_delete"))
        (void)AddButtonItem("small_button", "删除", kCmdDelete, left, top, kSetRightsButtonWidth,
                            kSetRightsButtonHeight);
    CControlItem* list =
        NewRecordList(kList, "帐套权限列表:", m_tableName, "ui_user_account_set", kSetRightsListFlags);
    list->name_rc.SetRect(left + kSetRightsButtonWidth + 20, top, left + kSetRightsButtonWidth + 160,
                          top + kSetRightsButtonHeight);
    list->value_rc.SetRect(left, top + kSetRightsListTop, width - left,
                           height - m_captionHeight - m_buttonMargin[3]);
    AddRecordList(*this, list);
}

void CRZUserAccountSetMgDlg::AddQueryType(CAPPParamItem* params)
{
    CRZBaseDlg::AddQueryType(params);
    if (params != nullptr)
        params->SetChildValue("account_set_id", m_record.GetValue("account_set_id").str());
}

void CRZUserAccountSetMgDlg::UpdateButtons()
{
    EnableItemById(kCmdDelete, GetCurrentRecord(FindItem(kList)) != nullptr ? TRUE : FALSE);
}
