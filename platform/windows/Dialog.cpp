// CDialog: creation from templates, modal runs, the dialog manager's keys and DefDlgProc.

#include "platform/windows/Dialog.h"

#include <map>

#include "platform/base/CodePage.h"
#include "platform/base/Crt.h"
#include "platform/gdi/GdiFont.h"
#include "platform/windows/DataExchange.h"
#include "platform/windows/WinApp.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace
{

// Tab stops in creation order; child dialogs that hold controls are walked into.
void CollectTabStops(HWND parent, std::vector<HWND>& stops)
{
    WindowRecord* rec = Find(parent);
    if (rec == nullptr)
        return;
    for (HWND child : rec->children) {
        WindowRecord* c = Find(child);
        if (c == nullptr || (c->style & WS_VISIBLE) == 0 || (c->style & WS_DISABLED) != 0)
            continue;
        bool container = c->cls->kind == ControlKind::Dialog || (c->exStyle & WS_EX_CONTROLPARENT) != 0;
        if (container)
            CollectTabStops(child, stops);
        else if ((c->style & WS_TABSTOP) != 0)
            stops.push_back(child);
    }
}

// One font per template face and size for the life of the process; every dialog made from
// such a template shares it, as they share the template.
HFONT TemplateFont(LPCTSTR face, WORD pointSize)
{
    static std::map<std::pair<std::string, int>, HFONT> fonts;
    std::string name = face != nullptr && *face != '\0' ? face : platform::Utf8ToGbkString("宋体");
    auto key = std::make_pair(name, static_cast<int>(pointSize));
    auto it = fonts.find(key);
    if (it != fonts.end())
        return it->second;
    HFONT font = CreateFont(-MulDiv(pointSize, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                            GB2312_CHARSET, 0, 0, 0, 0, name.c_str());
    fonts[key] = font;
    return font;
}

bool IsPushButton(HWND hwnd)
{
    WindowRecord* rec = Find(hwnd);
    if (rec == nullptr || rec->cls->kind != ControlKind::Button)
        return false;
    DWORD type = rec->style & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

} // namespace

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    std::vector<HWND> stops;
    CollectTabStops(m_hWnd, stops);
    if (stops.empty())
        return nullptr;
    HWND current = pWndCtl != nullptr ? pWndCtl->m_hWnd : nullptr;
    auto it = std::find(stops.begin(), stops.end(), current);
    size_t n = stops.size();
    size_t next = 0;
    if (it == stops.end()) {
        next = bPrevious ? n - 1 : 0;
    } else {
        size_t i = static_cast<size_t>(it - stops.begin());
        next = bPrevious ? (i + n - 1) % n : (i + 1) % n;
    }
    return FromHandle(stops[next]);
}

namespace platform::detail
{

std::vector<HWND> DialogGroupOf(HWND control)
{
    WindowRecord* rec = Find(control);
    WindowRecord* parent = rec != nullptr ? Find(rec->parent) : nullptr;
    if (parent == nullptr)
        return {};
    const std::vector<HWND>& siblings = parent->children;
    auto at = std::find(siblings.begin(), siblings.end(), control);
    if (at == siblings.end())
        return {};
    auto startsGroup = [](HWND h) {
        WindowRecord* r = Find(h);
        return r != nullptr && (r->style & WS_GROUP) != 0;
    };
    auto first = at;
    while (first != siblings.begin() && !startsGroup(*first))
        --first;
    auto last = at + 1;
    while (last != siblings.end() && !startsGroup(*last))
        ++last;
    return std::vector<HWND>(first, last);
}

} // namespace platform::detail

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    if (pWndCtl == nullptr || !::IsChild(m_hWnd, pWndCtl->m_hWnd))
        return nullptr;
    std::vector<HWND> group = DialogGroupOf(pWndCtl->m_hWnd);
    auto at = std::find(group.begin(), group.end(), pWndCtl->m_hWnd);
    if (at == group.end())
        return nullptr;
    const size_t n = group.size();
    size_t i = static_cast<size_t>(at - group.begin());
    for (size_t step = 1; step < n; ++step) {
        size_t j = bPrevious ? (i + n - step) % n : (i + step) % n;
        WindowRecord* r = Find(group[j]);
        if (r != nullptr && (r->style & WS_VISIBLE) != 0 && (r->style & WS_DISABLED) == 0)
            return FromHandle(group[j]);
    }
    return pWndCtl;
}

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_pParentWnd(pParentWnd), m_nIDTemplate(nIDTemplate)
{
}

CDialog::~CDialog() = default;

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    const DialogTemplate* t = FindDialogTemplate(nIDTemplate);
    if (t == nullptr)
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    return CreateIndirect(*t, pParentWnd);
}

BOOL CDialog::CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* pParentWnd)
{
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    HWND parent = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
    if (parent == nullptr && (dialogTemplate.style & WS_CHILD) == 0 && AfxGetMainWnd() != this &&
        AfxGetMainWnd() != nullptr)
        parent = AfxGetMainWnd()->m_hWnd;
    return CreateFromTemplate(dialogTemplate, parent);
}

BOOL CDialog::CreateFromTemplate(const DialogTemplate& t, HWND hParent)
{
    m_baseUnits = GetDialogBaseUnits(t.fontFace, t.pointSize);
    RECT r{t.x, t.y, t.x + t.cx, t.y + t.cy};
    MapDialogRect(&r);
    bool child = (t.style & WS_CHILD) != 0;
    if (!child && hParent != nullptr) {
        RECT owner{};
        ::GetWindowRect(hParent, &owner);
        OffsetRect(&r, owner.left, owner.top);
    }
    HWND hwnd = CreateWindowRecord(this, t.exStyle, "#32770", t.caption, t.style & ~WS_VISIBLE, r.left, r.top,
                                   r.right - r.left, r.bottom - r.top, hParent, 0, nullptr);
    if (hwnd == nullptr)
        return FALSE;
    ::SendMessage(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(TemplateFont(t.fontFace, t.pointSize)), FALSE);
    for (const DialogItemTemplate& item : t.items) {
        RECT ir{item.x, item.y, item.x + item.cx, item.y + item.cy};
        MapDialogRect(&ir);
        // An item shows unless the dialog hides it later, as a resource template's controls do.
        HWND control = CreateWindowRecord(nullptr, item.exStyle, item.className, item.text,
                                          item.style | WS_CHILD | WS_VISIBLE, ir.left, ir.top,
                                          ir.right - ir.left, ir.bottom - ir.top, hwnd, item.id, nullptr);
        if (control == nullptr || !::IsWindow(hwnd))
            return FALSE;
        if ((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && _stricmp(item.className, "BUTTON") == 0)
            m_defId = item.id;
        if (HFONT font = reinterpret_cast<HFONT>(::SendMessage(hwnd, WM_GETFONT, 0, 0)))
            ::SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    CWnd* first = GetNextDlgTabItem(nullptr);
    if (::SendMessage(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(first ? first->m_hWnd : nullptr), 0) !=
            FALSE &&
        ::IsWindow(hwnd)) {
        if (CWnd* focus = GetNextDlgTabItem(nullptr))
            GotoDlgCtrl(focus);
    }
    if (!::IsWindow(hwnd))
        return FALSE;
    // A modal box that did not place itself would open at its owner's top-left corner: it
    // opens centred on its owner instead, inside the work area, as people expect of a box.
    RECT now{};
    ::GetWindowRect(hwnd, &now);
    const bool unplaced = m_inDoModal && now.left == r.left && now.top == r.top;
    if (!child && ((t.style & DS_CENTER) != 0 || unplaced))
        CenterWindow();
    if ((t.style & WS_VISIBLE) != 0)
        ShowWindow(SW_SHOW);
    return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    const DialogTemplate* t = m_indirect;
    if (t == nullptr)
        t = FindDialogTemplate(m_nIDTemplate);
    if (t == nullptr)
        return -1;
    HWND owner = nullptr;
    if (m_pParentWnd != nullptr)
        owner = GetAncestor(m_pParentWnd->m_hWnd, GA_ROOT);
    else if (AfxGetMainWnd() != nullptr && AfxGetMainWnd() != this)
        owner = AfxGetMainWnd()->m_hWnd;
    // A notice that takes no activation never owns a dialog: it closes on its own, and a dialog
    // it owned would go with it.
    if (owner == nullptr && ::GetActiveWindow() != nullptr &&
        (::GetWindowLong(::GetActiveWindow(), GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0)
        owner = ::GetActiveWindow();
    bool disableOwner = owner != nullptr && ::IsWindowEnabled(owner);
    // Where the user was when the dialog opened: the keys go there again once it ends.
    const HWND previousFocus = ::GetFocus();
    if (disableOwner)
        ::EnableWindow(owner, FALSE);

    DialogTemplate modal = *t;
    modal.style &= ~WS_CHILD;
    modal.style |= WS_POPUP;
    m_continueModal = true;
    m_modalResult = -1;
    m_inDoModal = true;
    BOOL created = CreateFromTemplate(modal, owner);
    if (created && m_continueModal) {
        ShowWindow(SW_SHOWNORMAL);
        RunModalScript(m_hWnd);
        RunModalLoop();
    }
    m_inDoModal = false;
    m_continueModal = false;
    // The owner comes back and is made the active window before this window goes, so the focus
    // returns to it: a window manager left to pick a window once this one has gone may pick
    // another (the main window behind an editor), which then takes the keys meant for the owner.
    if (disableOwner && ::IsWindow(owner))
        ::EnableWindow(owner, TRUE);
    if (owner != nullptr && ::IsWindow(owner))
        ::BringWindowToTop(owner);
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd)) {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    if (previousFocus != nullptr && ::IsWindow(previousFocus) && ::IsWindowVisible(previousFocus) &&
        ::IsWindowEnabled(previousFocus))
        ::SetFocus(previousFocus);
    return created ? m_modalResult : -1;
}

void CDialog::EndDialog(int nResult)
{
    if (m_inDoModal) {
        EndModalLoop(nResult);
        return;
    }
    // A modeless dialog is hidden; its owner decides when to destroy it.
    m_modalResult = nResult;
    ShowWindow(SW_HIDE);
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_inDoModal)
        EndDialog(IDOK);
    else
        DestroyWindow();
}

void CDialog::OnCancel()
{
    if (m_inDoModal)
        EndDialog(IDCANCEL);
    else
        DestroyWindow();
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return dx.m_bFailed ? FALSE : TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_CHAR)
        return FALSE;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    return IsDialogMessage(pMsg);
}

BOOL CDialog::IsDialogMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    HWND target = pMsg->hwnd;
    UINT code =
        static_cast<UINT>(::SendMessage(target, WM_GETDLGCODE, pMsg->wParam, reinterpret_cast<LPARAM>(pMsg)));
    switch (pMsg->wParam) {
    case VK_TAB: {
        if ((code & (DLGC_WANTTAB | DLGC_WANTMESSAGE)) != 0)
            return FALSE;
        bool back = GetKeyState(VK_SHIFT) < 0;
        if (CWnd* next = GetNextDlgTabItem(FromHandle(::GetFocus()), back ? TRUE : FALSE))
            GotoDlgCtrl(next);
        return TRUE;
    }
    case VK_RETURN: {
        if ((code & DLGC_WANTMESSAGE) != 0)
            return FALSE;
        HWND focus = ::GetFocus();
        UINT id = IsPushButton(focus) && ::IsChild(m_hWnd, focus) ? static_cast<UINT>(::GetDlgCtrlID(focus))
                                                                  : LOWORD(GetDefID());
        HWND button = ::GetDlgItem(m_hWnd, static_cast<int>(id));
        if (button != nullptr && !::IsWindowEnabled(button)) {
            MessageBeep(0);
            return TRUE;
        }
        ::SendMessage(m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return TRUE;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        // Arrows move inside the group of the focused control, unless it uses them itself;
        // an auto radio button reached this way is chosen, as a click would choose it.
        if ((code & (DLGC_WANTARROWS | DLGC_WANTMESSAGE)) != 0)
            return FALSE;
        CWnd* focus = FromHandle(::GetFocus());
        CWnd* next = GetNextDlgGroupItem(focus, pMsg->wParam == VK_LEFT || pMsg->wParam == VK_UP);
        if (next == nullptr || next == focus)
            return TRUE;
        next->SetFocus();
        UINT nextCode = static_cast<UINT>(next->SendMessage(WM_GETDLGCODE, 0, 0));
        if ((nextCode & DLGC_RADIOBUTTON) != 0 &&
            (next->GetStyle() & BS_TYPEMASK) == static_cast<DWORD>(BS_AUTORADIOBUTTON))
            next->SendMessage(BM_CLICK, 0, 0);
        return TRUE;
    }
    case VK_ESCAPE: {
        if ((code & DLGC_WANTMESSAGE) != 0)
            return FALSE;
        HWND button = ::GetDlgItem(m_hWnd, IDCANCEL);
        ::SendMessage(m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void CDialog::NextDlgCtrl() const
{
    if (CWnd* next = GetNextDlgTabItem(FromHandle(::GetFocus()), FALSE))
        const_cast<CDialog*>(this)->GotoDlgCtrl(next);
}

void CDialog::PrevDlgCtrl() const
{
    if (CWnd* prev = GetNextDlgTabItem(FromHandle(::GetFocus()), TRUE))
        const_cast<CDialog*>(this)->GotoDlgCtrl(prev);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl == nullptr)
        return;
    pWndCtrl->SetFocus();
    // An edit entered from the keyboard gets its whole text selected.
    UINT code = static_cast<UINT>(pWndCtrl->SendMessage(WM_GETDLGCODE, 0, 0));
    if ((code & DLGC_HASSETSEL) != 0)
        pWndCtrl->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::SetDefID(UINT nID)
{
    m_defId = nID;
}

DWORD CDialog::GetDefID() const
{
    return static_cast<DWORD>(MAKELONG(m_defId, DC_HASDEFID));
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    lpRect->left = MulDiv(lpRect->left, m_baseUnits.cx, 4);
    lpRect->right = MulDiv(lpRect->right, m_baseUnits.cx, 4);
    lpRect->top = MulDiv(lpRect->top, m_baseUnits.cy, 8);
    lpRect->bottom = MulDiv(lpRect->bottom, m_baseUnits.cy, 8);
}

namespace platform::detail
{

LRESULT DialogDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM, bool& handled)
{
    switch (msg) {
    case WM_CLOSE: {
        // Closing a dialog is its cancel command.
        handled = true;
        HWND button = ::GetDlgItem(rec.hwnd, IDCANCEL);
        Dispatch(rec.hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return 0;
    }
    case DM_GETDEFID:
        handled = true;
        if (auto* dialog = dynamic_cast<CDialog*>(rec.wnd))
            return dialog->GetDefID();
        return MAKELONG(IDOK, DC_HASDEFID);
    case DM_SETDEFID:
        handled = true;
        if (auto* dialog = dynamic_cast<CDialog*>(rec.wnd))
            dialog->SetDefID(static_cast<UINT>(wParam));
        return TRUE;
    default:
        return 0;
    }
}

} // namespace platform::detail
