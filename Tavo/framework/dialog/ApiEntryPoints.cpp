#include "Tavo/framework/dialog/ApiEntryPoints.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "src/system/Log.h"

namespace
{

CApiGateway* InstalledClient()
{
    return DialogEnvironment().GetApiClient();
}

// A request without a path would reach the service as a malformed call; it is logged and not
// sent, whichever dialog forgot to set the path.
bool HasApiPath(const APPRequestIdentity& request)
{
    if (!request.apiPath.empty())
        return true;
    theLog.Write(kLogDebug, "%s,%d\n request without a path not sent, dialogid=%u,tag=%s", "ApiEntryPoints",
                 __LINE__, request.dialogId, request.tag.c_str());
    return false;
}

} // namespace

int ApiQuery(const APPRequestIdentity& request, CAPPParamItem* params, int offset, int rows)
{
    CApiGateway* client = InstalledClient();
    return client && HasApiPath(request) ? client->Query(request, params, offset, rows) : -1;
}

int ApiPost(const APPRequestIdentity& request, CAPPParamItem* params)
{
    CApiGateway* client = InstalledClient();
    return client && HasApiPath(request) ? client->Post(request, params) : -1;
}
