#include "Tavo/core/AppReplyTargets.h"

#include "Tavo/framework/dialog/DialogMap.h"
#include "platform/windows/Wnd.h"

bool CAppReplyTargets::PostReplyToDialog(UINT dialogId, CAPPParamItem* tree)
{
    return DeliverReplyToDialog(dialogId, tree);
}

void CAppReplyTargets::PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window that is gone drops the message; the reply list keeps the tree for Stop to free.
    (void)::PostMessage(window, message, wParam, lParam);
}
