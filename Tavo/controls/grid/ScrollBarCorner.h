#pragma once
// CScrollBarCorner: the grey square between two scroll bars.

#include "platform/windows/Wnd.h"

class CScrollBarCorner : public CWnd
{
  protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
