#pragma once
// Where the API client's reports go outside the client itself: the dialog registry and the
// main window's message queue. The dialog framework and the window system implement it; the
// API client only needs these two calls, so it does not depend on either.

#include "platform/base/WinTypes.h"

class CAPPParamItem;

class CReplyTargets
{
  public:
    virtual ~CReplyTargets() = default;
    // Under the dialog registry's lock: hands tree to the live dialog with that id (which
    // posts itself WM_MY_NOTIFY code 69) and returns true; false when no such dialog exists,
    // and the tree stays with the caller.
    virtual bool PostReplyToDialog(UINT dialogId, CAPPParamItem* tree) = 0;
    // Posts a message to a window; safe from any thread, never waits for the UI thread.
    virtual void PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};
