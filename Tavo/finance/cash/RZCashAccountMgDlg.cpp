/*
 * Shows the accounts in one list, with an add and a delete button for those who hold the
 * permissions, and queries the list as the dialog opens. Adding and deleting both post a request
 * of one "item" under "items", tagged with the list's name. The buttons are set again by
 * UpdateButtons, which ties deletion to a current row.
 */
#include "Tavo/finance/cash/RZCashAccountMgDlg.h"

#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

} // namespace

CRZCashAccountMgDlg::CRZCashAccountMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "收款账户管理", "RZ_CASH_ACCOUNT", kList, "/api/queryCashAccount",
                    "/api/deleteCashAccount");
    m_pagingMode = 0;
    m_buttonMargin[3] = 24;
}

BOOL CRZCashAccountMgDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    UpdateButtons();
    // The query goes out last, when the list that takes its rows has been built.
    OnQuery(0, 0);
    return TRUE;
}

void CRZCashAccountMgDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 480, 500);
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;

    // A missing button leaves no gap: 删除 takes 新建's place.
    int x = side;
    if (HasPermission("cash_account_insert")) {
        (void)AddButtonItem("small_button", "新建", kCmdNew, x, top, 80, 24);
        // The step is the button's 80 plus a gap of 20.
        x += 100;
    }
    if (HasPermission("cash_account_delete"))
        (void)AddButtonItem("small_button", "删除", kCmdDelete, x, top, 80, 24);

    auto* list = NewListItem(kList, m_tableName, "ui_cash_account", "收款账户列表:");
    list->name_rc.SetRect(side, top + 30, side + 120, top + 50);
    // The list stops 40 above the bottom margin: at a height of 500 with the margin of 24 it ends
    // at 436.
    list->value_rc.SetRect(side, top + 50, width - side, height - m_buttonMargin[3] - 40);
    AddItem(list);
    // Called from OnInitDialog the dialog already has its window, so the list's own window is made
    // at once.
    if (GetSafeHwnd())
        CreateItem(list);
    GetOrAddTableContainer(*list);
}

int CRZCashAccountMgDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        // The permission is asked here as well as in BuildForm; without it the command is
        // swallowed.
        if (HasPermission("cash_account_insert"))
            InputAccount();
        return 1;
    case kCmdDelete:
        if (HasPermission("cash_account_delete"))
            DeleteCurrentAccount();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZCashAccountMgDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    // The button is missing when the user may not delete, so it is looked up before it is
    // switched.
    if (FindItemById(kCmdDelete) != nullptr)
        EnableItemById(kCmdDelete, GetCurrentRecord(FindItem(kList)) != nullptr ? TRUE : FALSE);
}

void CRZCashAccountMgDlg::InputAccount()
{
    CInputNameDlg prompt(this);
    prompt.m_captionText = "请输入收款账户";
    prompt.m_label = "收款账户";
    prompt.m_lengthLimit = 32;
    prompt.SetDialogSize(320, 240);
    // Cancelling and confirming an empty name both end here without a request.
    if (prompt.DoModal() != IDOK || prompt.m_value.empty())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    // The prompt's text is converted from GBK, as the request carries UTF-8.
    items->AddObject("item")->AddChild("account", platform::GbkToUtf8String(prompt.m_value));
    (void)PostSave("/api/insertCashAccount", kList, &request, 0);
}

void CRZCashAccountMgDlg::DeleteCurrentAccount()
{
    const CRZTable* account = GetCurrentRecord(FindItem(kList));
    if (account == nullptr)
        return;
    if (AskYesNo("您确认要把该收款账户【删除】吗？删除后，将不能再恢复！") != 1)
        return;
    const CString id = account->GetValue("id");
    // An id that does not read as a positive whole number ends the deletion without a request,
    // even after the question was confirmed.
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    items->AddObject("item")->AddChild("id", id.str());
    (void)PostSave(m_apiPaths[kPathDelete], kList, &request, 0);
}
