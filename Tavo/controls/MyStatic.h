#pragma once
// The "static" item: a transparent label that draws only its text, and has its parent repaint
// the area under it whenever its text changes.

#include "Tavo/controls/Palette.h"
#include "platform/controls/Static.h"

class CDC;

class CMyStatic : public CStatic
{
  public:
    COLORREF m_textColor = kPaletteBlackText;

  protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
