// Sending and posting messages. Posted messages share one FIFO that any thread may append to;
// the UI thread drains it from its event loop, including nested modal loops. Input that comes
// while messages posted before it still wait joins the same FIFO, so that it is handled after
// them, in order, as the system takes posted messages before input.

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/windows/Hooks.h"
#include "platform/windows/WaitingInput.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

namespace platform::detail
{

namespace
{

thread_local MSG t_current;

// A Qt input event kept back for its turn: it goes to the object Qt gave it to, a key to the
// window that holds the focus once its turn comes (a click before it may have moved the focus).
struct HeldInput {
    HWND hwnd = nullptr;
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
    // Where in the receiver a pointer event came, read as it came: the copy's point may be
    // the pointer's own record, which later events move.
    QPointF local;
    // The modal loops running when it came: one that a message before it opens (a question the
    // reply asks) runs to its end before the input is handled.
    int modalDepth = 0;
    // Came while a wait held its window disabled: it goes once the wait is over.
    bool awaitsWait = false;
};

// Each posted message carries its place in the posting order, so a drain can tell the messages
// that were queued when it began from those posted while it runs.
struct QueuedMessage {
    MSG msg;
    unsigned long long seq;
    std::shared_ptr<HeldInput> input; // set for held input instead of a message
    // Input that comes meanwhile waits behind it: a reply (posted by another thread) or input
    // the program passes on (a press a closing list hands to the window under it). What the UI
    // thread posts itself as it handles input (a note to its parent) lets the input go first.
    bool holdsInput = false;
};

std::mutex g_queueMutex;
std::deque<QueuedMessage> g_queue;
unsigned long long g_lastSeq = 0;
bool g_wakePending = false;
std::atomic<int> g_modalDepth{0}; // changed on the UI thread only
// The modal loop whose opening the toolkit's queue has not yet caught up with: what it delivers
// meanwhile was queued before the box showed. 0 for none. UI thread only.
int g_loopCatchingUp = 0;
const QEvent* g_replayed = nullptr;       // the held event being handled now
std::atomic<HWND> g_waitingRoot{nullptr}; // the window a wait for an answer holds disabled
int g_waitingDepth = 0;                   // the modal loops running as that wait began

// Whether an entry can be delivered in the loop running now. Caller holds g_queueMutex.
bool DueLocked(const QueuedMessage& q)
{
    return q.input == nullptr ||
           (q.input->modalDepth >= g_modalDepth && !(q.input->awaitsWait && g_waitingRoot != nullptr));
}

// Whether input that comes now must wait behind the entry. Caller holds g_queueMutex.
bool HoldsInputLocked(const QueuedMessage& q)
{
    return q.input != nullptr ? DueLocked(q) : q.holdsInput;
}

bool IsInputMessage(UINT msg)
{
    return (msg >= WM_MOUSEMOVE && msg <= WM_MOUSEWHEEL) || (msg >= WM_KEYDOWN && msg <= WM_SYSCHAR);
}

bool IsHeldKind(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// The held pointer event as it reaches the widget now: at the point of the widget it was
// pressed on, wherever the messages before it have moved the widget (a reply that lays its page
// out again, a list scrolled). The screen point it came with would now name another spot, or
// one outside the widget. Null for other events, which go as they came.
std::unique_ptr<QEvent> AtThePointPressed(QObject* receiver, const HeldInput& held)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr)
        return nullptr;
    const QPointF local = held.local;
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(held.event.get())) {
        return std::make_unique<QMouseEvent>(mouse->type(), local, widget->mapToGlobal(local),
                                             mouse->button(), mouse->buttons(), mouse->modifiers(),
                                             mouse->pointingDevice());
    }
    if (const auto* wheel = dynamic_cast<const QWheelEvent*>(held.event.get())) {
        return std::make_unique<QWheelEvent>(
            local, widget->mapToGlobal(local), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
            wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
    }
    return nullptr;
}

bool IsKeyKind(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
}

// What a wait keeps for later: clicks and keys. A pointer passing over the window means nothing
// once the wait is over.
bool IsKeptDuringWait(QEvent::Type type)
{
    return IsKeyKind(type) || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

void Replay(const HeldInput& held)
{
    QObject* receiver = Find(held.hwnd) != nullptr ? held.receiver.data() : nullptr;
    if (IsKeyKind(held.event->type())) {
        HWND focus = FocusWindow();
        if (WindowRecord* rec = Find(focus); rec != nullptr && focus != held.hwnd && rec->widget != nullptr)
            receiver = rec->widget;
    }
    if (receiver == nullptr)
        return;
    const std::unique_ptr<QEvent> placed = AtThePointPressed(receiver, held);
    QEvent* event = placed != nullptr ? placed.get() : held.event.get();
    const QEvent* outer = g_replayed;
    g_replayed = event;
    QCoreApplication::sendEvent(receiver, event);
    g_replayed = outer;
}

void WakeLocked();

const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::User + 0x404);
// Posted as a modal loop begins: the events queued before it have been delivered once it comes.
const QEvent::Type kLoopCaughtUpEvent = static_cast<QEvent::Type>(QEvent::User + 0x405);

class LoopCaughtUp : public QEvent
{
  public:
    explicit LoopCaughtUp(int depth) : QEvent(kLoopCaughtUpEvent), depth(depth) {}
    const int depth;
};

class MessagePump : public QObject
{
  public:
    bool event(QEvent* e) override
    {
        if (e->type() == kLoopCaughtUpEvent) {
            if (g_loopCatchingUp == static_cast<LoopCaughtUp*>(e)->depth)
                g_loopCatchingUp = 0;
            return true;
        }
        if (e->type() != kWakeEvent)
            return QObject::event(e);
        {
            std::lock_guard<std::mutex> lock(g_queueMutex);
            g_wakePending = false;
        }
        Drain();
        return true;
    }

    // Delivers the messages queued when the drain began. One posted meanwhile (a handler that
    // posts itself again) waits for the next wake, so input, paints and timers get their turn
    // between passes. A nested modal loop's drain takes its own share from the same front, so
    // the order stays the posting order.
    static void Drain()
    {
        unsigned long long last = 0;
        {
            std::lock_guard<std::mutex> lock(g_queueMutex);
            last = g_lastSeq;
        }
        for (;;) {
            QueuedMessage next;
            {
                std::lock_guard<std::mutex> lock(g_queueMutex);
                // Input waiting for an outer modal loop to end is passed over, not what follows it.
                auto due = std::find_if(g_queue.begin(), g_queue.end(), DueLocked);
                if (due == g_queue.end())
                    return;
                if (due->seq > last) {
                    WakeLocked();
                    return;
                }
                next = *due;
                g_queue.erase(due);
            }
            if (next.input != nullptr)
                Replay(*next.input);
            else
                DeliverQueued(next.msg);
        }
    }
};

MessagePump* Pump()
{
    static MessagePump* pump = [] {
        EnsureApplication();
        auto* p = new MessagePump;
        p->moveToThread(QCoreApplication::instance()->thread());
        return p;
    }();
    return pump;
}

// Caller holds g_queueMutex.
void WakeLocked()
{
    if (g_wakePending)
        return;
    g_wakePending = true;
    QCoreApplication::postEvent(Pump(), new QEvent(kWakeEvent));
}

} // namespace

const MSG* CurrentMessage()
{
    return &t_current;
}

LRESULT Dispatch(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!IsUiThread()) {
        LRESULT result = 0;
        RunOnUiThread([&] { result = Dispatch(hwnd, msg, wParam, lParam); });
        return result;
    }
    WindowRecord* rec = Find(hwnd);
    if (rec == nullptr || rec->wnd == nullptr)
        return 0;
    RecordMessage(hwnd, msg, wParam, lParam);
    MSG saved = t_current;
    t_current.hwnd = hwnd;
    t_current.message = msg;
    t_current.wParam = wParam;
    t_current.lParam = lParam;
    LRESULT result = rec->wnd->WindowProc(msg, wParam, lParam);
    t_current = saved;
    return result;
}

bool DeliverQueued(const MSG& msg)
{
    WindowRecord* rec = Find(msg.hwnd);
    if (rec == nullptr)
        return false; // the window died after the message was queued
    // The thread's keyboard hooks see a key before any window does.
    if (platform::RunKeyboardHooks(msg.message, msg.wParam, msg.lParam))
        return false;
    // PreTranslateMessage from the target up through its parents, as the message pump does.
    MSG copy = msg;
    for (HWND h = msg.hwnd; h != nullptr;) {
        WindowRecord* r = Find(h);
        if (r == nullptr)
            break;
        HWND parent = r->parent;
        if (r->wnd != nullptr && r->wnd->PreTranslateMessage(&copy))
            return false;
        if (Find(copy.hwnd) == nullptr)
            return false;
        h = parent;
    }
    Dispatch(copy.hwnd, copy.message, copy.wParam, copy.lParam);
    return true;
}

bool Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!IsLive(hwnd))
        return false;
    std::lock_guard<std::mutex> lock(g_queueMutex);
    QueuedMessage m;
    m.msg.hwnd = hwnd;
    m.msg.message = msg;
    m.msg.wParam = wParam;
    m.msg.lParam = lParam;
    m.seq = ++g_lastSeq;
    m.holdsInput = !IsUiThread() || IsInputMessage(msg);
    g_queue.push_back(m);
    WakeLocked();
    return true;
}

bool HasQueuedMessages()
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    return std::any_of(g_queue.begin(), g_queue.end(), DueLocked);
}

bool HoldInput(HWND hwnd, QObject* receiver, QEvent* event)
{
    if (event == g_replayed || !IsHeldKind(event->type()) || !IsUiThread())
        return false;
    // Input that reaches a window a box keeps disabled was meant for it before the box showed:
    // a key typed before the box took the focus, a click queued in the toolkit as the box
    // opened. It waits for the box to be answered and is then handled (a key where the focus
    // is), instead of being lost on the disabled window. A click that comes once the box shows
    // is one on a blocked window and only brings the box forward.
    const HWND root = ::GetAncestor(hwnd, GA_ROOT);
    const bool meantBeforeTheBox = g_modalDepth > 0 &&
                                   (IsKeyKind(event->type()) || g_loopCatchingUp == g_modalDepth) &&
                                   ::IsWindowEnabled(root) == FALSE;
    // A click on a window a wait for an answer holds disabled (a 已对 pressed while 审核's answer
    // is out) is the user's next command: it goes when the answer came, not nowhere.
    const bool duringWait = g_modalDepth == g_waitingDepth && root != nullptr && root == g_waitingRoot &&
                            IsKeptDuringWait(event->type()) && ::IsWindowEnabled(root) == FALSE;
    std::lock_guard<std::mutex> lock(g_queueMutex);
    if (!meantBeforeTheBox && !duringWait && !std::any_of(g_queue.begin(), g_queue.end(), HoldsInputLocked))
        return false;
    QueuedMessage m{};
    m.seq = ++g_lastSeq;
    m.input = std::make_shared<HeldInput>();
    m.input->hwnd = hwnd;
    m.input->receiver = receiver;
    m.input->event.reset(event->clone());
    if (const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event))
        m.input->local = pointer->position();
    m.input->modalDepth = meantBeforeTheBox ? g_modalDepth - 1 : g_modalDepth.load();
    m.input->awaitsWait = duringWait;
    g_queue.push_back(std::move(m));
    WakeLocked();
    event->accept();
    return true;
}

ModalLoopScope::ModalLoopScope()
{
    ++g_modalDepth;
    g_loopCatchingUp = g_modalDepth;
    QCoreApplication::postEvent(Pump(), new LoopCaughtUp(g_modalDepth));
}

ModalLoopScope::~ModalLoopScope()
{
    --g_modalDepth;
    g_loopCatchingUp = 0;
    // Input kept back while the loop ran has its turn now.
    EnsureQueueWake();
}

void DeliverQueuedMessages()
{
    MessagePump::Drain();
}

void EnsureQueueWake()
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    if (!g_queue.empty())
        WakeLocked();
}

} // namespace platform::detail

void platform::HoldInputDuringWait(HWND root)
{
    detail::g_waitingRoot = root;
    detail::g_waitingDepth = detail::g_modalDepth;
    if (root == nullptr)
        detail::EnsureQueueWake();
}
