/*
 * Implements a drop-down field from a painted box, an inner edit and a pop-up list. The box owns
 * its entries in a linked list: m_selected is the entry shown, m_committed the one last accepted,
 * and m_freeText holds text that matched no entry. Clicks, keys and the list's messages meet in
 * OnPrivate, while typing arrives through OnFormNotify and OnTyped. The parent hears of changes
 * through Notify, which waits for it, or PostNotify, which doesn't. Rows of the list refer to
 * entries, so they are cleared before entries are deleted.
 */
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/controls/AcceptsKey.h"
#include "Tavo/controls/ItemOwner.h"
#include "Tavo/controls/LateFill.h"
#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/SuperscriptText.h"
#include "Tavo/controls/combo/DropArrow.h"
#include "Tavo/controls/grid/TextMatch.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/PaintDC.h"

#include <algorithm>

namespace
{

constexpr UINT kEditId = 1000;
constexpr int kRowHeight = 24;
constexpr UINT kClearIconHover = 444;
constexpr DWORD kStyleNoArrow = 0x800;
constexpr DWORD kStyleMultiColumn = 0x40000;
constexpr DWORD kStyleClearIcon = 0x40000000;

// Height of one text line in the font, measured on the sample the layout uses everywhere.
int LineHeight(CWnd* wnd, CFont* font)
{
    CClientDC dc(wnd);
    CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
    CRect rect(0, 0, 0, 0);
    dc.DrawText(CString("微软雅黑"), &rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    if (old != nullptr)
        dc.SelectObject(old);
    return rect.Height();
}

// An empty text counts as blank; only the space character is looked for, so a tab makes a text
// non-blank.
bool IsBlank(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != ' ')
            return false;
    return true;
}

// Typing goes on after a text set while the box is in use. A box not in use shows its text from
// the first character: with the caret at the end a long name would show scrolled, the box
// beginning inside a character. A late answer's text the edit selected, the user having typed
// nothing, stays selected so that the next key replaces it.
void PlaceCaretAfter(CEdit& edit, const CString& text, bool inUse)
{
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    if (inUse && late_fill::Now() && start != end)
        return;
    const int caret = inUse ? text.GetLength() : 0;
    edit.SetSel(caret, caret);
}

} // namespace

BEGIN_MESSAGE_MAP(CMyComboBox, CWnd)
ON_WM_CREATE()
ON_WM_CTLCOLOR()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_KILLFOCUS()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_MESSAGE(WM_DROP_PRIVATE, OnPrivate)
ON_MESSAGE(WM_MY_NOTIFY, OnFormNotify)
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_WM_SIZE()
END_MESSAGE_MAP()

CMyComboBox::CMyComboBox() = default;

CMyComboBox::~CMyComboBox()
{
    // Rows go before the entries they refer to; DeleteAllEntries frees the entries but not the
    // objects attached as data.
    m_dropWnd.ClearRows();
    DeleteAllEntries();
}

BOOL CMyComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, "", dwStyle, rect, pParentWnd, nID);
}

int CMyComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The edit is made without WS_VISIBLE and shown or hidden below, once it is known whether the
    // box is read-only.
    DWORD editStyle = WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL;
    if (m_textStyle & kAlignCenter)
        editStyle |= ES_CENTER;
    else if (m_textStyle & kAlignRight)
        editStyle |= ES_RIGHT;
    if (!m_edit.Create(editStyle, CRect(0, 0, 10, 10), this, kEditId))
        return -1;
    if (CWnd* parent = GetParent())
        m_edit.SetFont(parent->GetFont());
    // The limit holds for typing only; a text set by the program isn't cut to it.
    m_edit.SetLimitText(static_cast<UINT>(m_maxLength));
    if (m_readOnly) {
        // Hidden outright: made inside this box's creation, the edit would otherwise show with
        // the box and, disabled, swallow the clicks that open the list.
        m_edit.ShowWindow(SW_HIDE);
        m_edit.EnableWindow(FALSE);
    } else {
        m_edit.ShowWindow(SW_SHOW);
    }
    m_verifiedFont.CreateFont(-MulDiv(12, 96, 72), 0, 0, 0, 800, FALSE, FALSE, FALSE, GB2312_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY,
                              VARIABLE_PITCH | FF_SWISS, "微软雅黑");
    if (!m_dropWnd.Create(this))
        return -1;
    // The list gets its settings here, once, so the verified column, superscripts and multi-column
    // style have to be set before the window is created.
    m_dropWnd.m_verifiedColumn = m_verifiedColumn;
    m_dropWnd.m_verifiedFont = &m_verifiedFont;
    m_dropWnd.m_superscripts = m_superscripts;
    m_dropWnd.m_multiColumn = (m_style & kStyleMultiColumn) ? TRUE : FALSE;
    RecalcLayout();
    return 0;
}

void CMyComboBox::OnDestroy()
{
    // The list is closed while its window and the entries still exist; then rows, entries and the
    // pointers to entries go, in that order.
    if (m_dropOpen)
        CloseList();
    m_font = nullptr; // the giver owns it
    m_dropWnd.ClearRows();
    DeleteAllEntries();
    m_selected = m_committed = nullptr;
    m_count = 0;
    m_imageList.DeleteImageList();
    CWnd::OnDestroy();
}

// ---- entries ----

void CMyComboBox::DeleteAllEntries()
{
    for (ComboEntry* e = m_entries; e != nullptr;) {
        ComboEntry* next = e->next;
        delete e;
        e = next;
    }
    m_entries = m_last = nullptr;
}

ComboEntry* CMyComboBox::EntryAt(int index) const
{
    // Accepts any number: -1 and other values out of range give nullptr, which lets SelectCode
    // pass the result of FindCode straight in.
    if (index < 0 || index >= m_count)
        return nullptr;
    // A fill reads back the entry it just added: that one is at hand.
    if (m_last != nullptr && m_last->index == index)
        return m_last;
    ComboEntry* e = m_entries;
    while (e != nullptr && e->index != index) {
        e = e->next;
        ++m_walked;
    }
    return e;
}

ComboEntry* CMyComboBox::FindText(const CString& text, bool ignoreCase) const
{
    // The first match in display order wins, so a later entry with the same text can't be reached
    // by its text.
    for (ComboEntry* e = m_entries; e != nullptr; e = e->next) {
        if (ignoreCase ? GbkLower(e->text) == GbkLower(text) : e->text == text)
            return e;
    }
    return nullptr;
}

void CMyComboBox::Renumber()
{
    // Restores the rule that indexes run from 0 without gaps and that m_count equals the length of
    // the list. It is needed after an insertion at the head or a removal.
    int i = 0;
    for (ComboEntry* e = m_entries; e != nullptr; e = e->next) {
        e->index = i++;
        ++m_walked;
    }
    m_count = i;
}

ComboEntry* CMyComboBox::InsertEntry(LPCTSTR text, void* data, BOOL atHead)
{
    auto* e = new ComboEntry;
    e->text = text != nullptr ? text : "";
    e->data = data;
    if (atHead) {
        e->next = m_entries;
        if (m_entries != nullptr)
            m_entries->prev = e;
        else
            m_last = e;
        m_entries = e;
        // An insertion at the head shifts the index of each later entry, so it walks the whole
        // list; adding at the tail takes constant time.
        Renumber();
        if (e->text == m_freeText && m_committed == nullptr)
            m_committed = e;
    } else {
        if (m_last == nullptr) {
            m_entries = e;
        } else {
            m_last->next = e;
            e->prev = m_last;
        }
        m_last = e;
        e->index = m_count++;
        // A text set before the fill waits in m_freeText and finds its entry here: after
        // SetWindowText("AB") on an editable box, adding "AB" at the tail makes it the current
        // selection, without a notification.
        if (e->text == m_freeText && m_selected == nullptr)
            m_selected = e;
    }
    return e;
}

int CMyComboBox::AddItemWithData(LPCTSTR text, void* data, BOOL atHead)
{
    return InsertEntry(text, data, atHead)->index;
}

int CMyComboBox::AddItem(LPCTSTR text, LPCTSTR code, LPCTSTR extra, BOOL atHead)
{
    ComboEntry* e = InsertEntry(text, nullptr, atHead);
    const int index = e->index;
    e->code = code != nullptr ? code : "";
    e->extra = extra != nullptr ? extra : "";
    // During a fill each entry is compared with the text read once by BeginUpdate, and EndUpdate
    // touches the edit a single time. Outside a fill the window text is read for each entry added.
    if (m_updateDepth > 0) {
        m_batchShowsEntry = m_batchShowsEntry || e->text == m_batchText;
    } else if (m_hWnd != nullptr && GetText() == e->text) {
        m_edit.SetWindowText(e->text);
        PlaceCaretAfter(m_edit, e->text, HasFocusInside(::GetFocus()));
    }
    return index;
}

void CMyComboBox::DeleteItem(int index)
{
    ComboEntry* e = EntryAt(index);
    if (e == nullptr)
        return;
    // Rows of an open list point at entries: they go before the entry does.
    if (m_dropOpen)
        CloseList();
    m_dropWnd.ClearRows();
    (e->prev != nullptr ? e->prev->next : m_entries) = e->next;
    (e->next != nullptr ? e->next->prev : m_last) = e->prev;
    // Both pointers must let go of the entry before it is deleted below. Losing the committed
    // entry is also reported to the parent.
    if (m_selected == e)
        m_selected = nullptr;
    if (m_committed == e) {
        m_committed = nullptr;
        ShowEntry(nullptr);
        Notify(NOTIFY_ITEM_CHANGED);
    }
    delete e;
    // Also brings m_count down by one, which the unlinking above didn't do.
    Renumber();
    SetWindowText("");
}

void CMyComboBox::DeleteItemByCode(LPCTSTR code)
{
    const int index = FindCode(code);
    if (index >= 0)
        DeleteItem(index);
}

void CMyComboBox::ResetContent()
{
    // Entries, rows and selection go, but the window text and m_freeText stay, so a refill can
    // match them again.
    if (m_dropOpen)
        CloseList();
    m_dropWnd.ClearRows();
    DeleteAllEntries();
    m_count = 0;
    m_selected = m_committed = nullptr;
    m_dropWidth = 0;
    Repaint();
}

void CMyComboBox::ResetContentNotify()
{
    // Read before the reset, which clears m_selected. The parent hears of it only when a selection
    // was lost.
    const bool hadSelection = m_selected != nullptr;
    ResetContent();
    if (hadSelection)
        PostNotify(NOTIFY_ITEM_CHANGED);
}

int CMyComboBox::GetCurSel() const
{
    return m_selected != nullptr ? m_selected->index : -1;
}

const char* CMyComboBox::GetItemText(int index) const
{
    const ComboEntry* e = EntryAt(index);
    return e != nullptr ? e->text.GetString() : nullptr;
}

const char* CMyComboBox::GetItemCode(int index) const
{
    const ComboEntry* e = EntryAt(index);
    return e != nullptr ? e->code.GetString() : nullptr;
}

void* CMyComboBox::GetItemData(int index) const
{
    const ComboEntry* e = EntryAt(index);
    return e != nullptr ? e->data : nullptr;
}

int CMyComboBox::SetItemData(int index, void* data)
{
    ComboEntry* e = EntryAt(index);
    if (e == nullptr)
        return -1;
    e->data = data;
    return index;
}

int CMyComboBox::FindCode(LPCTSTR code) const
{
    // An empty code never matches, so entries added without a code can't be found this way.
    if (code == nullptr || *code == 0)
        return -1;
    for (const ComboEntry* e = m_entries; e != nullptr; e = e->next)
        if (e->code == code)
            return e->index;
    return -1;
}

// Returns 1 on success and 0 when no entry has the index, not the index itself; -1 is accepted and
// means no selection.
int CMyComboBox::SetCurSel(int index, BOOL notify)
{
    m_freeText.Empty();
    ComboEntry* e = nullptr;
    if (index != -1) {
        e = EntryAt(index);
        if (e == nullptr)
            return 0;
    }
    if (e != m_selected)
        ShowEntry(e);
    m_committed = e;
    if (notify)
        Notify(NOTIFY_ITEM_CHANGED);
    return 1;
}

int CMyComboBox::SelectCode(LPCTSTR code, BOOL notify)
{
    ComboEntry* e = EntryAt(FindCode(code));
    // An unknown code changes nothing: the selection, the text and the parent are left alone.
    if (e == nullptr)
        return -1;
    if (e != m_selected)
        ShowEntry(e);
    m_committed = e;
    if (notify)
        Notify(NOTIFY_ITEM_CHANGED);
    return e->index;
}

int CMyComboBox::SelectString(LPCTSTR text, BOOL notify)
{
    const CString wanted = text != nullptr ? text : "";
    ComboEntry* e = FindText(wanted, true);
    if (e == nullptr) {
        // Has to be set before ShowEntry(nullptr), which takes the text to show from m_freeText.
        // The caret is placed afterwards because ShowEntry selects the whole text.
        m_freeText = wanted;
        ShowEntry(nullptr);
        PlaceCaretAfter(m_edit, wanted, HasFocusInside(::GetFocus()));
    } else if (e != m_selected) {
        ShowEntry(e);
    }
    m_committed = e;
    if (notify)
        Notify(NOTIFY_ITEM_CHANGED);
    return e != nullptr ? e->index : -1;
}

void CMyComboBox::SetWindowText(LPCTSTR text)
{
    const CString value = text != nullptr ? text : "";
    m_selected = m_committed = nullptr;
    // The match is exact here, while SelectString and the typed text ignore case. The parent isn't
    // notified.
    m_selected = FindText(value, false);
    // A read-only box keeps no free text, as nothing could have been typed there; the value is
    // still shown in the window.
    m_freeText = (m_readOnly && m_selected == nullptr) ? CString() : value;
    if (m_hWnd != nullptr) {
        CWnd::SetWindowText(value);
        m_edit.SetWindowText(value);
        PlaceCaretAfter(m_edit, value, HasFocusInside(::GetFocus()));
    }
    m_committed = m_selected;
    m_batchText = value;
    m_batchShowsEntry = false;
    Repaint();
}

void CMyComboBox::CommitTypedText()
{
    const CString text = GetText();
    // Typing "abc" when an entry "ABC" exists commits that entry and shows its spelling. Text
    // without a match stays as free text with nothing committed, and no notification goes out.
    ComboEntry* e = FindText(text, true);
    if (e != nullptr) {
        if (e != m_selected)
            ShowEntry(e);
    } else {
        m_freeText = text;
        m_selected = nullptr;
    }
    m_committed = e;
    if (m_dropOpen)
        CloseList();
}

bool CMyComboBox::ShowsTextWholeAt(int width)
{
    const CString text = GetText();
    if (m_hWnd == nullptr || IsBlank(text))
        return true;
    CClientDC dc(this);
    CFont* font = m_font != nullptr ? m_font : (GetParent() ? GetParent()->GetFont() : nullptr);
    CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
    CRect measured(0, 0, 0, 0);
    dc.DrawText(text, &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    if (old != nullptr)
        dc.SelectObject(old);
    // As DrawBox lays the text: after its left margin, up to the arrow or the right margin.
    const int right = !(m_style & kStyleNoArrow) && m_enabled ? width - 17 - 1 : width - 3;
    // For an enabled box 120 wide with an arrow and no verified column, right is 102, so a text up
    // to 98 pixels wide counts as shown whole.
    return measured.Width() <= right - (m_verifiedColumn ? 20 : 4);
}

CString CMyComboBox::GetText() const
{
    CString text;
    if (m_hWnd != nullptr) {
        // The box's own window text is read, not the edit's; OnTyped and the methods that set text
        // keep the two alike. The counter records how often the window is asked.
        ++m_textReads;
        GetWindowText(text);
    }
    return text;
}

void CMyComboBox::BeginUpdate()
{
    // Fills may be nested: only the outermost BeginUpdate takes the starting text, and only the
    // matching EndUpdate applies the result.
    if (m_updateDepth++ > 0)
        return;
    m_batchText = GetText();
    m_batchShowsEntry = false;
    m_repaintPending = false;
}

void CMyComboBox::EndUpdate()
{
    // A surplus call at depth 0 is ignored. Once past this line the depth is 0, so the Repaint
    // below is no longer put off.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    // What each added entry would have done to the box, done once for the whole fill.
    if (m_batchShowsEntry && m_hWnd != nullptr) {
        m_edit.SetWindowText(m_batchText);
        PlaceCaretAfter(m_edit, m_batchText, HasFocusInside(::GetFocus()));
    }
    if (m_repaintPending)
        Repaint();
}

void CMyComboBox::ShowEntry(ComboEntry* entry)
{
    // Changes what is shown, not what is accepted: callers set m_committed themselves, and a walk
    // through the list leaves it alone so that Escape can go back.
    m_selected = entry;
    const CString text = entry != nullptr ? entry->text : m_freeText;
    if (m_hWnd != nullptr) {
        // The box's text is set before the edit's: if the edit reports the change, OnTyped finds
        // both equal and doesn't take it for typing. The base class method is named because this
        // class's own SetWindowText would search and reset the selection.
        CWnd::SetWindowText(text);
        m_edit.SetWindowText(text);
        // Selects the whole text, so the next key typed replaces it.
        m_edit.SetSel(0, -1);
    }
    // A choice made during a fill stands over what the fill found shown before.
    m_batchText = text;
    m_batchShowsEntry = false;
    Repaint();
}

// ---- appearance ----

void CMyComboBox::SetReadOnly(BOOL readOnly)
{
    m_readOnly = readOnly;
    if (m_hWnd == nullptr)
        return;
    // Read-only means choosing from the list without typing: the edit is hidden and DrawBox paints
    // the text instead. SetEnabled differs, as it leaves the edit visible and only blocks changes.
    if (readOnly) {
        m_edit.ShowWindow(SW_HIDE);
        m_edit.EnableWindow(FALSE);
    } else {
        m_edit.ShowWindow(SW_SHOW);
        m_edit.EnableWindow(TRUE);
        if (m_active)
            m_edit.SetFocus();
    }
    Repaint();
}

void CMyComboBox::SetEnabled(BOOL enabled)
{
    m_enabled = enabled;
    if (m_hWnd != nullptr)
        m_edit.SetReadOnly(!enabled);
    Repaint();
}

void CMyComboBox::SetFont(CFont* font)
{
    // Only the pointer is kept, so the font has to live as long as the box uses it.
    m_font = font;
    if (m_hWnd == nullptr)
        return;
    CWnd::SetFont(font);
    m_edit.SetFont(font);
    m_editHeight = std::max(m_editHeight, LineHeight(this, font));
    CRect client;
    GetClientRect(&client);
    m_edit.MoveWindow(3, (client.Height() - m_editHeight) / 2, client.Width() - 6, m_editHeight);
    RecalcLayout();
}

void CMyComboBox::AddImages(UINT bitmapId)
{
    // The list is made on the first call and later strips are appended, so the order of the calls
    // decides the image numbers, among them the one DrawDropArrow takes.
    if (m_imageList.GetSafeHandle() == nullptr)
        m_imageList.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4);
    CBitmap strip;
    if (strip.LoadBitmap(bitmapId))
        m_imageList.Add(&strip, kPaletteRedImageMask);
}

void CMyComboBox::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int cx = client.Width();
    const int cy = client.Height();
    // In a box 200 wide the arrow spans 183 to 199 and the clear icon 158 to 182. The edit starts
    // at 3 and ends at 181, or at 155 with the clear icon, so it covers neither.
    m_arrowRect.SetRect(cx - 17, 0, cx - 1, cy);
    m_clearRect.SetRect(cx - 42, 0, cx - 18, cy);
    const int height = LineHeight(this, m_font != nullptr ? m_font : GetFont());
    const int left = 3 + (m_verifiedColumn ? m_verifiedColumnWidth : 0);
    const int right = cx - ((m_style & kStyleClearIcon) ? 45 : 19);
    m_edit.MoveWindow(left, (cy - height) / 2, std::max(0, right - left), height);
}

void CMyComboBox::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CMyComboBox::ShowDropDown()
{
    if (!m_dropOpen)
        OpenList();
}

void CMyComboBox::FilterByText()
{
    if (m_dropOpen)
        return;
    ShowMatches(GbkLower(GetText()));
}

void CMyComboBox::ShowMatches(const CString& lowerFilter)
{
    if (m_count == 0) {
        OpenList(); // it opens when the entries come
        return;
    }
    // The entries are tested before the list opens, and the search stops at the first match.
    bool matched = false;
    for (const ComboEntry* e = m_entries; e != nullptr && !matched; e = e->next)
        matched = MatchesTypedFilter(e->text, lowerFilter);
    // An empty list would hold the pointer only for the next click elsewhere to close it: that
    // click, meant for a button, would do nothing else.
    if (!matched) {
        if (m_dropOpen)
            CloseList();
        return;
    }
    if (!m_dropOpen)
        OpenList();
    // Tested again because OpenList notifies the parent first and gives up if the entries are gone
    // afterwards.
    if (m_dropOpen)
        m_dropWnd.FilterRows(lowerFilter);
}

bool CMyComboBox::IsVerifiedRecord(const CRZTable* record)
{
    if (record == nullptr)
        return false;
    // One sign is enough, except for a department, which has to be both a site and enabled.
    return !record->GetValue("bind_company_id").IsEmpty() || record->GetValue("is_vehicle_verified") == "1" ||
           record->GetValue("is_driver_verified") == "1" ||
           (record->GetValue("department_type") == "site" &&
            record->GetValue("department_state") == "enabled");
}

// ---- the list ----

int CMyComboBox::DropHeight() const
{
    const int row = m_dropWnd.m_rowHeight;
    const int height = m_count * row + 2;
    if (height <= m_maxDropHeight)
        return height;
    // The height is cut to whole rows plus 2 pixels. With rows of 24 and a limit of 200, 5 entries
    // give 122, while 20 entries would need 482 and get 200 - 8 + 2 = 194, which is 8 rows.
    return m_maxDropHeight - (m_maxDropHeight % row) + 2;
}

void CMyComboBox::OpenList()
{
    if (m_count == 0) {
        // The entries may still be on their way: the list opens when they come.
        m_openAwaited = TRUE;
        return;
    }
    // Sent, not posted, so the parent can fill or empty the box before the list loads. The count
    // and the window are therefore tested again on return.
    Notify(NOTIFY_DROP_OPENING);
    if (m_count == 0 || m_hWnd == nullptr)
        return;
    m_dropWnd.m_font = m_font != nullptr ? m_font : GetFont();
    // A row holds a whole line of its font: a large font's brackets and bars keep their feet.
    m_dropWnd.m_rowHeight = std::max(kRowHeight, LineHeight(this, m_dropWnd.m_font));
    // DropHeight reads the row height, so it can only be called once that is set.
    const int height = DropHeight();
    m_dropWnd.LoadRows(m_entries);
    CRect box;
    GetWindowRect(&box);
    const int width = std::max(m_dropWnd.GetListWidth(), box.Width());
    m_dropWidth = width;
    CRect work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    // The list normally stands 4 pixels below the box. With the box at 1000 to 1024, a list 194
    // high and the work area ending at 1040, 1218 is past the end, so it goes above at 1000 - 194
    // - 1 = 805. A list meant to open upward drops below when it would start above 0.
    int y = box.bottom + 4;
    if (m_openUpward) {
        y = box.top - height - 1;
        if (y < 0)
            y = box.bottom + 4;
    } else if (box.bottom + height >= work.bottom) {
        y = box.top - height - 1;
    }
    m_dropWnd.SetWindowPos(nullptr, box.left - 2, y, width + 2, height,
                           SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOZORDER);
    m_dropOpen = TRUE;
    m_openAwaited = FALSE;
    // The list takes the mouse once it is visible, so that a click elsewhere reaches it and can
    // close it.
    m_dropWnd.SendMessage(WM_DROP_PRIVATE, COMBO_LIST_CAPTURE, 0);
    if (m_active && !m_readOnly)
        m_edit.SetFocus();
    Repaint();
    const CString text = GetText();
    if (!text.IsEmpty())
        m_dropWnd.HighlightText(text);
}

void CMyComboBox::CloseList()
{
    // The list lets go of the mouse before it is hidden; otherwise the next clicks would still go
    // to a window nobody sees.
    m_dropWnd.SendMessage(WM_DROP_PRIVATE, COMBO_LIST_RELEASE, 0);
    m_dropWnd.ShowWindow(SW_HIDE);
    m_dropOpen = FALSE;
    m_openAwaited = FALSE;
    // Only a focus that is still ours moves; a close caused by leaving the box keeps it away.
    if (HasFocusInside(::GetFocus())) {
        if (!m_readOnly && m_edit.IsWindowVisible())
            m_edit.SetFocus();
        else
            SetFocus();
    }
    Repaint();
}

void CMyComboBox::ReturnToCommitted()
{
    // Undoes a walk through the list, which moved m_selected but not m_committed.
    if (m_selected != m_committed)
        ShowEntry(m_committed);
}

void CMyComboBox::EnterWhileOpen()
{
    // A highlighted row wins over the typed text, which is searched only when no row is
    // highlighted.
    const int highlighted = m_dropWnd.GetHighlightIndex();
    if (highlighted >= 0) {
        ComboEntry* e = EntryAt(highlighted);
        if (e != m_committed) {
            m_committed = e;
            ShowEntry(e);
        }
    } else {
        (void)SelectTypedEntry();
    }
    // Posted even when the same entry is chosen again, unlike Enter on a closed box, which reports
    // only a change.
    PostNotify(NOTIFY_ITEM_CHANGED);
    CloseList();
}

void CMyComboBox::EnterWhileClosed()
{
    if (SelectTypedEntry())
        PostNotify(NOTIFY_ITEM_CHANGED);
}

bool CMyComboBox::SelectTypedEntry()
{
    // Returns true only when the committed entry changed. Text without a match gives nullptr, and
    // as OnTyped has already cleared m_committed, that counts as no change.
    ComboEntry* e = FindText(GetText(), true);
    if (e != nullptr && e != m_selected)
        ShowEntry(e);
    m_selected = e;
    if (e == m_committed)
        return false;
    m_committed = e;
    Repaint();
    return true;
}

LRESULT CMyComboBox::OnPrivate(WPARAM wParam, LPARAM lParam)
{
    // The mouse and key handlers call this directly with the same codes that the list sends as
    // messages, so both routes behave alike. Unknown codes are ignored.
    switch (wParam) {
    case COMBO_ROW_CLICKED: {
        ComboEntry* e = EntryAt(static_cast<int>(lParam));
        CloseList();
        m_committed = e;
        ShowEntry(e);
        PostNotify(NOTIFY_ITEM_CHANGED);
        break;
    }
    case COMBO_CLOSE:
        ReturnToCommitted();
        if (m_dropOpen)
            CloseList();
        break;
    case COMBO_OPEN:
        if (!m_dropOpen)
            OpenList();
        break;
    case COMBO_ENTER_OPEN:
        EnterWhileOpen();
        break;
    case COMBO_ESCAPE:
        if (m_dropOpen)
            CloseList();
        ReturnToCommitted();
        break;
    case COMBO_WALK:
        // Shows the entry walked to without committing it; Enter accepts it and Escape or closing
        // returns to the old one.
        ShowEntry(EntryAt(static_cast<int>(lParam)));
        break;
    case COMBO_ENTER_CLOSED:
        EnterWhileClosed();
        break;
    default:
        break;
    }
    return 0;
}

// ---- typing and focus ----

void CMyComboBox::OnTyped()
{
    CString typed;
    m_edit.GetWindowText(typed);
    // Tells real typing from text set by the program, where both windows already hold the same
    // text.
    if (typed == GetText())
        return;
    CWnd::SetWindowText(typed);
    m_freeText = typed;
    // Each change of the text drops the choice, even if the new text equals an entry. Enter or
    // leaving the box looks it up again.
    m_selected = m_committed = nullptr;
    Notify(NOTIFY_TEXT_CHANGED);
    if (!typed.IsEmpty() && m_filterAsYouType) {
        if (m_edit.IsWindowVisible())
            ShowMatches(GbkLower(typed));
    } else if (typed.IsEmpty() && m_dropOpen) {
        CloseList();
    }
    Repaint();
}

bool CMyComboBox::HasFocusInside(HWND focus) const
{
    // The box, its edit and its list count as one control, so a move of the focus among them isn't
    // a loss. A null handle is never inside.
    return focus != nullptr && (focus == m_hWnd || focus == m_edit.m_hWnd || focus == m_dropWnd.m_hWnd);
}

void CMyComboBox::Activate()
{
    if (m_edit.IsWindowEnabled() && m_edit.IsWindowVisible()) {
        if (GetFocus() != &m_edit)
            m_edit.SetFocus();
        m_edit.SetSel(0, -1);
    } else if (GetFocus() != this) {
        SetFocus();
    }
    // SetFocus above can lead back here through OnSetFocus. The flag keeps the parent from being
    // told twice, and is cleared when the box is left.
    if (!m_active) {
        PostNotify(NOTIFY_FOCUS_GOT);
        m_active = TRUE;
        Repaint();
    }
}

void CMyComboBox::OnSetFocus(CWnd*)
{
    Activate();
}

void CMyComboBox::OnEditFocusLost()
{
    const HWND focus = ::GetFocus();
    if (focus == m_hWnd || focus == m_edit.m_hWnd || focus == m_dropWnd.m_hWnd)
        return;
    m_active = FALSE;
    m_openAwaited = FALSE;
    CString typed;
    m_edit.GetWindowText(typed);
    // Brings the box's own text up to date with the edit before anything is looked up or shown.
    CWnd::SetWindowText(typed);
    if (m_dropOpen)
        CloseList();
    ComboEntry* e = FindText(typed, true);
    if (e == nullptr)
        m_freeText = typed;
    m_committed = e;
    // Typing "abc" cleared the selection; on leaving, an entry "ABC" is found, shown and reported.
    // NOTIFY_ITEM_CHANGED is posted ahead of NOTIFY_FOCUS_LOST, so the parent knows the new value
    // when it handles the loss.
    if (e != m_selected) {
        ShowEntry(e);
        PostNotify(NOTIFY_ITEM_CHANGED);
    }
    // Left, the box shows the beginning of what was typed, as it does for a text set.
    m_edit.SetSel(0, 0);
    PostNotify(NOTIFY_FOCUS_LOST);
    Repaint();
}

LRESULT CMyComboBox::OnFormNotify(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case NOTIFY_TEXT_CHANGED:
        // The inner edit reports to this box as controls do to a form; the id tells its messages
        // from others.
        if (static_cast<UINT>(lParam) == kEditId)
            OnTyped();
        break;
    case NOTIFY_FOCUS_GOT:
        if (HasFocusInside(::GetFocus()) && !m_active) {
            m_active = TRUE;
            Repaint();
        }
        PostNotify(NOTIFY_FOCUS_GOT);
        break;
    case NOTIFY_FOCUS_LOST:
        if (!HasFocusInside(::GetFocus()))
            m_openAwaited = FALSE;
        if (m_active)
            OnEditFocusLost();
        break;
    default:
        break;
    }
    return 0;
}

void CMyComboBox::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // Covers the box window itself losing the focus, as when the edit is hidden. A null new
    // window, for instance when another program takes over, counts as leaving.
    if (!HasFocusInside(pNewWnd != nullptr ? pNewWnd->m_hWnd : nullptr)) {
        m_openAwaited = FALSE;
        if (m_dropOpen)
            CloseList();
        if (m_active) {
            PostNotify(NOTIFY_FOCUS_LOST);
            m_active = FALSE;
        }
    }
    Repaint();
}

void CMyComboBox::Notify(WPARAM code)
{
    // The parent's handler runs to its end inside this call and may change the entries, so a
    // caller must not rely on entry pointers or counts it read before.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_MY_NOTIFY, code, static_cast<LPARAM>(GetDlgCtrlID()));
}

void CMyComboBox::PostNotify(WPARAM code)
{
    // Queued, so the parent acts only after the current method has finished and the box is in its
    // final state.
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_MY_NOTIFY, code, static_cast<LPARAM>(GetDlgCtrlID()));
}

// ---- mouse and keys ----

void CMyComboBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_active)
        Activate();
    if (m_enabled) {
        // The clear icon is tested first and only notes the press; OnLButtonUp acts if the release
        // is on it too. A read-only box opens on a click anywhere, since there is no edit to click
        // into.
        if ((m_style & kStyleClearIcon) && m_clearRect.PtInRect(point))
            m_clearIconPressed = TRUE;
        else if (m_arrowRect.PtInRect(point))
            OnPrivate(m_dropOpen ? COMBO_CLOSE : COMBO_OPEN, 0);
        else if (m_readOnly && !m_dropOpen)
            OnPrivate(COMBO_OPEN, 0);
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void CMyComboBox::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_enabled && (m_style & kStyleClearIcon) && m_clearIconPressed && m_clearRect.PtInRect(point))
        Notify(NOTIFY_FORGET_HISTORY);
    m_clearIconPressed = FALSE;
    // The list takes the mouse again after the click on the box has ended, so that it goes on
    // seeing clicks elsewhere.
    if (m_dropOpen)
        m_dropWnd.SendMessage(WM_DROP_PRIVATE, COMBO_LIST_CAPTURE, 0);
    CWnd::OnLButtonUp(nFlags, point);
}

void CMyComboBox::OnMouseMove(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (m_style & kStyleClearIcon) {
        if (m_clearRect.PtInRect(point)) {
            // While over the icon the box captures the mouse; without that it would get no message
            // when the pointer leaves the window, and the icon would stay drawn.
            if (GetCapture() != this)
                SetCapture();
            if (m_clearIcon != kClearIconHover) {
                m_clearIcon = kClearIconHover;
                InvalidateRect(&m_clearRect, FALSE);
            }
            return;
        }
        if (m_clearIcon != 0) {
            m_clearIcon = 0;
            InvalidateRect(&m_clearRect, FALSE);
        }
        if (GetCapture() == this)
            ReleaseCapture();
    } else if (!client.PtInRect(point) && GetCapture() == this) {
        ReleaseCapture();
    }
}

BOOL CMyComboBox::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (m_enabled) {
        if (zDelta < 0)
            m_dropWnd.ScrollDown();
        else
            m_dropWnd.ScrollUp();
    }
    // Reported as handled in each case, so the wheel doesn't also scroll the parent.
    return TRUE;
}

BOOL CMyComboBox::PreTranslateMessage(MSG* pMsg)
{
    // Returning TRUE swallows the character before the edit sees it, so a refused character never
    // changes the text.
    if (pMsg->message == WM_CHAR && pMsg->hwnd == m_edit.m_hWnd &&
        !AcceptsTypedChar(static_cast<char>(pMsg->wParam)))
        return TRUE;
    if (pMsg->message != WM_KEYDOWN || !m_enabled || (pMsg->hwnd != m_hWnd && pMsg->hwnd != m_edit.m_hWnd))
        return CWnd::PreTranslateMessage(pMsg);
    switch (pMsg->wParam) {
    case VK_RETURN:
        if (m_dropOpen) {
            OnPrivate(COMBO_ENTER_OPEN, 0);
            return TRUE;
        }
        // With the list closed Enter also goes on to the base class, so the form can act on it;
        // with the list open it only chooses and is used up here.
        OnPrivate(COMBO_ENTER_CLOSED, 0);
        break;
    case VK_ESCAPE:
        if (m_dropOpen) {
            OnPrivate(COMBO_ESCAPE, 0);
            return TRUE;
        }
        break;
    case VK_LEFT:
    case VK_RIGHT:
        if (m_dropOpen)
            return TRUE;
        m_edit.Invalidate();
        Invalidate();
        break;
    case VK_UP:
        if (!m_dropOpen)
            OnPrivate(COMBO_OPEN, 0);
        m_dropWnd.SendMessage(WM_DROP_PRIVATE, COMBO_LIST_UP, 0);
        return TRUE;
    case VK_DOWN:
        if (!m_dropOpen)
            OnPrivate(COMBO_OPEN, 0);
        else
            m_dropWnd.SendMessage(WM_DROP_PRIVATE, COMBO_LIST_DOWN, 0);
        // The first press only opens the list; once it is open, each further press moves down. The
        // key never reaches the edit.
        return TRUE;
    default:
        break;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

bool CMyComboBox::AcceptsTypedChar(char ch)
{
    // The filter sees the inner edit as an edit field of the kind of the combo's own item.
    CControlItem probe;
    probe.type = "edit";
    probe.window = &m_edit;
    // When the parent keeps no items, or doesn't know this box, the probe stays without a name and
    // database type.
    if (auto* dialog = dynamic_cast<CItemOwner*>(GetParent())) {
        if (const CControlItem* own = dialog->FindItemByWindow(this)) {
            probe.name = own->name;
            probe.db_type = own->db_type;
        }
    }
    CString text;
    m_edit.GetWindowText(text);
    const bool accepted = AcceptsKey(ch, &probe, -1, text);
    probe.window = nullptr; // the edit is the combo's own
    return accepted;
}

// ---- painting ----

COLORREF CMyComboBox::BackgroundColor() const
{
    if (!m_enabled)
        return m_active ? m_disabledActiveBackColor : m_disabledBackColor;
    // The active colour is used only while the list is closed; with the list open the box takes
    // its normal colour.
    return (m_active && !m_dropOpen) ? m_activeBackColor : m_backColor;
}

HBRUSH CMyComboBox::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    if (pWnd == nullptr || pWnd->m_hWnd != m_edit.m_hWnd)
        return nullptr;
    if (!m_enabled) {
        pDC->SetTextColor(m_textColor);
        pDC->SetBkColor(BackgroundColor());
        return nullptr;
    }
    const bool focused = m_active != FALSE;
    // The brushes are members because the system uses the returned handle after this method ends.
    // Each call deletes the old brush and makes a new one, so a changed colour takes effect at the
    // next paint.
    CBrush& brush = focused ? m_activeBackBrush : m_backBrush;
    brush.DeleteObject();
    brush.CreateSolidBrush(focused ? m_activeBackColor : m_backColor);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(focused ? m_activeTextColor : m_textColor);
    pDC->SetBkColor(focused ? m_activeBackColor : m_backColor);
    return static_cast<HBRUSH>(brush);
}

BOOL CMyComboBox::OnEraseBkgnd(CDC*)
{
    // Nothing is erased beforehand, which avoids flicker; DrawBox fills the background itself.
    return TRUE;
}

void CMyComboBox::Repaint()
{
    if (m_hWnd == nullptr)
        return;
    // Within a fill the request is only remembered, and EndUpdate repaints once for all of them.
    if (m_updateDepth > 0) {
        m_repaintPending = true;
        return;
    }
    // What lies beneath belongs to the parent, so it has to redraw that area before the box draws
    // over it.
    if (m_transparent) {
        if (CWnd* parent = GetParent()) {
            CRect under;
            GetWindowRect(&under);
            parent->ScreenToClient(&under);
            parent->InvalidateRect(&under, TRUE);
        }
    }
    Invalidate(FALSE);
}

void CMyComboBox::DrawBox(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    const COLORREF back = BackgroundColor();
    const bool editShown = m_edit.m_hWnd != nullptr && m_edit.IsWindowVisible();
    // A transparent box that isn't active leaves the parent's background visible around its edit;
    // in the other cases the whole area is filled.
    if (!(m_transparent && editShown && !m_active))
        dc->FillSolidRect(&client, back);
    CFont* font = m_font != nullptr ? m_font : (GetParent() ? GetParent()->GetFont() : nullptr);
    // With the edit visible the edit draws the text; only a hidden edit leaves that to the box.
    if (!editShown) {
        CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(m_dropOpen ? kPaletteBlackText
                                    : (m_active && m_enabled ? m_activeTextColor : m_textColor));
        // The text ends where the arrow (or the clear icon) begins instead of running under it.
        int textRight = client.right - 3;
        if (!(m_style & kStyleNoArrow) && m_enabled)
            textRight = m_arrowRect.left - 1;
        if ((m_style & kStyleClearIcon) && m_enabled && !IsBlank(GetText()) && m_clearIcon != 0)
            textRight = std::min(textRight, static_cast<int>(m_clearRect.left) - 1);
        CRect textRect(m_verifiedColumn ? 20 : 4, client.top + 1, textRight, client.bottom);
        const CString text = GetText();
        if (m_superscripts)
            DrawTextWithSuperscripts(dc, text.GetString(), textRect,
                                     (m_textStyle & kAlignCenter) ? DT_CENTER : DT_LEFT);
        else
            dc->DrawText(text, &textRect,
                         DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                             ((m_textStyle & kAlignCenter) ? DT_CENTER : DT_LEFT));
        if (old != nullptr)
            dc->SelectObject(old);
    }
    if (m_verifiedColumn) {
        // With the verified column on, the data attached to an entry must be a CRZTable or null,
        // as it is cast without a check. Without a record m_defaultVerified decides.
        const auto* record = m_selected ? static_cast<const CRZTable*>(m_selected->data) : nullptr;
        if (record != nullptr ? IsVerifiedRecord(record) : m_defaultVerified != FALSE) {
            CFont* old = dc->SelectObject(&m_verifiedFont);
            dc->SetBkMode(TRANSPARENT);
            dc->SetTextColor(kPaletteChocolateText);
            CRect mark(3, client.top, 3 + m_verifiedColumnWidth, client.bottom);
            dc->DrawText("V", 1, &mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            dc->SelectObject(old);
        }
    }
    // The same test as the one that shortened the text above, so the icon never covers text.
    // m_clearIcon is 0 unless the pointer is over the icon.
    if ((m_style & kStyleClearIcon) && m_enabled && !IsBlank(GetText()) && m_clearIcon != 0) {
        dc->FillSolidRect(&m_clearRect, back);
        DrawPngResource(m_clearIcon, dc, m_clearRect, 16, 16);
    }
    if (!(m_style & kStyleNoArrow) && m_enabled) {
        DrawDropArrow(dc, m_arrowRect, m_imageList);
    }
}

void CMyComboBox::OnPaint()
{
    CPaintDC dc(this);
    DrawBox(&dc);
}
