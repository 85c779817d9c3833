// Sending and posting messages. Posted messages share one FIFO that any thread may append to;
// the UI thread drains it from its event loop, including nested modal loops.

#include <QCoreApplication>
#include <QEvent>

#include <deque>
#include <mutex>

#include "platform/windows/Hooks.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

namespace platform::detail {

namespace {

thread_local MSG t_current;

// Each posted message carries its place in the posting order, so a drain can tell the messages
// that were queued when it began from those posted while it runs.
struct QueuedMessage {
    MSG msg;
    unsigned long long seq;
};

std::mutex g_queueMutex;
std::deque<QueuedMessage> g_queue;
unsigned long long g_lastSeq = 0;
bool g_wakePending = false;

void WakeLocked();

const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::User + 0x404);

class MessagePump : public QObject {
public:
    bool event(QEvent* e) override
    {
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
            MSG msg;
            {
                std::lock_guard<std::mutex> lock(g_queueMutex);
                if (g_queue.empty())
                    return;
                if (g_queue.front().seq > last) {
                    WakeLocked();
                    return;
                }
                msg = g_queue.front().msg;
                g_queue.pop_front();
            }
            DeliverQueued(msg);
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
    g_queue.push_back(m);
    WakeLocked();
    return true;
}

bool HasQueuedMessages()
{
    std::lock_guard<std::mutex> lock(g_queueMutex);
    return !g_queue.empty();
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
