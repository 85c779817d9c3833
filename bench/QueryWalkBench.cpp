// 查询 pressed on 运单管理 and a list of about 1 MB painted, as a user waits for it: the whole
// program offscreen at 1600 x 900 against the service's stand-in, timed from the click's release
// to the last paint of a large widget (the walkthroughs' clock), beside a plain Qt program on the
// same screen that fetches the same reply from the same stand-in with QNetworkAccessManager,
// reads it with QJsonDocument and resets a QTableView's model with its rows. The first press
// after the page opens is a benchmark of its own (run it in a fresh process); the warm one times
// the presses after it. Each side runs in a process of its own: the program's start-up and the
// stand-in's books are made once per process. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "bench/QtListPeer.h"
#include "bench/QueryWalk.h"
#include "bench/WaybillTexts.h"
#include "platform/testing/LargePaints.h"
#include "platform/testing/OffscreenScreen.h"
#include "platform/testing/TestSeams.h"
#include "tests/support/FakeService.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCryptographicHash>
#include <QtCore/QEventLoop>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace query_walk
{

std::string NumberOf(int series, int row)
{
    char text[32];
    std::snprintf(text, sizeof text, "HZ26%d%07d", series, row);
    return text;
}

namespace
{

// A lower bound: MakeList stops after the first whole row that reaches it.
constexpr size_t kReplyBytes = 1000 * 1000;
constexpr int kWarmPresses = 10;

// The fields of a waybill of the list as the service sends them.
const char* const kFields[] = {"id",
                               "number",
                               "global_number",
                               "shipping_order_state",
                               "accept_date",
                               "consignor_name",
                               "consignor_phone",
                               "consignee_name",
                               "consignee_phone",
                               "consignee_address",
                               "origin_station_name",
                               "dest_station_name",
                               "goods_name",
                               "package_name",
                               "piece",
                               "weight",
                               "volume",
                               "total_fee",
                               "freight",
                               "settlement_type",
                               "need_pickup",
                               "in_count",
                               "c_carrier_name",
                               "dest_warehouse",
                               "remark",
                               "op_name",
                               "department_id",
                               "is_invalid",
                               "is_verified",
                               "is_closed",
                               "seq"};
const char* const kStates[] = {"waiting", "waiting_pickup", "waiting_accept", "arrived", "served"};
const char* const kSettlements[] = {"monthly", "prepay", "collect", "receipt_pay"};

// Derives each cell from the row number by remainders, so every run gets the same lists. Only
// number and global_number depend on series. Row 7 has the state kStates[2], the weight "8.7" and
// the fee 7 * 37 + 10, "269.07". A field not named here falls through to waybill_texts::FieldText.
std::string CellOf(const std::string& field, int series, int r)
{
    char cell[64];
    if (field == "id")
        return std::to_string(600000 + r);
    if (field == "number")
        return NumberOf(series, r);
    // Drops the two leading letters: "HZ2610000007" gives "G2610000007".
    if (field == "global_number")
        return "G" + NumberOf(series, r).substr(2);
    if (field == "shipping_order_state")
        return kStates[r % 5];
    if (field == "settlement_type")
        return kSettlements[r % 4];
    if (field == "accept_date") {
        // The remainder by 28 keeps the day between 1 and 28, which is valid in any month.
        std::snprintf(cell, sizeof cell, "2026-12-%02d %02d:%02d:00", 1 + r % 28, r % 24, r % 60);
        return cell;
    }
    if (field == "piece" || field == "in_count") {
        std::snprintf(cell, sizeof cell, "%d", 1 + r % 40);
        return cell;
    }
    if (field == "weight" || field == "volume") {
        std::snprintf(cell, sizeof cell, "%d.%d", 1 + r % 900, r % 10);
        return cell;
    }
    if (field == "total_fee" || field == "freight") {
        std::snprintf(cell, sizeof cell, "%d.%02d", (r * 37) % 5000 + 10, r % 100);
        return cell;
    }
    if (field == "need_pickup" || field == "is_verified")
        return r % 5 == 0 ? "1" : "0";
    // Model::RowOf greys a row only for "1", so no row of these lists is grey on the Qt side.
    if (field == "is_invalid" || field == "is_closed")
        return "0";
    if (field == "department_id")
        return "12";
    if (field == "seq")
        return std::to_string(r + 1);
    return waybill_texts::FieldText(field, r);
}

// A list reply of about kReplyBytes; `series` sets its waybill numbers apart from another's.
std::string MakeList(int series)
{
    std::string json = R"({"code":"0","offset":"0","items":[)";
    // The last row may start just under the limit and run past it; the extra bytes leave room for
    // that and for the closing brackets.
    json.reserve(kReplyBytes + 4096);
    for (int r = 0; json.size() < kReplyBytes; ++r) {
        json += r == 0 ? "{" : ",{";
        bool first = true;
        for (const char* field : kFields) {
            json += first ? "\"" : ",\"";
            first = false;
            json += field;
            json += "\":\"";
            // The cell goes in unescaped, so its text must hold no quote, backslash or control
            // character.
            json += CellOf(field, series, r);
            json += '"';
        }
        json += '}';
    }
    json += "]}";
    return json;
}

} // namespace

// The replies differ in their waybill numbers. `next` starts at 0 and the Qt press flips it before
// it clicks, so its first press shows reply[1].
Lists::Lists() : reply{MakeList(0), MakeList(1)}
{
}

void ServeLists(FakeService& service, const std::shared_ptr<Lists>& lists)
{
    // The handler holds its own shared_ptr, so the lists live as long as the service keeps the
    // handler. It ignores the request's parameters and always answers with a whole list.
    service.ServePath(kPath, [lists](const CAPPParamItem&) {
        // The time is stored before the count goes up. A reader that sees the new count then sees
        // its time too; the other way round, an old paint could pass as one that followed the new
        // answer.
        lists->servedAt.store(platform::test::LargePaints::SteadyNanoseconds());
        ++lists->served;
        return lists->reply[lists->next.load()];
    });
}

// Counts every thread of the process, not just the caller's, so only the difference of two
// readings means anything. 2 s and 500,000 ns give 2000.5.
double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Installed on the application, it sees the events of all objects on that thread. One release can
// pass through more than once, for the window and then the widget, so only the first is kept.
class ReleaseClock::Filter : public QObject
{
  public:
    // 0 stands for no release since Arm.
    std::atomic<int64_t> at{0};

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && at.load() == 0)
            at.store(platform::test::LargePaints::SteadyNanoseconds());
        // False lets the event go on to its target; true would swallow the click.
        return false;
    }
};

namespace
{

// Runs on the application's thread, and returns when it has run.
void OnAppThread(const std::function<void()>& work)
{
    // A blocking queued call from the application's own thread would wait for itself for ever, so
    // there the work runs directly. From another thread the call needs the application's event
    // loop to be running.
    if (QThread::currentThread() == qApp->thread())
        work();
    else
        QMetaObject::invokeMethod(qApp, work, Qt::BlockingQueuedConnection);
}

} // namespace

ReleaseClock::ReleaseClock()
{
    // Qt ignores an event filter that lives on another thread than the object it watches, so the
    // filter is created where qApp lives.
    OnAppThread([this] {
        m_filter = new Filter;
        qApp->installEventFilter(m_filter);
    });
}

ReleaseClock::~ReleaseClock()
{
    // Done on the thread that delivers events, so no event is inside the filter when it is
    // deleted.
    OnAppThread([this] {
        qApp->removeEventFilter(m_filter);
        delete m_filter;
    });
}

void ReleaseClock::Arm()
{
    m_filter->at.store(0);
}

int64_t ReleaseClock::At() const
{
    // 0 when no release has come since Arm; PlainPresses takes that as a failed press.
    return m_filter->at.load();
}

// Shared by the application's thread, which sets painted, and the thread in Wait; lock guards the
// flag. Nothing resets it, so one object serves one press.
struct PaintedAfterServed::Hook {
    std::mutex lock;
    std::condition_variable seen;
    bool painted = false;
    QMetaObject::Connection idle;
};

PaintedAfterServed::PaintedAfterServed(const Lists& lists, const platform::test::LargePaints& paints)
    : m_hook(std::make_unique<Hook>())
{
    Hook* hook = m_hook.get();
    // Taken before the click, so that answers to earlier presses do not count.
    const int before = lists.served.load();
    OnAppThread([hook, before, &lists, &paints] {
        // instance() gives the dispatcher of the calling thread, which is why this runs on the
        // application's. The slot keeps references to lists and paints, so both must outlive this
        // object.
        hook->idle = QObject::connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp,
            [hook, before, &lists, &paints] {
                // Needs a new answer and a paint after it. With the answer at 100, a last paint at
                // 90 keeps waiting and one at 120 is enough.
                if (lists.served.load() <= before || paints.LastAt() <= lists.servedAt.load())
                    return;
                // Setting the flag under the lock keeps the wake-up from falling between the
                // waiter's test and its sleep.
                const std::lock_guard<std::mutex> hold(hook->lock);
                hook->painted = true;
                hook->seen.notify_all();
            });
    });
}

PaintedAfterServed::~PaintedAfterServed()
{
    // Disconnected on the application's thread, so the slot cannot be running when m_hook is freed
    // after this body.
    OnAppThread([this] { QObject::disconnect(m_hook->idle); });
}

bool PaintedAfterServed::Wait(int ms)
{
    std::unique_lock<std::mutex> hold(m_hook->lock);
    // Returns at once if the paint came before the call, and the test also covers spurious
    // wake-ups. Not for the application's thread: blocked here, it would never reach the idle
    // signal.
    return m_hook->seen.wait_for(hold, std::chrono::milliseconds(ms), [this] { return m_hook->painted; });
}

namespace
{

void Report(benchmark::State& state, const std::vector<Press>& presses)
{
    double paints = 0;
    double cpu = 0;
    for (const Press& press : presses) {
        paints += press.paints;
        cpu += press.cpuMs;
    }
    // With no presses the divisor is 1, so the counters read 0 instead of dividing by zero.
    // Presses of 2 and 3 paints give 2.5.
    const double n = presses.empty() ? 1.0 : static_cast<double>(presses.size());
    state.counters["paints"] = paints / n;
    state.counters["cpu_ms"] = cpu / n;
}

// The timed presses: each one's time is the walk's clock, set by hand.
void TimePresses(benchmark::State& state, bool afterAFirst, const std::function<Press()>& press)
{
    std::vector<Press> presses;
    // The first press after the page opens is made but not timed; if it fails, the benchmark stops
    // before its loop.
    if (afterAFirst) {
        const Press first = press();
        if (!first.error.empty()) {
            state.SkipWithError(first.error.c_str());
            return;
        }
    }
    for (auto _ : state) {
        const Press one = press();
        // SkipWithError does not leave the loop by itself, hence the break. The failed press is
        // not added, so Report averages only good ones.
        if (!one.error.empty()) {
            state.SkipWithError(one.error.c_str());
            break;
        }
        state.SetIterationTime(one.seconds);
        presses.push_back(one);
    }
    Report(state, presses);
}

// ---- the program ---------------------------------------------------------------------------

void BM_QueryWalkFirst_Tavo(benchmark::State& state)
{
    ProgramPresses(std::make_shared<Lists>(),
                   [&](const std::function<Press()>& press) { TimePresses(state, false, press); });
}
// A process has only one first press after the page opens, so a second iteration would already be
// a warm one.
BENCHMARK(BM_QueryWalkFirst_Tavo)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_QueryWalk_Tavo(benchmark::State& state)
{
    ProgramPresses(std::make_shared<Lists>(),
                   [&](const std::function<Press()>& press) { TimePresses(state, true, press); });
}
BENCHMARK(BM_QueryWalk_Tavo)->UseManualTime()->Iterations(kWarmPresses)->Unit(benchmark::kMillisecond);

// ---- the plain Qt program ------------------------------------------------------------------

QString Utf8(const char8_t* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// A click as the walkthroughs give one (platform::test::ScreenClick, for the program's windows):
// the mouse moved, pressed and let go over the Qt window under the point.
void ScreenClick(QPoint screen)
{
    // With no window under the point nothing is sent; PlainPresses then waits out kWaitMs and
    // reports the press as failed.
    QWindow* window = QGuiApplication::topLevelAt(screen);
    if (window == nullptr)
        return;
    const QPointF global(screen);
    // Window coordinates: for a window at (100, 50), the screen point (130, 70) becomes (30, 20).
    const QPointF local = global - QPointF(window->geometry().topLeft());
    // The last value is the buttons down after the event, so the release names the left button but
    // has none held.
    for (const auto& [type, button, buttons] :
         {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
          std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
        // sendEvent delivers at once: when this function returns, the release has been stamped and
        // the button's handler has sent the request.
        QCoreApplication::sendEvent(window, &event);
    }
}

// A window of a 查询 button over a table; the button fetches the list, signed as the service
// asks (the session's id, the Base64 of the parameters and the password's digest under MD5), and
// the reply's rows replace the model's.
class PlainQueryWindow : public QWidget
{
  public:
    PlainQueryWindow(uint16_t port, const std::vector<std::string>& columns) : m_model(columns, {})
    {
        auto* layout = new QVBoxLayout(this);
        m_query = new QPushButton(Utf8(u8"查询"), this);
        layout->addWidget(m_query, 0, Qt::AlignLeft);
        m_view = new QTableView(this);
        m_view->setModel(&m_model);
        m_view->verticalHeader()->setDefaultSectionSize(24);
        m_view->verticalHeader()->hide();
        for (int c = 0; c < static_cast<int>(columns.size()); ++c)
            m_view->setColumnWidth(c, 90);
        layout->addWidget(m_view, 1);
        QObject::connect(m_query, &QPushButton::clicked, this, [this] { Query(); });

        const QByteArray session = QByteArray::fromStdString(FakeService::SessionId("demo"));
        const QByteArray data = QByteArray(R"({"offset":"0","rows":"5000"})").toBase64();
        const QByteArray password = QCryptographicHash::hash("demo123", QCryptographicHash::Md5).toHex();
        // The digest covers the session, the Base64 text and the password's hex digest, in that
        // order; the session must be the one in the cookie.
        const QByteArray result =
            QCryptographicHash::hash(session + data + password, QCryptographicHash::Md5).toHex();
        QUrlQuery query;
        // Base64 may hold +, / and =, and a plain + in a query can be read as a space, so the text
        // is percent-encoded first.
        query.addQueryItem(QStringLiteral("data"), QString::fromLatin1(QUrl::toPercentEncoding(data)));
        query.addQueryItem(QStringLiteral("result"), QString::fromLatin1(result));
        query.addQueryItem(QStringLiteral("offset"), QStringLiteral("0"));
        query.addQueryItem(QStringLiteral("rows"), QStringLiteral("5000"));
        m_url = QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QString::fromLatin1(kPath)));
        m_url.setQuery(query);
        m_cookie = "jsessionid=" + session;
    }
    QPoint QueryCentre() const { return m_query->mapToGlobal(m_query->rect().center()); }
    int Filled() const { return m_filled; }
    int Rows() const { return m_model.rowCount(); }
    std::string Error() const { return m_error; }

  private:
    void Query()
    {
        QNetworkRequest request(m_url);
        request.setRawHeader("Cookie", m_cookie);
        QNetworkReply* reply = m_network.get(request);
        // Called from the event loop once the whole reply is in, so reading, parsing and filling
        // the model all fall between release and paint.
        QObject::connect(reply, &QNetworkReply::finished, this, [this, reply] {
            if (reply->error() != QNetworkReply::NoError)
                m_error = reply->errorString().toStdString();
            const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
            m_model.Fill(document.object().value(QLatin1String("items")).toArray());
            // The reply is still emitting its signal here, so it is deleted later rather than at
            // once.
            reply->deleteLater();
            // Raised last, when the model already has its rows, and for a failed reply as well;
            // the waiting press then looks at Error().
            ++m_filled;
        });
    }

    qt_list_peer::Model m_model;
    QPushButton* m_query = nullptr;
    QTableView* m_view = nullptr;
    QNetworkAccessManager m_network;
    QUrl m_url;
    QByteArray m_cookie;
    int m_filled = 0;
    std::string m_error;
};

void PlainPresses(benchmark::State& state, bool afterAFirst)
{
    platform::test::EnsureApplication();
    if (!platform::test::SetOffscreenScreenSize(kWidth, kHeight)) {
        state.SkipWithError("the offscreen screen does not take 1600 x 900");
        return;
    }
    auto lists = std::make_shared<Lists>();
    FakeService service;
    service.ServeFixtures();
    ServeLists(service, lists);
    std::vector<std::string> columns(std::begin(kFields), std::end(kFields));
    PlainQueryWindow window(service.Port(), columns);
    window.setGeometry(0, 0, kWidth, kHeight);
    window.show();
    QCoreApplication::processEvents();
    ReleaseClock clock;
    TimePresses(state, afterAFirst, [&] {
        Press one;
        // Flips between 0 and 1, so the rows always differ from those of the press before.
        const int series = lists->next.load() ^ 1;
        lists->next.store(series);
        const int filled = window.Filled();
        clock.Arm();
        platform::test::LargePaints paints(kLargeWidth, kLargeHeight);
        const double cpu = ProcessCpuMs();
        const QPoint centre = window.QueryCentre();
        ScreenClick(centre);
        // Until the rows are in and painted, and nothing is left to do; a list that never comes
        // ends the wait as a failure.
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        bound.start(kWaitMs);
        // The dispatcher signals this when it has nothing left to run, so repaints queued by the
        // model's reset are done by then. Quitting on the first paint could miss later ones.
        const auto idle = QObject::connect(QAbstractEventDispatcher::instance(),
                                           &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
                                               if (window.Filled() > filled && paints.Count() > 0)
                                                   loop.quit();
                                           });
        loop.exec();
        QObject::disconnect(idle);
        one.cpuMs = ProcessCpuMs() - cpu;
        one.paints = paints.Count();
        // A single-shot timer is inactive once it has fired, so an inactive one means the wait ran
        // out.
        if (!bound.isActive() || !window.Error().empty() || window.Rows() == 0 || clock.At() == 0)
            one.error = "the list was not painted after the release: " + window.Error();
        // From nanoseconds to seconds: 85,000,000 gives 0.085. For a failed press the value is
        // meaningless, and TimePresses drops it.
        one.seconds = static_cast<double>(paints.LastAt() - clock.At()) / 1e9;
        return one;
    });
}

void BM_QueryWalkFirst_QtPlain(benchmark::State& state)
{
    PlainPresses(state, false);
}
BENCHMARK(BM_QueryWalkFirst_QtPlain)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_QueryWalk_QtPlain(benchmark::State& state)
{
    PlainPresses(state, true);
}
// Ten timed presses after the untimed one, so each run clicks eleven times.
BENCHMARK(BM_QueryWalk_QtPlain)->UseManualTime()->Iterations(kWarmPresses)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace query_walk
