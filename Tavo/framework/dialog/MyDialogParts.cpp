// The dialog's members that its helper objects carry out: each forwards to the part that
// holds the state, and stays here so that derived dialogs keep calling and overriding it.

#include "Tavo/framework/dialog/APPRequestIdentity.h"
#include "Tavo/framework/dialog/DialogColumns.h"
#include "Tavo/framework/dialog/DialogRequests.h"
#include "Tavo/framework/dialog/MyDialog.h"

// ---- requests and replies ----

APPRequestIdentity CMyDialog::RequestIdentity(UINT cmd, UINT seq, const char* api, const char* tag,
                                              int flags) const
{
    return m_requests->RequestIdentity(cmd, seq, api, tag, flags);
}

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

bool CMyDialog::CopyRememberedParams(const char* tag, CAPPParamItem* out)
{
    return m_requests->CopyRememberedParams(tag, out);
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

CString CMyDialog::GetErrorText(int code)
{
    return CDialogRequests::GetErrorText(code);
}

// ---- list queries and paging ----










void CMyDialog::QueryPage(int offset, int rows)
{
    SendQuery(m_apiPaths[kPathMainQuery], m_mainListName, &m_listParams, offset, rows, kFlagQuiet);
}









// ---- saving and deleting ----














// ---- column layouts of lists ----

int CMyDialog::InitItemWindow(CControlItem* item)
{
    return m_columns->InitItemWindow(item);
}

bool CMyDialog::LoadUserColumnsFromCache(CControlItem* list)
{
    return m_columns->LoadUserColumnsFromCache(list);
}

void CMyDialog::BuildColumnsFromLayout(CControlItem* list, CAPPParamItem* layout)
{
    m_columns->BuildColumnsFromLayout(list, layout);
}

CControlItem* CMyDialog::AddLayoutColumn(const CAPPParamItem* node, const UITableDef* uiTable,
                                         CControlItem* parent)
{
    return m_columns->AddLayoutColumn(node, uiTable, parent);
}

void CMyDialog::AddSequenceColumn(CControlItem* list)
{
    m_columns->AddSequenceColumn(list);
}

void CMyDialog::AlignListColumns(CControlItem* list)
{
    m_columns->AlignListColumns(list);
}

void CMyDialog::SetChildNameAlign(CControlItem* item)
{
    m_columns->SetChildNameAlign(item);
}

bool CMyDialog::StoreUITableLocally(const CAPPParamItem* uiTable)
{
    return m_columns->StoreUITableLocally(uiTable);
}

bool CMyDialog::StoreUITableUserLocally(const CAPPParamItem* userLayout)
{
    return m_columns->StoreUITableUserLocally(userLayout);
}

void CMyDialog::SetRowFieldValue(const char* name, const CString& value, CRZTable* record, CMyListCtrl* grid,
                                 int rowId, int notify)
{
    m_columns->SetRowFieldValue(name, value, record, grid, rowId, notify);
}

INT64 CMyDialog::GetRowFieldMoney(const char* name, const CRZTable* record, int rowId, CMyListCtrl* grid)
{
    return m_columns->GetRowFieldMoney(name, record, rowId, grid);
}

void CMyDialog::AppendRecordRow(CControlItem* list, CRZTable* record)
{
    m_columns->AppendRecordRow(list, record);
}

int CMyDialog::GetFeeDecimals() const
{
    return m_columns->GetFeeDecimals();
}

CControlItem* CMyDialog::FindToolItem(const CString& name, const CString& listName) const
{
    return m_columns->FindToolItem(name, listName);
}

CControlItem* CMyDialog::FindItemByIdOutsideLists(CControlItem* root, int id)
{
    return CDialogColumns::FindItemByIdOutsideLists(root, id);
}

void CMyDialog::AddLayoutButtons(CControlItem* list, bool show)
{
    m_columns->AddLayoutButtons(list, show);
}

void CMyDialog::ShowLayoutMenu(CControlItem* button)
{
    m_columns->ShowLayoutMenu(button);
}

void CMyDialog::OnAdjustLayoutMenu()
{
    m_columns->OnAdjustLayoutMenu();
}

void CMyDialog::LockLayout(CControlItem* button)
{
    m_columns->LockLayout(button);
}

void CMyDialog::SaveUITableUser(CControlItem* list, bool withWidths)
{
    m_columns->SaveUITableUser(list, withWidths);
}

void CMyDialog::OnLayoutSavedReply(CAPPParamItem* reply)
{
    m_columns->OnLayoutSavedReply(reply);
}

void CMyDialog::OnApplyLayoutToUsers()
{
    m_columns->OnApplyLayoutToUsers();
}

void CMyDialog::EnableLockLayoutButton(const CString& listName, BOOL enable)
{
    m_columns->EnableLockLayoutButton(listName, enable);
}

void CMyDialog::RequestUITableVersion(const CString& uiTableName)
{
    m_columns->RequestUITableVersion(uiTableName);
}

void CMyDialog::RequestAllUITables(const CString& uiTableName)
{
    m_columns->RequestAllUITables(uiTableName);
}

void CMyDialog::RequestUserUITableVersion(const CString& uiTableName, const CString& listName)
{
    QueryUserLayout(uiTableName, listName, false);
}

void CMyDialog::RequestAllUserUITables(const CString& uiTableName, const CString& listName)
{
    QueryUserLayout(uiTableName, listName, true);
}

void CMyDialog::QueryUserLayout(const CString& uiTableName, const CString& listName, bool all)
{
    m_columns->QueryUserLayout(uiTableName, listName, all);
}

CControlItem* CMyDialog::FindRefreshList()
{
    return m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
}

bool CMyDialog::ReportLayoutReplyError(CAPPParamItem* reply, const char* what)
{
    return m_columns->ReportLayoutReplyError(reply, what);
}

void CMyDialog::OnUITableVersionReply(CAPPParamItem* reply)
{
    m_columns->OnUITableVersionReply(reply);
}

void CMyDialog::OnUITablesReply(CAPPParamItem* reply)
{
    m_columns->OnUITablesReply(reply);
}

void CMyDialog::OnUserUITableVersionReply(CAPPParamItem* reply)
{
    m_columns->OnUserUITableVersionReply(reply);
}

void CMyDialog::OnUserUITablesReply(CAPPParamItem* reply)
{
    m_columns->OnUserUITablesReply(reply);
}

bool CMyDialog::StoreLayoutsLocally(const CAPPParamItem* items,
                                    bool (CMyDialog::*store)(const CAPPParamItem*))
{
    return m_columns->StoreLayoutsLocally(items, store);
}
