// The LISTBOX class over QListWidget, and CListBox.

#include "platform/controls/ListBox.h"

#include <QListWidget>

#include <cstring>

#include "platform/base/CodePage.h"
#include "platform/base/Crt.h"
#include "platform/base/QtText.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

using platform::qt::FromGbk;

namespace
{

// Per-window state kept in the record's control slot. It does not own the widget: list is a raw
// pointer to the QListWidget, which belongs to its Qt parent.
struct ListState : ControlState {
    QListWidget* list = nullptr;
    bool sorted = false;
    // Raised around changes made by messages, because Qt emits currentRowChanged for those as well
    // as for the user's own.
    bool programmatic = false; // a selection set by a message, which notifies nobody
};

// The cast is unchecked, so call this only for records whose control came from
// CreateListBoxWidget. It gives null while no control is set.
ListState* ListStateOf(WindowRecord& rec)
{
    return static_cast<ListState*>(rec.control.get());
}

// The index must already be valid, since item() returns null outside the list and is dereferenced
// here. The result is GBK, so its size counts bytes: two Chinese characters give 4.
std::string ItemText(const ListState& st, int index)
{
    QString text = st.list->item(index)->text();
    return platform::Utf16ToGbkString(
        std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
}

bool ValidIndex(const ListState& st, WPARAM index)
{
    // Narrowing to LONG turns a -1 passed through WPARAM back into -1, which is then refused
    // rather than read as a huge index.
    auto i = static_cast<int>(static_cast<LONG>(index));
    return i >= 0 && i < st.list->count();
}

// The first item after `start` (wrapping; -1 searches from the top) whose text equals or
// begins with `text`, ignoring case; LB_ERR when none.
int FindItem(const ListState& st, WPARAM start, const char* text, bool exact)
{
    const int count = st.list->count();
    if (text == nullptr || count == 0)
        return LB_ERR;
    const int first = static_cast<int>(static_cast<LONG>(start));
    const size_t length = std::strlen(text);
    for (int n = 0; n < count; ++n) {
        // With 4 items and start 1 the order is 2, 3, 0, 1, so the start item is tried last. A
        // start outside the list searches from the top.
        const int i = first < 0 || first >= count ? n : (first + 1 + n) % count;
        const std::string item = ItemText(st, i);
        // For a prefix search an empty text compares zero bytes and so matches the first item
        // tried.
        if (exact ? _stricmp(item.c_str(), text) == 0 : _strnicmp(item.c_str(), text, length) == 0)
            return i;
    }
    return LB_ERR;
}

int SortedIndex(const ListState& st, const char* text)
{
    int i = 0;
    // Equal texts are stepped over, so a duplicate lands after those already there: "B" goes to
    // index 1 in "a", "c". The walk stops at the first greater item and so relies on the list
    // being in order.
    while (i < st.list->count() && _stricmp(ItemText(st, i).c_str(), text) <= 0)
        ++i;
    return i;
}

// Changes the selection without LBN_SELCHANGE. The flag must cover both calls, as the row signal
// fires while they run; -1 leaves nothing selected.
void Select(ListState& st, int index)
{
    st.programmatic = true;
    st.list->setCurrentRow(index);
    // Qt keeps the current row and the highlight apart, so the highlight is dropped explicitly
    // too.
    if (index < 0)
        st.list->clearSelection();
    st.programmatic = false;
}

} // namespace

namespace platform::detail
{

QWidget* CreateListBoxWidget(WindowRecord& rec, QWidget* parent)
{
    auto state = std::make_unique<ListState>();
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt gives the list focus on a click but not through its own Tab order.
    list->setFocusPolicy(Qt::ClickFocus);
    state->list = list;
    state->sorted = (rec.style & LBS_SORT) != 0;
    // The lambda keeps the handle, not the record, and looks the record up at each signal, so a
    // window that is gone yields null instead of a dangling reference.
    HWND hwnd = rec.hwnd;
    // Only the user's changes notify, and only with LBS_NOTIFY, as the control does.
    QObject::connect(list, &QListWidget::currentRowChanged, [hwnd](int) {
        WindowRecord* r = Find(hwnd);
        if (r != nullptr && !ListStateOf(*r)->programmatic && (r->style & LBS_NOTIFY) != 0)
            NotifyParent(*r, LBN_SELCHANGE);
    });
    // Both need the filter: keys arrive at the list itself, while mouse events arrive at its
    // viewport.
    InstallInputFilter(hwnd, list);
    InstallInputFilter(hwnd, list->viewport());
    rec.control = std::move(state);
    return list;
}

// Answers the LB_ messages from the widget. Cases that return leave handled true, even when the
// answer is LB_ERR; only messages unknown to the list set it back to false.
LRESULT ListBoxDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled)
{
    ListState* st = ListStateOf(rec);
    if (st == nullptr)
        return 0;
    QListWidget* list = st->list;
    handled = true;
    switch (msg) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
        const char* text = reinterpret_cast<const char*>(lParam);
        if (text == nullptr)
            return LB_ERR;
        // Sorting applies to LB_ADDSTRING alone; LB_INSERTSTRING takes the caller's position as
        // given. A negative or too large position appends, so -1 means the end.
        int index = msg == LB_ADDSTRING ? (st->sorted ? SortedIndex(*st, text) : list->count())
                                        : static_cast<int>(static_cast<LONG>(wParam));
        if (index < 0 || index > list->count())
            index = list->count();
        st->programmatic = true;
        list->insertItem(index, FromGbk(text));
        st->programmatic = false;
        return index;
    }
    case LB_DELETESTRING:
        if (!ValidIndex(*st, wParam))
            return LB_ERR;
        st->programmatic = true;
        // takeItem gives up ownership, so the item has to be deleted here. Removing the current
        // item makes Qt choose another current row, hence the flag around it.
        delete list->takeItem(static_cast<int>(wParam));
        st->programmatic = false;
        return list->count();
    case LB_RESETCONTENT:
        st->programmatic = true;
        list->clear();
        st->programmatic = false;
        return 0;
    case LB_GETCOUNT:
        return list->count();
    case LB_GETCURSEL:
        // A current row can exist without being selected, so both are checked before an index is
        // reported.
        return list->currentRow() < 0 || list->selectedItems().isEmpty() ? LB_ERR : list->currentRow();
    case LB_SETCURSEL:
        // An index of -1 is the way to clear the selection; it answers LB_ERR even though the
        // clearing worked.
        if (!ValidIndex(*st, wParam)) {
            Select(*st, -1);
            return LB_ERR;
        }
        Select(*st, static_cast<int>(wParam));
        return static_cast<LRESULT>(wParam);
    case LB_GETTEXT: {
        if (!ValidIndex(*st, wParam) || lParam == 0)
            return LB_ERR;
        const std::string text = ItemText(*st, static_cast<int>(wParam));
        // The buffer needs LB_GETTEXTLEN + 1 bytes, as the terminator is copied but not counted: a
        // text of two Chinese characters writes 5 bytes and returns 4.
        std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    case LB_GETTEXTLEN:
        if (!ValidIndex(*st, wParam))
            return LB_ERR;
        return static_cast<LRESULT>(ItemText(*st, static_cast<int>(wParam)).size());
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
        return FindItem(*st, wParam, reinterpret_cast<const char*>(lParam), msg == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
        // Matches by prefix, as LB_FINDSTRING does. Without a match the old selection stays.
        const int index = FindItem(*st, wParam, reinterpret_cast<const char*>(lParam), false);
        if (index != LB_ERR)
            Select(*st, index);
        return index;
    }
    case LB_SETITEMDATA:
        if (!ValidIndex(*st, wParam))
            return LB_ERR;
        // The value is stored on the item, so it moves along when insertions or deletions shift
        // the index.
        list->item(static_cast<int>(wParam))
            ->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(static_cast<qulonglong>(lParam)));
        return 0;
    case LB_GETITEMDATA:
        if (!ValidIndex(*st, wParam))
            return LB_ERR;
        // An item that was never given data reads as 0. A stored -1 cannot be told from LB_ERR.
        return static_cast<LRESULT>(list->item(static_cast<int>(wParam))->data(Qt::UserRole).toULongLong());
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // The press picks the item under it as the user's choice; a double click on an item
        // reports it as well.
        HWND hwnd = rec.hwnd;
        ::SetFocus(hwnd);
        // Moving the focus runs message handlers that may destroy this window, so the saved handle
        // is checked before rec or list is touched again.
        if (Find(hwnd) == nullptr)
            return 0;
        // itemAt expects viewport coordinates, while lParam is relative to the list widget.
        const QPoint at = list->viewport()->mapFrom(list, QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        QListWidgetItem* item = list->itemAt(at);
        if (item == nullptr)
            return 0;
        // The flag stays down here, so a press on another row sends LBN_SELCHANGE and one on the
        // current row does not. For a double click this comes before LBN_DBLCLK.
        list->setCurrentItem(item);
        if (msg == WM_LBUTTONDBLCLK && (rec.style & LBS_NOTIFY) != 0)
            NotifyParent(rec, LBN_DBLCLK);
        return 0;
    }
    case WM_SETFOCUS:
        if ((rec.style & LBS_NOTIFY) != 0)
            NotifyParent(rec, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if ((rec.style & LBS_NOTIFY) != 0)
            NotifyParent(rec, LBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        break;
    }
    if ((msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK) || msg == WM_KEYDOWN || msg == WM_KEYUP ||
        msg == WM_MOUSEWHEEL) {
        // Left button presses have returned above. Tab, Return and Escape presses are kept from
        // Qt's list but still count as handled.
        if (msg != WM_KEYDOWN || (wParam != VK_TAB && wParam != VK_RETURN && wParam != VK_ESCAPE))
            RequestQtHandling();
        return 0;
    }
    handled = false;
    return 0;
}

} // namespace platform::detail

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CListBox::AddString(LPCTSTR lpszItem)
{
    // The text is converted into a QString during the call, so the caller's string need not
    // outlive it.
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    return static_cast<int>(
        SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::DeleteString(UINT nIndex)
{
    return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex, 0));
}
void CListBox::ResetContent()
{
    SendMessage(LB_RESETCONTENT, 0, 0);
}
int CListBox::GetCount() const
{
    return static_cast<int>(::SendMessage(m_hWnd, LB_GETCOUNT, 0, 0));
}
int CListBox::GetCurSel() const
{
    return static_cast<int>(::SendMessage(m_hWnd, LB_GETCURSEL, 0, 0));
}
int CListBox::SetCurSel(int nSelect)
{
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect), 0));
}
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const
{
    return static_cast<int>(
        ::SendMessage(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}
// Asks for the length first to size the buffer, with one byte more for the terminator. A bad index
// leaves rString empty.
void CListBox::GetText(int nIndex, CString& rString) const
{
    const int length = GetTextLen(nIndex);
    if (length == LB_ERR) {
        rString.Empty();
        return;
    }
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    GetText(nIndex, buffer.data());
    rString = buffer.c_str();
}
int CListBox::GetTextLen(int nIndex) const
{
    return static_cast<int>(::SendMessage(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0));
}
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
    // Pass -1 to search from the top; otherwise the search begins after nStartAfter and wraps.
    return static_cast<int>(::SendMessage(m_hWnd, LB_FINDSTRING, static_cast<WPARAM>(nStartAfter),
                                          reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return static_cast<int>(::SendMessage(m_hWnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart),
                                          reinterpret_cast<LPARAM>(lpszFind)));
}
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    return static_cast<int>(
        SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return static_cast<int>(
        SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    // A bad index comes back as LB_ERR converted to DWORD_PTR, which has all bits set.
    return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0));
}
