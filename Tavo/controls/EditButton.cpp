/*
 * Joins an edit and a button in one window that keeps its own copy of the text. The inner edit
 * reports typing and focus moves with posted messages; OnFormNotify brings the box up to date and
 * passes on what the parent needs to know. The three windows count as one for the focus, which
 * OwnsFocus decides. OnCreate reads the style, text limit and bitmaps, so these must be set before
 * Create.
 */
#include "Tavo/controls/EditButton.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/schema/registry/ItemFlags.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/PaintDC.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CEditButton, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_PAINT()
ON_MESSAGE(WM_MY_NOTIFY, OnFormNotify)
END_MESSAGE_MAP()

CEditButton::CEditButton() = default;

CEditButton::~CEditButton()
{
    // The font belongs to whoever gave it.
    m_font = nullptr;
}

BOOL CEditButton::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, "", dwStyle, rect, pParentWnd, nID);
}

int CEditButton::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    DWORD editStyle = WS_CHILD | ES_AUTOHSCROLL;
    if ((m_style & kAlignCenter) != 0)
        editStyle |= ES_CENTER;
    else if ((m_style & kAlignRight) != 0)
        editStyle |= ES_RIGHT;
    // The 10 by 10 rectangle is only a placeholder; Layout gives the edit its place at the end of
    // OnCreate.
    if (!m_edit.Create(editStyle, CRect(0, 0, 10, 10), this, kEditId))
        return -1;
    if (CWnd* parent = GetParent())
        m_edit.SetFont(parent->GetFont());
    // The edit's style has no WS_VISIBLE, so it stays hidden without this call.
    m_edit.ShowWindow(SW_SHOW);
    m_edit.SetLimitText(static_cast<UINT>(m_limit));
    if (!m_button.Create("", 0x5001000B, m_buttonRect, this, kButtonId))
        return -1;
    // The ids are not passed in array order, so keep the indexes when changing m_bitmaps. A zero
    // first id skips the call.
    if (m_bitmaps[0] != 0)
        m_button.SetBitmaps(m_bitmaps[0], m_bitmaps[2], m_bitmaps[4], m_bitmaps[3], 0, m_bitmaps[1]);
    CRect client;
    GetClientRect(&client);
    Layout(client.Width(), client.Height());
    return 0;
}

// Puts the button at the right and centres both children vertically. With the default sizes, a 200
// by 30 box gets an edit 176 wide at y 6 and a button at x 176, y 3.
void CEditButton::Layout(int width, int height)
{
    const int buttonWidth = m_buttonRect.Width();
    const int buttonHeight = m_buttonRect.Height();
    // A box no wider than its button still shows the button, after a sliver of edit.
    const bool narrow = width <= buttonWidth;
    const int editWidth = narrow ? 2 : width - buttonWidth;
    const int buttonLeft = narrow ? 2 : width - buttonWidth;
    if (m_button.m_hWnd != nullptr)
        m_button.MoveWindow(buttonLeft, (height - buttonHeight) / 2, buttonWidth, buttonHeight);
    if (m_edit.m_hWnd != nullptr)
        m_edit.MoveWindow(0, (height - m_editHeight) / 2, editWidth, m_editHeight);
}

void CEditButton::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // An empty size leaves the children where they were.
    if (cx > 0 && cy > 0)
        Layout(cx, cy);
}

// Works fully only once the window exists: before that just the pointer is kept, and OnCreate
// gives the edit the parent's font. The caller must keep the font alive while it is in use.
void CEditButton::SetFont(CFont* font)
{
    m_font = font;
    if (m_hWnd == nullptr || font == nullptr)
        return;
    CWnd::SetFont(font);
    m_edit.SetFont(font);
    CClientDC dc(this);
    CFont* old = dc.SelectObject(font);
    CRect measured(0, 0, 0, 0);
    dc.DrawText(CString("微软雅黑"), &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // The borrowed font has to leave the DC before the DC is released.
    dc.SelectObject(old);
    CRect client;
    GetClientRect(&client);
    // The edit grows for a tall font but never gets lower than m_editHeight.
    const int height = std::max(measured.Height(), m_editHeight);
    m_edit.MoveWindow(3, (client.Height() - height) / 2, client.Width() - 6, height);
}

// Unchanged text returns early, so nothing is posted. After a change the edit's own report arrives
// later, when both texts are equal, and OnFormNotify drops it; the parent hears of the change
// once.
void CEditButton::SetText(LPCTSTR text)
{
    CString current;
    GetWindowText(current);
    if (current == text)
        return;
    CWnd::SetWindowText(text);
    m_edit.SetText(text);
    PostParent(NOTIFY_TEXT_CHANGED);
    Repaint();
}

void CEditButton::Repaint()
{
    if (m_hWnd == nullptr)
        return;
    CWnd* parent = GetParent();
    if (m_transparent && parent != nullptr) {
        // OnPaint leaves the background of a transparent box without the focus alone, so the
        // parent must redraw this area or the old picture would stay.
        CRect rect;
        GetWindowRect(&rect);
        parent->ScreenToClient(&rect);
        parent->InvalidateRect(&rect);
        return;
    }
    Invalidate();
}

// Posts rather than sends, so the parent reacts only after the current handler has finished.
void CEditButton::PostParent(WPARAM code)
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_MY_NOTIFY, code, static_cast<LPARAM>(GetDlgCtrlID()));
}

bool CEditButton::OwnsFocus(HWND focus) const
{
    // Without the null test, having no focus at all would match a child that is not created yet,
    // whose handle is null too.
    return focus != nullptr && (focus == m_hWnd || focus == m_edit.m_hWnd || focus == m_button.m_hWnd);
}

// Hears only the inner edit; clicks on the button come through OnCommand. As the messages are
// posted, GetFocus already names the new holder when a focus loss is handled here.
LRESULT CEditButton::OnFormNotify(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<UINT>(lParam) != kEditId)
        return 0;
    if (wParam == NOTIFY_TEXT_CHANGED) {
        CString typed;
        CString shown;
        m_edit.GetWindowText(typed);
        GetWindowText(shown);
        // Only a real difference is stored and reported, which filters out the echo of SetText.
        if (typed != shown) {
            CWnd::SetWindowText(typed);
            Repaint();
            PostParent(NOTIFY_TEXT_CHANGED);
        }
    } else if (wParam == NOTIFY_FOCUS_GOT) {
        m_focused = 1;
        Repaint();
    } else if (wParam == NOTIFY_FOCUS_LOST) {
        // Going from the edit to the button stays inside the box.
        if (!OwnsFocus(::GetFocus())) {
            m_focused = 0;
            Repaint();
            PostParent(NOTIFY_FOCUS_LOST);
        }
    }
    return 0;
}

void CEditButton::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // OnSetFocus handing the focus to the inner edit also ends up here, and must not be reported
    // as leaving the box.
    if (!OwnsFocus(pNewWnd != nullptr ? pNewWnd->m_hWnd : nullptr))
        PostParent(NOTIFY_FOCUS_LOST);
    if (m_transparent)
        Repaint();
}

void CEditButton::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // With a disabled edit the focus stays on the box itself.
    if (m_edit.m_hWnd != nullptr && m_edit.IsWindowEnabled()) {
        m_edit.SetFocus();
        m_edit.SetSel(0, -1);
        m_edit.SendMessage(EM_SCROLLCARET);
    }
}

BOOL CEditButton::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kButtonId && HIWORD(wParam) == BN_CLICKED)
        PostParent(NOTIFY_COMMAND);
    // The base call has to stay: in MFC it reflects the edit's notifications back to the CEditEx
    // handlers.
    return CWnd::OnCommand(wParam, lParam);
}

COLORREF CEditButton::CurrentBackColor() const
{
    if (m_frameStyle != 0)
        return m_focused ? m_focusBackColor : m_backColor;
    return m_focused ? m_plainFocusBackColor : m_plainBackColor;
}

void CEditButton::OnPaint()
{
    // Needed even when nothing is filled: it validates the update region, without which WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    // The children are repainted as well, since the fill can cover them when the box's style does
    // not clip its children.
    m_edit.Invalidate();
    // A transparent box without the focus paints nothing, so its parent shows through.
    if (!m_transparent || m_focused) {
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, CurrentBackColor());
    }
    m_button.Invalidate();
}
