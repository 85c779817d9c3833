// Test seams: a person's input at screen points, handed to the Qt window under the point.

#include "platform/testing/TestSeams.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "platform/base/CodePage.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

namespace
{

bool ShowsOnScreen(const WindowRecord& rec)
{
    return rec.widget != nullptr && rec.widget->isVisible();
}

// Follows the chain of owners upwards, so indirect ownership counts: if C is owned by B and B by
// A, then C is owned by A. A window does not count as its own owner.
bool IsOwnedBy(HWND window, HWND owner)
{
    for (WindowRecord* rec = Find(window); rec != nullptr && rec->owner != nullptr; rec = Find(rec->owner)) {
        if (rec->owner == owner)
            return true;
    }
    return false;
}

// Whether window a lies above window b (b created earlier when neither is owned by the other).
bool LiesAbove(HWND a, HWND b)
{
    // Both handles must have a record, as the results of Find are used unchecked. The topmost
    // style is compared first and outranks ownership.
    bool topA = (Find(a)->exStyle & WS_EX_TOPMOST) != 0;
    bool topB = (Find(b)->exStyle & WS_EX_TOPMOST) != 0;
    if (topA != topB)
        return topA;
    // Only an owner loses to the window it owns; otherwise a wins, which is right only if a was
    // created later. Callers therefore go through windows in creation order and pass the later one
    // first.
    if (IsOwnedBy(b, a))
        return false;
    return true;
}

Qt::MouseButton ScreenButton(platform::test::MouseButton button)
{
    switch (button) {
    case platform::test::MouseButton::Right:
        return Qt::RightButton;
    case platform::test::MouseButton::Middle:
        return Qt::MiddleButton;
    default:
        return Qt::LeftButton;
    }
}

// The Qt window that receives input at the point: an open Qt pop-up (a menu) takes it all.
QWindow* QtWindowAt(POINT screen)
{
    // The pop-up gets the input even when the point lies outside it, as a click beside an open
    // menu does.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    HWND top = platform::test::TopLevelAt(screen);
    WindowRecord* rec = Find(top);
    return rec == nullptr ? nullptr : rec->widget->windowHandle();
}

void SendScreenMouse(POINT screen, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWindow* window = QtWindowAt(screen);
    if (window == nullptr)
        return;
    QPointF global(screen.x, screen.y);
    // Local coordinates count from the client area: with the window at (100,50), screen point
    // (130,70) becomes (30,20). TopLevelAt also accepts points on the frame, and on a title bar
    // the local y is negative.
    QPointF local = global - QPointF(window->geometry().topLeft());
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    // sendEvent delivers at once, so the handlers have run when this returns and the event can
    // live on the stack.
    QCoreApplication::sendEvent(window, &event);
}

// The top-level window a Qt window stands for.
HWND TopLevelOfWindow(const QWindow* window)
{
    for (HWND top : TopLevelWindows()) {
        WindowRecord* rec = Find(top);
        if (window != nullptr && rec != nullptr && rec->widget != nullptr &&
            rec->widget->windowHandle() == window)
            return top;
    }
    return nullptr;
}

} // namespace

namespace platform::test
{

void PostToUi(std::function<void()> fn)
{
    // Queued even when called on the UI thread: fn runs later from the event loop, not inside this
    // call.
    QMetaObject::invokeMethod(qApp, std::move(fn), Qt::QueuedConnection);
}

HWND TopLevelAt(POINT screen)
{
    HWND best = nullptr;
    // Creation order: a later window wins a tie.
    for (HWND hwnd : TopLevelWindows()) {
        WindowRecord* rec = Find(hwnd);
        if (rec == nullptr || !ShowsOnScreen(*rec))
            continue;
        if (!rec->widget->frameGeometry().contains(QPoint(screen.x, screen.y)))
            continue;
        if (best == nullptr || LiesAbove(hwnd, best))
            best = hwnd;
    }
    return best;
}

bool PopupOpen()
{
    return QApplication::activePopupWidget() != nullptr;
}

std::vector<HWND> TopLevelsTopFirst()
{
    std::vector<HWND> left;
    for (HWND hwnd : TopLevelWindows()) {
        WindowRecord* rec = Find(hwnd);
        if (rec != nullptr && ShowsOnScreen(*rec))
            left.push_back(hwnd);
    }
    // Repeatedly takes the highest remaining window. Erasing keeps the rest in creation order,
    // which LiesAbove relies on. If A is created first but owned by B, LiesAbove(B, A) is false,
    // so the result is A, B.
    std::vector<HWND> order;
    while (!left.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < left.size(); ++i) {
            if (LiesAbove(left[i], left[best]))
                best = i;
        }
        order.push_back(left[best]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return order;
}

HWND TransientOwnerOf(HWND hwnd)
{
    WindowRecord* rec = Find(hwnd);
    if (rec == nullptr || rec->widget == nullptr || rec->widget->windowHandle() == nullptr)
        return nullptr;
    // Reads the parent that Qt gave the native window, not the owner stored in the record, so the
    // two can be compared.
    return TopLevelOfWindow(rec->widget->windowHandle()->transientParent());
}

HWND ShownTopLevelAt(POINT screen)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return TopLevelAt(screen);
    // The window system's own answer: on X11 it asks the server which window lies on top there.
    return TopLevelOfWindow(QGuiApplication::topLevelAt(QPoint(screen.x, screen.y)));
}

HWND WindowSystemActiveWindow()
{
    // Null when no window has the focus, and also when the focused Qt window, such as a menu,
    // belongs to no top-level in the list.
    return TopLevelOfWindow(QGuiApplication::focusWindow());
}

bool HasTitleBar(HWND hwnd, std::string* title)
{
    WindowRecord* rec = Find(hwnd);
    if (rec == nullptr || rec->widget == nullptr || !rec->widget->isWindow() ||
        rec->widget->windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    // title is written only when the window has a title bar; otherwise the caller's string stays
    // as it was.
    if (title != nullptr)
        *title = platform::Utf16ToGbkString(rec->widget->windowTitle().toStdU16String());
    return true;
}

std::string WindowSystemTitleOf(HWND hwnd)
{
    WindowRecord* rec = Find(hwnd);
    if (rec == nullptr || rec->widget == nullptr || !rec->widget->isWindow())
        return std::string();
    return platform::Utf16ToGbkString(rec->widget->windowTitle().toStdU16String());
}

std::string LabelShownText(HWND hwnd)
{
    WindowRecord* rec = Find(hwnd);
    // qobject_cast gives null for a null widget or one that is not a label, and both yield an
    // empty string.
    const auto* label = rec != nullptr ? qobject_cast<const QLabel*>(rec->widget) : nullptr;
    return label != nullptr ? platform::Utf16ToGbkString(label->text().toStdU16String()) : std::string();
}

std::vector<MenuItemSpot> OpenMenuItems()
{
    std::vector<MenuItemSpot> items;
    // A pop-up that is not a QMenu, such as a combo box's list, gives an empty result.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return items;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        QRect r = menu->actionGeometry(action).translated(menu->mapToGlobal(QPoint(0, 0)));
        // Removes the mnemonic marks, so "&Open" is listed as "Open".
        std::u16string text = action->text().remove(QLatin1Char('&')).toStdU16String();
        // QRect's right and bottom are the last pixels inside, while RECT's lie one past them:
        // left 10 and width 100 give right() 109, stored as 110.
        items.push_back(MenuItemSpot{platform::Utf16ToGbkString(text),
                                     RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                                     action->isEnabled(), action->isChecked()});
    }
    return items;
}

HWND WindowAt(POINT screen)
{
    WindowRecord* rec = Find(TopLevelAt(screen));
    if (rec == nullptr)
        return nullptr;
    QPoint local = rec->widget->mapFromGlobal(QPoint(screen.x, screen.y));
    QWidget* child = rec->widget->childAt(local);
    // Qt parts of a standard control (a combo box's line edit) belong to the control.
    for (QWidget* w = child; w != nullptr; w = w->parentWidget()) {
        if (HWND hwnd = HwndOfWidget(w))
            return hwnd;
    }
    // Reached when the point is on the frame or no widget up the chain has a handle.
    return rec->hwnd;
}

void ScreenMouseDown(POINT screen, MouseButton button)
{
    Qt::MouseButton b = ScreenButton(button);
    // Qt's set of held buttons describes the state after the event, so a press includes its own
    // button and the release in ScreenMouseUp passes none.
    SendScreenMouse(screen, QEvent::MouseButtonPress, b, b);
}

void ScreenMouseUp(POINT screen, MouseButton button)
{
    SendScreenMouse(screen, QEvent::MouseButtonRelease, ScreenButton(button), Qt::NoButton);
}

void ScreenClick(POINT screen, MouseButton button)
{
    // Each of the three steps looks up the window under the point afresh: if the press opens a
    // menu, the release goes to that menu.
    ScreenMouseMove(screen);
    ScreenMouseDown(screen, button);
    ScreenMouseUp(screen, button);
}

void ScreenDoubleClick(POINT screen, MouseButton button)
{
    ScreenClick(screen, button);
    Qt::MouseButton b = ScreenButton(button);
    // Qt reports the second press of a double click as a double-click event in place of a press,
    // so the sequence is press, release, double click, release.
    SendScreenMouse(screen, QEvent::MouseButtonDblClick, b, b);
    ScreenMouseUp(screen, button);
}

void ScreenMouseMove(POINT screen, bool leftHeld)
{
    SendScreenMouse(screen, QEvent::MouseMove, Qt::NoButton, leftHeld ? Qt::LeftButton : Qt::NoButton);
}

void ScreenWheel(POINT screen, int delta)
{
    QWindow* window = QtWindowAt(screen);
    if (window == nullptr)
        return;
    QPointF global(screen.x, screen.y);
    QPointF local = global - QPointF(window->geometry().topLeft());
    // Only the angle delta is filled in, in eighths of a degree: 120 is one notch of a usual
    // wheel, and positive values turn it away from the user.
    QWheelEvent event(local, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace platform::test
