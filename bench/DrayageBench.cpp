// The drayage editor and run list at scale. A fee keystroke on a run of 1,000 and of 5,000 goods
// lines through the real editor (the run total and one weight share written into the grid), beside
// the sharing helper alone on plain arrays of the same sizes: the cost per line should stay flat
// (goal: 5,000 over 1,000 per line at most 1.25). A data event on 短驳记录 listing 400 and 4,000
// runs: the run the event names merged by its id; its cost should follow the changed run, not
// the runs listed. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/FeeShares.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/drayage/RZTMSDrayageOrderDlg.h"
#include "Tavo/tms/drayage/RZTMSDrayageOrderMgSubDlg.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/DialogTemplate.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// These sizes are also written out in the counter names, such as editor_us_per_line_5000 and
// us_per_event_400, so a changed constant needs its counter names changed with it.
constexpr int kFewLines = 1000;
constexpr int kManyLines = 5000;
constexpr int kFewRuns = 400;
constexpr int kManyRuns = 4000;
constexpr int kKeystrokesPerSample = 5;
// ApplyRunEvent cycles through 100 runs, so a sample of 200 events passes over the same hundred
// rows twice.
constexpr int kEventsPerSample = 200;
constexpr UINT kPageHostTemplate = 7131;

// The flag matters because several editors and pages stay open at once: opening the 5,000-line
// editor must not empty the shared table definitions while the 1,000-line one is still in use.
void SetUpDrayageBenchProgram()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    // Comes before any window is made, since Qt needs its application object before the first
    // widget.
    platform::test::EnsureApplication();
    InstallItemWindows();
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
}

// A new pickup run with `lines` waybill lines from stock, freight shared by weight.
CRZTMSDrayageOrderDlg& EditorWithLines(int lines)
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static std::map<int, CRZTMSDrayageOrderDlg*> editors;
    // Looking up a new size inserts a null pointer, which fails the test and falls through to the
    // building below. A size already built returns at once, so the benchmarks share one editor per
    // size, along with the freight last typed into it, and the library's repeated calls while it
    // settles on an iteration count do not load the lines again.
    if (CRZTMSDrayageOrderDlg* made = editors[lines])
        return *made;
    SetUpDrayageBenchProgram();
    DialogOpenArgs args;
    args.width = 1200;
    args.height = 700;
    args.newRecord = true;
    args.SetField("transport_type", "pickup");
    // release() hands the editor over to the raw pointer kept in the map, and nothing here deletes
    // it. The static_cast checks nothing at run time, so it relies on MakeForOpener making exactly
    // this class.
    auto* editor = static_cast<CRZTMSDrayageOrderDlg*>(CRZTMSDrayageOrderDlg::MakeForOpener(args).release());
    editor->Create(CRZBaseDlg::kEmptyTemplate, nullptr);
    CAPPParamItem rows;
    for (int i = 0; i < lines; ++i) {
        CAPPParamItem* row = rows.AddObject("item");
        row->AddChild("id", std::to_string(640000 + i));
        // 2612000000 is beyond a 32-bit int, so the literal takes a wider type and adding i cannot
        // overflow.
        row->AddChild("number", "HZ" + std::to_string(2612000000 + i));
        row->AddChild("consignor_name", "绍兴永盛化纤厂");
        row->AddChild("goods_name", "化纤");
        row->AddChild("piece", std::to_string(1 + i % 9));
        // Weights cycle from 10.5 to 46.5 over 37 lines. PlainLines repeats this formula, so
        // change the two together or the editor and the helper no longer share over the same
        // measures.
        row->AddChild("weight", std::to_string(10 + i % 37) + ".5");
        row->AddChild("volume", "0.8");
        row->AddChild("unit_of_weight", "kg");
        row->AddChild("unit_of_volume", "m3");
    }
    editor->FillListFromReply(editor->Goods(), &rows, 0);
    CControlItem* mode = editor->RunField("shared_type");
    editor->SetItemValue(CRZTMSDrayageOrderDlg::kTable, "shared_type", "weight");
    // The change handler is called by hand once the value is in place, with the field's own id, so
    // the editor is told of the new share mode before any freight is typed.
    if (mode != nullptr)
        editor->OnItemChanged(0, mode->id);
    // Stored last, so what later calls get back is an editor with its lines loaded and its share
    // mode set.
    editors[lines] = editor;
    return *editor;
}

// One keystroke in the run freight: the edit's text changes and its change notification reaches
// the editor through the message map, as a typed key's does.
void TypeFreight(CRZTMSDrayageOrderDlg& editor, int n)
{
    // Even n types 10700 and odd n 1070, so consecutive numbers always give a different text and
    // the edit really changes.
    editor.RunField("d_freight")->SetValue(n % 2 == 0 ? "10700" : "1070");
}

std::vector<FeeShareLine> PlainLines(int lines)
{
    std::vector<FeeShareLine> plain(static_cast<size_t>(lines));
    for (int i = 0; i < lines; ++i)
        plain[static_cast<size_t>(i)] = {FeeShareKind::Measure, (10 + i % 37) * 10000 + 5000};
    return plain;
}

void BM_DrayageFeeKeystroke(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    CRZTMSDrayageOrderDlg& editor = EditorWithLines(lines);
    // The per-line figure divides by the requested number of lines, so a grid holding any other
    // number would make it meaningless.
    if (editor.GoodsGrid() == nullptr || editor.GoodsGrid()->GetItemCount() != lines) {
        state.SkipWithError("the run does not hold its lines");
        return;
    }
    // The editor outlives this call and its count runs on, so the passes made here are the
    // difference from this starting value.
    const int passes = editor.m_sharePasses;
    int n = 0;
    for (auto _ : state)
        TypeFreight(editor, n++);
    // One sharing pass per keystroke reads as 1; a higher figure means that a keystroke shares the
    // fee more than once.
    state.counters["share_passes_per_keystroke"] =
        static_cast<double>(editor.m_sharePasses - passes) / static_cast<double>(state.iterations());
    // kIsRate divides lines handled by the measured seconds and kInvert turns that into seconds
    // per line: 1,000 lines over 50 iterations in 0.1 s give 0.000002, which the console shows as
    // 2u.
    state.counters["us_per_line"] = benchmark::Counter(
        static_cast<double>(lines) * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

void BM_DrayageShareOnArrays(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::vector<FeeShareLine> plain = PlainLines(lines);
    // The typed freight of 10700 in hundredths, matching the two decimals passed to the helper.
    INT64 fee = 1070000;
    for (auto _ : state) {
        FeeShareResult shares = ShareFeeOverLines(fee, 2, plain);
        benchmark::DoNotOptimize(shares);
        // Flips the last bit, so the fee alternates between 1070000 and 1070001 and the helper
        // does not get the same input twice running.
        fee ^= 1;
    }
    state.counters["us_per_line"] = benchmark::Counter(
        static_cast<double>(lines) * state.iterations(),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// Both runs in turn, the same keystrokes on each, and the helper alone on arrays of both sizes:
// the figures to read are the per-line ratios.
void BM_DrayageFeeKeystrokeRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    // Editors and arrays are built ahead of the loop, so loading the lines stays out of the
    // timings.
    CRZTMSDrayageOrderDlg& few = EditorWithLines(kFewLines);
    CRZTMSDrayageOrderDlg& many = EditorWithLines(kManyLines);
    const std::vector<FeeShareLine> fewPlain = PlainLines(kFewLines);
    const std::vector<FeeShareLine> manyPlain = PlainLines(kManyLines);
    double fewTime = 0;
    double manyTime = 0;
    double fewArrays = 0;
    double manyArrays = 0;
    int n = 0;
    for (auto _ : state) {
        // Five clock readings bound four adjacent stretches: few and many lines in the editor,
        // then few and many in the arrays. Taking all four in each sample spreads a slow spell of
        // the machine over both sides of the ratios.
        const auto a = Clock::now();
        for (int k = 0; k < kKeystrokesPerSample; ++k)
            TypeFreight(few, n + k);
        const auto b = Clock::now();
        for (int k = 0; k < kKeystrokesPerSample; ++k)
            TypeFreight(many, n + k);
        const auto c = Clock::now();
        for (int k = 0; k < kKeystrokesPerSample; ++k)
            benchmark::DoNotOptimize(ShareFeeOverLines(1070000 + k, 2, fewPlain));
        const auto d = Clock::now();
        for (int k = 0; k < kKeystrokesPerSample; ++k)
            benchmark::DoNotOptimize(ShareFeeOverLines(1070000 + k, 2, manyPlain));
        const auto e = Clock::now();
        // Carries the alternation across samples: the first ends with n = 4 typing 10700 and the
        // next starts with n = 5 typing 1070. Restarting at 0 would type 10700 twice in a row.
        n += kKeystrokesPerSample;
        fewTime += std::chrono::duration<double, std::micro>(b - a).count();
        manyTime += std::chrono::duration<double, std::micro>(c - b).count();
        fewArrays += std::chrono::duration<double, std::micro>(d - c).count();
        manyArrays += std::chrono::duration<double, std::micro>(e - d).count();
    }
    // With 10 iterations of 5 keystrokes this is 50, so 100,000 us spent on 1,000 lines come to 2
    // us per line.
    const double keystrokes = static_cast<double>(state.iterations()) * kKeystrokesPerSample;
    const double fewPerLine = fewTime / keystrokes / kFewLines;
    const double manyPerLine = manyTime / keystrokes / kManyLines;
    state.counters["editor_us_per_line_1000"] = fewPerLine;
    state.counters["editor_us_per_line_5000"] = manyPerLine;
    state.counters["editor_per_line_ratio"] = fewPerLine > 0 ? manyPerLine / fewPerLine : 0;
    const double fewArrayPerLine = fewArrays / keystrokes / kFewLines;
    const double manyArrayPerLine = manyArrays / keystrokes / kManyLines;
    state.counters["arrays_per_line_ratio"] = fewArrayPerLine > 0 ? manyArrayPerLine / fewArrayPerLine : 0;
    // Whole times are enough here, because both sides did the same number of passes over the same
    // number of lines.
    state.counters["editor_over_arrays_1000"] = fewArrays > 0 ? fewTime / fewArrays : 0;
    state.counters["editor_over_arrays_5000"] = manyArrays > 0 ? manyTime / manyArrays : 0;
}

// The workspace window the list pages live in.
CMyDialog& PageHost()
{
    // Built on the first call and never deleted, so the host outlasts the pages placed in it. The
    // template has to be registered before a dialog is made from its id.
    static CMyDialog* host = [] {
        DialogTemplate t;
        t.id = kPageHostTemplate;
        t.style = WS_POPUP | WS_VISIBLE;
        t.cx = 1600;
        t.cy = 900;
        RegisterDialogTemplate(t);
        auto* made = new CMyDialog(kPageHostTemplate, nullptr);
        made->Create(kPageHostTemplate);
        made->MoveWindow(0, 0, 1600, 900);
        return made;
    }();
    return *host;
}

// 短驳记录 filled with `runs` runs as one query reply.
CRZTMSDrayageOrderMgSubDlg& RunListWith(int runs)
{
    static std::map<int, CRZTMSDrayageOrderMgSubDlg*> pages;
    if (CRZTMSDrayageOrderMgSubDlg* made = pages[runs])
        return *made;
    // Has to precede PageHost, which makes a window but does no setup of its own.
    SetUpDrayageBenchProgram();
    CMyDialog& host = PageHost();
    auto* page = new CRZTMSDrayageOrderMgSubDlg(&host);
    // Both switches are set before Create, so they already hold while the page is being built.
    page->m_autoQuery = 0;
    page->m_pagingMode = 0;
    page->Create(CRZMainClientSubDlg::kTemplate, &host);
    page->MoveWindow(0, 0, 1600, 900);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("tag", CRZTMSDrayageOrderMgSubDlg::kList);
    reply.AddChild("cmd", "1");
    // Echoes the page's current query number, so the reply counts as the answer to its latest
    // query.
    reply.AddChild("q_seq", std::to_string(page->m_querySeq));
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(runs));
    CAPPParamItem* items = reply.AddArray("items");
    for (int i = 0; i < runs; ++i) {
        CAPPParamItem* run = items->AddObject("item");
        run->AddChild("id", std::to_string(800000 + i));
        run->AddChild("number", (i % 2 == 0 ? "TH" : "SH") + std::to_string(2612000000 + i));
        run->AddChild("transport_type", i % 2 == 0 ? "pickup" : "delivery");
        run->AddChild("drayage_order_state", "working");
        run->AddChild("dispatch_time", "2026-12-18 09:30:00");
        run->AddChild("vehicle_number", "浙A12345");
        run->AddChild("driver_name", "刘强");
        run->AddChild("department_name", "杭州总部");
        run->AddChild("total_fee", "180.00");
        run->AddChild("d_freight", "150.00");
        run->AddChild("is_verified", "0");
        run->AddChild("is_invalid", "0");
    }
    page->OnQueryReply(&reply);
    pages[runs] = page;
    return *page;
}

// One data event on the page: the run it names comes back arrived and verified.
void ApplyRunEvent(CRZTMSDrayageOrderMgSubDlg& page, int runs, int n)
{
    CAPPParamItem items;
    CAPPParamItem* run = items.AddObject("item");
    // Names one of the last hundred runs, counting back: with 400 runs, n = 0 gives 800399, n = 99
    // gives 800300 and n = 100 starts over. A search from the top of the list would pass nearly
    // all rows to get there, so such a cost would show in the ratio. The list needs at least 100
    // runs for the ids to exist.
    run->AddChild("id", std::to_string(800000 + runs - 1 - (n % 100)));
    run->AddChild("drayage_order_state", n % 2 == 0 ? "arrived" : "working");
    run->AddChild("is_verified", n % 2 == 0 ? "1" : "0");
    run->AddChild("arrived_time", "2026-12-18 15:20:00");
    page.ApplyRowsToList(page.FindItem(CRZTMSDrayageOrderMgSubDlg::kList), &items);
}

void BM_DrayageRunEvent(benchmark::State& state)
{
    const int runs = static_cast<int>(state.range(0));
    CRZTMSDrayageOrderMgSubDlg& page = RunListWith(runs);
    if (page.GetMainListControl() == nullptr || page.GetMainListControl()->GetItemCount() != runs) {
        state.SkipWithError("the list does not hold its runs");
        return;
    }
    int n = 0;
    for (auto _ : state)
        ApplyRunEvent(page, runs, n++);
    // Read after the events: it equals the number of runs loaded as long as the events were merged
    // into existing rows instead of adding new ones.
    state.counters["rows"] = page.GetMainListControl()->GetItemCount();
}

void BM_DrayageRunEventRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    CRZTMSDrayageOrderMgSubDlg& few = RunListWith(kFewRuns);
    CRZTMSDrayageOrderMgSubDlg& many = RunListWith(kManyRuns);
    double fewTime = 0;
    double manyTime = 0;
    int n = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        // Both lists get the same event numbers, so they differ in their length and not in the
        // work asked of them.
        for (int k = 0; k < kEventsPerSample; ++k)
            ApplyRunEvent(few, kFewRuns, n + k);
        const auto b = Clock::now();
        for (int k = 0; k < kEventsPerSample; ++k)
            ApplyRunEvent(many, kManyRuns, n + k);
        const auto c = Clock::now();
        n += kEventsPerSample;
        fewTime += std::chrono::duration<double, std::micro>(b - a).count();
        manyTime += std::chrono::duration<double, std::micro>(c - b).count();
    }
    const double events = static_cast<double>(state.iterations()) * kEventsPerSample;
    state.counters["us_per_event_400"] = fewTime / events;
    state.counters["us_per_event_4000"] = manyTime / events;
    // Not divided by rows, unlike the keystroke ratio: an event touches one run, so about 1 means
    // the cost ignores the list's length, while about 10 would mean it grows with the rows.
    state.counters["ratio"] = fewTime > 0 ? manyTime / fewTime : 0;
}

} // namespace

BENCHMARK(BM_DrayageFeeKeystroke)->Arg(kFewLines)->Arg(kManyLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrayageShareOnArrays)->Arg(kFewLines)->Arg(kManyLines)->Unit(benchmark::kMicrosecond);
// A fixed iteration count sets the number of samples behind the ratios, instead of leaving it to
// the library's timing.
BENCHMARK(BM_DrayageFeeKeystrokeRatio)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_DrayageRunEvent)->Arg(kFewRuns)->Arg(kManyRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrayageRunEventRatio)->Unit(benchmark::kMillisecond)->Iterations(20);
