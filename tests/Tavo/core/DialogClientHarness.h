#pragma once
// Real dialogs over the real API client: the dialog harness of the framework's tests, with the
// client's reply seam served by theDialogMap.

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
