// The dispatch-order picker and the operating-expense claim filled by chunked replies: 1,000 and
// then 4,000 rows arriving in chunks of 200, as the service sends an unpaged list. The time to
// take in 4,000 rows over the time for 1,000 (same run) shows whether a chunk costs by its own
// rows rather than by the rows already shown (goal 4.5 or less; 4.0 is linear).
// Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/claims/FleetInputExpenseDlg.h"
#include "Tavo/fleet/claims/FleetSelectDispatchDlg.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

#include <memory>
#include <string>

#include <time.h>

namespace
{

constexpr int kChunkRows = 200;

// Monotonic microseconds (<chrono> does not build under the GBK execution character set).
double FleetNowUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void SetUpFleetProgram()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    platform::test::EnsureApplication();
    InstallItemWindows();
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
}

// One chunk of a list reply, rows [first, first + count).
std::unique_ptr<CAPPParamItem> DispatchChunk(const char* tag, int first, int count)
{
    auto reply = std::make_unique<CAPPParamItem>();
    reply->AddChild("code", "0");
    reply->AddChild("tag", tag);
    reply->AddChild("offset", std::to_string(first));
    CAPPParamItem* items = reply->AddArray("items");
    for (int n = first; n < first + count; ++n) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(100000 + n));
        item->AddChild("number", "PC26" + std::to_string(1000000 + n));
        item->AddChild("dispatch_time", "2026-12-18 08:30:00");
        item->AddChild("vehicle_number", "ZJA" + std::to_string(10000 + n % 900));
        item->AddChild("driver_name", "driver");
        item->AddChild("origin_station", "hangzhou");
        item->AddChild("dest_station", "ningbo");
        item->AddChild("freight", std::to_string(300 + n % 700));
        item->AddChild("dispatch_state", "arrived");
    }
    return reply;
}

std::unique_ptr<CAPPParamItem> ExpenseChunk(const char* tag, int first, int count)
{
    auto reply = std::make_unique<CAPPParamItem>();
    reply->AddChild("code", "0");
    reply->AddChild("tag", tag);
    reply->AddChild("offset", std::to_string(first));
    CAPPParamItem* items = reply->AddArray("items");
    for (int n = first; n < first + count; ++n) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(500000 + n));
        item->AddChild("fee_type", "fuel_fee");
        item->AddChild("fee_name", "fuel");
        item->AddChild("price", "7.2");
        item->AddChild("quantity", std::to_string(1 + n % 40));
        item->AddChild("amount", std::to_string(10 + n % 90));
        item->AddChild("fleet_operation_id", "76001");
    }
    return reply;
}

// The microseconds the picker takes to show that many rows, chunk by chunk.
double PickerLoadUs(int rows)
{
    auto picker = std::make_unique<CFleetSelectDispatchDlg>(nullptr);
    picker->SetDialogSize(1000, 640);
    picker->Create(CRZBaseDlg::kEmptyTemplate, nullptr);
    double total = 0;
    for (int first = 0; first < rows; first += kChunkRows) {
        auto chunk = DispatchChunk(CFleetSelectDispatchDlg::kSourceList, first, kChunkRows);
        const double start = FleetNowUs();
        picker->OnQueryData(chunk.get());
        total += FleetNowUs() - start;
    }
    CMyListCtrl* grid = ListGridOf(picker->FindItem(CFleetSelectDispatchDlg::kSourceList));
    if (grid == nullptr || grid->GetItemCount() != rows)
        total = 0;
    picker->DestroyWindow();
    return total;
}

// The microseconds a stored claim takes to show that many lines with its running total.
double ClaimLoadUs(int rows)
{
    auto claim = std::make_unique<CFleetInputExpenseDlg>(nullptr);
    claim->SetDialogSize(1000, 640);
    claim->m_editNew = 1;
    claim->Create(CRZBaseDlg::kEmptyTemplate, nullptr);
    claim->m_record.SetValue("id", "76001");
    double total = 0;
    for (int first = 0; first < rows; first += kChunkRows) {
        auto chunk = ExpenseChunk(CFleetInputExpenseDlg::kExpenseList, first, kChunkRows);
        const double start = FleetNowUs();
        claim->OnQueryData(chunk.get());
        total += FleetNowUs() - start;
    }
    CMyListCtrl* grid =
        ListGridOf(claim->FindItemIn(CFleetInputExpenseDlg::kTable, CFleetInputExpenseDlg::kExpenseList));
    if (grid == nullptr || grid->GetItemCount() != rows)
        total = 0;
    claim->DestroyWindow();
    return total;
}

void BM_FleetPickerChunkedLoad(benchmark::State& state)
{
    SetUpFleetProgram();
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small = PickerLoadUs(1000);
        large = PickerLoadUs(4000);
    }
    state.counters["load_us_1000"] = small;
    state.counters["load_us_4000"] = large;
    state.counters["4000_over_1000"] = small > 0 ? large / small : 0;
}

void BM_FleetClaimChunkedLoad(benchmark::State& state)
{
    SetUpFleetProgram();
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small = ClaimLoadUs(1000);
        large = ClaimLoadUs(4000);
    }
    state.counters["load_us_1000"] = small;
    state.counters["load_us_4000"] = large;
    state.counters["4000_over_1000"] = small > 0 ? large / small : 0;
}

} // namespace

BENCHMARK(BM_FleetPickerChunkedLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FleetClaimChunkedLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
