#include "Tavo/controls/grid/ScrollBarCorner.h"

#include "Tavo/controls/Palette.h"
#include "platform/gdi/PaintDC.h"

BEGIN_MESSAGE_MAP(CScrollBarCorner, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CScrollBarCorner::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CScrollBarCorner::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, kPaletteGrey192Fill);
}
