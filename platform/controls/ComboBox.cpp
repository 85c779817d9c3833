// The COMBOBOX class over QComboBox, and CComboBox.

#include "platform/controls/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/base/CodePage.h"
#include "platform/base/Crt.h"
#include "platform/base/QtText.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

using platform::qt::FromBytes;
using platform::qt::FromGbk;
using platform::qt::ToBytes;
using platform::qt::ToGbk;

namespace
{

// The edit part of an editable combo. Out of focus, a text wider than the box shows its
// beginning and ends in an ellipsis, inside the box, as the system's combo does; a line edit
// would scroll to the end and show only that.
class ComboLine : public QLineEdit
{
  public:
    using QLineEdit::QLineEdit;

  protected:
    // Only a box without the focus whose text is too wide is painted here. In the other cases the
    // base class paints, so caret, selection and scrolling stay its own.
    void paintEvent(QPaintEvent* event) override
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        // The margin the line edit keeps on either side of its text, and its line placed as
        // the line edit places it, so that the beginning looks the same either way.
        constexpr int kMargin = 2;
        const QRect contents =
            style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
        const QFontMetrics metrics = fontMetrics();
        // The +1 puts an odd spare pixel above the text. With contents at y 2, 20 high, and a font
        // 15 high, the line starts at 2 + (20 - 15 + 1) / 2 = 5.
        const QRect line(contents.x() + kMargin,
                         contents.y() + (contents.height() - metrics.height() + 1) / 2,
                         contents.width() - 2 * kMargin, metrics.height());
        if (hasFocus() || metrics.horizontalAdvance(text()) <= line.width()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
        // The clip keeps glyphs that reach beyond their line off the frame drawn just before.
        painter.setClipRect(contents);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop,
                         metrics.elidedText(text(), Qt::ElideRight, line.width()));
    }
};

// Per-window state of a combo. The window record owns it through rec.control, while the Qt parent
// owns the box, so `box` is a borrowed pointer.
struct ComboState : ControlState {
    QComboBox* box = nullptr;
    // The first byte of a double-byte character waiting for the WM_CHAR that brings the second; -1
    // when none waits.
    int pendingLead = -1;
    // Taken from CBS_SORT at creation. Only CB_ADDSTRING consults it; CB_INSERTSTRING puts an item
    // where it is told.
    bool sorted = false;
};

// The cast is unchecked: it holds only for a record whose control was made by CreateComboWidget.
// The result is null while the record has no control.
ComboState* ComboStateOf(WindowRecord& rec)
{
    return static_cast<ComboState*>(rec.control.get());
}

// Items are compared and measured as GBK bytes, the form in which callers pass and receive them,
// so lengths here are bytes and not QString units.
std::string ItemText(const ComboState& st, int index)
{
    return ToGbk(st.box->itemText(index));
}

// The first item after `start` (wrapping) whose text equals or begins with `text`, ignoring
// case as the control does; CB_ERR when none.
int FindItem(const ComboState& st, WPARAM start, const char* text, bool exact)
{
    int count = st.box->count();
    if (text == nullptr || count == 0)
        return CB_ERR;
    // Going through LONG turns the WPARAM made from -1 back into -1.
    int first = static_cast<int>(static_cast<LONG>(start));
    size_t length = std::strlen(text);
    for (int n = 0; n < count; ++n) {
        // With 4 items and a start of 2 this visits 3, 0, 1, 2, so the start item itself is tried
        // last. A start outside the list, such as -1, visits 0, 1, 2, 3 instead.
        int i = (first + 1 + n) % count;
        if (first < 0 || first >= count)
            i = n;
        std::string item = ItemText(st, i);
        // The prefix test compares only as many bytes as `text` has, so an empty text matches the
        // first item visited.
        bool match = exact ? _stricmp(item.c_str(), text) == 0 : _strnicmp(item.c_str(), text, length) == 0;
        if (match)
            return i;
    }
    return CB_ERR;
}

// Finds where CB_ADDSTRING puts a text in a sorted box. Equal items are stepped over, so a
// duplicate lands behind its equals: in a, c, c a new "c" gets index 3 and a "b" index 1. The scan
// stops at the first greater item, so it relies on the list being in order already.
int SortedIndex(const ComboState& st, const char* text)
{
    int i = 0;
    while (i < st.box->count() && _stricmp(ItemText(st, i).c_str(), text) <= 0)
        ++i;
    return i;
}

// Copies what the box shows into the window record. The slots call it before NotifyParent, so a
// parent that reads the text in its handler finds the new one.
void SyncText(WindowRecord& rec)
{
    SetTextOf(rec, ToGbk(ComboStateOf(rec)->box->currentText()));
}

// An entry chosen while the box holds the focus shows selected in the edit part, as the
// control does: typing then replaces it.
void SelectChosenText(WindowRecord& rec)
{
    // A drop-down list has no line edit, so there is nothing to select in it.
    QLineEdit* edit = ComboStateOf(rec)->box->lineEdit();
    if (edit != nullptr && FocusWindow() == rec.hwnd)
        edit->selectAll();
}

} // namespace

namespace platform::detail
{

// Builds the box, wires its signals and hands the state to the record. The slots capture the
// window handle and look the record up each time, so a signal that comes after the record is gone
// does nothing.
QWidget* CreateComboWidget(WindowRecord& rec, QWidget* parent)
{
    auto state = std::make_unique<ComboState>();
    auto* box = new QComboBox(parent);
    // The low two style bits hold the combo type. CBS_DROPDOWNLIST gets no line edit, and the
    // message code relies on that: a null lineEdit() means there is no edit part.
    DWORD type = rec.style & 0x3;
    if (type == CBS_DROPDOWN || type == CBS_SIMPLE)
        box->setLineEdit(new ComboLine(box));
    // Otherwise Return in the edit part would add the typed text to the list and shift the indexes
    // the program counts on.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setFocusPolicy(Qt::ClickFocus);
    state->box = box;
    state->sorted = (rec.style & CBS_SORT) != 0;
    HWND hwnd = rec.hwnd;
    // Qt raises activated for a choice by the user, not for setCurrentIndex, so CB_SETCURSEL and
    // CB_SELECTSTRING send no CBN_SELCHANGE.
    QObject::connect(box, &QComboBox::activated, [hwnd](int) {
        if (WindowRecord* r = Find(hwnd)) {
            SyncText(*r);
            NotifyParent(*r, CBN_SELCHANGE);
        }
    });
    // This also fires for changes made by the program, so it brings the record up to date without
    // notifying the parent.
    QObject::connect(box, &QComboBox::currentTextChanged, [hwnd](const QString&) {
        if (WindowRecord* r = Find(hwnd))
            SyncText(*r);
    });
    // textEdited covers typing and insert(), but not setEditText, so a text set by WM_SETTEXT
    // raises neither of these notifications.
    if (QLineEdit* edit = box->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, [hwnd](const QString&) {
            if (WindowRecord* r = Find(hwnd)) {
                SyncText(*r);
                NotifyParent(*r, CBN_EDITUPDATE);
                NotifyParent(*r, CBN_EDITCHANGE);
            }
        });
        // Qt delivers the edit part's events to the line edit and not to the box, so both get a
        // filter for the same window handle.
        InstallInputFilter(hwnd, edit);
    }
    InstallInputFilter(hwnd, box);
    // From here on ComboStateOf finds the state. The slots use it unchecked, so nothing earlier in
    // this function may change the box's text once they are connected.
    rec.control = std::move(state);
    return box;
}

// Carries out the messages that the CComboBox methods send, along with the input and focus
// messages. `handled` is set to true at the start, and the paths that leave a message to the
// caller set it back to false.
LRESULT ComboDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled)
{
    ComboState* st = ComboStateOf(rec);
    if (st == nullptr)
        return 0;
    QComboBox* box = st->box;
    handled = true;
    switch (msg) {
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
        const char* text = reinterpret_cast<const char*>(lParam);
        if (text == nullptr)
            return CB_ERR;
        int index = msg == CB_ADDSTRING ? (st->sorted ? SortedIndex(*st, text) : box->count())
                                        : static_cast<int>(static_cast<LONG>(wParam));
        // Any index outside the list appends: with 3 items both -1 and 9 become 3. This applies to
        // a CBS_SORT box too when CB_INSERTSTRING is used.
        if (index < 0 || index > box->count())
            index = box->count();
        // Adding never selects nor changes the edit text, as the control does.
        int selected = box->currentIndex();
        QString shown = box->currentText();
        box->insertItem(index, FromGbk(text));
        // Qt makes the first item put into an empty box current. Going back to -1 undoes that but
        // empties the edit part, so the text saved above is put back. When an item was selected,
        // Qt keeps it current and moves its index along.
        if (selected < 0) {
            box->setCurrentIndex(-1);
            if (box->isEditable())
                box->setEditText(shown);
        }
        return index;
    }
    case CB_DELETESTRING: {
        int index = static_cast<int>(wParam);
        if (index < 0 || index >= box->count())
            return CB_ERR;
        box->removeItem(index);
        return box->count();
    }
    case CB_RESETCONTENT:
        box->clear();
        SyncText(rec);
        return 0;
    case CB_GETCOUNT:
        return box->count();
    case CB_GETCURSEL:
        return box->currentIndex() < 0 ? CB_ERR : box->currentIndex();
    case CB_SETCURSEL: {
        int index = static_cast<int>(static_cast<LONG>(wParam));
        // An index of -1 is the usual way to clear the selection. It empties the edit part as well
        // and returns CB_ERR, so that result need not mean a failure.
        if (index < 0 || index >= box->count()) {
            box->setCurrentIndex(-1);
            if (box->isEditable())
                box->setEditText(QString());
            SyncText(rec);
            return CB_ERR;
        }
        box->setCurrentIndex(index);
        SyncText(rec);
        SelectChosenText(rec);
        return index;
    }
    case CB_GETLBTEXT: {
        int index = static_cast<int>(wParam);
        if (index < 0 || index >= box->count() || lParam == 0)
            return CB_ERR;
        std::string text = ItemText(*st, index);
        // The caller's buffer must hold the text and its closing zero, one byte more than
        // CB_GETLBTEXTLEN reports. Two Chinese characters copy 5 bytes and return 4.
        std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    case CB_GETLBTEXTLEN: {
        int index = static_cast<int>(wParam);
        if (index < 0 || index >= box->count())
            return CB_ERR;
        return static_cast<LRESULT>(ItemText(*st, index).size());
    }
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
        return FindItem(*st, wParam, reinterpret_cast<const char*>(lParam), msg == CB_FINDSTRINGEXACT);
    case CB_SELECTSTRING: {
        int index = FindItem(*st, wParam, reinterpret_cast<const char*>(lParam), false);
        // When nothing matches, the selection and the text stay as they were.
        if (index != CB_ERR) {
            box->setCurrentIndex(index);
            SyncText(rec);
            SelectChosenText(rec);
        }
        return index;
    }
    case CB_SETITEMDATA: {
        int index = static_cast<int>(wParam);
        if (index < 0 || index >= box->count())
            return CB_ERR;
        // Stored as a 64-bit number, so a pointer passed as item data survives the round trip. An
        // item that was never given data reads back as 0.
        box->setItemData(index, QVariant::fromValue<qulonglong>(static_cast<qulonglong>(lParam)));
        return 0;
    }
    case CB_GETITEMDATA: {
        int index = static_cast<int>(wParam);
        if (index < 0 || index >= box->count())
            return CB_ERR;
        return static_cast<LRESULT>(box->itemData(index).toULongLong());
    }
    case CB_LIMITTEXT:
        // Zero asks for the largest limit, 32767; handed on as it is, it would let nothing be
        // typed.
        if (box->lineEdit() != nullptr)
            box->lineEdit()->setMaxLength(wParam == 0 ? 32767 : static_cast<int>(wParam));
        return TRUE;
    case CB_SHOWDROPDOWN:
        if (wParam != 0)
            box->showPopup();
        else
            box->hidePopup();
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return box->view() != nullptr && box->view()->isVisible() ? TRUE : FALSE;
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        if (!box->isEditable()) {
            handled = false;
            return CB_ERR; // a drop-down list shows only its items
        }
        box->setEditText(FromGbk(text != nullptr ? text : ""));
        SyncText(rec);
        return TRUE;
    }
    case WM_CHAR: {
        QLineEdit* edit = box->lineEdit();
        auto byte = static_cast<unsigned>(wParam & 0xFF);
        // Without an edit part characters are swallowed. Control characters that belong to a live
        // key press are dropped too, since WM_KEYDOWN has already left that key to Qt.
        if (edit == nullptr || (byte < 0x20 && CurrentInputEvent() != nullptr))
            return 0;
        // This test has to come first, because a second byte can lie in the ASCII range or in the
        // lead range. The bytes 0xD6 and 0xD0 arrive as two messages: the first is kept, the
        // second completes the character and is not taken for another lead.
        if (st->pendingLead >= 0) {
            char pair[2] = {static_cast<char>(st->pendingLead), static_cast<char>(byte)};
            st->pendingLead = -1;
            edit->insert(FromGbk(std::string_view(pair, 2)));
        } else if (byte >= 0x81 && byte <= 0xFE) {
            st->pendingLead = static_cast<int>(byte);
            return 0;
        } else if (byte >= 0x20) {
            char single = static_cast<char>(byte);
            edit->insert(FromGbk(std::string_view(&single, 1)));
        }
        return 0; // the edit reports the change (textEdited)
    }
    case WM_KEYDOWN:
        // Tab, Return and Escape are consumed without reaching the Qt box.
        if (wParam == VK_TAB || wParam == VK_RETURN || wParam == VK_ESCAPE)
            return 0;
        // A drop-down list leaves its other keys to Qt. An editable box leaves only control keys,
        // since plain characters are inserted by WM_CHAR and would otherwise appear twice.
        if (!box->isEditable() || InputIsControlKey())
            RequestQtHandling();
        return 0;
    case CB_SETEDITSEL: {
        QLineEdit* edit = box->lineEdit();
        if (edit == nullptr)
            return CB_ERR;
        // Byte offsets of the GBK text: a start of -1 takes the selection away, an end of -1
        // reaches the end of the text.
        const QString text = edit->text();
        // The cast to short makes the word 0xFFFF read as -1.
        const int start = static_cast<short>(LOWORD(lParam));
        if (start < 0) {
            edit->deselect();
            return TRUE;
        }
        const int from = FromBytes(text, start);
        const int to = FromBytes(text, static_cast<short>(HIWORD(lParam)));
        // setSelection wants a start and a length, so a range given backwards is turned round:
        // from 5 to 2 becomes start 2, length 3.
        edit->setSelection(std::min(from, to), std::abs(to - from));
        return TRUE;
    }
    case CB_GETEDITSEL: {
        QLineEdit* edit = box->lineEdit();
        if (edit == nullptr)
            return CB_ERR;
        const QString text = edit->text();
        // With nothing selected, start and end are both the caret position.
        const int first = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int last = edit->hasSelectedText() ? edit->selectionEnd() : first;
        const auto start = static_cast<DWORD>(ToBytes(text, first));
        const auto end = static_cast<DWORD>(ToBytes(text, last));
        if (wParam != 0)
            *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam != 0)
            *reinterpret_cast<DWORD*>(lParam) = end;
        // The result keeps 16 bits of each offset, so 3 to 5 gives 0x00050003. The pointers above
        // receive the full values.
        return MAKELONG(start, end);
    }
    case WM_SETFOCUS:
        // The edit part takes the focus with all its text selected, so that typing replaces a
        // chosen or remembered entry; a click then places the caret where it lands.
        if (QLineEdit* edit = box->lineEdit())
            edit->selectAll();
        NotifyParent(rec, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(rec, CBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        // Asking for characters and arrows keeps dialog navigation from taking them.
        return DLGC_WANTCHARS | DLGC_WANTARROWS | (box->isEditable() ? DLGC_HASSETSEL : 0);
    default:
        break;
    }
    // The mouse, wheel and key-up messages go to Qt, which opens the list and steps through it by
    // its own rules.
    if ((msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK) || msg == WM_KEYUP || msg == WM_MOUSEWHEEL) {
        RequestQtHandling();
        return 0;
    }
    handled = false;
    return 0;
}

} // namespace platform::detail

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}
// Returns the index the item got, which in a CBS_SORT box need not be the last one.
int CComboBox::AddString(LPCTSTR lpszString)
{
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::DeleteString(UINT nIndex)
{
    return static_cast<int>(SendMessage(CB_DELETESTRING, nIndex, 0));
}
void CComboBox::ResetContent()
{
    SendMessage(CB_RESETCONTENT, 0, 0);
}
int CComboBox::GetCount() const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0));
}
int CComboBox::GetCurSel() const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0));
}
int CComboBox::SetCurSel(int nSelect)
{
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect), 0));
}
// The caller provides room for GetLBTextLen(nIndex) + 1 bytes.
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const
{
    return static_cast<int>(
        ::SendMessage(m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText)));
}
// Asks for the length first and sizes the buffer by it, with one byte for the closing zero. A bad
// index leaves rString empty.
void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    int length = GetLBTextLen(nIndex);
    if (length == CB_ERR) {
        rString.Empty();
        return;
    }
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    GetLBText(nIndex, buffer.data());
    rString = buffer.c_str();
}
int CComboBox::GetLBTextLen(int nIndex) const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex), 0));
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    return static_cast<int>(
        SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszString)));
}
// The search begins behind nStartAfter and wraps; -1 begins at the first item.
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_FINDSTRING, static_cast<WPARAM>(nStartAfter),
                                          reinterpret_cast<LPARAM>(lpszString)));
}
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return static_cast<int>(::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart),
                                          reinterpret_cast<LPARAM>(lpszFind)));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return static_cast<int>(
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
// A bad index gives CB_ERR, which as DWORD_PTR has all bits set and looks the same as item data of
// -1.
DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    return static_cast<DWORD_PTR>(::SendMessage(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(nIndex), 0));
}
BOOL CComboBox::LimitText(int nMaxChars)
{
    return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars), 0));
}
void CComboBox::ShowDropDown(BOOL bShowIt)
{
    SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt), 0);
}
DWORD CComboBox::GetEditSel() const
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, CB_GETEDITSEL, 0, 0));
}
// Each offset is cut to 16 bits and read back as a signed short, so (0, -1) travels as 0xFFFF0000
// and selects the whole text.
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(nStartChar, nEndChar)));
}
BOOL CComboBox::GetDroppedState() const
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, CB_GETDROPPEDSTATE, 0, 0));
}
