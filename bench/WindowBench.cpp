// Literals here are UTF-8 and converted where the layer wants GBK.
// 1,000,000 posted and dispatched messages, 1,000,000 sent ones, 200,000 posted from a worker
// thread, 1,000 child windows made and destroyed, and a 1920 x 1080 window painted with 2,000
// text cells, each once through the window layer and once with plain Qt in the same binary.

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Tavo/controls/WindowMessages.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/PaintDC.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"

namespace
{

constexpr int kMessages = 1000000;
constexpr UINT kNotify = WM_MY_NOTIFY;

class CCounterWnd : public CWnd
{
  public:
    // One round of a million messages adds up to 499,999,500,000, more than 32 bits hold.
    long long sum = 0;
    int count = 0;

  protected:
    LRESULT OnNotify111(WPARAM wParam, LPARAM)
    {
        sum += static_cast<long long>(wParam);
        ++count;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCounterWnd, CWnd)
ON_MESSAGE(kNotify, OnNotify111)
END_MESSAGE_MAP()

class CountingObject : public QObject
{
  public:
    // A type from Qt's user range, 1000 + 111, so that the events Qt itself sends are told apart
    // and go on to QObject uncounted.
    static inline const QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 111);
    long long count = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != kType)
            return QObject::event(e);
        ++count;
        return true;
    }
};

void LayerPostAndDispatch(benchmark::State& state)
{
    platform::test::EnsureApplication();
    CCounterWnd wnd;
    wnd.CreateEx(0, nullptr, "bench", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    for (auto _ : state) {
        wnd.count = 0;
        for (int i = 0; i < kMessages; ++i)
            wnd.PostMessage(kNotify, static_cast<WPARAM>(i), 0);
        // Ends only when the handler has run for each message posted in this round, which is why
        // count is reset before posting. A message that got lost would keep it looping.
        while (wnd.count < kMessages)
            QCoreApplication::sendPostedEvents();
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
    wnd.DestroyWindow();
}
BENCHMARK(LayerPostAndDispatch)->Unit(benchmark::kMillisecond);

void QtPostAndDispatch(benchmark::State& state)
{
    platform::test::EnsureApplication();
    CountingObject object;
    for (auto _ : state) {
        object.count = 0;
        // postEvent takes ownership of the event, so each needs its own heap allocation, and that
        // cost is part of the measurement.
        for (int i = 0; i < kMessages; ++i)
            QCoreApplication::postEvent(&object, new QEvent(CountingObject::kType));
        while (object.count < kMessages)
            QCoreApplication::sendPostedEvents(&object);
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(QtPostAndDispatch)->Unit(benchmark::kMillisecond);

// Handlers run at once: the layer's SendMessage beside Qt's sendEvent.
void LayerSendMessage(benchmark::State& state)
{
    platform::test::EnsureApplication();
    CCounterWnd wnd;
    wnd.CreateEx(0, nullptr, "bench", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    for (auto _ : state) {
        // The handler has finished when SendMessage returns, so there is no queue to drain
        // afterwards.
        for (int i = 0; i < kMessages; ++i)
            wnd.SendMessage(kNotify, static_cast<WPARAM>(i), 0);
    }
    // Makes the counter's final value count as used, so the compiler cannot drop the work that
    // produced it.
    benchmark::DoNotOptimize(wnd.count);
    state.SetItemsProcessed(state.iterations() * kMessages);
    wnd.DestroyWindow();
}
BENCHMARK(LayerSendMessage)->Unit(benchmark::kMillisecond);

void QtSendEvent(benchmark::State& state)
{
    platform::test::EnsureApplication();
    CountingObject object;
    for (auto _ : state) {
        for (int i = 0; i < kMessages; ++i) {
            // sendEvent does not take ownership, so the event can live on the stack; a post would
            // need it on the heap.
            QEvent event(CountingObject::kType);
            QCoreApplication::sendEvent(&object, &event);
        }
    }
    benchmark::DoNotOptimize(object.count);
    state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(QtSendEvent)->Unit(benchmark::kMillisecond);

// A worker thread posts while the UI thread dispatches, as replies arrive from the API client.
constexpr int kWorkerMessages = 200000;

void LayerPostFromWorker(benchmark::State& state)
{
    platform::test::EnsureApplication();
    CCounterWnd wnd;
    wnd.CreateEx(0, nullptr, "bench", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    for (auto _ : state) {
        wnd.count = 0;
        std::thread worker([&wnd] {
            for (int i = 0; i < kWorkerMessages; ++i)
                wnd.PostMessage(kNotify, static_cast<WPARAM>(i), 0);
        });
        // Starts while the worker is still posting, so a pass may find nothing; the loop goes on
        // until the full count has arrived.
        while (wnd.count < kWorkerMessages)
            QCoreApplication::sendPostedEvents();
        // The thread must be joined before its object goes out of scope, or std::terminate is
        // called. By now the messages have arrived, so the wait is short.
        worker.join();
    }
    state.SetItemsProcessed(state.iterations() * kWorkerMessages);
    wnd.DestroyWindow();
}
// Wall-clock time decides here, since the main thread's CPU time would leave out the worker's
// share.
BENCHMARK(LayerPostFromWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

void QtPostFromWorker(benchmark::State& state)
{
    platform::test::EnsureApplication();
    CountingObject object;
    for (auto _ : state) {
        object.count = 0;
        // The worker only posts. The object lives in the main thread, so its event() runs there,
        // and count needs no lock.
        std::thread worker([&object] {
            for (int i = 0; i < kWorkerMessages; ++i)
                QCoreApplication::postEvent(&object, new QEvent(CountingObject::kType));
        });
        // Drained the way the layer drains its queue: every posted event at each pass. Naming the
        // receiver would have Qt search its whole posted list for it at every pass.
        while (object.count < kWorkerMessages)
            QCoreApplication::sendPostedEvents();
        worker.join();
    }
    state.SetItemsProcessed(state.iterations() * kWorkerMessages);
}
BENCHMARK(QtPostFromWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,000 child windows made under one parent and destroyed again.
constexpr int kWindows = 1000;

void LayerCreateDestroyWindows(benchmark::State& state)
{
    platform::test::EnsureApplication();
    CWnd parent;
    parent.CreateEx(0, nullptr, "bench", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
    std::vector<std::unique_ptr<CWnd>> children(kWindows);
    for (auto _ : state) {
        for (int i = 0; i < kWindows; ++i) {
            children[static_cast<size_t>(i)] = std::make_unique<CWnd>();
            // Forty children a row, 20 pixels apart and 18 wide. Number 41 sits at (20, 20) to
            // (38, 38) with id 1041, and the last one ends at (798, 498), inside the parent.
            children[static_cast<size_t>(i)]->Create(
                nullptr, "child", WS_CHILD | WS_VISIBLE,
                CRect(i % 40 * 20, i / 40 * 20, i % 40 * 20 + 18, i / 40 * 20 + 18), &parent,
                static_cast<UINT>(1000 + i));
        }
        for (auto& child : children) {
            child->DestroyWindow();
            child.reset();
        }
        // Events left over from the destruction are delivered within the same round, so they do
        // not pile up for the next one.
        QCoreApplication::sendPostedEvents();
    }
    state.SetItemsProcessed(state.iterations() * kWindows);
    parent.DestroyWindow();
}
BENCHMARK(LayerCreateDestroyWindows)->Unit(benchmark::kMillisecond);

void QtCreateDestroyWidgets(benchmark::State& state)
{
    platform::test::EnsureApplication();
    QWidget parent;
    parent.resize(800, 600);
    std::vector<std::unique_ptr<QWidget>> children(kWindows);
    for (auto _ : state) {
        for (int i = 0; i < kWindows; ++i) {
            // The child has a parent and a unique_ptr as well. Deleting it through the pointer
            // takes it off the parent's list, so it is not deleted twice; children is declared
            // after parent so that it is also emptied first.
            auto child = std::make_unique<QWidget>(&parent);
            // setGeometry takes width and height where CRect takes right and bottom, so 18 by 18
            // is the same square as in the layer's test.
            child->setGeometry(i % 40 * 20, i / 40 * 20, 18, 18);
            child->show();
            children[static_cast<size_t>(i)] = std::move(child);
        }
        for (auto& child : children)
            child.reset();
        QCoreApplication::sendPostedEvents();
    }
    state.SetItemsProcessed(state.iterations() * kWindows);
}
BENCHMARK(QtCreateDestroyWidgets)->Unit(benchmark::kMillisecond);

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kColumns = 40;
constexpr int kRows = 50;
constexpr int kCellWidth = kWidth / kColumns;
// Integer division: cells are 48 by 21 pixels, so 50 rows cover 1050 of the 1080 pixels and both
// grids leave the same strip at the bottom without cells.
constexpr int kCellHeight = kHeight / kRows;

std::string CellText(int i)
{
    static const char* words[] = {"上海", "北京市", "运单", "已核"};
    // Each third cell is a Chinese word in GBK, the rest are numbers: cell 0 is the first word,
    // cell 1 is "10007", cell 3 the fourth word. As 3 and 4 share no factor, the four words all
    // come up.
    return i % 3 == 0 ? platform::Utf8ToGbkString(words[i % 4]) : std::to_string(10000 + i * 7);
}

// A grid window painting its cells in WM_PAINT, the way the program's list pages do.
class CGridWnd : public CWnd
{
  public:
    // Must hold kRows * kColumns texts, 2,000, before the first paint: OnPaint indexes it without
    // checking.
    std::vector<std::string> texts;
    CFont font;

  protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        CFont* old = dc.SelectObject(&font);
        // Text is drawn without a background of its own, so the row colour filled just before
        // stays visible behind it.
        dc.SetBkMode(TRANSPARENT);
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kColumns; ++col) {
                CRect cell(col * kCellWidth, row * kCellHeight, (col + 1) * kCellWidth,
                           (row + 1) * kCellHeight);
                dc.FillSolidRect(&cell, row % 2 ? RGB(245, 248, 252) : RGB(255, 255, 255));
                // Cells are stored row by row: row 2, column 3 is entry 83.
                const std::string& t = texts[static_cast<size_t>(row * kColumns + col)];
                // The length passed is in bytes, so a GBK character counts as two.
                dc.DrawText(t.c_str(), static_cast<int>(t.size()), &cell,
                            DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            }
        }
        // The previous font goes back before the paint DC is destroyed, so the DC does not end
        // with the window's font still selected.
        dc.SelectObject(old);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGridWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

void LayerPaintWindow(benchmark::State& state)
{
    platform::test::EnsureApplication();
    CGridWnd wnd;
    // Texts and font are set before CreateEx because the window is created visible and may be
    // painted from then on.
    for (int i = 0; i < kColumns * kRows; ++i)
        wnd.texts.push_back(CellText(i));
    // The size is in tenths of a point: 90 is 9 points, which at 96 dpi is the 12 pixels the Qt
    // widget sets.
    wnd.font.CreatePointFont(90, platform::Utf8ToGbkString("微软雅黑").c_str());
    wnd.CreateEx(0, nullptr, "grid", WS_POPUP | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), nullptr, 0);
    // Lets the first showing and its paint pass before timing begins.
    platform::test::ProcessEvents();
    for (auto _ : state) {
        wnd.Invalidate(FALSE);
        // Paints at once instead of waiting for the queue, so each round contains its own paint.
        wnd.UpdateWindow();
        platform::test::ProcessEvents(); // presents the surface
    }
    wnd.DestroyWindow();
}
BENCHMARK(LayerPaintWindow)->Unit(benchmark::kMillisecond);

class QtGridWidget : public QWidget
{
  public:
    std::vector<QString> texts;
    QFont font{QStringLiteral("Noto Sans CJK SC")};

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font);
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kColumns; ++col) {
                QRect cell(col * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight);
                painter.fillRect(cell, row % 2 ? QColor(245, 248, 252) : QColor(255, 255, 255));
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                                 texts[static_cast<size_t>(row * kColumns + col)]);
            }
        }
    }
};

void QtPaintWindow(benchmark::State& state)
{
    platform::test::EnsureApplication();
    QtGridWidget widget;
    // The same texts as the layer's grid, turned into QString here so that the conversion stays
    // outside the timed loop.
    for (int i = 0; i < kColumns * kRows; ++i)
        widget.texts.push_back(QString::fromStdString(platform::GbkToUtf8String(CellText(i))));
    widget.font.setPixelSize(12);
    widget.setWindowFlags(Qt::FramelessWindowHint);
    widget.setGeometry(0, 0, kWidth, kHeight);
    widget.show();
    platform::test::ProcessEvents();
    for (auto _ : state) {
        // update() only schedules a repaint; the paint itself happens while the events are
        // processed on the next line.
        widget.update();
        platform::test::ProcessEvents();
    }
}
BENCHMARK(QtPaintWindow)->Unit(benchmark::kMillisecond);

} // namespace
