#include "Tavo/media/VideoWnd.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/media/DirectXVideoOutputDevice.h"
#include "platform/gdi/PaintDC.h"

BEGIN_MESSAGE_MAP(CVideoWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(CDirectXVideoOutputDevice::WM_PRESENT_FRAME, OnPresentFrame)
END_MESSAGE_MAP()

BOOL CVideoWnd::Create(CWnd* pParentWnd, const RECT& rect, UINT nID)
{
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, pParentWnd, nID);
}

void CVideoWnd::OnPaint()
{
    CPaintDC dc(this);
    if (m_output != nullptr) {
        m_output->Draw(dc);
        return;
    }
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kPaletteGrey10Fill);
}

BOOL CVideoWnd::OnEraseBkgnd(CDC* /*pDC*/)
{
    // The paint covers the whole window.
    return TRUE;
}

LRESULT CVideoWnd::OnPresentFrame(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    if (m_output != nullptr)
        m_output->Refresh();
    return 0;
}
