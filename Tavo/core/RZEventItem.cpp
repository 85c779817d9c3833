#include "Tavo/core/RZEventItem.h"

#include "Tavo/framework/DialogMap.h"
#include "Tavo/framework/MyDialog.h"
#include "src/Lock.h"
#include "src/ParamItem.h"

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

void CRZEventItem::Notify(UINT senderId, int code, CAPPParamItem* params)
{
    // Callers may pass no tree; receivers always get one.
    CAPPParamItem empty;
    CAPPParamItem* tree = params ? params : &empty;
    if (const CAPPParamItem* items = tree->FindChild("items");
        items && items->children.size() > kMaxDeliveredItems)
        return;

    CLockGuard guard(theDialogMapLock);
    // A receiver may open or close dialogs, or change subscriptions, while it runs: the walk
    // resumes after the last id handled instead of holding an iterator across the call, and
    // every id is looked up just before its call, so a dialog closed meanwhile is skipped.
    auto it = m_subscribers.begin();
    while (it != m_subscribers.end()) {
        const UINT dialogId = it->first;
        if (dialogId != senderId) {
            if (CMyDialog* dialog = FindDialog(dialogId))
                dialog->DeliverDataEvent(m_name, code, tree);
        }
        it = m_subscribers.upper_bound(dialogId);
    }
}
