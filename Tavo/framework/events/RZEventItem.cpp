#include "Tavo/framework/events/RZEventItem.h"

#include "Tavo/framework/dialog/DialogMap.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "src/params/ParamItem.h"
#include "src/system/Lock.h"

namespace
{

// More changed records than this are left to the user to refresh by hand.
constexpr size_t kMaxDeliveredItems = 3;

} // namespace

void CRZEventItem::AddSubscriber(UINT dialogId)
{
    if (m_subscribers.count(dialogId) == 0)
        m_subscribers.emplace(dialogId, std::make_unique<CRZEventSubscriber>(dialogId));
}

void CRZEventItem::RemoveSubscriber(UINT dialogId)
{
    m_subscribers.erase(dialogId);
}

std::vector<UINT> CRZEventItem::GetSubscriberIds() const
{
    std::vector<UINT> ids;
    ids.reserve(m_subscribers.size());
    for (const auto& entry : m_subscribers)
        ids.push_back(entry.first);
    return ids;
}

void CRZEventItem::Notify(const std::vector<UINT>& receiverIds, UINT senderId, int code,
                          CAPPParamItem* params)
{
    // Callers may pass no tree; receivers always get one.
    CAPPParamItem empty;
    CAPPParamItem* tree = params ? params : &empty;
    if (const CAPPParamItem* items = tree->FindChild("items");
        items && items->children.size() > kMaxDeliveredItems)
        return;
    // No lock is held while a receiver runs: one that opens a modal box must not stall the API
    // workers, which take theDialogMapLock to hand over replies. Dialogs live and die on the
    // UI thread, where this runs, so a dialog found here is still there for its call; a dialog
    // closed by an earlier receiver is no longer found.
    for (const UINT dialogId : receiverIds) {
        if (dialogId == senderId)
            continue;
        CMyDialog* dialog = nullptr;
        {
            CLockGuard guard(theDialogMapLock);
            dialog = FindDialog(dialogId);
        }
        if (dialog)
            dialog->DeliverDataEvent(m_name, code, tree);
    }
}
