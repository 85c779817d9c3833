// A customer bill editor whose fee lines page holds 400 and then 4,000 lines. One line after
// another is ticked and taken off the bill: the tick and the buttons it moves, then the service's
// confirmation of the removal, the row dropped from the grid and the editor told. Then one line
// after another is adjusted: the service's answer to the read of that charge's line refreshes its
// row. The mean at 4,000 lines over the mean at 400 (same run) shows whether a removal or an
// adjustment costs by the line changed rather than by the lines held (goal 1.25 or less).
// Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/bills/RZCustomerBillDetailSubDlg.h"
#include "Tavo/finance/bills/RZCustomerBillDlg.h"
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

// Monotonic microseconds (<chrono> does not build under the GBK execution character set).
double BillNowUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

constexpr int kBillRemovals = 100;
constexpr int kBillChunk = 100;

void SetUpBillProgram()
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

// One page of the bill's fee lines, lines [first, first + count).
std::unique_ptr<CAPPParamItem> BillLineChunk(int first, int count)
{
    auto reply = std::make_unique<CAPPParamItem>();
    reply->AddChild("code", "0");
    reply->AddChild("tag", CRZCustomerBillDetailSubDlg::kList);
    reply->AddChild("offset", std::to_string(first));
    reply->AddChild("rows", std::to_string(count));
    CAPPParamItem* items = reply->AddArray("items");
    for (int n = first; n < first + count; ++n) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(200000 + n));
        item->AddChild("charge_id", std::to_string(90000 + n));
        item->AddChild("charge_no", "SF26" + std::to_string(100000 + n));
        item->AddChild("billing_date", "2026-12-15");
        item->AddChild("fee_code", "storage_fee");
        item->AddChild("fee_name", "storage");
        item->AddChild("qty", std::to_string(10 + n % 50));
        item->AddChild("rate", "3.5");
        item->AddChild("base_charge", std::to_string(35 + n % 175));
        item->AddChild("total_fee", std::to_string(35 + n % 175));
        item->AddChild("charge_adjust", "0");
        item->AddChild("customer_bill_id", "76101");
    }
    return reply;
}

// The service's confirmation that the line of that id left the bill.
std::unique_ptr<CAPPParamItem> RemovalReply(const std::string& id)
{
    auto reply = std::make_unique<CAPPParamItem>();
    reply->AddChild("code", "0");
    reply->AddChild("tag", CRZCustomerBillDetailSubDlg::kList);
    reply->AddChild("api", CRZCustomerBillDetailSubDlg::kDeletePath);
    CAPPParamItem* item = reply->AddArray("items")->AddObject("item");
    item->AddChild("id", id);
    item->AddChild("is_deleted", "1");
    return reply;
}

// The mean microseconds of one line's removal from a bill of that many lines.
double MeanRemovalUs(int lines)
{
    auto bill = std::make_unique<CRZCustomerBillDlg>(nullptr);
    bill->SetDialogSize(1400, 900);
    bill->m_editNew = 1;
    bill->Create(CRZBaseDlg::kEmptyTemplate, nullptr);
    CRZCustomerBillDetailSubDlg* detail = bill->DetailPage();
    CMyListCtrl* grid = detail != nullptr ? detail->LineGrid() : nullptr;
    if (grid == nullptr)
        return 0;
    for (int first = 0; first < lines; first += kBillChunk) {
        auto chunk = BillLineChunk(first, kBillChunk);
        detail->OnQueryData(chunk.get());
    }
    if (grid->GetItemCount() != lines)
        return 0;
    double total = 0;
    for (int removal = 0; removal < kBillRemovals; ++removal) {
        const int rowId = grid->GetRowId(grid->GetItemCount() / 2);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            return 0;
        auto reply = RemovalReply(record->GetValue("id").str());
        const double start = BillNowUs();
        grid->SetCheck(rowId, 0, 1);
        (void)detail->CountChecked(record, TRUE);
        detail->OnDeleteReply(reply.get());
        total += BillNowUs() - start;
    }
    const bool allGone = grid->GetItemCount() == lines - kBillRemovals;
    bill->DestroyWindow();
    return allGone ? total / kBillRemovals : 0;
}

// The mean microseconds of one adjusted line's refresh in a bill of that many lines.
double MeanAdjustmentUs(int lines)
{
    auto bill = std::make_unique<CRZCustomerBillDlg>(nullptr);
    bill->SetDialogSize(1400, 900);
    bill->m_editNew = 1;
    bill->Create(CRZBaseDlg::kEmptyTemplate, nullptr);
    CRZCustomerBillDetailSubDlg* detail = bill->DetailPage();
    CMyListCtrl* grid = detail != nullptr ? detail->LineGrid() : nullptr;
    if (grid == nullptr)
        return 0;
    for (int first = 0; first < lines; first += kBillChunk) {
        auto chunk = BillLineChunk(first, kBillChunk);
        detail->OnQueryData(chunk.get());
    }
    if (grid->GetItemCount() != lines)
        return 0;
    double total = 0;
    int refreshed = 0;
    for (int adjustment = 0; adjustment < kBillRemovals; ++adjustment) {
        const int line = (adjustment * 37) % lines;
        auto reply = BillLineChunk(line, 1);
        reply->FindChild("items")->children.front()->SetChildValue("charge_adjust", "-5");
        const double start = BillNowUs();
        detail->OnLookupData(reply.get());
        total += BillNowUs() - start;
        const CRZTable* shown = grid->GetItemData(grid->FindItemByRecordId(200000 + line));
        refreshed += shown != nullptr && shown->GetValue("charge_adjust") == "-5" ? 1 : 0;
    }
    const bool allRefreshed = refreshed == kBillRemovals && grid->GetItemCount() == lines;
    bill->DestroyWindow();
    return allRefreshed ? total / kBillRemovals : 0;
}

void BM_CustomerBillLineAdjustment(benchmark::State& state)
{
    SetUpBillProgram();
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small = MeanAdjustmentUs(400);
        large = MeanAdjustmentUs(4000);
    }
    state.counters["adjustment_us_400"] = small;
    state.counters["adjustment_us_4000"] = large;
    state.counters["4000_over_400"] = small > 0 ? large / small : 0;
}

void BM_CustomerBillLineRemoval(benchmark::State& state)
{
    SetUpBillProgram();
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small = MeanRemovalUs(400);
        large = MeanRemovalUs(4000);
    }
    state.counters["removal_us_400"] = small;
    state.counters["removal_us_4000"] = large;
    state.counters["4000_over_400"] = small > 0 ? large / small : 0;
}

} // namespace

BENCHMARK(BM_CustomerBillLineRemoval)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CustomerBillLineAdjustment)->Unit(benchmark::kMillisecond)->Iterations(3);
