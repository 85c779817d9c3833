// The vehicle dispatch bill editor at 1,000 and 10,000 cargo lines: every header cost with a
// share type shared over the lines by weight (ShareAllFees, the last line taking the remainder),
// beside the sharing helper on plain arrays of the same measures writing the same share texts.
// items_per_second is lines per second: at 10,000 against 1,000 it shows whether a line's cost
// grows with the bill; the editor over the helper shows what the grid and its cells add.
// Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/FeeShares.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/vdispatch/RZTMSDispatchBillDlg.h"
#include "Tavo/tms/vdispatch/VehicleDispatchCreators.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A line's weight in kilograms with tenths, so that shares by weight are never even.
std::string BenchWeight(int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d", 20 + i % 480, i % 10);
    return text;
}

void SetUpBenchProgram()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    platform::test::EnsureApplication();
    InstallItemWindows();
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
    RegisterVehicleDispatchCreators();
}

struct OpenBill {
    std::unique_ptr<CRZTMSDispatchBillDlg> editor;
    long long writesPerPass = 0;
    // Its windows go while the program's windowing still stands.
    ~OpenBill()
    {
        if (editor)
            editor->DestroyWindow();
    }
};

// A new bill with its lines loaded and every header cost typed and shared by weight.
void OpenBillOf(OpenBill& bill, int lines)
{
    SetUpBenchProgram();
    DialogOpenArgs args;
    args.width = 1200;
    args.height = 740;
    args.newRecord = true;
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSDispatchDlg", args);
    auto* editor = dynamic_cast<CRZTMSDispatchBillDlg*>(made.get());
    if (editor == nullptr || !editor->Create(CRZBaseDlg::kEmptyTemplate, nullptr))
        return;
    (void)made.release();
    bill.editor.reset(editor);
    CAPPParamItem shareTypes;
    for (const char* fee : CRZTMSDispatchBillDlg::kTotalFeeParts) {
        CAPPParamItem* row = shareTypes.AddObject("item");
        row->AddChild("fee_type", fee);
        row->AddChild("share_type", "weight");
    }
    if (CControlItem* holder = editor->FindItem(CRZTMSDispatchBillDlg::kShareHolder))
        editor->FillHolderFromReply(holder, &shareTypes, 0);
    CAPPParamItem rows;
    for (int i = 0; i < lines; ++i) {
        CAPPParamItem* row = rows.AddObject("item");
        const std::string id = std::to_string(700000 + i);
        row->AddChild("shipping_order_id", id);
        row->AddChild("number", "HZ2612" + id);
        row->AddChild("piece", std::to_string(1 + i % 9));
        row->AddChild("weight", BenchWeight(i));
        row->AddChild("unit_of_weight", "kg");
        row->AddChild("volume", "0.85");
        row->AddChild("unit_of_volume", "m3");
    }
    editor->FillListFromReply(editor->FindItem(CRZTMSDispatchBillDlg::kLines), &rows, 0);
    for (const char* fee : CRZTMSDispatchBillDlg::kTotalFeeParts)
        editor->SetItemValue(CRZTMSDispatchBillDlg::kTable, fee, "98765.43");
    const long long before = editor->SharedCellWrites();
    editor->ShareAllFees();
    bill.writesPerPass = editor->SharedCellWrites() - before;
}

void BM_DispatchShareAllFeesInTheEditor(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    OpenBill bill;
    OpenBillOf(bill, lines);
    if (!bill.editor || bill.writesPerPass < lines) {
        state.SkipWithError("the bill shared no cost over its lines");
        return;
    }
    for (auto _ : state)
        bill.editor->ShareAllFees();
    state.counters["costs_shared"] = static_cast<double>(bill.writesPerPass / lines);
    state.SetItemsProcessed(state.iterations() * lines);
}

// The helper on plain arrays: as many costs as the editor shares, each over the same weights,
// its shares written out as the editor writes them.
void BM_DispatchShareHelperOnPlainArrays(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    long long costs = 0;
    {
        OpenBill bill;
        OpenBillOf(bill, lines);
        costs = bill.editor ? bill.writesPerPass / lines : 0;
    }
    if (costs < 1) {
        state.SkipWithError("the bill shared no cost over its lines");
        return;
    }
    std::vector<FeeShareLine> measures(static_cast<size_t>(lines));
    for (int i = 0; i < lines; ++i) {
        // Tons x 10^4, as the editor measures kilograms.
        measures[static_cast<size_t>(i)] = {FeeShareKind::Measure, (20 + i % 480) * 10 + i % 10};
    }
    std::vector<std::string> cells(static_cast<size_t>(lines));
    for (auto _ : state) {
        for (long long cost = 0; cost < costs; ++cost) {
            const FeeShareResult shared = ShareFeeOverLines(9876543, 2, measures);
            for (size_t i = 0; i < cells.size(); ++i) {
                const INT64 share = shared.shares[i].value_or(0);
                cells[i] = static_cast<int>(i) == shared.lastIndex
                               ? std::to_string(share / 100) + "." + std::to_string(share % 100)
                               : std::to_string(share / 100);
            }
            benchmark::DoNotOptimize(cells.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

} // namespace

BENCHMARK(BM_DispatchShareAllFeesInTheEditor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DispatchShareHelperOnPlainArrays)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
