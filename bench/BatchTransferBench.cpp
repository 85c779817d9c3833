// The batch transfer dialog at 1,000 and 10,000 waybills:
// - a batch made whole: the waybills added through a picker that hands them straight back, the
//   freight shared by weight over the rows, and the save body with one order per row built;
// - the share step alone on the loaded grid, beside the sharing helper on plain rows of the
//   same bases.
// items_per_second is rows per second: at 10,000 against 1,000 it shows whether a row's cost
// grows with the batch; the share step over the plain helper shows what the grid adds.
// Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/batchtransfer/BatchFeeShares.h"
#include "Tavo/tms/batchtransfer/BatchTransferCreators.h"
#include "Tavo/tms/batchtransfer/RZTMSTransferOrderBatchDlg.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

int g_pickedWaybills = 0;

// A waybill's weight with tenths, so that shares by weight are never even.
std::string BenchWeight(int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d", 20 + i % 480, i % 10);
    return text;
}

// The picker as a user leaves it: the waybills chosen, OK pressed.
class CBenchPicker : public CStowageAddGoodsSubDlg
{
  public:
    using CStowageAddGoodsSubDlg::CStowageAddGoodsSubDlg;
    INT_PTR DoModal() override
    {
        for (int i = 0; i < g_pickedWaybills; ++i) {
            auto* waybill = new CRZTable;
            const std::string id = std::to_string(600000 + i);
            waybill->SetValue("shipping_order_id", id.c_str());
            waybill->SetValue("number", ("HZ2612" + id).c_str());
            waybill->SetValue("piece", std::to_string(1 + i % 9).c_str());
            waybill->SetValue("weight", BenchWeight(i).c_str());
            waybill->SetValue("volume", "0.85");
            waybill->SetValue("total_fee", "120.00");
            waybill->SetValue("consignee_name", "上海华联商贸有限公司");
            waybill->SetValue("goods_name", "家电");
            resultSet.AddTable(waybill);
        }
        return IDOK;
    }
};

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
    // The local store the dialog reads its option boxes from and keeps the settlement type in,
    // as after start-up (statements not traced).
    char folder[] = "/tmp/bench-batch-XXXXXX";
    LogThreshold = 1;
    if (mkdtemp(folder) != nullptr)
        (void)theLogisticsDB.Open((std::string(folder) + "/tavo.db").c_str());
    (void)theLogisticsDB.MigrateLocalTables();
    RegisterBatchTransferCreators();
    RegisterDialogCreator("CStowageAddGoodsSubDlg", [](const DialogOpenArgs& args) {
        auto picker = std::make_unique<CBenchPicker>(args.owner);
        picker->mode = args.mode;
        return std::unique_ptr<CMyDialog>(std::move(picker));
    });
}

// A new batch to one outside carrier, its freight shared by weight.
std::unique_ptr<CRZTMSTransferOrderBatchDlg> OpenBatch()
{
    DialogOpenArgs args;
    args.width = 1200;
    args.height = 720;
    args.newRecord = true;
    args.SetField("out_type", "outsource");
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransferOrderBatchDlg", args);
    auto* batch = dynamic_cast<CRZTMSTransferOrderBatchDlg*>(made.get());
    if (batch == nullptr)
        return nullptr;
    (void)made.release();
    std::unique_ptr<CRZTMSTransferOrderBatchDlg> owned(batch);
    if (!owned->Create(CRZBaseDlg::kEmptyTemplate, nullptr))
        return nullptr;
    owned->SetItemValue(CRZTMSTransferOrderBatchDlg::kTable, "shared_type", "r_weight");
    owned->SetItemValue(CRZTMSTransferOrderBatchDlg::kTable, "freight", "98765.43");
    owned->SetItemValue(CRZTMSTransferOrderBatchDlg::kTable, "delivery_fee", "1234.56");
    return owned;
}

size_t SavedOrders(CRZTMSTransferOrderBatchDlg& batch)
{
    const std::unique_ptr<CAPPParamItem> body(batch.BuildSaveRequest());
    const CAPPParamItem* items = body != nullptr ? body->FindChild("items") : nullptr;
    return items != nullptr ? items->children.size() : 0;
}

void BM_BatchAddedSharedAndSaved(benchmark::State& state)
{
    SetUpBenchProgram();
    const int rows = static_cast<int>(state.range(0));
    g_pickedWaybills = rows;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CRZTMSTransferOrderBatchDlg> batch = OpenBatch();
        if (!batch) {
            state.SkipWithError("the batch dialog did not open");
            return;
        }
        state.ResumeTiming();
        batch->OnAdd(0, 1912);
        const size_t saved = SavedOrders(*batch);
        state.PauseTiming();
        if (saved != static_cast<size_t>(rows))
            state.SkipWithError("the save body does not hold one order per waybill");
        batch->DestroyWindow();
        batch.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// The share step of the dialog over a grid already holding the rows.
void BM_BatchShareStepInTheDialog(benchmark::State& state)
{
    SetUpBenchProgram();
    const int rows = static_cast<int>(state.range(0));
    g_pickedWaybills = rows;
    std::unique_ptr<CRZTMSTransferOrderBatchDlg> batch = OpenBatch();
    if (batch)
        batch->OnAdd(0, 1912);
    if (!batch || batch->Grid() == nullptr || batch->Grid()->GetItemCount() != rows) {
        state.SkipWithError("the batch holds the wrong rows");
        return;
    }
    for (auto _ : state)
        batch->ShareFees();
    state.SetItemsProcessed(state.iterations() * rows);
    // Its windows go while the program's windowing still stands.
    batch->DestroyWindow();
}

// The sharing helper on plain rows of the same weights.
void BM_BatchShareHelperOnPlainRows(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::vector<BatchShareRow> rows(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        rows[static_cast<size_t>(i)].basis = BenchWeight(i).c_str();
    const std::array<INT64, 3> totals = {9876543, 123456, 0};
    for (auto _ : state) {
        BatchShareResult shared = ShareBatchFees("r_weight", totals, rows);
        benchmark::DoNotOptimize(shared.shares.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_BatchAddedSharedAndSaved)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchShareStepInTheDialog)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchShareHelperOnPlainRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
