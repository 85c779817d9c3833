#pragma once
// One registered data-change event and the dialogs subscribed to it, in ascending dialog id,
// which is the order in which the dialogs were created.

#include "Tavo/framework/events/RZEventSubscriber.h"
#include "platform/base/CString.h"

#include <map>
#include <memory>
#include <vector>

class CAPPParamItem;

class CRZEventItem
{
  public:
    explicit CRZEventItem(const CString& name) : m_name(name) {}
    virtual ~CRZEventItem() = default;
    CRZEventItem(const CRZEventItem&) = delete;
    CRZEventItem& operator=(const CRZEventItem&) = delete;

    [[nodiscard]] const CString& GetName() const { return m_name; }
    // Adds the dialog once; a second subscription of the same id changes nothing.
    void AddSubscriber(UINT dialogId);
    void RemoveSubscriber(UINT dialogId);
    [[nodiscard]] size_t GetSubscriberCount() const { return m_subscribers.size(); }
    [[nodiscard]] bool HasSubscriber(UINT dialogId) const { return m_subscribers.count(dialogId) != 0; }

    // The subscribed dialog ids, ascending.
    [[nodiscard]] std::vector<UINT> GetSubscriberIds() const;
    // Delivers the event to each of the receivers that is still a live dialog, except the
    // sender, one after another on this (the UI) thread, with no lock held. A change of more
    // than 3 records ("items" with more than 3 children) reaches nobody. The tree stays the
    // caller's.
    void Notify(const std::vector<UINT>& receiverIds, UINT senderId, int code, CAPPParamItem* params);

  private:
    CString m_name;
    std::map<UINT, std::unique_ptr<CRZEventSubscriber>> m_subscribers;
};
