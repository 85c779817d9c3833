/*
 * Maps dialog ids to dialogs and hands a reply to the dialog registered under its id.
 */
#include "Tavo/framework/DialogMap.h"

#include "Tavo/framework/MyDialog.h"

std::map<UINT, CMyDialog*> theDialogMap;
CLock theDialogMapLock;
UINT theNextDialogId = 0x800000;

// Takes no lock itself; DeliverReplyToDialog holds theDialogMapLock across both lookup and post.
CMyDialog* FindDialog(UINT dialogId)
{
    auto found = theDialogMap.find(dialogId);
    return found == theDialogMap.end() ? nullptr : found->second;
}

bool DeliverReplyToDialog(UINT dialogId, CAPPParamItem* reply)
{
    CLockGuard guard(theDialogMapLock);
    CMyDialog* dialog = FindDialog(dialogId);
    // The reply is untouched here and stays with the caller.
    if (!dialog)
        return false;
    dialog->PostReply(reply);
    return true;
}
