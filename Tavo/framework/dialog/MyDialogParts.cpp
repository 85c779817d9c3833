// The dialog's members that its request helper carries out: each forwards to the part that holds
// the state, and stays here so that derived dialogs keep calling and overriding it.

#include "Tavo/framework/dialog/APPRequestIdentity.h"
#include "Tavo/framework/dialog/DialogRequests.h"
#include "Tavo/framework/dialog/MyDialog.h"

// ---- requests and replies ----

APPRequestIdentity CMyDialog::RequestIdentity(UINT cmd, UINT seq, const char* api, const char* tag,
                                              int flags) const
{
    // Derived dialogs call this on the dialog, while the work and its state stay in the object
    // behind m_requests, which must exist before the first call here.
    return m_requests->RequestIdentity(cmd, seq, api, tag, flags);
}

// The caller brings the sequence number itself, whereas SendQuery takes none.
int CMyDialog::PostRequest(int seq, const char* api, const char* tag, int flags, CAPPParamItem* params,
                           int offset, int rows)
{
    return m_requests->PostRequest(seq, api, tag, flags, params, offset, rows);
}

// offset, rows and flags are all ints, so swapped arguments still compile. The flags come last
// here but before the params in PostRequest.
int CMyDialog::SendQuery(const char* api, const char* tag, CAPPParamItem* params, int offset, int rows,
                         int flags)
{
    return m_requests->SendQuery(api, tag, params, offset, rows, flags);
}

// OnQueryReply passes the seq of the answer it has just handled, so the page asked for next still
// belongs to the same query.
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

// The pointer is read-only; a caller that wants to alter the parameters has CopyRememberedParams
// fill an item of its own.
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

// The code alone decides the text, so the call goes to the class and not through m_requests.
CString CMyDialog::GetErrorText(int code)
{
    return CDialogRequests::GetErrorText(code);
}
