#include "Tavo/controls/RZMenu.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/RZMenuNode.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"
#include "platform/windows/DialogTemplate.h"

namespace
{

constexpr int kClosedMarker = 30;
constexpr int kOpenMarker = 31;

void RegisterRZMenuTemplate()
{
    if (FindDialogTemplate(CRZMenu::IDD) != nullptr)
        return;
    DialogTemplate t;
    t.id = CRZMenu::IDD;
    t.style = WS_POPUP;
    t.cx = 187;
    t.cy = 98;
    t.fontFace = "微软雅黑";
    t.pointSize = 10;
    RegisterDialogTemplate(t);
}

} // namespace

BEGIN_MESSAGE_MAP(CRZMenu, CDialog)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CRZMenu::CRZMenu(CWnd* pParent) : CDialog(IDD, pParent), m_owner(pParent)
{
    RegisterRZMenuTemplate();
    (void)m_markers.Create(148, 16, 0, kPaletteRedImageMask);
}

CRZMenu::~CRZMenu()
{
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    RemoveAll();
}

BOOL CRZMenu::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_font.GetSafeHandle() == nullptr) {
        CClientDC dc(this);
        (void)m_font.CreateFont(-MulDiv(11, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_SEMIBOLD, FALSE,
                                FALSE, FALSE, GB2312_CHARSET, OUT_STROKE_PRECIS, CLIP_STROKE_PRECIS,
                                DRAFT_QUALITY, VARIABLE_PITCH | FF_SWISS, "微软雅黑");
    }
    if (m_items != nullptr) {
        Collapse(m_items);
        Relayout();
    }
    return TRUE;
}

int CRZMenu::AddItem(int parentId, CRZMenuNode* node)
{
    if (node == nullptr)
        return 0;
    if (parentId == 0) {
        node->level = 1;
        node->parent = nullptr;
        if (m_items == nullptr) {
            node->y = m_viewOffset;
            m_items = node;
        } else {
            CRZMenuNode* last = m_items;
            while (last->next != nullptr)
                last = last->next;
            last->next = node;
            node->prev = last;
        }
    } else {
        CRZMenuNode* parent = FindItem(parentId, m_items);
        if (parent == nullptr) {
            node->parent = nullptr;
            return 0;
        }
        node->parent = parent;
        node->level = parent->level + 1;
        if (parent->child == nullptr) {
            parent->child = node;
        } else {
            CRZMenuNode* last = parent->child;
            while (last->next != nullptr)
                last = last->next;
            last->next = node;
            node->prev = last;
        }
    }
    Relayout();
    return 1;
}

void CRZMenu::RemoveAll()
{
    for (CRZMenuNode* node = m_items; node != nullptr;) {
        CRZMenuNode* following = node->next;
        delete node;
        node = following;
    }
    m_items = nullptr;
    m_hot = nullptr;
    m_pressed = nullptr;
    m_totalHeight = 0;
}

void CRZMenu::Popup(bool show)
{
    if (GetSafeHwnd() == nullptr)
        return;
    ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (show)
        (void)SetCapture();
    else if (::GetCapture() == m_hWnd)
        ReleaseCapture();
}

int CRZMenu::Layout(CRZMenuNode* first, int y)
{
    for (CRZMenuNode* node = first; node != nullptr; node = node->next) {
        node->y = y;
        y = node->expanded != 0 && node->child != nullptr ? Layout(node->child, y + m_itemHeight)
                                                          : y + m_itemHeight;
    }
    return y;
}

void CRZMenu::Relayout()
{
    m_totalHeight = m_items != nullptr ? Layout(m_items, m_items->y) : 0;
    if (GetSafeHwnd() != nullptr)
        SetWindowPos(nullptr, 0, 0, m_width, m_totalHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CRZMenuNode* CRZMenu::FindItem(int id, CRZMenuNode* first) const
{
    for (CRZMenuNode* node = first; node != nullptr; node = node->next) {
        if (node->id == id)
            return node;
        if (CRZMenuNode* found = FindItem(id, node->child))
            return found;
    }
    return nullptr;
}

CRZMenuNode* CRZMenu::HitTest(int x, int y, CRZMenuNode* first) const
{
    if (x < 0 || x >= m_width)
        return nullptr;
    for (CRZMenuNode* node = first; node != nullptr; node = node->next) {
        const int top = node->y - m_viewOffset;
        if (y >= top && y < top + m_itemHeight)
            return node;
        if (node->expanded != 0)
            if (CRZMenuNode* found = HitTest(x, y, node->child))
                return found;
    }
    return nullptr;
}

void CRZMenu::Collapse(CRZMenuNode* first)
{
    for (CRZMenuNode* node = first; node != nullptr; node = node->next) {
        node->expanded = 0;
        Collapse(node->child);
    }
}

void CRZMenu::DrawItem(CDC* dc, CRZMenuNode* node)
{
    CRect client;
    GetClientRect(&client);
    const int top = node->y - m_viewOffset;
    if (node->y < m_viewOffset || top >= client.Height())
        return;
    const int state = node->state == 1 ? 1 : 0;
    const CRect row(0, top, client.Width(), top + m_itemHeight);
    if (CBitmap* bitmap = node->bitmaps[state]) {
        CDC memory;
        memory.CreateCompatibleDC(dc);
        CBitmap* old = memory.SelectObject(bitmap);
        dc->BitBlt(row.left, row.top, row.Width(), row.Height(), &memory, 0, 0, SRCCOPY);
        memory.SelectObject(old);
        return;
    }
    dc->FillSolidRect(&row, node->backColors[state]);
    CFont* oldFont = m_font.GetSafeHandle() != nullptr ? dc->SelectObject(&m_font) : nullptr;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(node->textColors[state]);
    CRect caption(m_levelIndent * node->level + m_textIndent, row.top, row.right - m_markerWidth, row.bottom);
    dc->DrawText(node->text, &caption, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    if (oldFont != nullptr)
        dc->SelectObject(oldFont);
    if (node->child != nullptr && m_markers.GetSafeHandle() != nullptr) {
        const int x = row.right - m_markerWidth + (m_markerWidth - 16) / 2;
        m_markers.Draw(dc, node->expanded != 0 ? kOpenMarker : kClosedMarker,
                       CPoint(x, row.top + (m_itemHeight - 16) / 2), ILD_TRANSPARENT);
    }
}

void CRZMenu::DrawItems(CDC* dc, CRZMenuNode* first)
{
    for (CRZMenuNode* node = first; node != nullptr; node = node->next) {
        DrawItem(dc, node);
        if (node->expanded != 0)
            DrawItems(dc, node->child);
    }
}

void CRZMenu::RedrawItem(CRZMenuNode* node)
{
    if (node == nullptr || GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(this);
    DrawItem(&dc, node);
}

BOOL CRZMenu::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, m_backColor);
    return TRUE;
}

void CRZMenu::OnPaint()
{
    CPaintDC dc(this);
    DrawItems(&dc, m_items);
}

bool CRZMenu::InClient(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    return client.PtInRect(point) != FALSE;
}

void CRZMenu::OnMouseMove(UINT nFlags, CPoint point)
{
    if ((nFlags & (MK_LBUTTON | MK_RBUTTON)) != 0)
        return;
    CRZMenuNode* under = InClient(point) ? HitTest(point.x, point.y, m_items) : nullptr;
    if (under == m_hot)
        return;
    if (m_hot != nullptr) {
        m_hot->state = 0;
        RedrawItem(m_hot);
    }
    m_hot = under;
    if (m_hot != nullptr) {
        m_hot->state = 1;
        RedrawItem(m_hot);
    }
}

void CRZMenu::OnLButtonDown(UINT /*nFlags*/, CPoint point)
{
    if (!InClient(point)) {
        Close();
        return;
    }
    m_pressed = HitTest(point.x, point.y, m_items);
}

void CRZMenu::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (InClient(point))
        m_pressed = HitTest(point.x, point.y, m_items);
    OnLButtonUp(nFlags, point);
}

void CRZMenu::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    CRZMenuNode* pressed = m_pressed;
    m_pressed = nullptr;
    if (pressed == nullptr || !InClient(point) || HitTest(point.x, point.y, m_items) != pressed)
        return;
    if (pressed->child != nullptr) {
        pressed->state = 0;
        const bool wasOpen = pressed->expanded != 0;
        if (!wasOpen)
            Collapse(m_items);
        pressed->expanded = wasOpen ? 0 : 1;
        if (m_hot != nullptr && m_hot != pressed)
            m_hot->state = 0;
        m_hot = nullptr;
        Relayout();
        Invalidate(TRUE);
        return;
    }
    const int id = pressed->id;
    CWnd* parent = m_owner != nullptr ? m_owner : GetParent();
    if (parent != nullptr && parent->GetSafeHwnd() != nullptr)
        parent->PostMessage(kCommandMessage, kCommandCode, id);
    Close();
}

void CRZMenu::Close()
{
    if (GetSafeHwnd() != nullptr && ::GetCapture() == m_hWnd)
        ReleaseCapture();
    if (GetSafeHwnd() == nullptr)
        return;
    ShowWindow(SW_HIDE);
    DestroyWindow();
}
