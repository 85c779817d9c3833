// The dialog's members that its helper objects carry out: each forwards to the part that
// holds the state, and stays here so that derived dialogs keep calling and overriding it.

#include "Tavo/framework/APPRequestIdentity.h"
#include "Tavo/framework/DialogQuery.h"
#include "Tavo/framework/DialogRequests.h"
#include "Tavo/framework/DialogSaving.h"
#include "Tavo/framework/MyDialog.h"

// ---- requests and replies ----

APPRequestIdentity CMyDialog::RequestIdentity(UINT cmd, UINT seq, const char* api, const char* tag,
                                              int flags) const
{
    // None of the forwarding members tests its helper for null, so m_requests must exist before
    // the first request is built or the first reply arrives.
    return m_requests->RequestIdentity(cmd, seq, api, tag, flags);
}

// The order of arguments differs between the senders: flags come before params here but last in
// SendQuery. With flags, offset and rows all int, a mix-up of the numbers can compile unnoticed.
int CMyDialog::PostRequest(int seq, const char* api, const char* tag, int flags, CAPPParamItem* params,
                           int offset, int rows)
{
    return m_requests->PostRequest(seq, api, tag, flags, params, offset, rows);
}

int CMyDialog::SendQuery(const char* api, const char* tag, CAPPParamItem* params, int offset, int rows,
                         int flags)
{
    return m_requests->SendQuery(api, tag, params, offset, rows, flags);
}

void CMyDialog::RequeryPage(int seq, const char* tag, int offset, int rows)
{
    m_requests->RequeryPage(seq, tag, offset, rows);
}

int CMyDialog::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    return m_requests->PostSave(api, tag, params, flags);
}

int CMyDialog::PostDelete(const char* api, const char* tag, CAPPParamItem* params)
{
    return m_requests->PostDelete(api, tag, params);
}

// DeliverReplyToDialog calls this while holding theDialogMapLock, so slow work here would hold up
// deliveries to other dialogs. It also ignores the result and reports true once the dialog has
// been found.
BOOL CMyDialog::PostReply(CAPPParamItem* reply)
{
    return m_requests->PostReply(reply);
}

size_t CMyDialog::PendingReplyCount()
{
    return m_requests->PendingReplyCount();
}

const CAPPParamItem* CMyDialog::FindRememberedRequest(const char* tag)
{
    return m_requests->FindRememberedRequest(tag);
}

void CMyDialog::DrainReplies()
{
    m_requests->DrainReplies();
}

int CMyDialog::OnReply(CAPPParamItem* reply)
{
    return m_requests->OnReply(reply);
}

bool CMyDialog::CheckDataReply(CAPPParamItem* reply)
{
    return m_requests->CheckDataReply(reply);
}

// Needs no request state, so it goes to a static function of the helper and works without
// m_requests.
CString CMyDialog::GetErrorText(int code)
{
    return CDialogRequests::GetErrorText(code);
}

// ---- list queries and paging ----

void CMyDialog::OnQuery(int code, int id)
{
    // Query and paging state lives in m_query, which must be set before a handler in this group
    // runs.
    m_query->OnQuery(code, id);
}

int CMyDialog::ValidateQuery()
{
    return m_query->ValidateQuery();
}

// Where a derived dialog overrides a member such as this one, callers have to go through the
// dialog; a call made directly on m_query passes the override by.
int CMyDialog::CollectQueryParams(CAPPParamItem* params)
{
    return m_query->CollectQueryParams(params);
}

int CMyDialog::AddDateConditions(CAPPParamItem* params, const char* containerName)
{
    return m_query->AddDateConditions(params, containerName);
}

void CMyDialog::ResetQueryDates(int force)
{
    m_query->ResetQueryDates(force);
}

void CMyDialog::AddQueryType(CAPPParamItem* params)
{
    m_query->AddQueryType(params);
}

void CMyDialog::SetListQueryParams(CAPPParamItem* params)
{
    m_query->SetListQueryParams(params);
}

// exportMode and resetList are neighbouring ints, so swapped arguments compile without a warning;
// keep this order when calling.
void CMyDialog::QueryList(int exportMode, int resetList, int flags, const char* queryKind,
                          const char* exportTemplateId)
{
    m_query->QueryList(exportMode, resetList, flags, queryKind, exportTemplateId);
}

void CMyDialog::AddExportColumns(CAPPParamItem* request)
{
    m_query->AddExportColumns(request);
}

void CMyDialog::QueryPage(int offset, int rows)
{
    m_query->QueryPage(offset, rows);
}

void CMyDialog::SetTotalRows(int total)
{
    m_query->SetTotalRows(total);
}

// Offset, row count and item nodes are worked out from the reply alone by static functions, so
// these three members do not depend on the query the dialog has stored.
int CMyDialog::GetReplyOffset(const CAPPParamItem* reply)
{
    return CDialogQuery::GetReplyOffset(reply);
}

int CMyDialog::GetReplyRows(const CAPPParamItem* reply)
{
    return CDialogQuery::GetReplyRows(reply);
}

CAPPParamItem* CMyDialog::GetReplyItems(CAPPParamItem* reply)
{
    return CDialogQuery::GetReplyItems(reply);
}

void CMyDialog::OnQueryReply(CAPPParamItem* reply)
{
    m_query->OnQueryReply(reply);
}

void CMyDialog::OnQueryData(CAPPParamItem* reply)
{
    m_query->OnQueryData(reply);
}

void CMyDialog::FillItemFromReply(CAPPParamItem* rows, CControlItem* item, int flags, int offset)
{
    m_query->FillItemFromReply(rows, item, flags, offset);
}

// Takes the control before the rows, the reverse of FillItemFromReply.
void CMyDialog::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    m_query->FillListFromReply(list, rows, offset);
}

void CMyDialog::UpdatePageInfo()
{
    m_query->UpdatePageInfo();
}

void CMyDialog::UpdatePageButtons()
{
    m_query->UpdatePageButtons();
}

// ---- saving and deleting ----

int CMyDialog::CheckRequiredFields()
{
    // Saving and deleting share m_saving; like the other helpers it is used untested and must
    // exist before the form's buttons can act.
    return m_saving->CheckRequiredFields();
}

bool CMyDialog::CheckAcceptDate(CControlItem* dateItem)
{
    return m_saving->CheckAcceptDate(dateItem);
}

void CMyDialog::SaveForm(int code, int id)
{
    m_saving->SaveForm(code, id);
}

void CMyDialog::OnSaveReply(CAPPParamItem* reply)
{
    m_saving->OnSaveReply(reply);
}

void CMyDialog::OnSaveItemsReply(CAPPParamItem* reply)
{
    m_saving->OnSaveItemsReply(reply);
}

void CMyDialog::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    m_saving->ShowRowInForm(form, row);
}

void CMyDialog::CancelForm(int code, int id)
{
    m_saving->CancelForm(code, id);
}

// Kept apart from CancelForm: each goes to its own function of the helper, so a dialog can change
// one without the other.
void CMyDialog::CloseForm(int code, int id)
{
    m_saving->CloseForm(code, id);
}

void CMyDialog::OnModify(int code, int id)
{
    m_saving->OnModify(code, id);
}

void CMyDialog::DeleteRecord(int code, int id)
{
    m_saving->DeleteRecord(code, id);
}

// The record pointer is handed on as it comes, null included; no check is made at this level.
void CMyDialog::DeleteOneRecord(CRZTable* record)
{
    m_saving->DeleteOneRecord(record);
}

void CMyDialog::OnDeleteReply(CAPPParamItem* reply)
{
    m_saving->OnDeleteReply(reply);
}

void CMyDialog::OnDeleteItemsReply(CAPPParamItem* reply)
{
    m_saving->OnDeleteItemsReply(reply);
}
