// What the dialog base's services read of the session, and its subscriptions to the event bus.

#include "Tavo/core/CoreEnvironment.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "src/params/ParamItem.h"

const CAPPParamItem* CCoreEnvironment::GetPermissionList() const
{
    return theSession ? theSession->rightsList.get() : nullptr;
}

bool CCoreEnvironment::IsProjectEnabled() const
{
    return theSession && theSession->isProject;
}

CString CCoreEnvironment::GetHostUrl(const char* hostType) const
{
    if (!theSession || !hostType)
        return {};
    const SessionHost* host = theSession->FindHost(hostType);
    return host ? host->url : CString();
}

bool CCoreEnvironment::SubscribeDataEvent(const CString& name, UINT dialogId)
{
    return theEventManager && theEventManager->Subscribe(name, dialogId);
}
