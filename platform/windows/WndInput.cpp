// The widget behind a self-drawn window, and the translation of Qt input into window messages.

#include <QCloseEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>

#include "platform/base/CodePage.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

namespace platform::detail
{

namespace
{

QEvent* g_inputEvent = nullptr;
UINT g_inputModifiers = 0;
bool g_forwardToQt = false;

// Runs one message produced from a Qt event; tells whether the control asked for Qt's handling.
struct InputScope {
    QEvent* savedEvent;
    bool savedForward;
    explicit InputScope(QEvent* e) : savedEvent(g_inputEvent), savedForward(g_forwardToQt)
    {
        g_inputEvent = e;
        g_forwardToQt = false;
    }
    ~InputScope()
    {
        g_inputEvent = savedEvent;
        g_forwardToQt = savedForward;
    }
};

const struct {
    int qt;
    UINT vk;
} kKeyTable[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},     {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},       {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},     {Qt::Key_CapsLock, VK_CAPITAL},
};

UINT MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    UINT keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (mods & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

UINT ButtonMessage(Qt::MouseButton button, QEvent::Type type, bool dblClicks)
{
    static const UINT table[3][3] = {
        // down, up, double click
        {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
        {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
        {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK},
    };
    int row = button == Qt::RightButton ? 1 : button == Qt::MiddleButton ? 2 : 0;
    if (type == QEvent::MouseButtonRelease)
        return table[row][1];
    // Without CS_DBLCLKS the second click of a pair is an ordinary press.
    if (type == QEvent::MouseButtonDblClick && dblClicks)
        return table[row][2];
    return table[row][0];
}

void ArmHover(WindowRecord& rec, LPARAM point)
{
    if ((rec.trackFlags & TME_HOVER) == 0)
        return;
    HWND hwnd = rec.hwnd;
    SetInternalTimer(hwnd, 1, rec.hoverTime, [hwnd, point] {
        WindowRecord* r = Find(hwnd);
        if (r == nullptr || (r->trackFlags & TME_HOVER) == 0)
            return;
        r->trackFlags &= ~TME_HOVER;
        Post(hwnd, WM_MOUSEHOVER, 0, point);
    });
}

// WM_NCHITTEST, passed on to the parent while a child answers HTTRANSPARENT.
LRESULT HitTest(HWND& hwnd, LPARAM screenPoint)
{
    for (;;) {
        LRESULT hit = Dispatch(hwnd, WM_NCHITTEST, 0, screenPoint);
        if (hit != HTTRANSPARENT)
            return hit;
        WindowRecord* rec = Find(hwnd);
        if (rec == nullptr || rec->parent == nullptr)
            return HTNOWHERE;
        hwnd = rec->parent;
    }
}

// The window that takes the mouse over a disabled child: its nearest enabled ancestor, as on
// the desktop (a click on a greyed control reaches the dialog); none over a disabled window.
HWND EnabledMouseTarget(HWND hwnd)
{
    for (WindowRecord* rec = Find(hwnd); rec != nullptr; rec = Find(rec->parent)) {
        if (rec->widget != nullptr && rec->widget->isEnabled())
            return rec->hwnd;
        if (rec->parent == nullptr)
            return nullptr;
    }
    return nullptr;
}

bool HandleMouse(HWND hwnd, QWidget* widget, QMouseEvent* me)
{
    if (!widget->isEnabled()) {
        HWND taker = CaptureWindow() != nullptr ? CaptureWindow() : EnabledMouseTarget(hwnd);
        WindowRecord* rec = taker != nullptr ? Find(taker) : nullptr;
        if (rec != nullptr && rec->widget != nullptr && rec->widget->isEnabled()) {
            (void)HandleMouse(taker, rec->widget, me);
        } else if (me->type() == QEvent::MouseButtonPress) {
            // A press on a window a box keeps disabled brings the box to the front, as the system
            // does: a box a window manager left behind its owner is found again by a click.
            if (HWND box = EnabledOwnedWindowOf(::GetAncestor(hwnd, GA_ROOT)))
                ::BringWindowToTop(box);
        }
        return true;
    }
    QPoint global = me->globalPosition().toPoint();
    NoteCursorPoint(global.x(), global.y());
    LPARAM screenPoint = MAKELPARAM(global.x(), global.y());
    HWND target = hwnd;
    HWND capture = CaptureWindow();
    if (capture != nullptr)
        target = capture;
    QEvent::Type type = me->type();
    UINT keys = MouseKeys(me->buttons(), me->modifiers());
    if (capture == nullptr && type != QEvent::MouseButtonRelease) {
        LRESULT hit = HitTest(target, screenPoint);
        if (hit != HTCLIENT) {
            UINT nc = type == QEvent::MouseMove             ? WM_NCMOUSEMOVE
                      : type == QEvent::MouseButtonDblClick ? WM_NCLBUTTONDBLCLK
                                                            : WM_NCLBUTTONDOWN;
            if (nc == WM_NCLBUTTONDOWN && me->button() == Qt::RightButton)
                nc = WM_NCRBUTTONDOWN;
            else if (nc != WM_NCMOUSEMOVE && me->button() != Qt::LeftButton)
                return true;
            MSG m;
            m.hwnd = target;
            m.message = nc;
            m.wParam = static_cast<WPARAM>(hit);
            m.lParam = screenPoint;
            m.pt = POINT{global.x(), global.y()};
            InputScope scope(nullptr);
            DeliverQueued(m);
            return true;
        }
    }
    WindowRecord* rec = Find(target);
    if (rec == nullptr)
        return true;
    POINT origin = ClientOrigin(*rec);
    LPARAM clientPoint = MAKELPARAM(global.x() - origin.x, global.y() - origin.y);
    MSG m;
    m.hwnd = target;
    m.wParam = keys;
    m.lParam = clientPoint;
    m.pt = POINT{global.x(), global.y()};
    if (type == QEvent::MouseMove) {
        m.message = WM_MOUSEMOVE;
        ArmHover(*rec, clientPoint);
    } else {
        m.message = ButtonMessage(me->button(), type, (rec->cls->style & CS_DBLCLKS) != 0);
    }
    InputScope scope(target == hwnd ? me : nullptr);
    DeliverQueued(m);
    return !g_forwardToQt;
}

bool HandleWheel(HWND hwnd, QWidget* widget, QWheelEvent* we)
{
    if (!widget->isEnabled())
        return true;
    HWND target = CaptureWindow() != nullptr ? CaptureWindow() : hwnd;
    QPoint global = we->globalPosition().toPoint();
    MSG m;
    m.hwnd = target;
    m.message = WM_MOUSEWHEEL;
    m.wParam = MAKEWPARAM(MouseKeys(we->buttons(), we->modifiers()), we->angleDelta().y());
    m.lParam = MAKELPARAM(global.x(), global.y());
    InputScope scope(target == hwnd ? we : nullptr);
    DeliverQueued(m);
    return !g_forwardToQt;
}

// The characters of a key press (key: the press) or of a committed input method text. A control
// character of a key press (Backspace's "\b") reaches the window with the press still current,
// so that a box whose press already acted on it (Qt's handling of the key) does not act again.
void SendChars(HWND hwnd, const QString& text, LPARAM lParam, QKeyEvent* key)
{
    std::string bytes = Utf16ToGbkString(
        std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
    for (char ch : bytes) {
        if (Find(hwnd) == nullptr)
            return;
        MSG m;
        m.hwnd = hwnd;
        m.message = WM_CHAR;
        m.wParam = static_cast<BYTE>(ch);
        m.lParam = lParam;
        InputScope scope(key);
        DeliverQueued(m);
    }
}

bool HandleKey(HWND hwnd, QWidget* widget, QKeyEvent* ke)
{
    if (!widget->isEnabled())
        return true;
    bool press = ke->type() == QEvent::KeyPress;
    bool alt = (ke->modifiers() & Qt::AltModifier) != 0;
    UINT vk = VirtualKeyFromQtKey(ke->key());
    LPARAM lParam = 1 | (static_cast<LPARAM>(ke->nativeScanCode() & 0xFF) << 16);
    if (ke->isAutoRepeat())
        lParam |= 1 << 30;
    if (!press)
        lParam |= static_cast<LPARAM>(0xC0000000u);
    MSG m;
    m.hwnd = hwnd;
    m.message = press ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    m.wParam = vk;
    m.lParam = lParam;
    bool forward = false;
    bool dispatched = false;
    {
        InputScope scope(ke);
        dispatched = DeliverQueued(m);
        forward = g_forwardToQt;
    }
    // What TranslateMessage does: a key that produced text follows with its characters.
    if (press && dispatched && !alt && !ke->text().isEmpty())
        SendChars(hwnd, ke->text(), lParam, ke);
    return !forward;
}

bool HandleInputMethod(HWND hwnd, QWidget* widget, QInputMethodEvent* ie)
{
    if (!widget->isEnabled())
        return true;
    QString commit = ie->commitString();
    if (commit.isEmpty())
        return false;
    // Qt keeps the pre-edit display; the committed text arrives as code page 936 WM_CHARs.
    ie->setCommitString(QString());
    SendChars(hwnd, commit, 1, nullptr);
    return false;
}

class SurfaceWidget : public QWidget
{
  public:
    SurfaceWidget(HWND hwnd, QWidget* parent) : QWidget(parent), m_hwnd(hwnd)
    {
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
        setAttribute(Qt::WA_InputMethodEnabled);
    }

  protected:
    bool event(QEvent* e) override
    {
        WindowRecord* rec = Find(m_hwnd);
        if (rec != nullptr && rec->widget == this &&
            (HoldInput(m_hwnd, this, e) || TranslateInputEvent(m_hwnd, this, e)))
            return true;
        return QWidget::event(e);
    }

    // The pixels are the surface's, which only WM_PAINT changes: a window (or its top-level
    // window, while a request is out) disabled or enabled, or the focus coming or going, shows
    // them as they are; its program repaints through WM_ENABLE, WM_SETFOCUS and WM_KILLFOCUS
    // where it draws that state.
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::EnabledChange)
            return;
        QWidget::changeEvent(e);
    }
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

    void paintEvent(QPaintEvent* e) override
    {
        WindowRecord* rec = Find(m_hwnd);
        if (rec == nullptr || rec->widget != this)
            return;
        if (rec->update != nullptr && !rec->update->isEmpty())
            PaintNow(*rec);
        rec = Find(m_hwnd);
        if (rec == nullptr || rec->surface == nullptr)
            return;
        QPainter painter(this);
        painter.drawImage(e->rect(), *rec->surface, e->rect());
    }

    void resizeEvent(QResizeEvent*) override
    {
        if (WindowRecord* rec = Find(m_hwnd))
            NoteGeometry(*rec);
    }

    void moveEvent(QMoveEvent*) override
    {
        if (WindowRecord* rec = Find(m_hwnd))
            NoteGeometry(*rec);
    }

    void closeEvent(QCloseEvent* e) override
    {
        // The window manager's close goes through the program's own WM_CLOSE handling.
        e->ignore();
        Post(m_hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    }

  private:
    HWND m_hwnd;
};

} // namespace

QEvent* CurrentInputEvent()
{
    return g_inputEvent;
}

void RequestQtHandling()
{
    if (g_inputEvent != nullptr)
        g_forwardToQt = true;
}

bool InputIsControlKey()
{
    auto* ke = dynamic_cast<QKeyEvent*>(g_inputEvent);
    if (ke == nullptr)
        return false;
    QString text = ke->text();
    return text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F;
}

UINT VirtualKeyFromQtKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<UINT>('A' + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<UINT>('0' + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + static_cast<UINT>(qtKey - Qt::Key_F1);
    for (const auto& k : kKeyTable) {
        if (k.qt == qtKey)
            return k.vk;
    }
    return 0;
}

int QtKeyFromVirtualKey(UINT vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + static_cast<int>(vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + static_cast<int>(vk - '0');
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    for (const auto& k : kKeyTable) {
        if (k.vk == vk)
            return k.qt;
    }
    return 0;
}

UINT InputModifiers()
{
    return g_inputModifiers;
}

bool TranslateInputEvent(HWND hwnd, QWidget* widget, QEvent* event)
{
    if (event->isInputEvent())
        g_inputModifiers = MouseKeys(Qt::NoButton, static_cast<QInputEvent*>(event)->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return HandleMouse(hwnd, widget, static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        return HandleWheel(hwnd, widget, static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return HandleKey(hwnd, widget, static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride:
        // Keys reach the window first; Qt shortcuts never take them.
        event->accept();
        return true;
    case QEvent::InputMethod:
        return HandleInputMethod(hwnd, widget, static_cast<QInputMethodEvent*>(event));
    case QEvent::FocusIn:
        if (FocusWindow() != hwnd)
            SetFocusWindow(hwnd);
        return false;
    case QEvent::Leave:
        if (WindowRecord* rec = Find(hwnd)) {
            if ((rec->trackFlags & TME_LEAVE) != 0) {
                rec->trackFlags = 0;
                KillInternalTimer(hwnd, 1);
                Post(hwnd, WM_MOUSELEAVE, 0, 0);
            }
        }
        return false;
    default:
        return false;
    }
}

QWidget* CreateSurfaceWidget(HWND hwnd, QWidget* parent)
{
    return new SurfaceWidget(hwnd, parent);
}

} // namespace platform::detail
