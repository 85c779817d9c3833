#pragma once
// The process-wide registry of live dialogs, by dialog id, through which API workers and the
// event bus reach a dialog. It does not own the dialogs.

#include "platform/base/WinTypes.h"
#include "src/system/Lock.h"

#include <map>

class CAPPParamItem;
class CMyDialog;

extern std::map<UINT, CMyDialog*> theDialogMap;
// Held to register, unregister and find a dialog, and for as long as the pointer is used.
extern CLock theDialogMapLock;
// The id the next constructed dialog takes; ids are never reused.
extern UINT theNextDialogId;

// The dialog registered under the id, or null; the caller holds theDialogMapLock.
[[nodiscard]] CMyDialog* FindDialog(UINT dialogId);

// Under theDialogMapLock: hands the reply to the live dialog with that id (PostReply) and
// returns true; false when no dialog has the id, and the tree stays with the caller. This is
// what the API client's reply seam calls on its worker threads.
[[nodiscard]] bool DeliverReplyToDialog(UINT dialogId, CAPPParamItem* reply);
