#pragma once
// The one door from the dialogs to the service: every request a dialog or the main dialog
// sends passes through ApiQuery or ApiPost to the API client the dialog environment gives.

#include "Tavo/framework/dialog/APPRequestIdentity.h"

class CAPPParamItem;

// What the dialogs need of the API client; the application core's client implements it.
class CApiGateway
{
  public:
    virtual ~CApiGateway() = default;
    // Sets "offset" and "rows" in the caller's tree and queues it as a signed GET; 0.
    virtual int Query(const APPRequestIdentity& request, CAPPParamItem* params, int offset, int rows) = 0;
    // Queues the tree as a signed POST; 0.
    virtual int Post(const APPRequestIdentity& request, CAPPParamItem* params) = 0;
};

// Queues a query; the reply comes later to the request's dialog. 0 once queued, -1 when
// there is no client.
int ApiQuery(const APPRequestIdentity& request, CAPPParamItem* params, int offset, int rows);
// Queues a save, delete or other posted request; 0 once queued, -1 when there is no client.
int ApiPost(const APPRequestIdentity& request, CAPPParamItem* params);
