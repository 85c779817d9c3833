#include "Tavo/framework/forms/ScrolllClientWnd.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "platform/gdi/PaintDC.h"

BEGIN_MESSAGE_MAP(CScrolllClientWnd, CMyDialog)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CScrolllClientWnd::CScrolllClientWnd(CWnd* pParentWnd) : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    m_backgroundColor = kPaletteWhiteBack;
}

BOOL CScrolllClientWnd::OnEraseBkgnd(CDC* pDC)
{
    if (pDC)
        PaintBackground(pDC, 2);
    return TRUE;
}

void CScrolllClientWnd::OnPaint()
{
    // The content is drawn by its own window, the rest by the background; validating is all
    // there is to do.
    CPaintDC dc(this);
}

BOOL CScrolllClientWnd::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/)
{
    if (auto* host = dynamic_cast<CScrollViewDlg*>(GetParent()))
        host->ScrollByWheel(zDelta);
    return TRUE;
}
