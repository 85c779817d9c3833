#include "Tavo/finance/bills/RZCustomerBillDetailSubDlg.h"

#include "Tavo/finance/bills/RZCustomerBillDlg.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "src/params/ParamItem.h"

#include <string>

CRZCustomerBillDetailSubDlg::CRZCustomerBillDetailSubDlg(CWnd* parent)
    : CRZCustomerBillSubDlg(parent, kList, "ui_charge_list", "FE")
{
    m_apiPaths[kPathInsert] = kInsertPath;
    m_apiPaths[kPathDelete] = kDeletePath;
    // A bill's line is taken off the bill, never invalidated first.
    m_deleteInvalidOnly = false;
    // Ticks in the sequence cells and the filter row.
    m_listFmt = 0x20 | 0x1000;
}

CRZCustomerBillDetailSubDlg::~CRZCustomerBillDetailSubDlg()
{
    if (m_billEditor != nullptr)
        m_billEditor->ForgetDetailPage(this);
}

bool CRZCustomerBillDetailSubDlg::PostInsertLines(CAPPParamItem* request)
{
    // A second change while one is on its way could book the same charge twice.
    if (request == nullptr || m_changeInFlight)
        return false;
    m_changeInFlight = true;
    PostSave(m_apiPaths[kPathInsert], m_mainListName, request, 0);
    return true;
}

void CRZCustomerBillDetailSubDlg::DeleteLines()
{
    if (m_changeInFlight || GetSafeHwnd() == nullptr)
        return;
    CMyDialog::DeleteRecord(0, kCmdDelete);
}

void CRZCustomerBillDetailSubDlg::OnSaveReply(CAPPParamItem* reply)
{
    const std::string code = GetParamValue(reply, "code");
    // A lost or unreadable reply leaves the lines unknown: they are read again, never re-sent.
    m_lastSaveUnknown = code.empty() || code[0] == '-';
    const bool ok = ReplySucceeded(reply);
    CRZCustomerBillSubDlg::OnSaveReply(reply);
    if (!ok && !m_lastSaveUnknown)
        m_changeInFlight = false;
}

void CRZCustomerBillDetailSubDlg::OnSaveFinished(int code, const char* tag, const char* /*api*/)
{
    if (tag == nullptr || m_mainListName != tag)
        return;
    const bool reload = (code == 0 && !m_lastSaveUnknown) || m_lastSaveUnknown;
    m_changeInFlight = false;
    TellEditor(reload);
}

void CRZCustomerBillDetailSubDlg::OnDeleteReply(CAPPParamItem* reply)
{
    m_lastDeleteCode = GetParamValue(reply, "code");
    m_lastDeleteSucceeded = ReplySucceeded(reply);
    CRZCustomerBillSubDlg::OnDeleteReply(reply);
}

void CRZCustomerBillDetailSubDlg::OnDeleteFinished(int /*code*/, const char* /*tag*/)
{
    // Confirmed: the bill's amounts moved with the lines that went, and the grid already shows
    // the rest. Lost or unreadable: which lines went is unknown, so the whole bill is read again.
    const bool confirmed = m_lastDeleteSucceeded;
    const bool unknown = m_lastDeleteCode.empty() || m_lastDeleteCode[0] == '-';
    TellEditor(confirmed || unknown, confirmed);
}

void CRZCustomerBillDetailSubDlg::AskLinesOfCharges(const CString& billId,
                                                    const std::vector<CString>& chargeIds)
{
    for (const CString& chargeId : chargeIds)
        AskBillLineOfCharge(*this, m_mainListName, m_record.GetValue("department_id"), billId, chargeId);
}

void CRZCustomerBillDetailSubDlg::TellEditor(bool reload, bool linesShown)
{
    if (m_billEditor == nullptr)
        return;
    if (reload && linesShown)
        m_billEditor->ReloadBillKeepingLines();
    else if (reload)
        m_billEditor->ReloadBill();
    m_billEditor->UpdateButtons();
}

void CRZCustomerBillDetailSubDlg::UpdateButtons()
{
    if (m_billEditor != nullptr)
        m_billEditor->UpdateButtons();
}

void CRZCustomerBillDetailSubDlg::OnListSelChanged(int code, int listId)
{
    CRZCustomerBillSubDlg::OnListSelChanged(code, listId);
    UpdateButtons();
}

int CRZCustomerBillDetailSubDlg::CountChecked(CRZTable* record, BOOL checked)
{
    const int result = CRZCustomerBillSubDlg::CountChecked(record, checked);
    UpdateButtons();
    return result;
}
