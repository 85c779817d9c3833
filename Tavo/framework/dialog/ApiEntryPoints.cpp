#include "Tavo/framework/dialog/ApiEntryPoints.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"

namespace
{

CApiGateway* InstalledClient()
{
    return DialogEnvironment().GetApiClient();
}

} // namespace

int ApiQuery(const APPRequestIdentity& request, CAPPParamItem* params, int offset, int rows)
{
    CApiGateway* client = InstalledClient();
    return client ? client->Query(request, params, offset, rows) : -1;
}

int ApiPost(const APPRequestIdentity& request, CAPPParamItem* params)
{
    CApiGateway* client = InstalledClient();
    return client ? client->Post(request, params) : -1;
}
