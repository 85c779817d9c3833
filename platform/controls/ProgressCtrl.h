#pragma once
// CProgressCtrl: the standard progress bar.

#include "platform/windows/Wnd.h"

class CProgressCtrl : public CWnd
{
  public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    int GetPos() const;
    int SetPos(int nPos);
    int OffsetPos(int nPos);
    int SetStep(int nStep);
    int StepIt();
    // The colours of the filled part and of the rest; CLR_DEFAULT for the theme's. Each returns
    // the previous colour.
    COLORREF SetBarColor(COLORREF clrBar);
    COLORREF SetBkColor(COLORREF clrBk);
};
