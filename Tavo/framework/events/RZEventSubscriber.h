#pragma once
// One dialog's subscription to a data-change event.

#include "platform/base/WinTypes.h"

class CRZEventSubscriber
{
  public:
    explicit CRZEventSubscriber(UINT dialogId) : m_dialogId(dialogId) {}
    virtual ~CRZEventSubscriber() = default;
    CRZEventSubscriber(const CRZEventSubscriber&) = delete;
    CRZEventSubscriber& operator=(const CRZEventSubscriber&) = delete;

    [[nodiscard]] UINT GetDialogId() const { return m_dialogId; }

  private:
    UINT m_dialogId;
};
