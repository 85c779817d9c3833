// Test seams of the window layer.

#include "platform/testing/TestSeams.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <mutex>

#include "platform/base/CodePage.h"
#include "platform/gdi/DrawnTexts.h"
#include "platform/gdi/GdiInternal.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

namespace
{

// Drives the window layer from a test: scripted answers for modal dialogs, menus and file pickers,
// synthetic mouse and key events, recorded messages, and pictures of what windows paint. Answers
// wait in queues that the test fills in advance; the layer takes the front one when a dialog, menu
// or picker asks, so they must be pushed in the order the program will ask. Input goes from a
// window handle to its Qt widget and is sent synchronously, so its handlers have run when the call
// returns. Work that is posted instead needs ProcessEvents or PumpUntil to run it.
struct ModalStep {
    int answer = 0;
    std::function<void(HWND)> action;
};

// Guards the three answer queues, the watch and the box log. It is held just long enough to move
// data in or out, never while a step or handler runs, because those may push further answers and
// would lock it again.
std::mutex g_scriptMutex;
std::deque<ModalStep> g_modalScript;
platform::test::UnscriptedModalWatch g_unscriptedWatch;
std::deque<UINT> g_menuScript;
std::deque<std::vector<std::string>> g_fileScript;
std::vector<platform::test::MessageBoxRecord> g_boxLog;
// Pointers not owned here: a recorder adds itself when constructed and takes itself out when
// destroyed.
std::vector<platform::test::MessageRecorder*> g_recorders;

QWidget* WidgetOf(HWND hwnd)
{
    WindowRecord* rec = Find(hwnd);
    return rec == nullptr ? nullptr : rec->widget;
}

Qt::MouseButton QtButton(platform::test::MouseButton button)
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

void SendMouse(HWND hwnd, POINT client, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // A handle without a widget makes the input a silent no-op, so a test that sends to a closed
    // window sees no error, just no effect.
    QWidget* widget = WidgetOf(hwnd);
    if (widget == nullptr)
        return;
    QPointF local(client.x, client.y);
    QPointF global = widget->mapToGlobal(local);
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

Qt::KeyboardModifiers QtModifiers(UINT modifiers)
{
    Qt::KeyboardModifiers mods;
    if ((modifiers & MK_SHIFT) != 0)
        mods |= Qt::ShiftModifier;
    if ((modifiers & MK_CONTROL) != 0)
        mods |= Qt::ControlModifier;
    return mods;
}

QString KeyText(UINT vk, UINT modifiers)
{
    // Control comes before the plain letters and wins over Shift: Ctrl+C gives 'C' - 'A' + 1 = 3,
    // the control character a keyboard would produce.
    if ((modifiers & MK_CONTROL) != 0 && vk >= 'A' && vk <= 'Z')
        return QString(QChar(static_cast<char16_t>(vk - 'A' + 1)));
    switch (vk) {
    case VK_RETURN:
        return QStringLiteral("\r");
    case VK_TAB:
        return QStringLiteral("\t");
    case VK_BACK:
        return QStringLiteral("\b");
    case VK_ESCAPE:
        return QString(QChar(0x1B));
    case VK_SPACE:
        return QStringLiteral(" ");
    default:
        break;
    }
    // Virtual key codes of letters are the capitals, so without Shift 32 is added: 'A' is 65 and
    // becomes 97, 'a'.
    if (vk >= 'A' && vk <= 'Z')
        return QString(QChar(static_cast<char16_t>((modifiers & MK_SHIFT) != 0 ? vk : vk + 32)));
    if (vk >= '0' && vk <= '9')
        return QString(QChar(static_cast<char16_t>(vk)));
    // Keys such as arrows and function keys carry no text; their handlers have the key code alone
    // to go by.
    return QString();
}

QWidget* FocusWidget(HWND hwnd)
{
    // An explicit handle wins over the focus. Callers ask again after each event they send, since
    // a handler may have moved the focus.
    return WidgetOf(hwnd != nullptr ? hwnd : FocusWindow());
}

} // namespace

namespace platform::detail
{

void RecordMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (g_recorders.empty())
        return;
    MSG m;
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    for (platform::test::MessageRecorder* r : g_recorders) {
        // The handle must match exactly, so messages to child windows are not noted for their
        // parent. Two recorders on one window each get their own copy.
        if (r->Window() == hwnd)
            r->Add(m);
    }
}

// Takes one step from the script as a dialog opens and arms a timer that plays it once the
// dialog's loop runs. With an answer of 1 pushed and then an action, the first dialog ends with 1
// and the second runs the action. A dialog opened by that action takes the step after it.
void RunModalScript(HWND dialog)
{
    ModalStep step;
    platform::test::UnscriptedModalWatch watch;
    bool scripted = false;
    {
        std::lock_guard<std::mutex> lock(g_scriptMutex);
        scripted = !g_modalScript.empty();
        if (scripted) {
            // The step is used up here, not when the timer fires, so a dialog that closes early
            // still consumes its step and later dialogs keep their places in the script.
            step = std::move(g_modalScript.front());
            g_modalScript.pop_front();
        } else
            watch = g_unscriptedWatch;
    }
    if (!scripted) {
        // Handles are never reused, so a dialog live then is still this one.
        if (watch.handler)
            QTimer::singleShot(watch.afterMs, qApp, [dialog, handler = watch.handler] {
                if (IsLive(dialog))
                    handler(dialog);
            });
        return;
    }
    // Runs inside the modal loop, as a user's answer would, before what the program posts later.
    QTimer::singleShot(0, qApp, [dialog, step] {
        // The dialog may have ended before the timer fired; the step is then dropped.
        if (!IsLive(dialog))
            return;
        if (step.action) {
            // An action replaces the answer: nothing here ends the dialog afterwards, so the
            // action has to do that itself or leave it to something later.
            step.action(dialog);
            return;
        }
        if (auto* box = dynamic_cast<CDialog*>(CWnd::FromHandle(dialog)))
            box->EndDialog(step.answer);
    });
}

bool TakeMenuAnswer(UINT& command)
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    // The return value tells "no script" from an answer, since 0 is itself a valid answer meaning
    // no command. On false, command is left untouched.
    if (g_menuScript.empty())
        return false;
    command = g_menuScript.front();
    g_menuScript.pop_front();
    return true;
}

bool TakeFileAnswer(std::vector<std::string>& paths)
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    // False means nothing was scripted; true with an empty list is a scripted cancel.
    if (g_fileScript.empty())
        return false;
    paths = std::move(g_fileScript.front());
    g_fileScript.pop_front();
    return true;
}

void LogMessageBox(const std::string& caption, const std::string& text, UINT type, int result)
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    g_boxLog.push_back(platform::test::MessageBoxRecord{caption, text, type, result});
}

} // namespace platform::detail

namespace platform::test
{

void EnsureApplication()
{
    // The qualified name matters: a bare EnsureApplication() here would find this function and
    // call itself without end.
    platform::detail::EnsureApplication();
}

void ProcessEvents()
{
    EnsureApplication();
    // A drain delivers the messages that waited when it began, so a message posted by a handler
    // comes a pass later: the passes go on while messages wait, up to a bound, so that a handler
    // posting itself for ever cannot hold a test.
    constexpr int kMaxPasses = 1000;
    // Three passes run even when no message waits; beyond them the queue decides. If messages
    // still wait after the third pass, a fourth follows, and so on up to 1000.
    for (int i = 0; i < 3 || (i < kMaxPasses && HasQueuedMessages()); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Objects given to deleteLater are not reliably freed by processEvents outside a running
        // event loop, so their deletion is sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    EnsureApplication();
    QElapsedTimer timer;
    timer.start();
    // Widened before multiplying so that a long timeout cannot overflow an int. With a scale of 5,
    // 200 becomes 1000 ms.
    const qint64 limitMs = static_cast<qint64>(timeoutMs) * kWaitScale;
    // Between events the pump sleeps instead of spinning a core, which the program's threads and
    // the stand-in's, and the tests beside it, need. What the condition waits for may come without
    // an event on this thread (a request the stand-in's thread records, a child process's end),
    // so a timer wakes the pump every few milliseconds to ask again.
    constexpr int kWakeMs = 2;
    const bool onUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    QTimer wake;
    // The timer is started on the UI thread alone, where the loop below sleeps until an event
    // comes. Another thread instead pumps in slices of at most 10 ms and needs no waking.
    if (onUiThread)
        wake.start(kWakeMs);
    // The condition is asked before the clock, so it is tried at least once even with a timeout of
    // 0, and one that came true during the last pass still counts as success.
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return false;
        if (onUiThread)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        else
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // A pump inside a scripted answer (itself a posted call) now and then saw the wake-up of
        // the program's posted messages never come under load, and waited out its whole time
        // for a reply that had arrived: it delivers them itself.
        DeliverQueuedMessages();
    }
    return true;
}

void PushModalAnswer(int result)
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    g_modalScript.push_back(ModalStep{result, nullptr});
}

void PushModalAction(std::function<void(HWND)> action)
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    g_modalScript.push_back(ModalStep{0, std::move(action)});
}

// Empties all three answer queues, so that leftovers cannot answer a later test's dialogs. The
// message box log and the watch for unscripted dialogs stay as they are.
void ClearModalScript()
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    g_modalScript.clear();
    g_menuScript.clear();
    g_fileScript.clear();
}

void PushFileAnswer(std::vector<std::string> paths)
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    g_fileScript.push_back(std::move(paths));
}

void PushMenuAnswer(UINT command)
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    g_menuScript.push_back(command);
}

std::vector<MessageBoxRecord> MessageBoxLog()
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    // Returned as a copy made under the lock, so the caller can walk it while further boxes are
    // logged.
    return g_boxLog;
}

void ClearMessageBoxLog()
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    g_boxLog.clear();
}

UnscriptedModalWatch WatchUnscriptedModals(UnscriptedModalWatch watch)
{
    std::lock_guard<std::mutex> lock(g_scriptMutex);
    // After the swap the parameter holds the previous watch, which goes back to the caller;
    // passing it in again later restores it.
    std::swap(watch, g_unscriptedWatch);
    return watch;
}

std::vector<std::string> ShownWords(HWND hwnd)
{
    std::vector<std::string> words;
    if (!IsWindow(hwnd))
        return words;
    // The texts a window paints (a box's message, an owner-drawn button) are read as drawn: the
    // window paints once more with the noting on.
    const bool noting = platform::gdi::NotingDrawnTexts();
    // Noting is turned on only if it was off, and turned off again below only in that case, so a
    // test that already had it on keeps it.
    if (!noting)
        NoteDrawnTexts(true);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Walks the window tree depth first: a window's own text, then what was drawn on it, then its
    // children. It is a std::function because the lambda has to call itself by name.
    std::function<void(HWND)> gather = [&](HWND window) {
        // One extra byte leaves room for the terminating null that GetWindowText writes. For "OK"
        // the buffer is 3 long, 2 is returned, and the resize drops the null.
        std::string own(static_cast<size_t>(GetWindowTextLength(window)) + 1, '\0');
        own.resize(static_cast<size_t>(GetWindowText(window, own.data(), static_cast<int>(own.size()))));
        if (!own.empty())
            words.push_back(own);
        for (const DrawnText& drawn : DrawnTexts(window))
            if (drawn.text != own)
                words.push_back(drawn.text);
        for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child))
                gather(child);
    };
    gather(hwnd);
    if (!noting)
        NoteDrawnTexts(false);
    return words;
}

MessageRecorder::MessageRecorder(HWND hwnd) : m_hwnd(hwnd)
{
    g_recorders.push_back(this);
}

MessageRecorder::~MessageRecorder()
{
    g_recorders.erase(std::remove(g_recorders.begin(), g_recorders.end(), this), g_recorders.end());
}

std::vector<MSG> MessageRecorder::Messages(UINT message) const
{
    std::vector<MSG> out;
    for (const MSG& m : m_messages) {
        if (m.message == message)
            out.push_back(m);
    }
    return out;
}

int MessageRecorder::Count(UINT message) const
{
    return static_cast<int>(Messages(message).size());
}

void MouseDown(HWND hwnd, POINT client, MouseButton button)
{
    Qt::MouseButton b = QtButton(button);
    // Qt's convention is that the set of held buttons includes the one just pressed, but on
    // release no longer includes it, hence NoButton in MouseUp.
    SendMouse(hwnd, client, QEvent::MouseButtonPress, b, b);
}

void MouseUp(HWND hwnd, POINT client, MouseButton button)
{
    SendMouse(hwnd, client, QEvent::MouseButtonRelease, QtButton(button), Qt::NoButton);
}

void Click(HWND hwnd, POINT client, MouseButton button)
{
    MouseDown(hwnd, client, button);
    MouseUp(hwnd, client, button);
}

void DoubleClick(HWND hwnd, POINT client, MouseButton button)
{
    Click(hwnd, client, button);
    Qt::MouseButton b = QtButton(button);
    // Qt forms double clicks from window system input; events sent straight to a widget bypass
    // that, so the double click is sent explicitly in place of a second press.
    SendMouse(hwnd, client, QEvent::MouseButtonDblClick, b, b);
    MouseUp(hwnd, client, button);
}

void MouseMove(HWND hwnd, POINT client)
{
    SendMouse(hwnd, client, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

void MouseDragTo(HWND hwnd, POINT client)
{
    SendMouse(hwnd, client, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
}

void MouseLeave(HWND hwnd)
{
    if (QWidget* widget = WidgetOf(hwnd)) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    }
}

void Wheel(HWND hwnd, POINT client, int delta)
{
    QWidget* widget = WidgetOf(hwnd);
    if (widget == nullptr)
        return;
    QPointF local(client.x, client.y);
    // The delta is Qt's angle in eighths of a degree, vertical only: 120 is 15 degrees, one notch
    // of a common wheel.
    QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

void KeyPress(UINT vk, UINT modifiers, HWND hwnd)
{
    QWidget* widget = FocusWidget(hwnd);
    if (widget == nullptr)
        return;
    int key = QtKeyFromVirtualKey(vk);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, and moves the focus backwards on it.
    if (vk == VK_TAB && (modifiers & MK_SHIFT) != 0)
        key = Qt::Key_Backtab;
    QString text = KeyText(vk, modifiers);
    QKeyEvent press(QEvent::KeyPress, key, QtModifiers(modifiers), text);
    QCoreApplication::sendEvent(widget, &press);
    // The press may have moved the focus; the release goes where the key now is.
    if (QWidget* now = FocusWidget(hwnd)) {
        QKeyEvent release(QEvent::KeyRelease, key, QtModifiers(modifiers), text);
        QCoreApplication::sendEvent(now, &release);
    }
}

void ScreenKey(UINT vk, UINT modifiers)
{
    QWidget* focus = FocusWidget(nullptr);
    // The native window handle is null until the top-level window has been created natively; the
    // key is then dropped.
    QWindow* window = focus == nullptr ? nullptr : focus->window()->windowHandle();
    if (window == nullptr)
        return;
    int key = QtKeyFromVirtualKey(vk);
    if (vk == VK_TAB && (modifiers & MK_SHIFT) != 0)
        key = Qt::Key_Backtab;
    QString text = KeyText(vk, modifiers);
    // Qt hands the key to the window's focus widget, as it does the window system's keys.
    QKeyEvent press(QEvent::KeyPress, key, QtModifiers(modifiers), text);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, QtModifiers(modifiers), text);
    QCoreApplication::sendEvent(window, &release);
}

void TypeText(const char* gbk)
{
    std::u16string text = GbkToUtf16String(gbk);
    for (char16_t ch : text) {
        // Looked up for each character, because a handler may move the focus part way; the rest of
        // the text then follows it, or stops if nothing has the focus.
        QWidget* widget = FocusWidget(nullptr);
        if (widget == nullptr)
            return;
        QString s = QString(QChar(ch));
        // Both cases of a letter share one Qt key, and the text carries the difference: 'b' and
        // 'B' are both Key_A + 1. Characters outside letters and digits have no key code here and
        // arrive by their text alone.
        int key = (ch >= u'a' && ch <= u'z')   ? Qt::Key_A + (ch - u'a')
                  : (ch >= u'A' && ch <= u'Z') ? Qt::Key_A + (ch - u'A')
                  : (ch >= u'0' && ch <= u'9') ? Qt::Key_0 + (ch - u'0')
                                               : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, s);
        QCoreApplication::sendEvent(widget, &press);
    }
}

void CommitImeText(const char* gbk)
{
    QWidget* widget = FocusWidget(nullptr);
    if (widget == nullptr)
        return;
    std::u16string text = GbkToUtf16String(gbk);
    QInputMethodEvent event;
    // The whole text arrives in one event with no composition before it, unlike TypeText, which
    // sends a key press per character.
    event.setCommitString(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    QCoreApplication::sendEvent(widget, &event);
}

COLORREF Snapshot::Pixel(int x, int y) const
{
    // Outside the picture the answer is 0, the same as black, so a test for black should first
    // know that its point lies inside.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    // Rows follow each other without gaps: in a picture 10 wide, the pixel at (3, 2) is element 2
    // * 10 + 3 = 23. The alpha is then dropped.
    uint32_t p = argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

int Snapshot::CountDifferent(const RECT& rect, COLORREF background) const
{
    int count = 0;
    // Right and bottom are exclusive. Clipping keeps points outside from being counted through
    // Pixel's 0: with left -2, right 5 and a width of 4, x runs from 0 to 3. An empty overlap
    // counts 0.
    for (int y = std::max(0, static_cast<int>(rect.top)); y < std::min(height, static_cast<int>(rect.bottom));
         ++y) {
        for (int x = std::max(0, static_cast<int>(rect.left));
             x < std::min(width, static_cast<int>(rect.right)); ++x) {
            if (Pixel(x, y) != background)
                ++count;
        }
    }
    return count;
}

bool Snapshot::SavePng(const char* path) const
{
    // This image borrows the snapshot's pixels without copying them, which is fine as it does not
    // outlive the call. Rows of 4-byte pixels need no padding, so the packed array fits the layout
    // QImage expects.
    QImage image(reinterpret_cast<const uchar*>(argb.data()), width, height, QImage::Format_ARGB32);
    // The tests write a thousand pictures a run, most into folders removed when the test ends:
    // the quickest compression (the toolkit's quality 80 is zlib's level 1) takes little more
    // than half the time of the default, for files a sixth larger with the same pixels.
    constexpr int kQuickPngQuality = 80;
    return image.save(QString::fromStdString(GbkToUtf8String(path)), "PNG", kQuickPngQuality);
}

namespace
{

Snapshot SnapshotOf(const QImage& source)
{
    Snapshot snapshot;
    if (source.isNull())
        return snapshot;
    // Converting first gives every source the 0xAARRGGBB layout that Pixel and SavePng rely on.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    snapshot.width = image.width();
    snapshot.height = image.height();
    snapshot.argb.resize(static_cast<size_t>(snapshot.width) * static_cast<size_t>(snapshot.height));
    for (int y = 0; y < snapshot.height; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        std::copy(line, line + snapshot.width,
                  snapshot.argb.begin() + static_cast<ptrdiff_t>(y) * snapshot.width);
    }
    return snapshot;
}

} // namespace

Snapshot LoadPng(const char* path)
{
    return SnapshotOf(QImage(QString::fromStdString(GbkToUtf8String(path)), "PNG"));
}

Snapshot RenderDC(HDC hdc)
{
    std::shared_ptr<platform::gdi::DCObj> dc = platform::gdi::DCOf(hdc);
    if (!dc || dc->surface == nullptr)
        return Snapshot();
    // Comes before the surface is read, so that the copy is not taken while the DC still has a
    // painter at work on it.
    platform::gdi::ReleasePainter(*dc);
    return SnapshotOf(*dc->surface);
}

Snapshot RenderWindow(HWND hwnd)
{
    Snapshot snapshot;
    WindowRecord* rec = Find(hwnd);
    if (rec == nullptr)
        return snapshot;
    // Without RDW_INVALIDATE, just the areas already waiting are painted, so the program's own
    // invalidation is what gets tested.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Painting runs the program's handlers, which may destroy the window, so the earlier record
    // pointer must not be used after it.
    rec = Find(hwnd);
    if (rec == nullptr)
        return snapshot;
    QImage image = rec->widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The size comes from the grabbed image, not the widget: at a device pixel ratio of 2, a
    // widget 100 wide gives 200 pixels.
    snapshot.width = image.width();
    snapshot.height = image.height();
    snapshot.argb.resize(static_cast<size_t>(snapshot.width) * static_cast<size_t>(snapshot.height));
    for (int y = 0; y < snapshot.height; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        std::copy(line, line + snapshot.width,
                  snapshot.argb.begin() + static_cast<ptrdiff_t>(y) * snapshot.width);
    }
    return snapshot;
}

} // namespace platform::test
