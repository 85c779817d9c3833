#pragma once
// CVideoWnd: the bordered child window that shows the live picture of a capture device.

#include "platform/windows/MessageMap.h"
#include "platform/windows/Wnd.h"

class CDirectXVideoOutputDevice;

class CVideoWnd : public CWnd
{
  public:
    CVideoWnd() = default;

    BOOL Create(CWnd* pParentWnd, const RECT& rect, UINT nID);

    // The output device drawing into this window while it is open; null otherwise.
    CDirectXVideoOutputDevice* m_output = nullptr;

  protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnPresentFrame(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
