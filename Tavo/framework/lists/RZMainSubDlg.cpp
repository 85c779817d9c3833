/*
 * Turns the list's new and activate commands into modal record editors, chosen by table name and
 * steered by a mode number. Both editors follow one pattern: a size fitted to the screen, a mode,
 * and for an existing record the id of the current row, all passed on in DialogOpenArgs.
 */
#include "Tavo/framework/lists/RZMainSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr const char* kExpenseTable = "DISPATCH_EXPENSE";

} // namespace

CRZMainSubDlg::CRZMainSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
}

CRZMainSubDlg::CRZMainSubDlg(CWnd* pParentWnd, const ListPageDef& def) : CRZMainClientSubDlg(pParentWnd, def)
{
}

void CRZMainSubDlg::OnNew(int /*code*/, int /*id*/)
{
    if (m_tableName == kExpenseTable)
        OpenExpenseEditor(1);
}

void CRZMainSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // The base's view command is not posted: only expenses open from here.
    if (m_tableName == kExpenseTable)
        OpenExpenseEditor(3);
}

void CRZMainSubDlg::OpenExpenseEditor(int mode)
{
    const CSize size = FitSizeToScreen(320, 400);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    if (mode == 1) {
        args.newRecord = true;
        args.mode = 1;
    } else if (mode == 2 || mode == 3) {
        // An existing expense needs a current row whose id passes as a positive integer; without
        // one the method returns and no dialog opens.
        const CRZTable* row = m_mainListName.IsEmpty() ? nullptr : GetCurrentRecord(FindItem(m_mainListName));
        if (!row || !IsPositiveIntString(row->GetValue("id").str()))
            return;
        args.mode = mode;
        args.SetField("id", row->GetValue("id"));
    }
    (void)OpenDialogModal("CFleetExpenseDlg", args);
}

void CRZMainSubDlg::OpenFuelEditor(int mode)
{
    const CSize size = FitSizeToScreen(400, 500);
    DialogOpenArgs args;
    args.owner = this;
    args.width = size.cx;
    args.height = size.cy;
    const CRZTable* row = m_mainListName.IsEmpty() ? nullptr : GetCurrentRecord(FindItem(m_mainListName));
    if (mode == 1) {
        // On this list the current row is a card and not a fuel record, so a new record takes its
        // number as card_number and needs a row. On other lists a new record opens without one.
        if (m_tableName == "RZ_OIL_CARD") {
            if (!row)
                return;
            args.SetField("card_number", row->GetValue("number"));
        }
        args.newRecord = true;
        args.mode = 1;
    } else if (mode == 2 || mode == 3) {
        if (!row || !IsPositiveIntString(row->GetValue("id").str()))
            return;
        args.mode = mode;
        args.SetField("id", row->GetValue("id"));
        // The department chosen in the query area travels along only if that container exists and
        // holds a positive id; otherwise the field stays unset.
        if (FindItem(m_queryContainerName) != nullptr) {
            const CString department = GetItemValue(m_queryContainerName, "department_id");
            if (IsPositiveIntString(department.str()))
                args.SetField("department_id", department);
        }
    }
    (void)OpenDialogModal("CRZOildCardFuelDlg", args);
}
