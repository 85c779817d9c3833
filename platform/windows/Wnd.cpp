// CWnd: message routing in MFC's order, handle binding and the member forms of the window API.

#include "platform/windows/Wnd.h"

#include <QEventLoop>

#include "platform/windows/Menu.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

namespace platform::detail
{

// Takes the handle as a WPARAM, the form in which a message carries it. The result is null when
// the handle has no record.
CWnd* WndFromHandle(WPARAM hwnd)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(hwnd));
}

void WndAccessEndModal(CWnd& wnd)
{
    // Skipped once m_continueModal is false, so a result already stored by EndModalLoop is not
    // overwritten with -1.
    if (wnd.m_continueModal)
        wnd.EndModalLoop(-1);
}

} // namespace platform::detail

namespace
{

// Finds the first entry of the map chain that satisfies pred.
template <typename Pred> const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, Pred pred)
{
    // The walk starts at the most derived map and moves to its base, so a derived class's handler
    // wins over a base entry for the same message. A null pfnGetBaseMap or a null returned map
    // ends it.
    for (; map != nullptr; map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        // An entry with a null pfn closes each table, so a table without one would be read past
        // its end.
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e) {
            if (pred(*e))
                return e;
        }
    }
    return nullptr;
}

// For these messages the number alone does not pick a handler: the notification code or control id
// has to match too. OnWndMsg therefore leaves them to OnCmdMsg, OnNotify and OnChildNotify.
bool IsRoutedKind(UINT message)
{
    return message == WM_COMMAND || message == WM_NOTIFY || message >= WM_REFLECT_BASE;
}

} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // The window goes only if its record still names this object; after Detach the record names
    // another one. Virtual calls made from here resolve to CWnd's versions, because the derived
    // part is already gone.
    if (m_hWnd != nullptr && Find(m_hWnd) != nullptr && Find(m_hWnd)->wnd == this)
        DestroyWindowTree(m_hWnd);
}

// ---- message map of CWnd itself: default reflection and detaching ----

const AFX_MSGMAP* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    using ThisClass = CWnd;
    static const AFX_MSGMAP_ENTRY entries[] = {ON_WM_NCDESTROY() ON_WM_DRAWITEM()
                                                   ON_WM_MEASUREITEM(){0, 0, 0, 0, nullptr}};
    // The null base function makes this the root where FindEntry stops climbing.
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The default procedure runs only for a message no handler took. When OnWndMsg returns TRUE,
    // its result stands, even if that is 0.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        auto* nm = reinterpret_cast<NMHDR*>(lParam);
        return nm != nullptr && OnNotify(wParam, lParam, pResult);
    }
    UINT lookup = message;
    UINT nID = 0;
    // One WM_CTLCOLOR entry serves the whole range, and nID tells the handler which kind asked.
    // With the standard message numbers WM_CTLCOLOREDIT, one above WM_CTLCOLORMSGBOX, gives nID 1,
    // and WM_CTLCOLORSTATIC gives 6.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        lookup = WM_CTLCOLOR;
        nID = message - WM_CTLCOLORMSGBOX;
    }
    const AFX_MSGMAP_ENTRY* e =
        FindEntry(GetMessageMap(), [&](const AFX_MSGMAP_ENTRY& x) { return x.nMessage == lookup; });
    // A reflected message sent directly to a window is refused even when the map has an entry for
    // it; reflection entries run only through OnChildNotify.
    if (e == nullptr || IsRoutedKind(lookup))
        return FALSE;
    *pResult = e->pfn(this, nID, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // For wParam 0x030003E9 the id is 0x03E9 (1001) and the code is 0x0300 (768).
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    // Without a control handle the high word is dropped, so a menu entry matches on CN_COMMAND
    // whatever wParam held there. With one, the control is offered its own notification before
    // this window's map is searched.
    if (hWndCtrl == nullptr) {
        nCode = CN_COMMAND; // menu commands
    } else if (ReflectLastMsg(hWndCtrl)) {
        return TRUE; // the control handled its own notification
    }
    return OnCmdMsg(nID, nCode, wParam, lParam);
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, WPARAM wParam, LPARAM lParam)
{
    // Both ends of the id range count: an entry with nID 100 and nLastID 105 takes 100 and 105 but
    // not 106.
    const AFX_MSGMAP_ENTRY* e = FindEntry(GetMessageMap(), [&](const AFX_MSGMAP_ENTRY& x) {
        return x.nMessage == WM_COMMAND && x.nCode == static_cast<UINT>(nCode) && nID >= x.nID &&
               nID <= x.nLastID;
    });
    if (e == nullptr)
        return FALSE;
    // The handler's return value is ignored; finding an entry is enough to count the command as
    // handled.
    e->pfn(this, nID, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* nm = reinterpret_cast<NMHDR*>(lParam);
    // The sending control comes first and writes to the same pResult, so this window's entry runs
    // only if the control declines.
    if (ReflectLastMsg(nm->hwndFrom, pResult))
        return TRUE;
    UINT nID = static_cast<UINT>(nm->idFrom);
    const AFX_MSGMAP_ENTRY* e = FindEntry(GetMessageMap(), [&](const AFX_MSGMAP_ENTRY& x) {
        return x.nMessage == WM_NOTIFY && x.nCode == nm->code && nID >= x.nID && nID <= x.nLastID;
    });
    if (e == nullptr)
        return FALSE;
    // A map entry has a single LPARAM for both the header and the result slot, so they travel
    // together. The pair lives on the stack and is valid only during the call.
    AFX_NOTIFY notify{nm, pResult};
    e->pfn(this, nID, 0, reinterpret_cast<LPARAM>(&notify));
    return TRUE;
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    // Wrappers owned by the record are left out: they are plain CWnd objects, with no reflection
    // entries of their own.
    CWnd* child = FromHandlePermanent(hWndChild);
    return child != nullptr && child != this && child->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    // The message comes from CurrentMessage(), not from the caller, so reflection works only while
    // the parent is still handling the original message on this thread.
    const MSG* msg = CurrentMessage();
    return OnChildNotify(msg->message, msg->wParam, msg->lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const AFX_MSGMAP* map = GetMessageMap();
    if (message == WM_COMMAND) {
        UINT code = HIWORD(wParam);
        const AFX_MSGMAP_ENTRY* e = FindEntry(map, [&](const AFX_MSGMAP_ENTRY& x) {
            return x.nMessage == WM_REFLECT_BASE + WM_COMMAND && x.nCode == code;
        });
        // A reflect handler that returns FALSE has run, yet the command still goes on to the
        // parent's map. The WM_NOTIFY branch below differs: there a found entry always ends the
        // routing.
        return e != nullptr && e->pfn(this, 0, wParam, lParam) != FALSE;
    }
    if (message == WM_NOTIFY) {
        auto* nm = reinterpret_cast<NMHDR*>(lParam);
        const AFX_MSGMAP_ENTRY* e = FindEntry(map, [&](const AFX_MSGMAP_ENTRY& x) {
            return x.nMessage == WM_REFLECT_BASE + WM_NOTIFY && x.nCode == nm->code;
        });
        if (e == nullptr)
            return FALSE;
        // Gives the handler a valid place to write when the caller wants no result.
        LRESULT ignored = 0;
        AFX_NOTIFY notify{nm, pResult != nullptr ? pResult : &ignored};
        e->pfn(this, 0, wParam, reinterpret_cast<LPARAM>(&notify));
        return TRUE;
    }
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        const AFX_MSGMAP_ENTRY* e = FindEntry(
            map, [&](const AFX_MSGMAP_ENTRY& x) { return x.nMessage == WM_REFLECT_BASE + WM_CTLCOLOR; });
        if (e == nullptr)
            return FALSE;
        LRESULT brush = e->pfn(this, message - WM_CTLCOLORMSGBOX, wParam, 0);
        // A null brush means the control declined, so the parent can still choose the colours.
        if (brush == 0)
            return FALSE;
        if (pResult != nullptr)
            *pResult = brush;
        return TRUE;
    }
    // Other messages, such as the WM_DRAWITEM that OnDrawItem reflects, are not taken here, and
    // the parent goes on to Default().
    return FALSE;
}

const MSG* CWnd::GetCurrentMessage()
{
    return CurrentMessage();
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* rec = Find(m_hWnd);
    return rec == nullptr ? 0 : DefaultProc(*rec, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // The parameters are those of the message being handled, not those given to the handler. A
    // derived handler that passes changed arguments to its base handler therefore does not alter
    // what the default procedure sees.
    const MSG* msg = CurrentMessage();
    return DefWindowProc(msg->message, msg->wParam, msg->lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    // FALSE lets the message go on to normal dispatch.
    return FALSE;
}

void CWnd::PreSubclassWindow()
{
}
BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    // An override that returns FALSE stops CreateEx before a record is made.
    return TRUE;
}
void CWnd::PostNcDestroy()
{
}
void CWnd::DrawItem(LPDRAWITEMSTRUCT)
{
}
void CWnd::MeasureItem(LPMEASUREITEMSTRUCT)
{
}

// ---- default handlers ----

int CWnd::OnCreate(LPCREATESTRUCT)
{
    // This handler and the plain ones below ignore their unpacked arguments, because Default()
    // reads the raw message again.
    return static_cast<int>(Default());
}
void CWnd::OnDestroy()
{
    Default();
}
void CWnd::OnNcDestroy()
{
    // The order matters: Default() needs m_hWnd to find the record, and PostNcDestroy comes last
    // because an override may delete the object. No member may be touched after it.
    Default();
    m_hWnd = nullptr;
    PostNcDestroy();
}
void CWnd::OnClose()
{
    Default();
}
void CWnd::OnSize(UINT, int, int)
{
    Default();
}
void CWnd::OnMove(int, int)
{
    Default();
}
void CWnd::OnPaint()
{
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnTimer(UINT_PTR)
{
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnMButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnMButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}
void CWnd::OnMouseHover(UINT, CPoint)
{
    Default();
}
void CWnd::OnMouseLeave()
{
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return static_cast<BOOL>(Default());
}
LRESULT CWnd::OnNcHitTest(CPoint)
{
    return Default();
}
void CWnd::OnNcLButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnNcLButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnNcLButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnNcMouseMove(UINT, CPoint)
{
    Default();
}
void CWnd::OnSetFocus(CWnd*)
{
    Default();
}
void CWnd::OnKillFocus(CWnd*)
{
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    return reinterpret_cast<HBRUSH>(Default());
}
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // For a menu, hwndItem holds a menu handle, so this test must come before the reflection
    // below, which treats the field as a window.
    if (lpDrawItemStruct != nullptr && lpDrawItemStruct->CtlType == ODT_MENU) {
        // Owner-drawn menu items draw through their CMenu, as MFC routes them.
        auto menu = reinterpret_cast<HMENU>(lpDrawItemStruct->hwndItem);
        if (CMenu* owner = CMenu::FromHandle(menu)) {
            owner->DrawItem(lpDrawItemStruct);
            return;
        }
    }
    if (lpDrawItemStruct != nullptr && ReflectLastMsg(lpDrawItemStruct->hwndItem))
        return;
    Default();
}
void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT)
{
    // The structure carries no window handle, so the control is looked up by id. Id 0 stands for a
    // menu, which has no child window to reflect to.
    if (nIDCtl != 0 && ReflectLastMsg(::GetDlgItem(m_hWnd, nIDCtl)))
        return;
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*)
{
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}
HCURSOR CWnd::OnQueryDragIcon()
{
    return reinterpret_cast<HCURSOR>(Default());
}
UINT CWnd::OnGetDlgCode()
{
    return static_cast<UINT>(Default());
}
void CWnd::OnEnable(BOOL)
{
    Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnCaptureChanged(CWnd*)
{
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL)
{
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    Default();
}

// ---- creation and binding ----

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void*)
{
    // WS_CHILD is forced on, whatever style the caller gives.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, void* lpParam)
{
    // Turns edges into a size: a rect of 10, 20, 110, 70 becomes position 10, 20 with width 100
    // and height 50. The control id travels in the menu argument, as in the Win32 call.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top,
                    pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<uintptr_t>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, void* lpParam)
{
    // One object holds one live window. A stale handle, whose window is gone, does not block a new
    // creation.
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        return FALSE;
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.lpCreateParams = lpParam;
    // The override may change any field, so the call below reads everything from cs and nothing
    // from the original parameters.
    if (!PreCreateWindow(cs))
        return FALSE;
    HWND hwnd = CreateWindowRecord(
        this, cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx, cs.cy,
        cs.hwndParent, static_cast<UINT>(reinterpret_cast<uintptr_t>(cs.hMenu)), cs.lpCreateParams);
    if (hwnd == nullptr) {
        m_hWnd = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    // A PostNcDestroy override may delete this object during the call, so no member is used
    // afterwards.
    return DestroyWindowTree(m_hWnd) ? TRUE : FALSE;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    WindowRecord* rec = Find(hWnd);
    return rec == nullptr ? nullptr : rec->wnd;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    WindowRecord* rec = Find(hWnd);
    // Unlike FromHandle, gives null for a window that has only the wrapper its record owns.
    return rec == nullptr || rec->ownedWnd != nullptr ? nullptr : rec->wnd;
}

BOOL CWnd::Attach(HWND hWnd)
{
    WindowRecord* rec = Find(hWnd);
    // Binding works only on a window still served by its record's own wrapper and only for an
    // object without a handle, so one C++ object cannot displace another.
    if (rec == nullptr || m_hWnd != nullptr || rec->ownedWnd == nullptr)
        return FALSE;
    // Clearing the handle first keeps the wrapper's destructor from destroying the window: the
    // record still names the wrapper at that point.
    rec->ownedWnd->m_hWnd = nullptr;
    rec->ownedWnd.reset();
    rec->wnd = this;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hwnd = m_hWnd;
    WindowRecord* rec = Find(hwnd);
    if (rec != nullptr && rec->wnd == this) {
        // A fresh wrapper takes over, so the record keeps a CWnd and a later Attach is accepted
        // again.
        rec->ownedWnd = std::make_unique<CWnd>();
        rec->ownedWnd->m_hWnd = hwnd;
        rec->wnd = rec->ownedWnd.get();
    }
    m_hWnd = nullptr;
    return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    // Runs after binding, so an override can already use m_hWnd.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND item = pParent != nullptr ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : nullptr;
    return item != nullptr && SubclassWindow(item);
}

HWND CWnd::UnsubclassWindow()
{
    return Detach();
}

// ---- modal loop ----

int CWnd::RunModalLoop(DWORD)
{
    // A copy is kept because OnNcDestroy clears m_hWnd while the loop may still be running.
    HWND hwnd = m_hWnd;
    QEventLoop loop;
    // Saved and put back at the end, so a nested loop on the same object leaves the outer one
    // reachable for EndModalLoop.
    void* outer = m_modalLoop;
    m_modalLoop = &loop;
    const ModalLoopScope modal;
    // Messages queued before the loop started still arrive inside it.
    EnsureQueueWake();
    // The loop is entered again if something else makes exec return early. If m_continueModal is
    // false on entry, nothing runs and the stored m_modalResult is returned at once.
    while (m_continueModal && Find(hwnd) != nullptr)
        loop.exec(QEventLoop::AllEvents);
    m_modalLoop = outer;
    return m_modalResult;
}

BOOL CWnd::ContinueModal()
{
    return m_continueModal ? TRUE : FALSE;
}

void CWnd::EndModalLoop(int nResult)
{
    // Result and flag are set before exit, so RunModalLoop finds both in place when exec returns.
    // With no loop running, only these two values change.
    m_modalResult = nResult;
    m_continueModal = false;
    if (m_modalLoop != nullptr)
        static_cast<QEventLoop*>(m_modalLoop)->exit(0);
}
