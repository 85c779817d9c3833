#pragma once
// The data-change event bus: dialogs subscribe to event names with their dialog id, and a
// publisher's change is delivered at once, on its own thread, to every other live subscriber.
// The subscribers are read under the bus lock; the receivers run with no lock held.

#include "Tavo/framework/events/RZEventItem.h"
#include "src/system/Lock.h"

#include <map>
#include <memory>
#include <string>

class CAPPParamItem;

// Published by the main window once its check found new waybills: the waybill pages blink their
// notice until a list query has them seen.
inline constexpr const char* kNewWaybillsEvent = "event_new_waybills";

class CRZEventManager
{
  public:
    CRZEventManager() = default;
    virtual ~CRZEventManager();
    CRZEventManager(const CRZEventManager&) = delete;
    CRZEventManager& operator=(const CRZEventManager&) = delete;

    // Adds the name, without subscribers, unless it is registered already.
    void RegisterEvent(const CString& name);
    // The program's fixed list of event names; called once by the main dialog.
    void RegisterAllEvents();
    // False for a name that is not registered; true otherwise, also for a repeated subscription.
    bool Subscribe(const CString& name, UINT dialogId);
    void Unsubscribe(const CString& name, UINT dialogId);
    // False for a name that is not registered; true otherwise, also when nobody was reached.
    bool Publish(const CString& name, int code, UINT senderId, CAPPParamItem* params);

    // The item of the name, compared bytewise and case-sensitively, or null.
    [[nodiscard]] CRZEventItem* FindEvent(const CString& name);
    [[nodiscard]] size_t GetEventCount();

  private:
    // The lookup without the lock (its callers hold it; a nested entry would be logged).
    [[nodiscard]] CRZEventItem* FindItem(const CString& name) const;

    CLock m_lock;
    std::map<std::string, std::unique_ptr<CRZEventItem>> m_items;
};

// The main dialog's bus for the whole run; null before it exists and after it is gone.
extern CRZEventManager* theEventManager;

// The code that travels with "event_mday_changed".
inline constexpr int kEventCodeDayChanged = 2;
