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
// the rows show, added up, are the thread's time on filling the dialog's list (the harness's own
// looks at the screen stay below that). The peer of that fill is the benchmarks' sample list
// page (bench/SampleListPage.h) filled on the same thread with the same rows, as the stand-in
// received them, under the same 30 columns, from a reply tree made outside the timed region; a
// fresh page each time, as the dialog's list is.
//
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_excel_import_dialog (three rounds each).

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <pthread.h>
#include <time.h>
#include <string>
#include <thread>
#include <vector>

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
constexpr const char* kFields[waybill_workbook::kColumns] = {
    "number",       "consignor_name", "consignee_name", "consignor_contact", "consignee_contact",
    "consignor_address", "consignee_address", "origin_station", "dest_station", "goods_name",
    "prepay",       "collect",        "monthly",        "owed",              "receipt_pay",
    "other_fee",    "pickup_fee",     "delivery_fee",   "total_fee",         "rebate",
    "package_name", "specification",  "model",          "goods_remark",      "remark",
    "via_station",  "customer_number", "serial",        "material",          "project_name"};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double CpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Tasks posted to the program's thread one after another; each wait is noted with its start.
class UiProbe
{
  public:
    // The CPU time the program's thread has used so far (ms).
    double UiCpuMs() const { return CpuMs(m_uiClock.load()); }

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
                auto done = std::make_shared<std::atomic<bool>>(false);
                platform::test::PostToUi([done] { *done = true; });
                while (!*done && !m_stop)
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_waits.push_back({posted, Clock::now() - posted});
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
  private:
    struct Wait
    {
        Clock::time_point posted;
        Clock::duration waited;
    };
    std::thread m_thread;
    std::atomic<clockid_t> m_uiClock{CLOCK_THREAD_CPUTIME_ID};
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<Wait> m_waits;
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

struct Figures
{
    double untilShown = 0; // the double click on the template until the read count shows
    double fill = 0;       // the program's thread busy on long handlers until the rows show
    double fillCpu = 0;    // the program's thread's CPU time from the dialog's opening until the rows show
    double fillWait = 0;   // its longest wait until then
    double upload = 0;     // 开始 until the success box
    double openWait = 0;   // the longest wait of the program's thread until the dialog shows
    double uploadWait = 0; // the same during the upload
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Waits until the button is enabled, looking every few milliseconds.
Clock::time_point WhenEnabled(Walkthrough& w, const Spot& button)
{
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(Walkthrough::kStepMs * 3);
    while (Clock::now() < until) {
        if (w.Enabled(button))
            return Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    ADD_FAILURE() << "never enabled";
    return Clock::now();
}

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
    // count. Its state is what is looked at meanwhile: a look for a text draws the windows on
    // the program's thread, which every few milliseconds would be most of that thread's time.
    const Spot start = w.Expect("开始", dialog);
    const Clock::time_point shown = WhenEnabled(w, start);
    f.fillCpu = probe.UiCpuMs() - cpuOpened;
    (void)w.Expect("共读取" + std::to_string(rows) + "条记录", dialog);
    f.untilShown = Ms(shown - chosen);
    f.fillWait = probe.LongestMs(opened, shown);
    f.fill = probe.BusyMs(opened, shown);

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
        sample_list::Page page(std::vector<std::string>(std::begin(kFields), std::end(kFields)), 1600, 900, rows);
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
    struct Run
    {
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
    // A workbook of its own for each round: the program sends no row of a workbook twice.
    const auto writeRound = [&](Run& run, int round) {
        run.path = walk.Folder().File("waybills-" + std::to_string(run.rows) + "-" + std::to_string(round) +
                                      run.extension);
        if (std::string(run.extension) == ".xls")
            waybill_workbook::WriteXls(run.rows, run.path, round);
        else
            (void)waybill_workbook::WriteXlsx(run.rows, run.path, round);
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
    std::printf("%-6s %6s | %13s %9s %9s | %11s %8s | %7s %10s | %9s %9s %11s\n", "file", "rows", "chosen->shown",
                "list fill", "upload", "sample page", "fill/pg", "us/row", "upl us/row", "open wait", "fill wait",
                "upload wait");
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
                    run.extension, run.rows, median(&Figures::untilShown), fill, median(&Figures::upload), peer,
                    fill / peer, 1000.0 * median(&Figures::untilShown) / run.rows,
                    1000.0 * median(&Figures::upload) / run.rows, most(&Figures::openWait), most(&Figures::fillWait),
                    most(&Figures::uploadWait));
    }
    std::printf("(waits: the longest any task posted to the program's thread waited, over the rounds)\n");
    std::printf("\nThe program's thread's CPU ms from the dialog's opening until the rows show (the script\n"
                "looks only at the start button's state meanwhile), beside the sample page's fill on the\n"
                "same thread, medians\n");
    std::printf("%-6s %6s | %9s %11s %8s\n", "file", "rows", "dialog", "sample page", "ratio");
    for (const Run& run : runs) {
        std::vector<double> v;
        for (const Figures& f : run.figures)
            v.push_back(f.fillCpu);
        const double cpu = Median(v);
        const double peer = Median(run.peerCpu);
        std::printf("%-6s %6d | %9.1f %11.1f %7.2fx\n", run.extension, run.rows, cpu, peer, cpu / peer);
    }
}
