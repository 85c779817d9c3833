/*
 * Opens a modal editor for a new statement from a list page, taking the editor's class, size and
 * right from the page's list row and its branches from the session.
 */
#include "Tavo/finance/partners/PartnerStatementOpening.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/transport/RZFinanceFamilyStatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"

#include <memory>
#include <string>

void OpenNewStatementUnderBranches(CRZFinanceFamilyStatementMgSubDlg& page)
{
    const StatementListType& type = page.Type();
    // A user without the right to make statements gets none, whatever posted the command.
    if (!HasPermission(std::string(type.rightsStem).append("_new").c_str()))
        return;
    DialogOpenArgs args;
    args.owner = &page;
    const CSize size = page.FitSizeToScreen(type.editorWidth, type.editorHeight);
    args.width = size.cx;
    args.height = size.cy;
    args.newRecord = true;
    // An empty branch list falls back to the working branch; without a session the field stays
    // empty.
    CString departments = theSession != nullptr ? theSession->GetDepartmentIds() : CString();
    if (departments.IsEmpty() && theSession != nullptr)
        departments = theSession->workingDepartmentId;
    args.SetField("department_id", departments);
    std::unique_ptr<CMyDialog> editor = CreateDialogByName(type.editorClass, args);
    if (!editor)
        return;
    // The owner page must be set before DoModal, which returns only when the editor closes.
    editor->m_ownerPage = &page;
    (void)editor->DoModal();
    // Any window left is destroyed while the editor object still exists.
    if (editor->GetSafeHwnd())
        editor->DestroyWindow();
}
