// The BUTTON class: Qt buttons for push, check, radio and group styles; owner-drawn buttons
// keep their pressed state here and are painted through WM_DRAWITEM.

#include "platform/controls/Button.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/base/CodePage.h"
#include "platform/base/QtText.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

using platform::qt::FromGbk;

namespace
{

// Kept in the window record's control slot. The button pointer does not own the widget, which
// belongs to its Qt parent.
struct ButtonState : ControlState {
    QAbstractButton* button = nullptr; // null for owner-drawn and group boxes
    bool pressed = false;              // owner-drawn: shown pressed
    bool tracking = false;             // owner-drawn: the left button went down on it
    int check = BST_UNCHECKED;
};

// The cast is unchecked, so call this only for records of the Button kind. It gives null while the
// record has no control state.
ButtonState* ButtonStateOf(WindowRecord& rec)
{
    return static_cast<ButtonState*>(rec.control.get());
}

// The type is a number held in the masked bits, not a set of flags, so compare it with == and do
// not test single bits.
DWORD TypeOf(const WindowRecord& rec)
{
    return rec.style & BS_TYPEMASK;
}

void Click(WindowRecord& rec)
{
    NotifyParent(rec, BN_CLICKED);
}

// An auto radio button chosen by a click: it is checked and the other auto radio buttons of
// its group are cleared.
void ChooseRadio(WindowRecord& rec)
{
    HWND chosen = rec.hwnd;
    for (HWND other : DialogGroupOf(chosen)) {
        // Every BM_SETCHECK may run program code that destroys windows, so each handle is looked
        // up again just before use. Plain radio buttons and other controls in the group are
        // skipped.
        WindowRecord* r = Find(other);
        if (r == nullptr || r->cls->kind != ControlKind::Button || TypeOf(*r) != BS_AUTORADIOBUTTON)
            continue;
        ::SendMessage(other, BM_SETCHECK, other == chosen ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

// Runs the press, drag and release cycle of an owner-drawn button. tracking lasts from mouse down
// until release or loss of capture, while pressed follows whether the pointer is inside; a click
// needs both at release. handled starts true and only the default case takes it back.
LRESULT OwnerDrawProc(WindowRecord& rec, ButtonState& st, UINT msg, WPARAM wParam, LPARAM lParam,
                      bool& handled)
{
    HWND hwnd = rec.hwnd;
    handled = true;
    switch (msg) {
    // A double click counts as another press, so quick repeated clicks are not lost.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        ::SetFocus(hwnd);
        ::SetCapture(hwnd);
        // Changing focus and capture can run handlers that destroy this window, so rec and st are
        // not used after them; the record is found again.
        if (WindowRecord* r = Find(hwnd)) {
            ButtonStateOf(*r)->tracking = true;
            ButtonStateOf(*r)->pressed = true;
            Invalidate(*r, nullptr, true);
        }
        return 0;
    case WM_MOUSEMOVE:
        if (st.tracking) {
            RECT client{0, 0, 0, 0};
            ::GetClientRect(hwnd, &client);
            // Dragging off the button shows it released and dragging back shows it pressed. In a
            // client area 80 wide, x = 80 is already outside. Repainting happens only when this
            // changes.
            bool inside = PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            if (inside != st.pressed) {
                st.pressed = inside;
                Invalidate(rec, nullptr, true);
            }
        }
        return 0;
    case WM_LBUTTONUP: {
        if (!st.tracking)
            return 0;
        // Saved before the state is cleared. Clearing tracking ahead of ReleaseCapture means that
        // a WM_CAPTURECHANGED caused by the release finds nothing to cancel.
        bool clicked = st.pressed;
        st.tracking = false;
        st.pressed = false;
        Invalidate(rec, nullptr, true);
        ::ReleaseCapture();
        // The release may have run other handlers, so the window must be found again before the
        // parent is told.
        if (clicked && Find(hwnd) != nullptr)
            Click(*Find(hwnd));
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Capture taken by another window cancels the press without a click.
        if (st.tracking && reinterpret_cast<HWND>(lParam) != hwnd) {
            st.tracking = false;
            st.pressed = false;
            Invalidate(rec, nullptr, true);
        }
        return 0;
    case WM_KEYDOWN:
        // Key repeat sends further WM_KEYDOWN messages; the pressed test ignores them, and the
        // click comes once, on release.
        if (wParam == VK_SPACE && !st.pressed) {
            st.pressed = true;
            Invalidate(rec, nullptr, true);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && st.pressed) {
            st.pressed = false;
            Invalidate(rec, nullptr, true);
            // The notification comes last because the parent's handler may destroy the button,
            // after which rec and st would be invalid.
            Click(rec);
        }
        return 0;
    // The owner draws the focus and disabled looks, so each of these changes needs a repaint.
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        Invalidate(rec, nullptr, true);
        return 0;
    case WM_PAINT:
        PaintOwnerDrawn(rec, ODT_BUTTON, st.pressed);
        return 0;
    default:
        handled = false;
        return 0;
    }
}

} // namespace

namespace platform::detail
{

// Builds the Qt widget for the button type and stores the state in the record. A null result means
// an owner-drawn button, which has state but no widget of its own.
QWidget* CreateButtonWidget(WindowRecord& rec, QWidget* parent)
{
    auto state = std::make_unique<ButtonState>();
    QString text = FromGbk(rec.text);
    QWidget* widget = nullptr;
    switch (TypeOf(rec)) {
    case BS_OWNERDRAW:
        rec.control = std::move(state);
        return nullptr;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
        state->button = new QCheckBox(text, parent);
        break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        state->button = new QRadioButton(text, parent);
        // A plain radio button is checked and cleared by its owner alone; an auto one clears
        // the others of its WS_GROUP group when chosen (ChooseRadio), not Qt's whole parent.
        state->button->setAutoExclusive(false);
        break;
    case BS_GROUPBOX:
        widget = new QGroupBox(text, parent);
        break;
    default:
        state->button = new QPushButton(text, parent);
        // Inside a QDialog, Qt would otherwise let the focused push button take over as default
        // button.
        static_cast<QPushButton*>(state->button)->setAutoDefault(false);
        break;
    }
    HWND hwnd = rec.hwnd;
    if (state->button != nullptr) {
        widget = state->button;
        // The handler captures the window handle and not the record, which may be gone by the time
        // of a click. It looks the record up a second time because ChooseRadio sends messages that
        // may destroy the window.
        QObject::connect(state->button, &QAbstractButton::clicked, [hwnd] {
            WindowRecord* r = Find(hwnd);
            if (r != nullptr && TypeOf(*r) == BS_AUTORADIOBUTTON)
                ChooseRadio(*r);
            if ((r = Find(hwnd)) != nullptr)
                Click(*r);
        });
    }
    // Qt must not move the keyboard focus itself; the focus is kept by the window layer, as
    // BM_GETSTATE shows by asking FocusWindow.
    widget->setFocusPolicy(Qt::NoFocus);
    InstallInputFilter(hwnd, widget);
    rec.control = std::move(state);
    return widget;
}

// Answers the button messages for both kinds first. What remains goes to OwnerDrawProc for
// owner-drawn buttons, or to Qt for mouse and key input. A message left with handled unset is open
// to further default processing.
LRESULT ButtonDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled)
{
    ButtonState* st = ButtonStateOf(rec);
    if (st == nullptr)
        return 0;
    bool ownerDrawn = TypeOf(rec) == BS_OWNERDRAW;
    switch (msg) {
    // Tells dialog navigation what the button is: radio buttons, or push buttons that are or are
    // not the default.
    case WM_GETDLGCODE:
        handled = true;
        if (TypeOf(rec) == BS_RADIOBUTTON || TypeOf(rec) == BS_AUTORADIOBUTTON)
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        return DLGC_BUTTON | (TypeOf(rec) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_GETCHECK:
        handled = true;
        // The Qt widget answers where there is one, since a user's click changes it directly; the
        // stored value serves owner-drawn buttons and group boxes.
        return st->button != nullptr ? (st->button->isChecked() ? BST_CHECKED : BST_UNCHECKED) : st->check;
    case BM_SETCHECK:
        handled = true;
        st->check = static_cast<int>(wParam);
        // Push buttons are not checkable, so for them only the stored value changes.
        if (st->button != nullptr && st->button->isCheckable()) {
            // An exclusive group refuses to clear its checked button; the owner may clear it.
            bool exclusive = st->button->autoExclusive();
            st->button->setAutoExclusive(false);
            st->button->setChecked(wParam == BST_CHECKED);
            st->button->setAutoExclusive(exclusive);
        }
        return 0;
    case BM_GETSTATE:
        handled = true;
        return (st->pressed || (st->button != nullptr && st->button->isDown()) ? BST_PUSHED : 0) |
               (FocusWindow() == rec.hwnd ? BST_FOCUS : 0) | st->check;
    case BM_SETSTATE:
        handled = true;
        st->pressed = wParam != 0;
        if (st->button != nullptr)
            st->button->setDown(wParam != 0);
        Invalidate(rec, nullptr, true);
        return 0;
    case BM_SETSTYLE:
        handled = true;
        // Replaces the type bits alone and keeps the other style bits. The low word of lParam asks
        // for a repaint, as SetButtonStyle packs it.
        rec.style = (rec.style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
        if (LOWORD(lParam) != 0)
            Invalidate(rec, nullptr, true);
        return 0;
    case BM_CLICK:
        handled = true;
        // As a click of the mouse: check boxes toggle and radio buttons are chosen.
        if (st->button != nullptr)
            st->button->click();
        else
            Click(rec);
        return 0;
    case WM_SETTEXT:
        if (st->button != nullptr) {
            // A null pointer sets an empty caption.
            const char* text = reinterpret_cast<const char*>(lParam);
            st->button->setText(FromGbk(text != nullptr ? text : ""));
        }
        return 0; // DefWindowProc keeps the text as well
    default:
        break;
    }
    if (ownerDrawn)
        return OwnerDrawProc(rec, *st, msg, wParam, lParam, handled);
    // The range covers movement and the left, right and middle buttons. Qt's own handling of them
    // leads to the clicked signal connected in CreateButtonWidget, which notifies the parent.
    if ((msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK) || msg == WM_KEYDOWN || msg == WM_KEYUP) {
        handled = true;
        RequestQtHandling();
    }
    return 0;
}

} // namespace platform::detail

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}
int CButton::GetCheck() const
{
    return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0));
}
void CButton::SetCheck(int nCheck)
{
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
}
UINT CButton::GetState() const
{
    return static_cast<UINT>(::SendMessage(m_hWnd, BM_GETSTATE, 0, 0));
}
void CButton::SetState(BOOL bHighlight)
{
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight), 0);
}
UINT CButton::GetButtonStyle() const
{
    // Gives the whole low word of the style, which can hold more than the type bits; mask with
    // BS_TYPEMASK to compare types.
    return static_cast<UINT>(GetStyle() & 0xFFFF);
}
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw)
{
    SendMessage(BM_SETSTYLE, nStyle, MAKELPARAM(bRedraw, 0));
}
// Draws nothing by default; a class for an owner-drawn button overrides it.
void CButton::DrawItem(LPDRAWITEMSTRUCT)
{
}
// Turns the WM_DRAWITEM passed on from the parent into a DrawItem call on the button itself, and
// returns TRUE to mark it as dealt with. Other messages go to the base class.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
}
