#include "Tavo/core/ApiEntryPoints.h"

#include "Tavo/core/RZAPIClient.h"

int ApiQuery(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params, const char* tag,
             int flags, int offset, int rows)
{
    if (!theApiClient)
        return -1;
    return theApiClient->Query(dialogId, cmd, seq, apiPath, params, tag, flags, offset, rows);
}

void ApiPost(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params, const char* tag,
             int flags)
{
    if (theApiClient)
        theApiClient->Post(dialogId, cmd, seq, apiPath, params, tag, flags);
}

void ReportApiResult(int reserved, UINT dialogId, UINT cmd, UINT seq, const char* apiPath, const char* tag,
                     int flags, int status, const char* body, int bodyLength)
{
    if (theApiClient)
        theApiClient->OnApiResult(reserved, dialogId, cmd, seq, apiPath, tag, flags, status, body, bodyLength);
}
