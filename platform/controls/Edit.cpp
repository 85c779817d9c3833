// The EDIT class over QLineEdit / QPlainTextEdit, and CEdit.

#include "platform/controls/Edit.h"

#include <algorithm>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/base/CodePage.h"
#include "platform/base/QtText.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

using platform::qt::FromBytes;
using platform::qt::FromGbk;
using platform::qt::ToBytes;
using platform::qt::ToGbk;

namespace
{

// State of one edit window. Exactly one of `line` and `multi` is set, by ES_MULTILINE at creation,
// and the methods test `line` and otherwise use `multi`. Positions in here are QString indexes;
// the message code converts them to and from GBK byte offsets.
struct EditState : ControlState {
    QLineEdit* line = nullptr;
    QPlainTextEdit* multi = nullptr;
    int pendingLead = -1; // first byte of a double-byte character typed as two WM_CHARs
    // True only while SetQtText runs, so that the textChanged slots can tell the program's text
    // from the user's.
    bool settingText = false;
    // The user (or a key the program sent) changed the text since the program last set it.
    bool typedSinceSet = false;
    // What the user may type (EM_LIMITTEXT). As in the system's edit it never cuts a text the
    // program sets: the line edit's own limit only ever grows to hold the text it shows.
    int limit = 30000;

    QString Text() const { return line != nullptr ? line->text() : multi->toPlainText(); }

    // Gives start <= end. With nothing selected both are the caret position.
    void Selection(int& start, int& end) const
    {
        if (line != nullptr) {
            if (line->hasSelectedText()) {
                start = line->selectionStart();
                end = line->selectionEnd();
            } else {
                start = end = line->cursorPosition();
            }
            return;
        }
        QTextCursor c = multi->textCursor();
        start = c.selectionStart();
        end = c.selectionEnd();
    }

    // caretAtStart: the caret stays at the selection's start, so a line wider than the box
    // keeps showing its beginning.
    void Select(int start, int end, bool caretAtStart = false)
    {
        if (line != nullptr) {
            // A negative length selects backwards and leaves the caret at the front: Select(0, 5,
            // true) calls setSelection(5, -5), which marks 0 to 5 with the caret at 0.
            if (caretAtStart && start != end)
                line->setSelection(end, start - end);
            else
                line->setSelection(start, end - start);
            // An empty range is a plain caret move, and setCursorPosition drops any old selection.
            if (start == end)
                line->setCursorPosition(end);
            return;
        }
        // textCursor() returns a copy, so the change shows only after setTextCursor. The caret
        // ends up at `end` here, as caretAtStart applies to the line edit alone.
        QTextCursor c = multi->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        multi->setTextCursor(c);
    }

    // Replaces the selection, if there is one. Read-only and the typing limit are checked in
    // InsertTyped and not here.
    void Insert(const QString& text)
    {
        if (line != nullptr)
            line->insert(text);
        else
            multi->insertPlainText(text);
    }

    bool ReadOnly() const { return line != nullptr ? line->isReadOnly() : multi->isReadOnly(); }

    // The line edit's limit: the user's, or the shown text's length when that is longer, so that
    // neither a set text nor a paste is cut below what shows.
    void FitLineLimit(int shownLength)
    {
        // With a limit of 10 and a shown text of 14 the line edit gets 14. As the user deletes
        // down to 12 it becomes 12, and from 10 downwards it stays at 10.
        const int fitted = std::max(limit, shownLength);
        if (line == nullptr || line->maxLength() == fitted)
            return;
        // The line edit sets its text again for a new limit, which puts the caret at the end: a
        // key typed in front of the text would send the next ones behind it.
        const int cursor = line->cursorPosition();
        const int selectionStart = line->selectionStart();
        const auto selected = static_cast<int>(line->selectedText().size());
        line->setMaxLength(fitted);
        // A caret at the selection's start means it was made backwards, and the negative length
        // restores it that way: 2 to 5 with the caret at 2 becomes setSelection(5, -3).
        if (selected > 0 && cursor == selectionStart)
            line->setSelection(selectionStart + selected, -selected);
        else if (selected > 0)
            line->setSelection(selectionStart, selected);
        else
            line->setCursorPosition(cursor);
    }
};

// The cast is unchecked and holds only for records set up by CreateEditWidget; the result is null
// before the control exists.
EditState* EditStateOf(WindowRecord& rec)
{
    return static_cast<EditState*>(rec.control.get());
}

// The path for characters from WM_CHAR. Text that would pass the limit is refused as a whole, not
// cut, and the parent hears EN_MAXTEXT. Only the single-line edit is held to the limit.
void InsertTyped(WindowRecord& rec, EditState& st, const QString& text)
{
    if (st.ReadOnly()) {
        MessageBeep(0);
        return;
    }
    if (st.line != nullptr && st.limit > 0) {
        int start = 0;
        int end = 0;
        st.Selection(start, end);
        // The selected part is about to be replaced, so it does not count. With a limit of 10 and
        // 10 characters, one more is refused (11), but with 3 of them selected it fits (10 - 3 + 1
        // = 8).
        if (st.Text().size() - (end - start) + text.size() > st.limit) {
            NotifyParent(rec, EN_MAXTEXT);
            return;
        }
    }
    st.Insert(text);
}

// Turns WM_CHAR bytes into text. A double-byte character may come whole in one message or as two
// messages, in which case the first byte waits in pendingLead.
LRESULT OnChar(WindowRecord& rec, EditState& st, WPARAM wParam)
{
    auto byte = static_cast<unsigned>(wParam & 0xFF);
    if (wParam > 0xFF) {
        // A double-byte character in one message (lead byte high).
        char pair[2] = {static_cast<char>((wParam >> 8) & 0xFF), static_cast<char>(byte)};
        InsertTyped(rec, st, FromGbk(std::string_view(pair, 2)));
        return 0;
    }
    // This comes before the range tests below, because a second byte may look like an ASCII
    // character or like another lead byte.
    if (st.pendingLead >= 0) {
        char pair[2] = {static_cast<char>(st.pendingLead), static_cast<char>(byte)};
        // Cleared before the insert, since the insert notifies the parent, whose handler may send
        // characters of its own.
        st.pendingLead = -1;
        InsertTyped(rec, st, FromGbk(std::string_view(pair, 2)));
        return 0;
    }
    if (byte >= 0x81 && byte <= 0xFE) {
        st.pendingLead = static_cast<int>(byte);
        return 0;
    }
    if (byte < 0x20) {
        // Control keys act on the key press itself (Qt's handling of the key event); a
        // character sent by the program acts here.
        if (CurrentInputEvent() != nullptr)
            return 0;
        // Only characters the program sends get this far, and only Backspace and, in a multi-line
        // edit, Return have an effect. Return goes through InsertTyped, so a read-only box beeps.
        if (byte == VK_BACK && !st.ReadOnly()) {
            if (st.line != nullptr)
                st.line->backspace();
            else
                st.multi->textCursor().deletePreviousChar();
        } else if (byte == '\r' && st.multi != nullptr) {
            InsertTyped(rec, st, QStringLiteral("\n"));
        }
        return 0;
    }
    char single = static_cast<char>(byte);
    InsertTyped(rec, st, FromGbk(std::string_view(&single, 1)));
    return 0;
}

// Stands in when no sense is installed, so g_fillSense is never null and needs no test.
const platform::CEditFillSense g_noFills;
// Set before any other file's initialisers run, so an install made in one of them holds.
constinit const platform::CEditFillSense* g_fillSense = &g_noFills;

// A text the program sets into the box the user is in while the box holds nothing the user
// typed: when it is a fill (a late answer), the user had moved in for it and the next key
// replaces it, as moving into the box does. An entry of the user's keeps its caret.
bool SelectsSetText(const WindowRecord& rec, const EditState& st)
{
    // Has to be asked before the new text goes in, because SetQtText replaces the text and clears
    // typedSinceSet. A box the user typed in and then emptied counts as holding nothing of the
    // user's.
    return FocusWindow() == rec.hwnd && g_fillSense->TextSetNowIsFill() &&
           (!st.typedSinceSet || st.Text().isEmpty());
}

// Puts a program's text into the widget. The line edit's limit is widened first, as setText would
// cut a longer text. The textChanged slot runs inside setText or setPlainText, while settingText
// is still true, so the change is not taken for typing.
void SetQtText(EditState& st, const QString& text)
{
    st.settingText = true;
    st.FitLineLimit(static_cast<int>(text.size()));
    if (st.line != nullptr)
        st.line->setText(text);
    else
        st.multi->setPlainText(text);
    st.settingText = false;
    st.typedSinceSet = false;
}

int LineCount(const EditState& st)
{
    // An empty document still has one block, so the count is at least 1.
    return st.line != nullptr ? 1 : st.multi->document()->blockCount();
}

} // namespace

namespace platform::detail
{

// Builds the line edit or the multi-line edit from the window style, connects its change signal
// and hands the state to the record. The slots capture the handle and not the record, and return
// when the window is no longer found.
QWidget* CreateEditWidget(WindowRecord& rec, QWidget* parent)
{
    auto state = std::make_unique<EditState>();
    EditState* st = state.get();
    QWidget* widget = nullptr;
    HWND hwnd = rec.hwnd;
    bool frame = (rec.style & WS_BORDER) != 0 || (rec.exStyle & WS_EX_CLIENTEDGE) != 0;
    Qt::Alignment align = (rec.style & ES_RIGHT) != 0    ? Qt::AlignRight
                          : (rec.style & ES_CENTER) != 0 ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
    if ((rec.style & ES_MULTILINE) != 0) {
        st->multi = new QPlainTextEdit(parent);
        st->multi->setFrameShape(frame ? QFrame::StyledPanel : QFrame::NoFrame);
        st->multi->setReadOnly((rec.style & ES_READONLY) != 0);
        st->multi->setVerticalScrollBarPolicy((rec.style & WS_VSCROLL) != 0 ? Qt::ScrollBarAsNeeded
                                                                            : Qt::ScrollBarAlwaysOff);
        st->multi->setLineWrapMode((rec.style & ES_AUTOHSCROLL) != 0 ? QPlainTextEdit::NoWrap
                                                                     : QPlainTextEdit::WidgetWidth);
        QObject::connect(st->multi, &QPlainTextEdit::textChanged, [hwnd] {
            WindowRecord* r = Find(hwnd);
            if (r == nullptr)
                return;
            EditState* edited = EditStateOf(*r);
            // Once set, the flag stays until SetQtText clears it; a change made while settingText
            // is true does not raise it.
            edited->typedSinceSet = edited->typedSinceSet || !edited->settingText;
            // The record gets the new text before the parent is told, so a handler that reads the
            // text in EN_UPDATE or EN_CHANGE finds the current one.
            SetTextOf(*r, ToGbk(edited->Text()));
            NotifyParent(*r, EN_UPDATE);
            NotifyParent(*r, EN_CHANGE);
        });
        // In a scrolling widget Qt delivers mouse events to the viewport, so it needs a filter
        // besides the one installed on the widget below.
        InstallInputFilter(hwnd, st->multi->viewport());
        widget = st->multi;
    } else {
        st->line = new QLineEdit(parent);
        st->line->setFrame(frame);
        st->line->setAlignment(align | Qt::AlignVCenter);
        st->line->setReadOnly((rec.style & ES_READONLY) != 0);
        // Puts the starting limit of 30000 in place of Qt's own default.
        st->FitLineLimit(0);
        if ((rec.style & ES_PASSWORD) != 0)
            st->line->setEchoMode(QLineEdit::Password);
        QObject::connect(st->line, &QLineEdit::textChanged, [hwnd] {
            WindowRecord* r = Find(hwnd);
            if (r == nullptr)
                return;
            EditState* edited = EditStateOf(*r);
            edited->typedSinceSet = edited->typedSinceSet || !edited->settingText;
            // A text longer than the user's limit shrinks as the user deletes, never grows back.
            edited->FitLineLimit(static_cast<int>(edited->Text().size()));
            SetTextOf(*r, ToGbk(edited->Text()));
            NotifyParent(*r, EN_UPDATE);
            NotifyParent(*r, EN_CHANGE);
        });
        widget = st->line;
    }
    // Leaves the widget out of Qt's own Tab order; a click still gives it the focus.
    widget->setFocusPolicy(Qt::ClickFocus);
    InstallInputFilter(hwnd, widget);
    // The state must be in the record before the first text is set, because the textChanged slot
    // fetches it from there unchecked. `st` stays valid, as the move passes on ownership and not
    // the object.
    rec.control = std::move(state);
    if (!rec.text.empty())
        SetQtText(*st, FromGbk(rec.text));
    return widget;
}

// Carries out the messages that the CEdit methods send, along with input and focus messages.
// `handled` starts as true and goes back to false for messages left to the caller. Text offsets in
// messages are GBK bytes, so they pass through FromBytes and ToBytes.
LRESULT EditDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled)
{
    EditState* st = EditStateOf(rec);
    if (st == nullptr)
        return 0;
    handled = true;
    switch (msg) {
    case WM_CHAR:
        return OnChar(rec, *st, wParam);
    case WM_KEYDOWN: {
        bool singleLineNavigation =
            st->line != nullptr && (wParam == VK_TAB || wParam == VK_RETURN || wParam == VK_ESCAPE);
        // Plain characters are inserted by WM_CHAR; leaving their key press to Qt as well would
        // enter them twice. Tab, Return and Escape in a single-line edit are consumed without
        // reaching Qt.
        if (InputIsControlKey() && !singleLineNavigation)
            RequestQtHandling();
        return 0;
    }
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
        RequestQtHandling();
        return 0;
    case WM_MOUSEWHEEL:
        // A single-line edit has nothing to scroll, so the wheel is left to the caller.
        if (st->multi == nullptr) {
            handled = false;
            return 0;
        }
        RequestQtHandling();
        return 0;
    case WM_SETFOCUS:
        NotifyParent(rec, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // A waiting first byte is dropped, or it would join with the first byte typed after the
        // focus comes back.
        st->pendingLead = -1;
        NotifyParent(rec, EN_KILLFOCUS);
        return 0;
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        // Asked while the old text and typedSinceSet still stand; the next two lines change both.
        const bool selected = SelectsSetText(rec, *st);
        SetTextOf(rec, text != nullptr ? text : "");
        SetQtText(*st, FromGbk(rec.text));
        // New text starts with the caret at its beginning and shows from there, as the
        // system's edit does (a line edit would scroll to its end).
        if (st->line != nullptr)
            st->line->setCursorPosition(0);
        if (selected)
            st->Select(0, static_cast<int>(st->Text().size()), true);
        return TRUE;
    }
    case WM_GETDLGCODE: {
        UINT code = DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
        auto* msgIn = reinterpret_cast<const MSG*>(lParam);
        // lParam may be null when no message comes with the question. Return is claimed only by a
        // multi-line edit with ES_WANTRETURN, so elsewhere it stays with the dialog.
        bool enter = msgIn != nullptr && msgIn->message == WM_KEYDOWN && msgIn->wParam == VK_RETURN;
        if (st->multi != nullptr && (rec.style & ES_WANTRETURN) != 0 && enter)
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case EM_SETSEL: {
        QString text = st->Text();
        auto start = static_cast<int>(static_cast<LONG>(wParam));
        auto end = static_cast<int>(static_cast<LONG>(lParam));
        // A negative start takes the selection away and leaves the caret at its end: 2 to 5
        // becomes a caret at 5.
        if (start < 0) {
            int s = 0;
            int e = 0;
            st->Selection(s, e);
            st->Select(e, e);
            return 0;
        }
        int from = FromBytes(text, start);
        int to = FromBytes(text, end);
        // Selecting does not scroll the system's edit: a caret before the range stays on
        // that side, so selecting all of a new text keeps its beginning in view.
        const bool caretBefore = st->line != nullptr && st->line->cursorPosition() <= std::min(from, to);
        // The range may come in either order, but Select gets the smaller position first.
        st->Select(std::min(from, to), std::max(from, to), caretBefore);
        return 0;
    }
    case EM_GETSEL: {
        QString text = st->Text();
        int s = 0;
        int e = 0;
        st->Selection(s, e);
        // Positions become byte offsets: with one double-byte character in front of the selection,
        // position 1 is reported as 2.
        DWORD bs = static_cast<DWORD>(ToBytes(text, s));
        DWORD be = static_cast<DWORD>(ToBytes(text, e));
        if (wParam != 0)
            *reinterpret_cast<DWORD*>(wParam) = bs;
        if (lParam != 0)
            *reinterpret_cast<DWORD*>(lParam) = be;
        return MAKELONG(bs, be);
    }
    case EM_REPLACESEL: {
        const char* text = reinterpret_cast<const char*>(lParam);
        // Goes straight to Insert, so neither read-only nor the EN_MAXTEXT check of InsertTyped
        // applies. As settingText is false here, a change made this way counts as typed.
        st->Insert(FromGbk(text != nullptr ? text : ""));
        return 0;
    }
    case EM_LIMITTEXT:
        if (st->line != nullptr) {
            // Zero means the largest limit. The comparison is made on the unsigned value before
            // the cast, so a huge one, such as a -1 passed as WPARAM, gives 32767 and not a
            // negative limit.
            st->limit = wParam == 0 ? 32767 : static_cast<int>(std::min<WPARAM>(wParam, 32767));
            st->FitLineLimit(static_cast<int>(st->Text().size()));
        }
        return 0;
    case EM_GETLIMITTEXT:
        return st->line != nullptr ? st->limit : 32767;
    case EM_SETREADONLY:
        if (st->line != nullptr)
            st->line->setReadOnly(wParam != 0);
        else
            st->multi->setReadOnly(wParam != 0);
        // The style bit follows the widget, so code that reads rec.style sees the current state.
        rec.style = wParam != 0 ? (rec.style | ES_READONLY) : (rec.style & ~ES_READONLY);
        return TRUE;
    case EM_SETPASSWORDCHAR:
        // Only zero or non-zero matters here: the line edit draws its own mask character.
        if (st->line != nullptr)
            st->line->setEchoMode(wParam != 0 ? QLineEdit::Password : QLineEdit::Normal);
        return 0;
    case EM_GETLINECOUNT:
        return LineCount(*st);
    case EM_LINEFROMCHAR: {
        if (st->line != nullptr)
            return 0;
        QString text = st->Text();
        int s = 0;
        int e = 0;
        st->Selection(s, e);
        // A negative index asks for the line on which the selection starts.
        int pos = static_cast<LONG>(wParam) < 0 ? s : FromBytes(text, static_cast<int>(wParam));
        return st->multi->document()->findBlock(pos).blockNumber();
    }
    case EM_LINEINDEX: {
        if (st->line != nullptr)
            return static_cast<LONG>(wParam) <= 0 ? 0 : -1;
        QString text = st->Text();
        int line = static_cast<int>(static_cast<LONG>(wParam));
        if (line < 0) {
            int s = 0;
            int e = 0;
            st->Selection(s, e);
            line = st->multi->document()->findBlock(s).blockNumber();
        }
        QTextBlock block = st->multi->document()->findBlockByNumber(line);
        // A line number past the end yields an invalid block and so -1.
        return block.isValid() ? ToBytes(text, block.position()) : -1;
    }
    case EM_LINELENGTH: {
        QString text = st->Text();
        if (st->line != nullptr)
            return static_cast<LRESULT>(ToGbk(text).size());
        // wParam is a byte offset somewhere in the line and not a line number. The block's text
        // excludes the line break, so the break is not counted. For a single-line edit the branch
        // above ignores wParam and measures the whole text.
        QTextBlock block = st->multi->document()->findBlock(FromBytes(text, static_cast<int>(wParam)));
        return static_cast<LRESULT>(ToGbk(block.text()).size());
    }
    case EM_CHARFROMPOS: {
        QPoint p(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        QString text = st->Text();
        if (st->line != nullptr)
            return MAKELONG(ToBytes(text, st->line->cursorPositionAt(p)), 0);
        QTextCursor c = st->multi->cursorForPosition(p);
        // The low word holds the byte offset and the high word the line number.
        return MAKELONG(ToBytes(text, c.position()), c.blockNumber());
    }
    case EM_SCROLLCARET:
        if (st->multi != nullptr)
            st->multi->ensureCursorVisible();
        return TRUE;
    case EM_GETMODIFY:
        return st->line != nullptr ? st->line->isModified() : st->multi->document()->isModified();
    case EM_SETMODIFY:
        if (st->line != nullptr)
            st->line->setModified(wParam != 0);
        else
            st->multi->document()->setModified(wParam != 0);
        return 0;
    case EM_CANUNDO:
        return st->line != nullptr ? st->line->isUndoAvailable() : st->multi->document()->isUndoAvailable();
    case EM_UNDO:
        if (st->line != nullptr)
            st->line->undo();
        else
            st->multi->undo();
        return TRUE;
    case WM_COPY:
        if (st->line != nullptr)
            st->line->copy();
        else
            st->multi->copy();
        return 0;
    case WM_CUT:
        if (st->line != nullptr)
            st->line->cut();
        else
            st->multi->cut();
        return 0;
    case WM_PASTE:
        if (st->line != nullptr)
            st->line->paste();
        else
            st->multi->paste();
        return 0;
    case WM_CLEAR:
        if (st->line != nullptr)
            st->line->del();
        else
            st->multi->textCursor().removeSelectedText();
        return 0;
    default:
        handled = false;
        return 0;
    }
}

} // namespace platform::detail

// Keeps the pointer and not a copy, so the object has to live as long as it is installed. Null
// brings back the default, which the edits can always ask.
void platform::InstallEditFillSense(const CEditFillSense* sense)
{
    g_fillSense = sense != nullptr ? sense : &g_noFills;
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}
// The third argument is ignored. A start of 0 with an end of -1 selects everything, and a start of
// -1 removes the selection.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
}
// The words are read as signed, so 0xFFFF0000 becomes SetSel(0, -1).
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    SetSel(static_cast<short>(LOWORD(dwSelection)), static_cast<short>(HIWORD(dwSelection)), bNoScroll);
}
// Start and end are cut to 16 bits each; the overload with two references reads the full values.
DWORD CEdit::GetSel() const
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, EM_GETSEL, 0, 0));
}
void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessage(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}
// bCanUndo travels in wParam, which EM_REPLACESEL above does not read.
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo)
{
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), reinterpret_cast<LPARAM>(lpszNewText));
}
void CEdit::SetLimitText(UINT nMax)
{
    SendMessage(EM_LIMITTEXT, nMax, 0);
}
// Zero sets the largest limit, 32767, and does not forbid typing. A multi-line edit ignores the
// call.
void CEdit::LimitText(int nChars)
{
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
}
UINT CEdit::GetLimitText() const
{
    return static_cast<UINT>(::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0));
}
BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(bReadOnly), 0));
}
int CEdit::LineFromChar(int nIndex) const
{
    return static_cast<int>(::SendMessage(m_hWnd, EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex), 0));
}
// Returns the byte offset at which the line starts, or -1 when there is no such line; an nLine of
// -1 means the line where the selection starts.
int CEdit::LineIndex(int nLine) const
{
    return static_cast<int>(::SendMessage(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(nLine), 0));
}
// The argument is passed on as a byte offset within the text, so for line n of a multi-line edit
// pass LineIndex(n).
int CEdit::LineLength(int nLine) const
{
    return static_cast<int>(::SendMessage(m_hWnd, EM_LINELENGTH, static_cast<WPARAM>(nLine), 0));
}
int CEdit::GetLineCount() const
{
    return static_cast<int>(::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0));
}
// The result is packed: LOWORD is the byte offset and HIWORD the line, which is 0 for a
// single-line edit.
int CEdit::CharFromPos(CPoint pt) const
{
    return static_cast<int>(::SendMessage(m_hWnd, EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y)));
}
BOOL CEdit::Undo()
{
    return static_cast<BOOL>(SendMessage(EM_UNDO, 0, 0));
}
BOOL CEdit::CanUndo() const
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_CANUNDO, 0, 0));
}
void CEdit::Copy()
{
    SendMessage(WM_COPY, 0, 0);
}
void CEdit::Cut()
{
    SendMessage(WM_CUT, 0, 0);
}
void CEdit::Paste()
{
    SendMessage(WM_PASTE, 0, 0);
}
void CEdit::Clear()
{
    SendMessage(WM_CLEAR, 0, 0);
}
// The BYTE cast keeps a char above 0x7F from being sign-extended. A zero shows the text again.
void CEdit::SetPasswordChar(TCHAR ch)
{
    SendMessage(EM_SETPASSWORDCHAR, static_cast<BYTE>(ch), 0);
}
BOOL CEdit::GetModify() const
{
    return static_cast<BOOL>(::SendMessage(m_hWnd, EM_GETMODIFY, 0, 0));
}
void CEdit::SetModify(BOOL bModified)
{
    SendMessage(EM_SETMODIFY, static_cast<WPARAM>(bModified), 0);
}
