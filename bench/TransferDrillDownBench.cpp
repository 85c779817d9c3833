// The transfer orders of a statement line (中转单查询结果) loaded as the service sends them: the
// rows arrive in chunks of 40, each shown in one update batch of the grid, up to 4,000 rows. The
// time for 4,000 rows over that for 400 shows whether a chunk's cost grows with the rows already
// shown (goal: at most 12 times). Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/drilldown/RZTMSTransferOrderListDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

#include <map>
#include <memory>
#include <string>

namespace
{

constexpr int kTransferChunk = 40;

void SetUpTransferBenchProgram()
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

void TransferBenchChunk(CAPPParamItem& rows, int from, int count)
{
    for (int i = from; i < from + count; ++i) {
        CAPPParamItem* row = rows.AddObject("item");
        row->AddChild("id", std::to_string(720000 + i));
        row->AddChild("number", "ZZ" + std::to_string(2612000000 + i));
        row->AddChild("accept_date", "2026-12-16");
        row->AddChild("origin_station", "杭州");
        row->AddChild("dest_station", "上海");
        row->AddChild("goods_name", "布匹");
        row->AddChild("total_fee", "125.00");
        row->AddChild("v_total_fee", "60.00");
        row->AddChild("prepay", "60.00");
        row->AddChild("v_prepay", "60.00");
        row->AddChild("monthly", "65.00");
        row->AddChild("piece", "12");
        row->AddChild("weight", "310.5");
        row->AddChild("volume", "1.2");
        row->AddChild("consignor_name", "杭州华联电器有限公司");
        row->AddChild("consignee_name", "上海国美物流中心");
    }
}

CRZTMSTransferOrderListDlg& TransferListDialog()
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static auto& dialog = *new std::unique_ptr<CRZTMSTransferOrderListDlg>;
    if (dialog)
        return *dialog;
    SetUpTransferBenchProgram();
    dialog = std::make_unique<CRZTMSTransferOrderListDlg>(nullptr);
    dialog->SetDialogSize(1200, 700);
    // Without a department or carrier the first query goes nowhere: the bench feeds the rows.
    dialog->Create(CRZBaseDlg::kEmptyTemplate, nullptr);
    return *dialog;
}

void BM_TransferDrillDownLoad(benchmark::State& state)
{
    const int total = static_cast<int>(state.range(0));
    CRZTMSTransferOrderListDlg& dialog = TransferListDialog();
    CControlItem* list = dialog.FindItem(CRZTMSTransferOrderListDlg::kList);
    int shown = 0;
    for (auto _ : state) {
        for (int offset = 0; offset < total; offset += kTransferChunk) {
            state.PauseTiming();
            CAPPParamItem chunk;
            TransferBenchChunk(chunk, offset, kTransferChunk);
            state.ResumeTiming();
            dialog.FillListFromReply(list, &chunk, offset);
        }
        shown = dialog.GetMainListControl()->GetItemCount();
    }
    if (shown != total)
        state.SkipWithError("not every row was shown");
    state.counters["rows"] = static_cast<double>(total);
}

} // namespace

BENCHMARK(BM_TransferDrillDownLoad)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
