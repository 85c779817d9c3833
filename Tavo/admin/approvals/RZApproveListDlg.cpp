#include "Tavo/admin/approvals/RZApproveListDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CRZApproveListDlg::CRZApproveListDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "审批记录", "RZ_APPROVE_LIST", kList, "/api/queryApproveList");
    m_buttonMargin[3] = 50;
    m_deleteInvalidOnly = false;
}

void CRZApproveListDlg::CreateList()
{
    if (FindItem(kList) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0] + 10;
    CControlItem* list = MakePickerList(kList, "审批记录:", "ui_table_rz_approve_list", m_tableName, 0, 0);
    list->name_rc.SetRect(left, 20, left + 300, 40);
    list->value_rc.SetRect(left, 40, m_requestedWidth - left,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
    AddPickerList(*this, list);
}

BOOL CRZApproveListDlg::OnInitDialog()
{
    CreateList();
    CRZBaseDlg::OnInitDialog();
    QueryHistory();
    return TRUE;
}

void CRZApproveListDlg::QueryHistory()
{
    const CString table = m_record.GetValue("table_name");
    const CString billId = m_record.GetValue("bill_id");
    if (table.IsEmpty() || !IsPositiveIntString(billId.str()))
        return;
    CAPPParamItem params;
    params.AddChild("table_name", table.str());
    params.AddChild("bill_id", billId.str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, m_pageSize, kFlagQuiet);
}
