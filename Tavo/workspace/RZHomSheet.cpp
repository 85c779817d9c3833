/*
 * Leaves its own surface unpainted and, after a tab switch, invalidates the same rectangle in the
 * window two levels up, so that what lies behind is drawn afresh.
 */
#include "Tavo/workspace/RZHomSheet.h"

BEGIN_MESSAGE_MAP(CRZHomSheet, CRZSubSheet)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CRZHomSheet::CRZHomSheet(CWnd* pParentWnd) : CRZSubSheet(pParentWnd)
{
}

int CRZHomSheet::SelectTab(int code, int tabId)
{
    const int switched = CRZSubSheet::SelectTab(code, tabId);
    if (switched && GetSafeHwnd() != nullptr) {
        CWnd* parent = GetParent();
        CWnd* tabArea = parent != nullptr ? parent->GetParent() : nullptr;
        if (tabArea != nullptr) {
            CRect rect;
            GetWindowRect(&rect);
            tabArea->ScreenToClient(&rect);
            tabArea->InvalidateRect(&rect, TRUE);
        }
    }
    return switched;
}

void CRZHomSheet::OnPaintDialog(CDC* /*dc*/)
{
}

BOOL CRZHomSheet::OnEraseBkgnd(CDC* /*pDC*/)
{
    // TRUE reports the background as already erased, so Windows fills nothing over the picture.
    return TRUE;
}
