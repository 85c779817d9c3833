#pragma once
// The running program's receivers of the API client's reports: the dialog registry and the
// window system's posted messages.

#include "Tavo/core/ReplyTargets.h"

class CAppReplyTargets : public CReplyTargets
{
  public:
    bool PostReplyToDialog(UINT dialogId, CAPPParamItem* tree) override;
    void PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
};
