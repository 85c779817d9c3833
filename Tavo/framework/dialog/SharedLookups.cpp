/*
 * Lets dialogs that ask the same query share one request. SendSharedLookup records the lookup in
 * g_lookups and sends it, or adds the asker to the entry already there; ShareLookupAnswer then
 * removes the entry and posts a copy of the answer to the dialogs that joined. The entry is made
 * before the query goes out and has to go once the answer is in, because a like request is not
 * sent while it stays. g_lookupsLock guards the list and is released before the dialog map's lock
 * is taken.
 */
#include "Tavo/framework/dialog/SharedLookups.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogMap.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace
{

struct LookupOnItsWay {
    std::string request;
    UINT dialogId;
    std::string tag;
    // The sender is not listed here, since the reply reaches it directly.
    std::vector<SharedLookupAsker> joined;
};

std::mutex g_lookupsLock;
std::vector<LookupOnItsWay> g_lookups;

} // namespace

bool JoinSharedLookup(const std::string& request, UINT dialogId, const std::string& tag)
{
    std::lock_guard<std::mutex> hold(g_lookupsLock);
    for (LookupOnItsWay& lookup : g_lookups) {
        if (lookup.request != request)
            continue;
        // The answer on its way reaches the box that asks again.
        if (lookup.dialogId != dialogId || lookup.tag != tag)
            lookup.joined.push_back({dialogId, tag});
        return true;
    }
    g_lookups.push_back({request, dialogId, tag, {}});
    return false;
}

std::vector<SharedLookupAsker> TakeSharedLookupAskers(UINT dialogId, const std::string& tag)
{
    std::lock_guard<std::mutex> hold(g_lookupsLock);
    // An entry is found by its sender, so a dialog that only joined finds nothing here and the
    // copy it was given is not passed round again.
    const auto found = std::find_if(g_lookups.begin(), g_lookups.end(), [&](const LookupOnItsWay& lookup) {
        return lookup.dialogId == dialogId && lookup.tag == tag;
    });
    if (found == g_lookups.end())
        return {};
    // Moved out first, because erasing the entry destroys its list.
    std::vector<SharedLookupAsker> askers = std::move(found->joined);
    g_lookups.erase(found);
    return askers;
}

void ForgetSharedLookups(UINT dialogId)
{
    std::lock_guard<std::mutex> hold(g_lookupsLock);
    std::erase_if(g_lookups,
                  [dialogId](const LookupOnItsWay& lookup) { return lookup.dialogId == dialogId; });
    for (LookupOnItsWay& lookup : g_lookups)
        std::erase_if(lookup.joined,
                      [dialogId](const SharedLookupAsker& asker) { return asker.dialogId == dialogId; });
}

int SendSharedLookup(CMyDialog& dialog, const char* api, const char* tag, CAPPParamItem* params, int rows,
                     int flags)
{
    // Offline the store answers at once; there is nothing on its way to share.
    if (SessionIsOffline() || params == nullptr)
        return dialog.SendQuery(api, tag, params, 0, rows, flags);
    // Requests are alike only when path, row count, flags and parameters all agree. The line
    // breaks keep the parts apart: rows 1 with flags 12 must not read like rows 11 with flags 2.
    const std::string request = std::string(api != nullptr ? api : "") + "\n" + std::to_string(rows) + "\n" +
                                std::to_string(flags) + "\n" + params->ToJson();
    const std::string asker = tag != nullptr ? tag : "";
    if (JoinSharedLookup(request, dialog.GetDialogId(), asker))
        return 0;
    const int sent = dialog.SendQuery(api, tag, params, 0, rows, flags);
    // A lookup that did not go out brings no answer to wait for.
    if (sent == -1)
        (void)TakeSharedLookupAskers(dialog.GetDialogId(), asker);
    return sent;
}

void ShareLookupAnswer(const CMyDialog& dialog, const CAPPParamItem& reply)
{
    const std::vector<SharedLookupAsker> askers =
        TakeSharedLookupAskers(dialog.GetDialogId(), GetParamValue(&reply, "tag"));
    for (const SharedLookupAsker& asker : askers) {
        // Each asker gets a copy of its own, because the tag is replaced by the one it asked
        // under.
        auto answer = std::make_unique<CAPPParamItem>();
        answer->CopyFrom(&reply);
        answer->SetChildValue("tag", asker.tag);
        // Each asker takes the answer as it takes its own, from its queue.
        CLockGuard guard(theDialogMapLock);
        // Finding and posting share one hold of the map lock. The copy is given up only when
        // PostReply took it; otherwise the unique_ptr frees it.
        if (CMyDialog* other = FindDialog(asker.dialogId); other != nullptr && other->PostReply(answer.get()))
            (void)answer.release();
    }
}
