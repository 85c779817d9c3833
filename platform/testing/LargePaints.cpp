/*
 * Counts paint events by placing an event filter on the application object, where it sees them
 * before the widgets do. The filter runs on the UI thread and records into a State that the
 * LargePaints object reads from any thread under the State's lock. Construction and destruction
 * hand the filter over to the UI thread when called from another one.
 */
#include "platform/testing/LargePaints.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QWidget>

#include <chrono>
#include <future>
#include <mutex>

namespace platform::test
{

// Owned jointly by LargePaints and its filter, because a filter awaiting deleteLater can outlive
// the LargePaints. The minimum sizes are set before the filter is installed and do not change
// afterwards, so they are read without the lock.
struct LargePaints::State {
    int minWidth = 0;
    int minHeight = 0;
    mutable std::mutex lock;
    int count = 0;
    int64_t lastAt = 0;
    std::vector<std::string> painted;
};

class LargePaints::Filter : public QObject
{
  public:
    explicit Filter(std::shared_ptr<State> state) : m_state(std::move(state)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        // The size tested is the widget's, not that of the painted box: repainting 10x10 pixels of
        // a 1600x860 widget counts.
        if (widget->width() < m_state->minWidth || widget->height() < m_state->minHeight)
            return false;
        const QRect box = static_cast<QPaintEvent*>(event)->rect();
        std::string note = widget->metaObject()->className();
        note += " " + std::to_string(widget->width()) + "x" + std::to_string(widget->height()) + " [" +
                std::to_string(box.x()) + "," + std::to_string(box.y()) + " " + std::to_string(box.width()) +
                "x" + std::to_string(box.height()) + "]";
        const std::lock_guard<std::mutex> hold(m_state->lock);
        ++m_state->count;
        m_state->lastAt = SteadyNanoseconds();
        m_state->painted.push_back(std::move(note));
        // False lets the event go on to the widget, so counting does not suppress the paint.
        return false;
    }

  private:
    std::shared_ptr<State> m_state;
};

namespace
{

// The paints already asked for are done first: what is counted is what comes after.
void Begin(QCoreApplication* app, QObject* filter)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    app->installEventFilter(filter);
}

} // namespace

LargePaints::LargePaints(int minWidth, int minHeight) : m_state(std::make_shared<State>())
{
    m_state->minWidth = minWidth;
    m_state->minHeight = minHeight;
    m_filter = new Filter(m_state);
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application the filter is never installed: the count stays 0 and the destructor
    // deletes the filter directly.
    if (app == nullptr)
        return;
    if (QThread::currentThread() == app->thread()) {
        Begin(app, m_filter);
        return;
    }
    // The filter lives on the UI thread, where the application looks at it.
    m_filter->moveToThread(app->thread());
    std::promise<void> installed;
    std::future<void> done = installed.get_future();
    Filter* filter = m_filter;
    QMetaObject::invokeMethod(
        app,
        [app, filter, &installed] {
            Begin(app, filter);
            installed.set_value();
        },
        Qt::QueuedConnection);
    // Blocks until the UI thread's event loop has run the queued call, so that loop must be
    // running and must not be waiting for this thread. The wait also keeps the promise, captured
    // by reference, alive.
    done.wait();
}

LargePaints::~LargePaints()
{
    // Deleting the filter takes it off the application's list; the UI thread does it.
    if (QCoreApplication::instance() != nullptr &&
        QThread::currentThread() != QCoreApplication::instance()->thread())
        m_filter->deleteLater();
    else
        delete m_filter;
}

int LargePaints::Count() const
{
    const std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->count;
}

int64_t LargePaints::SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t LargePaints::LastAt() const
{
    const std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->lastAt;
}

std::vector<std::string> LargePaints::Painted() const
{
    const std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->painted;
}

} // namespace platform::test
