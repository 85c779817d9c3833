#pragma once
// The query bars' name lookups that several dialogs ask alike while the first is still on its
// way (the tabs of one page, each with its customer box, opening together): one request goes
// out, and its answer goes to every dialog that asked.

#include "platform/base/WinTypes.h"

#include <string>
#include <vector>

class CAPPParamItem;
class CMyDialog;

// Sends the dialog's lookup (SendQuery from the first row), or, when one alike is on its way,
// waits for that one's answer; returns what SendQuery returned, 0 when it waits.
int SendSharedLookup(CMyDialog& dialog, const char* api, const char* tag, CAPPParamItem* params, int rows,
                     int flags);

// The dialog received this query answer: the dialogs that joined its lookup get it too.
void ShareLookupAnswer(const CMyDialog& dialog, const CAPPParamItem& reply);

// The lookup asked by this dialog under this tag is on its way, or joins one alike that is (a
// box asking again while its own answer is on its way waits for that); true when it joined, and
// there is nothing to send.
[[nodiscard]] bool JoinSharedLookup(const std::string& request, UINT dialogId, const std::string& tag);

// The dialogs that joined the lookup whose answer this dialog received under this tag, each
// with its tag; the lookup is no longer on its way.
struct SharedLookupAsker {
    UINT dialogId;
    std::string tag;
};
[[nodiscard]] std::vector<SharedLookupAsker> TakeSharedLookupAskers(UINT dialogId, const std::string& tag);

// A dialog that goes away takes its lookups on their way with it.
void ForgetSharedLookups(UINT dialogId);
