/*
 * Finds open dialogs by number and passes replies to them under one lock.
 */
#include "Tavo/framework/dialog/DialogMap.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "src/system/GlobalOrder.h"

// The lock comes first so that it outlives the map it guards.
CLock theDialogMapLock TAVO_GLOBAL_ORDER(DialogMapLock);
TAVO_GLOBAL_MARK(DialogMapLock);
std::map<UINT, CMyDialog*> theDialogMap TAVO_GLOBAL_ORDER(DialogMap);
TAVO_GLOBAL_MARK(DialogMap);
UINT theNextDialogId = 0x800000;

// Takes no lock itself; DeliverReplyToDialog calls it with the lock held.
CMyDialog* FindDialog(UINT dialogId)
{
    auto found = theDialogMap.find(dialogId);
    return found == theDialogMap.end() ? nullptr : found->second;
}

bool DeliverReplyToDialog(UINT dialogId, CAPPParamItem* reply)
{
    // Held through PostReply, so the map cannot change under this lock between lookup and posting.
    CLockGuard guard(theDialogMapLock);
    CMyDialog* dialog = FindDialog(dialogId);
    if (!dialog)
        return false;
    dialog->PostReply(reply);
    return true;
}
