#pragma once
// Real dialogs over the real API client: the dialog harness of the framework's tests, with the
// client's reply seam served by theDialogMap and its reports routed as the main dialog routes
// them.

#include "Tavo/core/ReplyTargets.h"
#include "Tavo/framework/DialogMap.h"
#include "tests/Tavo/core/ApiClientHarness.h"
#include "tests/Tavo/framework/DialogHarness.h"

// The API client's reply seam over the dialog registry.
class DialogMapTargets : public CReplyTargets
{
  public:
    bool PostReplyToDialog(UINT dialogId, CAPPParamItem* tree) override
    {
        return DeliverReplyToDialog(dialogId, tree);
    }
    void PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        ::PostMessage(window, message, wParam, lParam);
    }
};

// The routing client as the wire the test environment sends the dialogs' requests on.
class DialogRoutingClient final : public RoutingClient, public TestApiWire
{
  public:
    int Query(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params, const char* tag,
              int flags, int offset, int rows) override
    {
        return RoutingClient::Query(dialogId, cmd, seq, apiPath, params, tag, flags, offset, rows);
    }
    void Post(UINT dialogId, UINT cmd, UINT seq, const char* apiPath, CAPPParamItem* params, const char* tag,
              int flags) override
    {
        RoutingClient::Post(dialogId, cmd, seq, apiPath, params, tag, flags);
    }
};
