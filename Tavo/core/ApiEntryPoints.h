#pragma once
// The free entry points through which the program reaches the API client behind theApiClient.
// They pass their arguments on unchanged; none may be called before the main dialog exists.

#include "platform/WinTypes.h"

class CAPPParamItem;

// Queues a query; the reply comes later to the dialog with that id. 0 once queued, -1 when
// there is no client.
int ApiQuery(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params, const char* tag,
             int flags, int offset, int rows);
// Queues a save, delete or other posted request.
void ApiPost(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params, const char* tag,
             int flags);
// Hands a finished request (status 0 with a body, else the transport's failure code) to the
// client's result callback; runs on an API worker.
void ReportApiResult(int reserved, UINT dialogId, UINT cmd, UINT seq, const char* apiPath, const char* tag,
                     int flags, int status, const char* body, int bodyLength);
