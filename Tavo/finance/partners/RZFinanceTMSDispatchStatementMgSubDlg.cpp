#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementMgSubDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/RZTable.h"

#include <memory>
#include <string>

CRZFinanceTMSDispatchStatementMgSubDlg::CRZFinanceTMSDispatchStatementMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceFamilyStatementMgSubDlg(pParentWnd, DispatchStatementList())
{
}

void CRZFinanceTMSDispatchStatementMgSubDlg::OpenStatementEditor(int mode)
{
    if (mode != 1) {
        CRZFinanceFamilyStatementMgSubDlg::OpenStatementEditor(mode);
        return;
    }
    // A user without the right to make statements gets none, whatever posted the command.
    if (!HasPermission(std::string(Type().rightsStem).append("_new").c_str()))
        return;
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(Type().editorWidth, Type().editorHeight);
    args.width = size.cx;
    args.height = size.cy;
    args.newRecord = true;
    // The carriers and bills of every branch of the user are offered.
    CString departments = theSession != nullptr ? theSession->GetDepartmentIds() : CString();
    if (departments.IsEmpty() && theSession != nullptr)
        departments = theSession->workingDepartmentId;
    args.SetField("department_id", departments);
    std::unique_ptr<CMyDialog> editor = CreateDialogByName(Type().editorClass, args);
    if (!editor)
        return;
    editor->m_ownerPage = this;
    (void)editor->DoModal();
    if (editor->GetSafeHwnd())
        editor->DestroyWindow();
}
