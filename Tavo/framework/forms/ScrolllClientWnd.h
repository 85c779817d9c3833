#pragma once
// The viewport of a scrolling host: a plain window the host's content sits in, moved by
// negative offsets. It paints only its background and hands wheel steps to the host.

#include "Tavo/framework/dialog/MyDialog.h"

class CScrolllClientWnd : public CMyDialog
{
  public:
    explicit CScrolllClientWnd(CWnd* pParentWnd = nullptr);

  protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

    DECLARE_MESSAGE_MAP()
};
