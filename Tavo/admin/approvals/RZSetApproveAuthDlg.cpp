#include "Tavo/admin/approvals/RZSetApproveAuthDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/pickers/SelectEmployeeDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr int kApproveButtonWidth = 80;
constexpr int kApproveButtonHeight = 24;
constexpr int kApproveButtonStep = 100;
constexpr int kApproveListTop = 30;
constexpr int kApproveButtonBand = 30;
constexpr UINT kApproveListFlags = kFmtNumeric | kFmtFramed;

} // namespace

CRZSetApproveAuthDlg::CRZSetApproveAuthDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "审批权限设置", "RZ_APPROVE_AUTH", kList, "/api/queryApproveAuth",
                    "/api/deleteApproveAuth");
    m_apiPaths[kPathInsert] = "/api/insertApproveAuth";
    // Any approver may go, not only invalidated rows.
    m_deleteInvalidOnly = false;
    m_buttonMargin[3] = kApproveButtonBand;
}

BOOL CRZSetApproveAuthDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    CMyDialog::UpdateButtons();
    // The query names the same branch the inserts carry: the record's, so that after a branch
    // switch the list shown is the one that is written.
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("table_name", m_record.GetValue("table_name").str());
    params.AddChild("approve_type", m_record.GetValue("approve_type").str());
    params.AddChild("strict", "1");
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, GetPageSize(), 1);
    return TRUE;
}

void CRZSetApproveAuthDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    if (FindItem(kList) != nullptr)
        return;
    const auto [width, height] = RequestedSizeOr(*this, 500, 500);
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    (void)AddButtonItem("small_button", "添加", kCmdAdd, left, top, kApproveButtonWidth,
                        kApproveButtonHeight);
    (void)AddButtonItem("small_button", "删除", kCmdDelete, left + kApproveButtonStep, top,
                        kApproveButtonWidth, kApproveButtonHeight);
    CControlItem* list = NewRecordList(kList, "审批人列表:", m_tableName, kUITable, kApproveListFlags);
    // The caption stands beside the buttons, above the list's left part.
    list->name_rc.SetRect(left + 2 * kApproveButtonStep, top, left + 2 * kApproveButtonStep + 120,
                          top + kApproveButtonHeight);
    list->value_rc.SetRect(left, top + kApproveListTop, width - left,
                           height - m_captionHeight - m_buttonMargin[3]);
    AddRecordList(*this, list);
}

int CRZSetApproveAuthDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAdd) {
        AddApprovers();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

bool CRZSetApproveAuthDlg::BuildInsertRequest(const CSelectEmployeeDlg& picker, CAPPParamItem& request) const
{
    const std::string type = m_record.GetValue("approve_type").str();
    const std::string department = m_record.GetValue("department_id").str();
    CAPPParamItem* items = nullptr;
    for (const CRZTable* chosen : picker.ticked_records.Records()) {
        // An employee without an account cannot approve anything.
        if (chosen == nullptr || chosen->GetValue("username").IsEmpty())
            continue;
        if (items == nullptr)
            items = request.AddChild("items", "");
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("username", chosen->GetValue("username").str());
        item->AddChild("approve_type", type);
        item->AddChild("department_id", department);
    }
    return items != nullptr;
}

void CRZSetApproveAuthDlg::AddApprovers()
{
    CSelectEmployeeDlg picker(this);
    const CSize size = FitSizeToScreen(800, 600);
    picker.SetDialogSize(size.cx, size.cy);
    picker.accounts_only = 1;
    const INT_PTR result = picker.DoModal();
    CAPPParamItem request;
    const bool any = result == IDOK && BuildInsertRequest(picker, request);
    if (picker.GetSafeHwnd())
        picker.DestroyWindow();
    if (any)
        (void)PostSave(m_apiPaths[kPathInsert], kList, &request, 0);
}
