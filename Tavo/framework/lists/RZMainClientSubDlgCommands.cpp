// The shared commands of the list pages and the buttons enabled by the states of the ticked
// rows (or of the current row).

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"

// Runs a command of a list page and enables its buttons by the state of the chosen rows. A command
// goes first through the right check of the page definition, then to a handler the definition
// supplies, then to the shared commands, and last to the base class, so a page can replace a
// shared command by giving its id a handler. A result of 1 means the command is used up, which
// includes a refused one. UpdateButtons works from the same tool list, after the row-state rules
// where the page uses them.
int CRZMainClientSubDlg::OnCommandId(int code, int id)
{
    // A command reaches a page from its button, a key or a post, not only from a button the page
    // shows to holders of its right: the right is checked again.
    if (m_def != nullptr && ToolRefused(m_def->tools, id))
        return 1;
    if (m_def != nullptr)
        for (const ToolButtonDef& tool : m_def->tools)
            if (tool.id == id && tool.handler != nullptr) {
                (this->*tool.handler)();
                // Returning here keeps the shared command with the same id from running as well. A
                // tool listed without a handler falls through to the switch.
                return 1;
            }
    // Filled or not, this string is not read here; several of the shared commands take one as an
    // argument.
    CString unused;
    switch (id) {
    case kCmdDone:
    case kCmdMenuDone:
        DoneSelected(unused);
        return 1;
    case kCmdUndone:
    case kCmdMenuUndone:
        UndoneSelected();
        return 1;
    case kCmdApprove:
        ApproveSelected(unused);
        return 1;
    case kCmdUnapprove:
        UnapproveSelected();
        return 1;
    case kCmdReject:
        RejectSelected(unused);
        return 1;
    case kCmdResetSmsTemplates:
        (void)ResetSmsTemplate(code, id);
        // The command counts as handled even when the page is not the SMS page or the user
        // declined, so the result of ResetSmsTemplate is dropped.
        return 1;
    case kCmdCalculateFees:
        RecalcFreight();
        return 1;
    case kCmdAddNote:
    case kCmdMenuAddNote:
        AddOrderNote(1);
        return 1;
    case kCmdViewNotes:
    case kCmdMenuViewNotes:
        ShowOrderNotes();
        return 1;
    case kCmdClose:
        CloseSelected();
        return 1;
    case kCmdServiceAccountBalance:
        QueryServiceAccount();
        return 1;
    case kCmdUnclose:
        UncloseSelected();
        return 1;
    case kCmdUnverify:
    case kCmdMenuUnverify:
        UnverifySelected();
        return 1;
    case kCmdVerify:
    case kCmdMenuVerify:
        VerifySelected(unused);
        return 1;
    case kCmdApprovalSettings:
        SetApprovers();
        return 1;
    case kCmdSubmitForApproval:
        SubmitSelected(unused);
        return 1;
    case kCmdCancelSubmission:
        UnsubmitSelected(unused);
        return 1;
    case kCmdDataMigration:
        OpenDataMigration();
        return 1;
    default:
        // Ids such as kCmdDelete, kCmdInvalidateEntry, kCmdEnable and kCmdDisable, which the
        // row-state rules switch on and off, have no case above and arrive here unless a page tool
        // took them.
        return CMyDialog::OnCommandId(code, id);
    }
}

// A page without a definition always uses the row-state rules; one with a definition must ask for
// them through baseButtonRules. The tools come last, so their decision stands where both set the
// same button.
void CRZMainClientSubDlg::UpdateButtons()
{
    if (m_def == nullptr || m_def->baseButtonRules)
        UpdateButtonsByRowStates();
    if (m_def != nullptr)
        EnableToolButtons(*this, m_def->tools);
}

// Counts the states of the acting rows and derives each button from the counts. For three rows,
// one invalid, one verified and done, one unverified, n is 3 and i, v, u and d are 1: Verify,
// Unverify and Undone are on, and so is Done, as 1 < 3 - 1. With no rows every comparison fails
// and the buttons go off.
void CRZMainClientSubDlg::UpdateButtonsByRowStates()
{
    CMyDialog::UpdateButtons();
    if (m_mainListName.IsEmpty())
        return;
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = GridOfList(list);
    if (!grid)
        return;
    // Counts over the acting rows: invalid, verified, unverified, done, disabled.
    int n = 0, i = 0, v = 0, u = 0, d = 0, s = 0;
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool) {
        ++n;
        if (record.GetValue("is_invalid") == "1") {
            ++i;
            // An invalid row adds to n and i alone; its other flags must not switch on Verify,
            // Undone or Enable.
            return;
        }
        ++(record.GetValue("is_verified") == "1" ? v : u);
        if (record.GetValue("is_done") == "1")
            ++d;
        if (record.GetValue("is_disabled") == "1")
            ++s;
    });
    // With rows ticked the grid's own count stands, ticked rows without a record included.
    if (const int ticked = grid->GetCheckedCount(); ticked > 0)
        n = ticked;
    const BOOL hasCurrent = GetCurrentRecord(list) != nullptr;
    // Notes follow the current row rather than the ticked ones, because ShowOrderNotes and
    // AddOrderNote work on CurrentListRow.
    EnableItemById(kCmdViewNotes, hasCurrent);
    EnableItemById(kCmdAddNote, hasCurrent);
    EnableItemById(kCmdInvalidateEntry, u > 0);
    // What may be deleted depends on the page: invalid rows, disabled rows, or, by default, a
    // choice with at least one row that is not verified. Two verified rows give n = v = 2 and
    // Delete stays off.
    if (m_deleteInvalidOnly)
        EnableItemById(kCmdDelete, i > 0);
    else if (m_stateField == "is_disabled")
        EnableItemById(kCmdDelete, s > 0);
    else
        EnableItemById(kCmdDelete, n > v);
    EnableItemById(kCmdVerify, u > 0);
    EnableItemById(kCmdUnverify, v > 0);
    // n - i is the number of rows that are not invalid, so Done is on while at least one of them
    // is not done yet. Disable follows the same pattern.
    EnableItemById(kCmdDone, d < n - i);
    EnableItemById(kCmdUndone, d > 0);
    EnableItemById(kCmdEnable, s > 0);
    EnableItemById(kCmdDisable, s < n - i);
}

// Asks for the balance of the service tied to the page's table and sends nothing for other tables.
// On the vehicle page "BDS" is tried first, so it is the one queried when both location services
// are enabled; the "LBS" query carries no department.
void CRZMainClientSubDlg::QueryServiceAccount()
{
    const CDialogEnvironment& session = DialogEnvironment();
    const CString department = session.GetCurrentDepartmentId();
    CAPPParamItem params;
    if (m_tableName == "POLICY_BILL" || m_tableName == "SMS") {
        params.AddChild("department_id", department.str());
        params.AddChild("service_type", m_tableName == "SMS" ? "SMS" : "POLICY_ORDER");
    } else if (m_tableName == "RZ_VEHICLE" && session.GetLocationServiceState("BDS") == "enabled") {
        params.AddChild("department_id", department.str());
        params.AddChild("service_type", "BDS");
    } else if (m_tableName == "RZ_VEHICLE" && session.GetLocationServiceState("LBS") == "enabled") {
        params.AddChild("service_type", "LBS");
    } else {
        return;
    }
    SendQuery("/api/queryServiceAccount", "SERVICE_ACCOUNT", &params, 0, 1, kFlagQuiet);
}

// The dialog learns which data to work on from the page's table name alone; its result is not
// used.
void CRZMainClientSubDlg::OpenDataMigration()
{
    DialogOpenArgs args;
    args.owner = this;
    args.width = 400;
    args.height = 400;
    args.SetField("table_name", m_tableName);
    (void)OpenDialogModal("CRZTransferDataDlg", args);
}

// Translates the page's table into the approval type the dialog expects, so "RZ_EXPENSE" becomes
// "expense". For a table not in the list the dialog still opens, without an approve_type field.
void CRZMainClientSubDlg::SetApprovers()
{
    static constexpr struct {
        const char* table;
        const char* type;
    } kApprovalTypes[] = {{"RZ_T_ORDER_STATEMENT", "t_order"},
                          {"RZ_T_SUPPLIER_STATEMENT", "t_order_expense"},
                          {"RZ_EXPENSE", "expense"},
                          {"WMS_BILL", "wms_bill"}};
    DialogOpenArgs args = FittedOpenArgs(*this, 500, 500);
    for (const auto& entry : kApprovalTypes) {
        if (m_tableName == entry.table)
            args.SetField("approve_type", entry.type);
    }
    (void)OpenDialogModal("CRZSetApproveAuthDlg", args);
}

// Does nothing and returns 0 on pages other than SMS. An answer other than 1 is handed back as it
// is; after a yes the result is that of the save request, which covers the current department.
int CRZMainClientSubDlg::ResetSmsTemplate(int /*code*/, int /*id*/)
{
    if (m_tableName != "SMS")
        return 0;
    const int answer =
        AskYesNo("您确认要对短信模板进行恢复默认操作吗？恢复后，短信模板将还原成系统默认的模板样式!");
    if (answer != 1)
        return answer;
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    return PostSave("/api/resetRZSMSTemp", m_tableName, &params, 0);
}
