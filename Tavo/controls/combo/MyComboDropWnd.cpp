/*
 * Shows a combo box's entries in a popup window and reports the user's choice back to the box.
 * LoadRows and FilterRows build a linked list of rows that only point at the box's entries, so
 * ClearRows has to run before those entries are deleted. A row's index is its place in the shown
 * list, while entry->index is what goes to the box; the two differ once a filter is on. Keyboard
 * commands arrive through OnPrivate, and mouse input through the captured window, part of it
 * passed on to the scroll bar. Scrolling moves m_firstVisible, from which painting and hit testing
 * both count.
 */
#include "Tavo/controls/combo/MyComboDropWnd.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/controls/SuperscriptText.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/TextMatch.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/PaintDC.h"

namespace
{

constexpr WPARAM kScrollVertical = SBN_VERT_POS;
constexpr UINT kScrollBarId = 1003;
// Subtracted from the row area by RowAtPoint and DrawRow, so it has to agree with the width OnSize
// gives the bar.
constexpr int kScrollBarWidth = 16;

// A number as the vehicle-type rows show it: no leading zeros, no trailing decimal zeros.
CString TrimNumber(const CString& value)
{
    // "007.50" becomes "7.50", then "7.5". "0.00" loses everything and comes back as "0", and ".5"
    // gets its zero back as "0.5". Without a decimal point trailing zeros stay, so "100" is
    // unchanged.
    std::string s(value.GetString(), static_cast<size_t>(value.GetLength()));
    const size_t firstNonZero = s.find_first_not_of('0');
    s.erase(0, firstNonZero == std::string::npos ? s.size() : firstNonZero);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    if (!s.empty() && s.front() == '.')
        s = "0" + s;
    return s.empty() ? CString("0") : CString(s.c_str());
}

// The innermost visible window of the tree under root that holds the screen point; root itself
// when none of its children does, null when root does not.
HWND WindowUnder(HWND root, POINT screen)
{
    RECT box{};
    if (root == nullptr || !::IsWindowVisible(root) || !::GetWindowRect(root, &box) ||
        !::PtInRect(&box, screen))
        return nullptr;
    // GetWindow lists siblings from the top of the z-order down, so where children overlap the
    // first hit is the uppermost one.
    for (HWND child = ::GetWindow(root, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        if (HWND inner = WindowUnder(child, screen))
            return inner;
    return root;
}

} // namespace

BEGIN_MESSAGE_MAP(CMyComboDropWnd, CWnd)
ON_WM_CREATE()
ON_WM_ERASEBKGND()
ON_WM_KILLFOCUS()
ON_WM_SETFOCUS()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_MESSAGE(WM_DROP_PRIVATE, OnPrivate)
ON_MESSAGE(WM_SCROLLBAR_NOTIFY, OnScrollPos)
ON_WM_PAINT()
ON_WM_SIZE()
END_MESSAGE_MAP()

CMyComboDropWnd::~CMyComboDropWnd()
{
    // The rows go first, so messages sent during destruction find an empty list. The window is
    // destroyed here while the scroll bar member and this class's handlers still exist.
    DeleteRows();
    if (m_hWnd != nullptr)
        DestroyWindow();
}

int CMyComboDropWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_scrollBar.m_nBarType = 0;
    // Created without WS_VISIBLE and with a provisional rectangle: OnSize places the bar and
    // SetUpScrollBar decides whether it shows. Returning -1 makes the creation of the whole list
    // window fail.
    return m_scrollBar.Create(nullptr, "", WS_CHILD, CRect(0, 0, 16, 100), this, kScrollBarId) ? 0 : -1;
}

void CMyComboDropWnd::SetUpScrollBar()
{
    if (m_scrollBar.m_hWnd == nullptr)
        return;
    const int visible = VisibleRows();
    if (visible < m_rowCount) {
        // With 25 rows and 8 that fit, the first argument is 17, the highest top row that still
        // leaves the window full.
        m_scrollBar.SetRange(m_rowCount - visible, m_rowCount);
        m_scrollBar.SetPos(GetFirstVisibleIndex() > 0 ? GetFirstVisibleIndex() : 0);
        m_scrollBar.ShowWindow(SW_SHOW);
    } else {
        m_scrollBar.SetRange(0, 0);
        m_scrollBar.ShowWindow(SW_HIDE);
    }
}

// While this window holds the capture, mouse messages come here even when the pointer is over the
// bar, so they are translated to the bar's coordinates and handed on.
void CMyComboDropWnd::ForwardToScrollBar(UINT message, UINT flags, CPoint point)
{
    if (m_scrollBar.m_hWnd == nullptr || !m_scrollBar.IsWindowVisible())
        return;
    ClientToScreen(&point);
    m_scrollBar.ScreenToClient(&point);
    m_scrollBar.SendMessage(message, flags, MAKELPARAM(point.x, point.y));
}

BOOL CMyComboDropWnd::Create(CMyComboBox* box)
{
    // Set before CreateEx because handlers already run during creation. The handle is copied once,
    // so the box needs its own window before this call.
    m_owner = box;
    m_ownerWnd = box->m_hWnd;
    LPCTSTR windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW));
    // WS_EX_NOACTIVATE keeps a click on the list from activating it and taking activation from the
    // form. WS_CLIPCHILDREN keeps row painting off the scroll bar.
    return CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, windowClass, "", WS_POPUP | WS_CLIPCHILDREN,
                    CRect(0, 0, 100, 120), box, 0);
}

// Splits on '|' and skips empty names, so "a||b" gives two columns. The loop runs up to and
// including the length so that the last name, which has no bar after it, is taken too.
void CMyComboDropWnd::SetColumns(const CString& names)
{
    m_columns.clear();
    int start = 0;
    while (start <= names.GetLength()) {
        int bar = names.Find('|', start);
        if (bar < 0)
            bar = names.GetLength();
        if (bar > start)
            m_columns.push_back(names.Mid(start, bar - start));
        start = bar + 1;
    }
}

// Frees the rows but not the entries they point at. The top row and both highlights are reset as
// well, since they would otherwise point into freed rows; rebuilding the list therefore drops any
// highlight.
void CMyComboDropWnd::DeleteRows()
{
    for (ComboRow* row = m_rows; row != nullptr;) {
        ComboRow* next = row->next;
        delete row;
        row = next;
    }
    m_rows = m_lastRow = nullptr;
    m_rowCount = 0;
    m_firstVisible = nullptr;
    m_keyRow = nullptr;
    m_hotRow = nullptr;
}

void CMyComboDropWnd::AppendRow(ComboEntry* entry)
{
    auto* row = new ComboRow;
    row->entry = entry;
    row->index = m_rowCount++;
    if (m_lastRow == nullptr) {
        m_rows = m_lastRow = row;
        return;
    }
    m_lastRow->next = row;
    row->prev = m_lastRow;
    m_lastRow = row;
}

// Returns the first row at or after the index: a negative index gives the first row, one past the
// end gives null. Callers that need an exact row compare row->index themselves.
ComboRow* CMyComboDropWnd::RowAt(int index) const
{
    for (ComboRow* row = m_rows; row != nullptr; row = row->next)
        if (row->index >= index)
            return row;
    return nullptr;
}

// Remembers the head of the entry list so that FilterRows can later rebuild from all entries, not
// just from those shown at the time.
void CMyComboDropWnd::LoadRows(ComboEntry* first)
{
    m_entries = first;
    DeleteRows();
    for (ComboEntry* e = first; e != nullptr; e = e->next)
        AppendRow(e);
    m_firstVisible = m_rows;
    MeasureRows();
    // Comes on top of the 8 pixels MeasureRows adds: a widest text of 150 gives a list width of
    // 178.
    m_listWidth += 20;
    ScrollKeyRowIntoView();
    SetUpScrollBar();
    Repaint();
}

// Always starts again from the full entry list, so shortening the typed text brings rows back. If
// entries 3 and 7 match, they become rows 0 and 1. The measured list width is left as it was.
void CMyComboDropWnd::FilterRows(const CString& text)
{
    const CString filter = GbkLower(text);
    DeleteRows();
    for (ComboEntry* e = m_entries; e != nullptr; e = e->next)
        if (MatchesTypedFilter(e->text, filter))
            AppendRow(e);
    m_firstVisible = m_rows;
    SetUpScrollBar();
    Repaint();
}

// Looks for an exact, case-sensitive match among the shown rows and returns the entry's index, not
// the row's. Without a match the key highlight stays where it was.
int CMyComboDropWnd::HighlightText(const CString& text)
{
    m_hotRow = nullptr;
    for (ComboRow* row = m_rows; row != nullptr; row = row->next) {
        if (row->entry->text == text) {
            m_keyRow = row;
            ScrollKeyRowIntoView();
            return row->entry->index;
        }
    }
    return -1;
}

// With m_entries null, FilterRows yields an empty list until LoadRows is called again.
void CMyComboDropWnd::ClearRows()
{
    // The box is about to delete its entries: no row may keep pointing at them.
    m_entries = nullptr;
    DeleteRows();
    SetUpScrollBar();
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

int CMyComboDropWnd::GetHighlightIndex() const
{
    return m_keyRow != nullptr ? m_keyRow->entry->index : -1;
}

int CMyComboDropWnd::GetFirstVisibleIndex() const
{
    return m_firstVisible != nullptr ? m_firstVisible->index : -1;
}

// Counts whole rows only: a client height of 100 with rows of 18 gives 5, although OnPaint also
// draws the part of a sixth row. Needs a row height above zero.
int CMyComboDropWnd::VisibleRows() const
{
    if (m_hWnd == nullptr)
        return 0;
    CRect client;
    GetClientRect(&client);
    return client.Height() / m_rowHeight;
}

CString CMyComboDropWnd::GetRowText(int index) const
{
    const ComboRow* row = RowAt(index);
    return row != nullptr && row->index == index ? RowText(row->entry) : CString();
}

bool CMyComboDropWnd::ScrollBarShown() const
{
    return VisibleRows() < m_rowCount;
}

// In multi-column mode the entry's data must be a CRZTable, because it is cast unchecked. Values
// are converted from UTF-8 to GBK and joined with " | ". The entry's own text is used when there
// is no record or the joined line is empty, as with no columns set.
CString CMyComboDropWnd::RowText(const ComboEntry* entry) const
{
    if (m_multiColumn && entry->data != nullptr) {
        const auto* record = static_cast<const CRZTable*>(entry->data);
        const bool vehicleType = m_owner != nullptr && m_owner->m_name == "vehicle_type";
        CString line;
        bool first = true;
        for (const CString& column : m_columns) {
            CString value = record->GetValue(column);
            CString shown(
                platform::Utf8ToGbkString(std::string_view(value.GetString(), value.GetLength())).c_str());
            if (vehicleType && column == "max_weight")
                shown = TrimNumber(shown) + "吨";
            else if (vehicleType && column == "max_volume")
                shown = TrimNumber(shown) + "方";
            if (!first)
                line += " | ";
            line += shown;
            first = false;
        }
        if (!line.IsEmpty())
            return line;
    }
    return entry->text;
}

void CMyComboDropWnd::MeasureRows()
{
    m_listWidth = 0;
    if (m_hWnd == nullptr)
        return;
    CClientDC dc(this);
    // The extent depends on the selected font, so this has to be the font DrawRow uses. The old
    // one is put back before the DC is released.
    CFont* old = m_font != nullptr ? dc.SelectObject(m_font) : nullptr;
    int widest = 0;
    for (ComboRow* row = m_rows; row != nullptr; row = row->next)
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(RowText(row->entry)).cx));
    if (old != nullptr)
        dc.SelectObject(old);
    m_listWidth = widest + 8;
}

void CMyComboDropWnd::SetFirstVisible(ComboRow* row)
{
    m_firstVisible = row;
    if (m_scrollBar.m_hWnd != nullptr && row != nullptr)
        m_scrollBar.SetPos(row->index);
    Repaint();
}

void CMyComboDropWnd::ScrollKeyRowIntoView()
{
    if (m_keyRow == nullptr)
        return;
    // At least 1, so that before the window has a usable height the key row itself becomes the top
    // row.
    const int visible = std::max(1, VisibleRows());
    if (m_firstVisible == nullptr)
        m_firstVisible = m_rows;
    if (m_keyRow->index < m_firstVisible->index)
        m_firstVisible = m_keyRow;
    else if (m_keyRow->index >= m_firstVisible->index + visible)
        m_firstVisible = RowAt(m_keyRow->index - visible + 1);
    if (m_scrollBar.m_hWnd != nullptr && m_firstVisible != nullptr)
        m_scrollBar.SetPos(m_firstVisible->index);
    Repaint();
}

void CMyComboDropWnd::ScrollDown()
{
    if (m_firstVisible == nullptr || m_firstVisible->next == nullptr)
        return;
    // Stops when the last page is full: with 12 rows and 5 visible, the top may go from 6 to 7 but
    // not to 8. The move goes through OnScrollPos, the same way as one from the bar.
    if (m_rowCount - m_firstVisible->next->index >= VisibleRows())
        SendMessage(WM_SCROLLBAR_NOTIFY, kScrollVertical, m_firstVisible->next->index);
}

void CMyComboDropWnd::ScrollUp()
{
    if (m_firstVisible != nullptr && m_firstVisible->prev != nullptr)
        SendMessage(WM_SCROLLBAR_NOTIFY, kScrollVertical, m_firstVisible->prev->index);
}

// The keyboard continues from the row under the mouse if it has no row of its own, then clears the
// hot row so that only one row is lit. With no current row, down starts at the first visible row
// and up only repaints. Down on the last row stays there and reports it again.
void CMyComboDropWnd::MoveHighlight(bool down)
{
    ComboRow* current = m_keyRow;
    if (current == nullptr && m_hotRow != nullptr)
        current = m_keyRow = m_hotRow;
    m_hotRow = nullptr;
    ComboRow* target = nullptr;
    if (down)
        target = current != nullptr ? (current->next ? current->next : current) : m_firstVisible;
    else if (current != nullptr)
        target = current->prev;
    if (target == nullptr) {
        Repaint();
        return;
    }
    m_keyRow = target;
    if (m_ownerWnd != nullptr)
        ::SendMessage(m_ownerWnd, WM_DROP_PRIVATE, COMBO_WALK, target->entry->index);
    ScrollKeyRowIntoView();
}

LRESULT CMyComboDropWnd::OnPrivate(WPARAM wParam, LPARAM)
{
    switch (wParam) {
    case COMBO_LIST_UP:
        MoveHighlight(false);
        break;
    case COMBO_LIST_DOWN:
        MoveHighlight(true);
        break;
    case COMBO_LIST_RELEASE:
        // Another window may have taken the capture since, and that one must not be released.
        if (m_captured && GetCapture() == this)
            ReleaseCapture();
        m_captured = FALSE;
        m_hotRow = nullptr;
        m_keyRow = nullptr;
        break;
    case COMBO_LIST_CAPTURE:
        if (!m_captured) {
            SetCapture();
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            m_captured = TRUE;
        }
        break;
    default:
        ScrollKeyRowIntoView();
        break;
    }
    return 0;
}

LRESULT CMyComboDropWnd::OnScrollPos(WPARAM wParam, LPARAM lParam)
{
    if (wParam != kScrollVertical)
        return 0;
    const int n = static_cast<int>(lParam);
    // A repeat of the current position ends here, without another SetPos or repaint.
    if (m_firstVisible != nullptr && m_firstVisible->index == n)
        return 0;
    SetFirstVisible(RowAt(n));
    return 0;
}

BOOL CMyComboDropWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, kPaletteWhiteFill);
    return TRUE;
}

void CMyComboDropWnd::OnSetFocus(CWnd*)
{
    if (m_ownerWnd != nullptr)
        ::SetFocus(m_ownerWnd);
}

void CMyComboDropWnd::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // Posted so that the box reacts after the focus change has finished.
    if (m_ownerWnd != nullptr)
        ::PostMessage(m_ownerWnd, WM_MY_NOTIFY, NOTIFY_FOCUS_LOST, GetDlgCtrlID());
}

ComboRow* CMyComboDropWnd::RowAtPoint(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    if (ScrollBarShown())
        client.right -= kScrollBarWidth;
    if (!client.PtInRect(point) || m_firstVisible == nullptr)
        return nullptr;
    // The 1 is the frame line above the first row, as in DrawRow. With top row 3 and rows of 18, y
    // = 40 gives 39 / 18 = 2, hence row 5.
    const int index = m_firstVisible->index + (point.y - 1) / m_rowHeight;
    ComboRow* row = RowAt(index);
    return row != nullptr && row->index == index ? row : nullptr;
}

void CMyComboDropWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    ForwardToScrollBar(WM_MOUSEMOVE, nFlags, point);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    CRect client;
    GetClientRect(&client);
    // Windows also sends WM_MOUSEMOVE when the pointer has not moved. Without the position check
    // such a message would take the highlight away from the keyboard.
    if (!client.PtInRect(point) || (point.x == m_lastMouseX && point.y == m_lastMouseY))
        return;
    ComboRow* row = RowAtPoint(point);
    if (row != nullptr && row != m_hotRow) {
        const ComboRow* old = m_hotRow;
        // The field changes before the repaints because DrawRow compares against it to decide
        // which row is lit. The same order holds for m_keyRow below.
        m_hotRow = row;
        RepaintRow(old);
        RepaintRow(row);
    }
    if (m_keyRow != nullptr && m_keyRow != m_hotRow) {
        const ComboRow* old = m_keyRow;
        m_keyRow = nullptr;
        RepaintRow(old);
    }
    m_lastMouseX = point.x;
    m_lastMouseY = point.y;
}

void CMyComboDropWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point)) {
        ForwardToScrollBar(WM_LBUTTONDOWN, nFlags, point);
        return;
    }
    // Posted before PassPressOn posts the press, so the close comes first in the queue. A press
    // outside the client area reaches this handler only through the capture.
    if (m_ownerWnd != nullptr)
        ::PostMessage(m_ownerWnd, WM_DROP_PRIVATE, COMBO_CLOSE, 0);
    if (GetCapture() == this)
        ReleaseCapture();
    m_captured = FALSE;
    PassPressOn(nFlags, point);
}

void CMyComboDropWnd::PassPressOn(UINT nFlags, CPoint point)
{
    // A press outside the open list was meant for what lies there (a list opened by a look-up's
    // late answer stands in the way of a click on the goods grid): after the list has closed it
    // goes on to that window, which takes the focus, so that what is typed next lands there. A
    // press on the box itself only closes the list.
    if (m_ownerWnd == nullptr)
        return;
    POINT screen{point.x, point.y};
    ClientToScreen(&screen);
    // The search starts at the box's top-level window. This list is a popup, not a child in that
    // tree, so it cannot be found itself.
    HWND target = WindowUnder(::GetAncestor(m_ownerWnd, GA_ROOT), screen);
    if (target == nullptr || target == m_ownerWnd || ::IsChild(m_ownerWnd, target))
        return;
    POINT local = screen;
    ::ScreenToClient(target, &local);
    ::PostMessage(target, WM_LBUTTONDOWN, nFlags, MAKELPARAM(local.x, local.y));
}

void CMyComboDropWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    ForwardToScrollBar(WM_LBUTTONUP, nFlags, point);
    // A row is chosen on release, and only if the pointer is on the hot row. The send comes last
    // because the box may rebuild the rows while handling it.
    if (m_hotRow != nullptr && RowAtPoint(point) == m_hotRow && m_ownerWnd != nullptr)
        ::SendMessage(m_ownerWnd, WM_DROP_PRIVATE, COMBO_ROW_CLICKED, m_hotRow->entry->index);
}

BOOL CMyComboDropWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // One row per message, whatever the size of the delta.
    if (zDelta < 0)
        ScrollDown();
    else
        ScrollUp();
    return TRUE;
}

void CMyComboDropWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_scrollBar.m_hWnd != nullptr)
        m_scrollBar.MoveWindow(cx - 17, 1, 16, cy - 2);
    // Has to follow the resize, since the number of visible rows depends on the new height.
    SetUpScrollBar();
    Repaint();
}

void CMyComboDropWnd::Repaint()
{
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

// Draws straight to the window, so moving the highlight does not repaint the whole list.
void CMyComboDropWnd::RepaintRow(const ComboRow* row)
{
    if (row == nullptr || m_hWnd == nullptr)
        return;
    CClientDC dc(this);
    DrawRow(&dc, row);
}

void CMyComboDropWnd::DrawRow(CDC* dc, const ComboRow* row)
{
    if (m_firstVisible == nullptr || row->index < m_firstVisible->index)
        return;
    CRect client;
    GetClientRect(&client);
    const int top = (row->index - m_firstVisible->index) * m_rowHeight + 1;
    if (top >= client.bottom)
        return;
    const int right = client.right - 1 - (ScrollBarShown() ? kScrollBarWidth : 0);
    // Two pixels stay free between rows: at a height of 18, row 0 covers 1 to 16 and row 1 starts
    // at 19.
    CRect rect(1, top, right, top + m_rowHeight - 2);
    CFont* oldFont = m_font != nullptr ? dc->SelectObject(m_font) : nullptr;
    dc->SetBkMode(TRANSPARENT);
    rect.left += 4;
    if (m_verifiedColumn) {
        const auto* record = static_cast<const CRZTable*>(row->entry->data);
        // This column is filled separately and left out of the highlight rectangle, so it stays
        // white on a lit row. As in RowText, the data must be a CRZTable or null.
        dc->FillSolidRect(rect.left, rect.top, m_verifiedColumnWidth, rect.Height(), kPaletteWhiteFill);
        if (record != nullptr && CMyComboBox::IsVerifiedRecord(record)) {
            CRect mark(rect.left, rect.top, rect.left + m_verifiedColumnWidth, rect.bottom);
            CFont* old = m_verifiedFont != nullptr ? dc->SelectObject(m_verifiedFont) : nullptr;
            dc->SetTextColor(kPaletteChocolateText);
            dc->DrawText("V", 1, &mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            if (old != nullptr)
                dc->SelectObject(old);
        }
        rect.left += m_verifiedColumnWidth;
    }
    const bool lit = row == m_keyRow || row == m_hotRow;
    dc->FillSolidRect(&rect, lit ? m_highlightColor : kPaletteWhiteFill);
    dc->SetTextColor(lit ? kPaletteWhiteText : kPaletteBlackText);
    CRect textRect = rect;
    textRect.right += 4;
    const CString text = RowText(row->entry);
    if (m_superscripts)
        DrawTextWithSuperscripts(dc, text.GetString(), textRect, DT_LEFT);
    else
        dc->DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    if (oldFont != nullptr)
        dc->SelectObject(oldFont);
}

void CMyComboDropWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kPaletteWhiteFill);
    CBrush frame(m_borderColor);
    dc.FrameRect(&client, &frame);
    for (const ComboRow* row = m_firstVisible; row != nullptr; row = row->next) {
        if ((row->index - m_firstVisible->index) * m_rowHeight + 1 >= client.bottom)
            break;
        DrawRow(&dc, row);
    }
}
