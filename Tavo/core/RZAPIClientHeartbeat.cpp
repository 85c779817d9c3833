// The heartbeat: a signed GET that tells the service the session is still in use. Its reply is
// answered to the main dialog, which alone knows whether a "401" means the session ended.
#include "Tavo/core/RZAPIClient.h"

#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kHeartbeatContentType = "application/x-www-form-urlencoded";

} // namespace

int CRZAPIClient::Heartbeat()
{
    CAPPParamItem params;
    APPRequestIdentity request; // answered to the main dialog
    request.apiPath = kHeartbeatPath;
    request.tag = kHeartbeatTag;
    // An empty tree always has a JSON text, so the form is never refused.
    const std::string url = std::string(kHeartbeatPath) + "?" + SignedForm(&params, true);
    return Enqueue(request, "get", url.c_str(), {}, kHeartbeatContentType);
}
