#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/PaintDC.h"

BEGIN_MESSAGE_MAP(CMyCheckBox, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(BM_GETCHECK, OnGetCheck)
ON_WM_SIZE()
END_MESSAGE_MAP()

CMyCheckBox::CMyCheckBox() = default;

CMyCheckBox::~CMyCheckBox()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CMyCheckBox::Create(LPCTSTR caption, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    static LPCTSTR className = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
    return CWnd::Create(className, caption, 0x50010000, rect, pParentWnd, nID);
}

int CMyCheckBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_imageList.Create(kBoxStrip, 16, 1, kPaletteRedImageMask))
        m_imageList.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    return 0;
}

void CMyCheckBox::OnDestroy()
{
    m_imageList.DeleteImageList();
    CWnd::OnDestroy();
}

void CMyCheckBox::AddImages(UINT bitmapId)
{
    CBitmap strip;
    if (strip.LoadBitmap(bitmapId))
        m_imageList.Add(&strip, kPaletteRedImageMask);
}

void CMyCheckBox::SetCheck(BOOL state, BOOL notify)
{
    if (notify && (state != 0) != (m_checked != 0))
        NotifyParent();
    // A box set to the state it shows (a query unticking an unticked box) is not repainted.
    const bool changed = state != m_checked;
    m_checked = state;
    if (m_hWnd && changed)
        RepaintState();
}

int CMyCheckBox::GetIdealWidth()
{
    CString caption;
    GetWindowText(caption);
    CClientDC dc(this);
    HFONT font = m_font ? m_font : reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    HGDIOBJ old = font ? dc.SelectObject(reinterpret_cast<HGDIOBJ>(font)) : nullptr;
    const int width = dc.GetTextExtent(caption).cx;
    if (old)
        dc.SelectObject(old);
    return m_boxWidth + width + kCaptionPad;
}

void CMyCheckBox::NotifyParent()
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_MY_NOTIFY, NOTIFY_TEXT_CHANGED, GetDlgCtrlID());
}

void CMyCheckBox::RepaintState()
{
    if (m_transparent) {
        if (CWnd* parent = GetParent()) {
            CRect area;
            GetWindowRect(&area);
            parent->ScreenToClient(&area);
            parent->InvalidateRect(&area, TRUE);
        }
        Invalidate();
        return;
    }
    CClientDC dc(this);
    Paint(dc);
}

void CMyCheckBox::Paint(CDC& target)
{
    CRect client;
    GetClientRect(&client);
    CDC memory;
    CBitmap buffer;
    CBitmap* oldBitmap = nullptr;
    CDC* dc = &target;
    if (!m_transparent) {
        memory.CreateCompatibleDC(&target);
        buffer.CreateCompatibleBitmap(&target, client.Width(), client.Height());
        oldBitmap = memory.SelectObject(&buffer);
        dc = &memory;
        dc->FillSolidRect(&client, m_backColor);
    }
    const bool enabled = IsWindowEnabled() != FALSE;
    const int image = enabled ? (m_checked ? 1 : 0) : (m_checked ? 32 : 31);
    if (image < m_imageList.GetImageCount()) {
        const POINT at{(m_boxWidth - 16) / 2, (client.Height() - 16) / 2};
        m_imageList.Draw(dc, image, at, ILD_TRANSPARENT);
    }

    CString caption;
    GetWindowText(caption);
    HFONT font = m_font ? m_font : reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    HGDIOBJ oldFont = font ? dc->SelectObject(reinterpret_cast<HGDIOBJ>(font)) : nullptr;
    dc->SetTextColor(m_textColor);
    dc->SetBkMode(TRANSPARENT);
    CRect textRect = client;
    textRect.left = m_boxWidth;
    dc->DrawText(caption, &textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);

    if (GetFocus() == this) {
        const CSize size = dc->GetTextExtent(caption);
        const int spare = (client.Height() - size.cy) / 2;
        CRect frame(m_boxWidth - 4, spare, m_boxWidth + size.cx + 3, client.Height() - spare);
        if (spare > 2)
            frame.InflateRect(0, 1);
        CPen pen(PS_DOT, 1, kPaletteBlackLine);
        CPen* oldPen = dc->SelectObject(&pen);
        dc->MoveTo(frame.left, frame.top);
        dc->LineTo(frame.right, frame.top);
        dc->LineTo(frame.right, frame.bottom);
        dc->LineTo(frame.left, frame.bottom);
        dc->LineTo(frame.left, frame.top);
        dc->SelectObject(oldPen);
    }
    if (oldFont)
        dc->SelectObject(oldFont);
    if (!m_transparent) {
        target.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
        memory.SelectObject(oldBitmap);
    }
}

void CMyCheckBox::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

BOOL CMyCheckBox::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void CMyCheckBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    SetCapture();
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point)) {
        m_checked = !m_checked;
        RepaintState();
        m_pressed = TRUE;
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void CMyCheckBox::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    if (GetCapture() == this)
        ReleaseCapture();
    if (!m_pressed)
        return;
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point))
        NotifyParent();
    else
        m_checked = !m_checked;
    RepaintState();
    m_pressed = FALSE;
}

void CMyCheckBox::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
}

void CMyCheckBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_SPACE) {
        m_checked = !m_checked;
        RepaintState();
        NotifyParent();
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CMyCheckBox::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    Invalidate();
}

void CMyCheckBox::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    Invalidate();
}

LRESULT CMyCheckBox::OnGetCheck(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return m_checked ? BST_CHECKED : BST_UNCHECKED;
}

LRESULT CMyCheckBox::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    m_font = reinterpret_cast<HFONT>(wParam);
    if (lParam)
        Invalidate();
    return 0;
}

void CMyCheckBox::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Invalidate();
}
