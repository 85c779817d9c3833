// The waybill import as a user runs it: the whole program against the service's stand-in on
// loopback, driven through the walkthrough harness (real clicks through the platform's input
// path). On 运单管理, 批量操作 → EXCEL导入, a 30-column template chosen, the 30-column workbook of
// bench_excel_import picked (.xls and .xlsx, 1,000 and 10,000 waybills); the dialog asks for
// the template, reads the sheet on its worker, shows the rows, and 开始 sends them in batches
// until "导入成功！".
//
// Phases, by the wall clock of the script's thread: the template and reading until all rows
// show (开始 enabled, which comes with the last slice of rows, after the read count is drawn),
// and the upload until the dialog's title says "导入成功！". A probe thread posts a task to the
// program's thread every millisecond and notes how long each waited: the longest wait is the
// longest the window did not answer (goal: at most 50 ms), and the waits of 3 ms or more until
// the rows show, added up, are the thread's time on filling the dialog's list. The peer of that
// fill is the benchmarks' sample list page (bench/SampleListPage.h) filled on the same thread
// with the same rows, as the stand-in received them, under the same 30 columns, from a reply
// tree made outside the timed region; a fresh page each time, as the dialog's list is.
//
// The program's thread's CPU time on the dialog, from its opening until the rows show, leaves
// out the probe's own tasks: while the worker reads the sheet (a .xlsx of 10,000 rows about a
// second under load) the thread is woken a thousand times a second for them, at 10 to 40 us a
// wake as the load goes, which the sample page's fill, one task, never pays. Each of the
// probe's tasks notes the thread's CPU time as it runs; the CPU between two tasks that ran
// less than 3 ms apart is a wake with nothing of the program's between (their median is the
// wake's cost in that very phase), and that cost times the tasks run in the phase is taken
// out. Whether the rows show is asked in the probe's tasks too, so the script posts nothing.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_excel_import_dialog (three rounds each).

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

#include "Tavo/framework/dialog/Commands.h"
#include "bench/SampleListPage.h"
#include "bench/WaybillWorkbook.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeImportRecords.h"
#include "tests/walkthrough/Walkthrough.h"

namespace
{

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 3;
const char* const kTemplateName = "三十列运单导入模板";

// The template's fields by sheet column: the workbook's numbers go to the money fields.
constexpr const char* kFields[waybill_workbook::kColumns] = {"number",
                                                             "consignor_name",
                                                             "consignee_name",
                                                             "consignor_contact",
                                                             "consignee_contact",
                                                             "consignor_address",
                                                             "consignee_address",
                                                             "origin_station",
                                                             "dest_station",
                                                             "goods_name",
                                                             "prepay",
                                                             "collect",
                                                             "monthly",
                                                             "owed",
                                                             "receipt_pay",
                                                             "other_fee",
                                                             "pickup_fee",
                                                             "delivery_fee",
                                                             "total_fee",
                                                             "rebate",
                                                             "package_name",
                                                             "specification",
                                                             "model",
                                                             "goods_remark",
                                                             "remark",
                                                             "via_station",
                                                             "customer_number",
                                                             "serial",
                                                             "material",
                                                             "project_name"};

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The child window of parent (at any depth) with the command's id; null when none has it.
HWND ChildWithId(HWND parent, int id)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == id)
            return child;
        if (HWND inner = ChildWithId(child, id))
            return inner;
    }
    return nullptr;
}

double CpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Tasks posted to the program's thread one after another; each wait is noted with its start,
// and the thread's CPU time when the task ran.
class UiProbe
{
  public:
    // The CPU time the program's thread has used so far (ms).
    double UiCpuMs() const { return CpuMs(m_uiClock.load()); }

    struct Seen {
        Clock::time_point at;
        double uiCpu = 0; // the program's thread's CPU ms then
    };
    // Waits until seen holds, asked on the program's thread in the probe's tasks; fails when it
    // does not within three steps.
    Seen WaitUntil(std::function<bool()> seen)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_watch = std::move(seen);
        m_seen.reset();
        if (!m_shown.wait_for(lock, std::chrono::milliseconds(Walkthrough::kStepMs * 3),
                              [this] { return m_seen.has_value(); })) {
            m_watch = nullptr;
            ADD_FAILURE() << "never seen";
            return {Clock::now(), UiCpuMs()};
        }
        return *m_seen;
    }

    void Start()
    {
        // The program's thread's own clock, read from here as it runs.
        std::atomic<bool> known{false};
        platform::test::PostToUi([this, &known] {
            clockid_t clock{};
            pthread_getcpuclockid(pthread_self(), &clock);
            m_uiClock = clock;
            known = true;
        });
        while (!known)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_thread = std::thread([this] {
            while (!m_stop) {
                const Clock::time_point posted = Clock::now();
                auto task = std::make_shared<Task>();
                platform::test::PostToUi([this, task] {
                    task->ran = Clock::now();
                    task->uiCpu = CpuMs(CLOCK_THREAD_CPUTIME_ID);
                    Watch(*task);
                    task->done = true;
                });
                while (!task->done && !m_stop)
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                if (task->done) {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_waits.push_back({posted, Clock::now() - posted, task->ran, task->uiCpu});
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    // The longest wait of a task posted in [from, to).
    double LongestMs(Clock::time_point from, Clock::time_point to)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Clock::duration longest{};
        for (const Wait& w : m_waits)
            if (w.posted >= from && w.posted < to)
                longest = std::max(longest, w.waited);
        return Ms(longest);
    }

    // The program's thread's time on long handlers in [from, to): the waits of at least
    // kBusyMs added up (the harness's own short looks at the screen stay below it).
    double BusyMs(Clock::time_point from, Clock::time_point to)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        double busy = 0;
        for (const Wait& w : m_waits)
            if (w.posted >= from && w.posted < to && Ms(w.waited) >= kBusyMs)
                busy += Ms(w.waited);
        return busy;
    }
    static constexpr double kBusyMs = 3;

    // The program's thread's CPU ms on the probe's tasks posted in [from, to): their count
    // times the median CPU between two of them that ran less than kBusyMs apart.
    double OwnCpuMs(Clock::time_point from, Clock::time_point to)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<double> wakes;
        size_t tasks = 0;
        for (size_t i = 0; i < m_waits.size(); ++i) {
            if (m_waits[i].posted < from || m_waits[i].posted >= to)
                continue;
            ++tasks;
            if (i > 0 && Ms(m_waits[i].ran - m_waits[i - 1].ran) < kBusyMs)
                wakes.push_back(m_waits[i].uiCpu - m_waits[i - 1].uiCpu);
        }
        return wakes.empty() ? 0 : static_cast<double>(tasks) * Median(wakes);
    }

  private:
    struct Task {
        Clock::time_point ran;
        double uiCpu = 0;
        std::atomic<bool> done{false};
    };
    struct Wait {
        Clock::time_point posted;
        Clock::duration waited;
        Clock::time_point ran;
        double uiCpu;
    };
    // On the program's thread: the watch asked for, once it holds, is answered.
    void Watch(const Task& task)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_watch || !m_watch())
            return;
        m_watch = nullptr;
        m_seen = Seen{task.ran, task.uiCpu};
        m_shown.notify_all();
    }
    std::thread m_thread;
    std::atomic<clockid_t> m_uiClock{CLOCK_THREAD_CPUTIME_ID};
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<Wait> m_waits;
    std::function<bool()> m_watch;
    std::optional<Seen> m_seen;
    std::condition_variable m_shown;
};

void AddTemplate(FakeService& service)
{
    CAPPParamItem params;
    params.AddChild("department_id", "7");
    params.AddChild("type", "temp_s_order");
    params.AddChild("code", "excel");
    params.AddChild("name", platform::GbkToUtf8String(kTemplateName));
    CAPPParamItem* items = params.AddArray("IMPORT_TEMP_ITEM");
    for (int c = 0; c < waybill_workbook::kColumns; ++c) {
        CAPPParamItem* item = items->AddObject("item");
        const std::string heading = platform::Utf16ToUtf8String(waybill_workbook::Heading(c));
        item->AddChild("name", kFields[c]);
        item->AddChild("in_name", heading);
        item->AddChild("out_name", heading);
        item->AddChild("type", waybill_workbook::IsNumberColumn(c) ? "money" : "string");
        item->AddChild("iseq", std::to_string(c + 1));
    }
    (void)service.Imports().Answer("/api/insertTemp", params);
}

struct Figures {
    double untilShown = 0; // the double click on the template until the read count shows
    double fill = 0;       // the program's thread busy on long handlers until the rows show
    double fillCpu = 0;    // the program's thread's CPU time from the dialog's opening until the rows show,
                           // the probe's tasks left out
    double rawCpu = 0;     // the same with them
    double fillWait = 0;   // its longest wait until then
    double upload = 0;     // 开始 until the success box
    double openWait = 0;   // the longest wait of the program's thread until the dialog shows
    double uploadWait = 0; // the same during the upload
};

// Waits until a window of the program has the title, looking every few milliseconds.
Clock::time_point WhenTitled(Walkthrough& w, const std::string& title)
{
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(Walkthrough::kStepMs * 3);
    while (Clock::now() < until) {
        if (w.Window(title) != nullptr)
            return Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    ADD_FAILURE() << "no window titled " << platform::GbkToUtf8String(title);
    return Clock::now();
}

Figures ImportOnce(Walkthrough& w, UiProbe& probe, const std::string& workbook, int rows)
{
    Figures f;
    const size_t before = w.Service().Imports().Received().size();
    w.Click("批量操作");
    w.ChooseMenuItem("EXCEL导入");
    HWND chooser = w.ExpectWindow("模板选择");
    platform::test::PushFileAnswer({workbook});
    const Spot choice = w.Expect(kTemplateName, chooser);
    const Clock::time_point chosen = Clock::now();
    w.DoubleClickAt(choice.Centre());
    HWND dialog = w.ExpectWindow("托运单导入");
    const Clock::time_point opened = Clock::now();
    const double cpuOpened = probe.UiCpuMs();
    f.openWait = probe.LongestMs(chosen, opened);
    // The rows go into the list a slice at a time; 开始 comes on with the last, after the read
    // count. Its state is what is looked at meanwhile, in the probe's tasks: a look for its text
    // would draw the windows on the program's thread. The button is found by its command.
    const UiProbe::Seen shown = probe.WaitUntil([dialog, start = HWND{}]() mutable {
        if (start == nullptr)
            start = ChildWithId(dialog, kCmdStartImport);
        return start != nullptr && IsWindowEnabled(start) != FALSE;
    });
    f.rawCpu = shown.uiCpu - cpuOpened;
    f.fillCpu = f.rawCpu - probe.OwnCpuMs(opened, shown.at);
    (void)w.Expect("共读取" + std::to_string(rows) + "条记录", dialog);
    f.untilShown = Ms(shown.at - chosen);
    f.fillWait = probe.LongestMs(opened, shown.at);
    f.fill = probe.BusyMs(opened, shown.at);

    const Clock::time_point started = Clock::now();
    w.Click("开始", dialog);
    // The dialog's title says it before the box opens; the title is looked at, not the screen.
    const Clock::time_point uploaded = WhenTitled(w, "导入成功！");
    f.upload = Ms(uploaded - started);
    f.uploadWait = probe.LongestMs(started, uploaded);
    w.Click("确定");
    w.Click("×", dialog);
    (void)w.WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
    EXPECT_EQ(w.Service().Imports().Received().size(), before + static_cast<size_t>(rows))
        << "each row is sent once";
    return f;
}

// The rows the stand-in received last, as a reply of the sample list page's 30 columns.
std::unique_ptr<CAPPParamItem> ReplyOfReceived(FakeService& service, int rows)
{
    const std::vector<FakeService::ImportRecords::Fields> received = service.Imports().Received();
    auto reply = std::make_unique<CAPPParamItem>();
    reply->AddChild("code", "0");
    reply->AddChild("tag", "bench_list");
    reply->AddChild("cmd", "1");
    reply->AddChild("offset", "0");
    reply->AddChild("rows", std::to_string(rows));
    CAPPParamItem* items = reply->AddArray("items");
    for (size_t i = received.size() - static_cast<size_t>(rows); i < received.size(); ++i) {
        CAPPParamItem* item = items->AddObject("item");
        for (const char* field : kFields) {
            const auto found = received[i].find(field);
            item->AddChild(field, found == received[i].end() ? std::string() : found->second);
        }
    }
    return reply;
}

struct PeerFill {
    double ms = 0;  // wall
    double cpu = 0; // the thread's CPU time
};

PeerFill PeerFillMs(Walkthrough& w, FakeService& service, int rows)
{
    std::unique_ptr<CAPPParamItem> reply = ReplyOfReceived(service, rows);
    PeerFill fill;
    (void)w.WaitUntil([&] {
        sample_list::Page page(std::vector<std::string>(std::begin(kFields), std::end(kFields)), 1600, 900,
                               rows);
        const Clock::time_point start = Clock::now();
        const double cpu = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        page.Fill(*reply);
        fill.ms = Ms(Clock::now() - start);
        fill.cpu = CpuMs(CLOCK_THREAD_CPUTIME_ID) - cpu;
        EXPECT_EQ(page.Grid()->GetItemCount(), rows);
        page.Clear();
        return true;
    });
    return fill;
}

} // namespace

TEST(ExcelImportDialogBench, WaybillWorkbooksGoThroughTheDialogOnLoopback)
{
    Walkthrough walk(1600, 1000);
    AddTemplate(walk.Service());
    struct Run {
        const char* extension;
        int rows;
        std::string path;
        std::vector<Figures> figures;
        std::vector<double> peer;
        std::vector<double> peerCpu;
    };
    std::vector<Run> runs;
    for (const char* extension : {".xls", ".xlsx"})
        for (int rows : {1000, 10000})
            runs.push_back({extension, rows, {}, {}, {}, {}});
    // Waybill numbers of its own for each workbook of each round: the program sends no waybill
    // number twice, so the first rows of a larger workbook must not be those of a smaller one.
    const auto writeRound = [&](Run& run, int round) {
        run.path = walk.Folder().File("waybills-" + std::to_string(run.rows) + "-" + std::to_string(round) +
                                      run.extension);
        const int variant = round * static_cast<int>(runs.size()) + static_cast<int>(&run - runs.data());
        if (std::string(run.extension) == ".xls")
            waybill_workbook::WriteXls(run.rows, run.path, variant);
        else
            (void)waybill_workbook::WriteXlsx(run.rows, run.path, variant);
    };
    UiProbe probe;
    walk.Run([&](Walkthrough& w) {
        w.LogIn();
        w.OpenTile("运单管理");
        w.ExpectRows(w.Grid("托运单号"), 12);
        probe.Start();
        for (int round = 0; round < kRounds; ++round)
            for (Run& run : runs) {
                writeRound(run, round);
                run.figures.push_back(ImportOnce(w, probe, run.path, run.rows));
                const PeerFill peer = PeerFillMs(w, w.Service(), run.rows);
                run.peer.push_back(peer.ms);
                run.peerCpu.push_back(peer.cpu);
            }
        probe.Stop();
    });

    std::printf("\nWaybill import through the dialog on loopback, medians of %d rounds, wall ms\n", kRounds);
    std::printf("%-6s %6s | %13s %9s %9s | %11s %8s | %7s %10s | %9s %9s %11s\n", "file", "rows",
                "chosen->shown", "list fill", "upload", "sample page", "fill/pg", "us/row", "upl us/row",
                "open wait", "fill wait", "upload wait");
    for (const Run& run : runs) {
        auto median = [&](double Figures::*m) {
            std::vector<double> v;
            for (const Figures& f : run.figures)
                v.push_back(f.*m);
            return Median(v);
        };
        auto most = [&](double Figures::*m) {
            double longest = 0;
            for (const Figures& f : run.figures)
                longest = std::max(longest, f.*m);
            return longest;
        };
        const double fill = median(&Figures::fill);
        const double peer = Median(run.peer);
        std::printf("%-6s %6d | %13.1f %9.1f %9.1f | %11.1f %7.2fx | %7.1f %10.1f | %9.1f %9.1f %11.1f\n",
                    run.extension, run.rows, median(&Figures::untilShown), fill, median(&Figures::upload),
                    peer, fill / peer, 1000.0 * median(&Figures::untilShown) / run.rows,
                    1000.0 * median(&Figures::upload) / run.rows, most(&Figures::openWait),
                    most(&Figures::fillWait), most(&Figures::uploadWait));
    }
    std::printf("(waits: the longest any task posted to the program's thread waited, over the rounds)\n");
    std::printf("\nThe program's thread's CPU ms from the dialog's opening until the rows show, the probe's\n"
                "own tasks left out (with them in brackets), beside the sample page's fill on the same\n"
                "thread, medians; then each round's ratio\n");
    std::printf("%-6s %6s | %9s %9s %11s %8s | %s\n", "file", "rows", "dialog", "(raw)", "sample page",
                "ratio", "rounds");
    for (const Run& run : runs) {
        std::vector<double> net;
        std::vector<double> raw;
        std::string rounds;
        for (size_t i = 0; i < run.figures.size(); ++i) {
            net.push_back(run.figures[i].fillCpu);
            raw.push_back(run.figures[i].rawCpu);
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, " %.2fx", run.figures[i].fillCpu / run.peerCpu[i]);
            rounds += ratio;
        }
        const double cpu = Median(net);
        const double peer = Median(run.peerCpu);
        std::printf("%-6s %6d | %9.1f %9.1f %11.1f %7.2fx |%s\n", run.extension, run.rows, cpu, Median(raw),
                    peer, cpu / peer, rounds.c_str());
    }
}
