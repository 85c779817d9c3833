/*
 * Runs a text box with an edit inside and a region pop-up below or above it. Whichever of the box
 * and its edit gets the focus first sets m_focused, tells the parent and posts a private message
 * that opens the pop-up. Focus losses from both end in FocusLeft, which does nothing while the
 * focus stays inside the group and otherwise closes the pop-up and tells the parent. A choice made
 * in the pop-up comes back through SetRegionText.
 */
#include "Tavo/framework/forms/MyRegionCtrl.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"

#include "platform/gdi/PaintDC.h"
#include "platform/windows/DialogTemplate.h"

namespace
{

constexpr UINT kRegionEditId = 1000;
constexpr UINT WM_REGION_PRIVATE = WM_USER + 10;
constexpr WPARAM kCodeOpen = 4;
constexpr int kMaxChars = 64;

// The drop-down's caption-less pop-up, unless the resource table has it, and the sheet's child
// template.
void RegisterRegionTemplates()
{
    RegisterPlainTemplate(CMyRegionDropWnd::IDD, WS_POPUP, 200, 150);
    static_assert(CRZSheet::kTemplate == kChildPageTemplateId);
    RegisterChildPageTemplate();
}

} // namespace

BEGIN_MESSAGE_MAP(CMyRegionCtrl, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_PAINT()
ON_MESSAGE(WM_REGION_PRIVATE, OnOpenMessage)
ON_MESSAGE(WM_MY_NOTIFY, OnFormNotify)
END_MESSAGE_MAP()

CMyRegionCtrl::CMyRegionCtrl() : m_dropWnd(this)
{
}

CMyRegionCtrl::~CMyRegionCtrl() = default;

BOOL CMyRegionCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, pParentWnd, nID);
}

int CMyRegionCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    RegisterRegionTemplates();
    m_dropWnd.SetDialogSize(m_dropWidth, m_dropHeight);
    if (!m_dropWnd.Create(CMyRegionDropWnd::IDD, this))
        return -1;
    m_dropWnd.ShowWindow(SW_HIDE);
    if (!m_edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 10, 10), this, kRegionEditId))
        return -1;
    if (CWnd* parent = GetParent())
        m_edit.SetFont(parent->GetFont());
    m_edit.SetLimitText(kMaxChars);
    return 0;
}

void CMyRegionCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A size message can come before the edit exists, and a zero size gives it no room.
    if (cx == 0 || cy == 0 || m_edit.m_hWnd == nullptr)
        return;
    CClientDC dc(this);
    CRect sample(0, 0, 0, 0);
    dc.DrawText(CString("微软雅黑"), &sample, DT_CALCRECT | DT_SINGLELINE);
    // The edit is one text line plus 2 pixels high and centred: with a 16-pixel line in a box 30
    // high, it is 18 high and starts at 6.
    const int height = sample.Height() + 2;
    m_edit.MoveWindow(3, (cy - height) / 2, cx - 6, height);
}

// A null window counts as outside: that is what arrives when the focus goes to another program,
// and the drop-down then closes.
bool CMyRegionCtrl::IsInside(HWND window) const
{
    return window != nullptr && (window == m_hWnd || window == m_edit.m_hWnd || window == m_dropWnd.m_hWnd ||
                                 ::IsChild(m_dropWnd.m_hWnd, window));
}

void CMyRegionCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    // Giving the edit the focus makes this window lose it within the call; OnKillFocus then finds
    // the edit inside the group and ends nothing.
    if (m_edit.m_hWnd != nullptr && m_edit.IsWindowEnabled()) {
        m_edit.SetFocus();
        m_edit.SetSel(0, -1);
    }
    if (!m_focused) {
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_MY_NOTIFY, NOTIFY_FOCUS_GOT, GetDlgCtrlID());
        m_focused = TRUE;
    }
    DrawFrame();
    // Posted, so the drop-down opens after the focus change is done; OnOpenMessage checks the
    // state again by then.
    PostMessage(WM_REGION_PRIVATE, kCodeOpen, 0);
}

void CMyRegionCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    FocusLeft(pNewWnd != nullptr ? pNewWnd->m_hWnd : nullptr);
}

LRESULT CMyRegionCtrl::OnFormNotify(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<UINT>(lParam) != kRegionEditId)
        return 0;
    if (wParam == NOTIFY_FOCUS_GOT && !m_focused) {
        // The edit was clicked straight away: the control counts as entered.
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_MY_NOTIFY, NOTIFY_FOCUS_GOT, GetDlgCtrlID());
        m_focused = TRUE;
        DrawFrame();
        PostMessage(WM_REGION_PRIVATE, kCodeOpen, 0);
    } else if (wParam == NOTIFY_FOCUS_LOST) {
        // The edit's focus loss is the control's too unless the focus stayed with us. The
        // drop-down never keeps it: its buttons work by the mouse alone.
        const HWND focus = ::GetFocus();
        if (m_dropped && focus != nullptr &&
            (focus == m_dropWnd.m_hWnd || ::IsChild(m_dropWnd.m_hWnd, focus)))
            m_edit.SetFocus();
        else
            FocusLeft(focus);
    }
    return 0;
}

void CMyRegionCtrl::FocusLeft(HWND newFocus)
{
    if (IsInside(newFocus))
        return;
    if (m_dropped)
        CloseDropDown();
    // m_focused pairs the parent's notices: one loss for each entry, though the box and its edit
    // may both report one.
    if (m_focused) {
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_MY_NOTIFY, NOTIFY_FOCUS_LOST, GetDlgCtrlID());
        m_focused = FALSE;
    }
    DrawFrame();
}

LRESULT CMyRegionCtrl::OnOpenMessage(WPARAM wParam, LPARAM)
{
    if (wParam == kCodeOpen && m_focused && !m_dropped)
        OpenDropDown();
    return 0;
}

void CMyRegionCtrl::OpenDropDown()
{
    // Sent, not posted: the parent's handler finishes before the pop-up is filled and shown.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_MY_NOTIFY, NOTIFY_DROP_OPENING, GetDlgCtrlID());
    // Only an empty province page is filled, so reopening keeps the earlier lists.
    if (m_dropWnd.GetPage(0) != nullptr && m_dropWnd.GetPage(0)->GetRegions().empty())
        m_dropWnd.LoadProvinces();
    CRect box;
    GetWindowRect(&box);
    CRect work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    // Opens below when there is room: with a box bottom of 500, a drop height of 380 and a work
    // area 1040 high, 880 fits and y is 504. With a bottom of 800 and a top of 776, 1180 does not
    // fit and y is 395.
    const int y = box.bottom + m_dropHeight < work.Height() ? box.bottom + 4 : box.top - m_dropHeight - 1;
    m_dropWnd.SetWindowPos(nullptr, box.left - 2, y, m_dropWidth + 2, m_dropHeight,
                           SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOZORDER);
    if (m_focused)
        m_edit.SetFocus();
    m_dropped = TRUE;
    DrawFrame();
}

void CMyRegionCtrl::CloseDropDown()
{
    m_dropWnd.ShowWindow(SW_HIDE);
    m_dropped = FALSE;
}

// While m_focused is set, giving the edit the focus again does not reopen the drop-down. The caret
// ends up behind the text with nothing selected.
void CMyRegionCtrl::SetRegionText(const CString& text)
{
    m_edit.SetWindowText(text);
    CloseDropDown();
    m_edit.SetFocus();
    m_edit.SetSel(text.GetLength(), text.GetLength());
}

void CMyRegionCtrl::DrawFrame()
{
    if (m_hWnd == nullptr)
        return;
    // Without the focus a transparent box draws no frame of its own; the parent repaints the area,
    // which removes the focus frame.
    if (m_transparent && !m_focused) {
        if (CWnd* parent = GetParent()) {
            CRect under;
            GetWindowRect(&under);
            parent->ScreenToClient(&under);
            parent->InvalidateRect(&under, TRUE);
        }
        return;
    }
    CClientDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_focused ? m_focusFrameColor : m_frameColor);
}

void CMyRegionCtrl::OnPaint()
{
    // The frame is drawn on focus changes only; a paint leaves the pixels as they are.
    CPaintDC dc(this);
}
