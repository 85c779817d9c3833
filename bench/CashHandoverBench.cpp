// The cash hand-over sheet listing 400 and 4,000 receipts: one receipt taken in from the picker's
// result (row, colours, record list, total) and removed again as a fresh row. The time of one
// add and remove at 4,000 over that at 400, from the same run, should stay at 1.25 or less: the
// total moves by the row's amount, no pass over the listed rows. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/cash/RZHandoverDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <map>
#include <string>

namespace
{

void SetUpHandoverBenchProgram()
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

// A new sheet listing `receipts` receipts of 12.34 to 24.67.
CRZHandoverDlg& SheetWith(int receipts)
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static std::map<int, CRZHandoverDlg*> sheets;
    if (CRZHandoverDlg* made = sheets[receipts])
        return *made;
    SetUpHandoverBenchProgram();
    auto* sheet = new CRZHandoverDlg(nullptr);
    sheet->m_editNew = 1;
    sheet->SetDialogSize(1200, 720);
    sheet->Create(CRZBaseDlg::kEmptyTemplate, nullptr);
    CAPPParamItem rows;
    for (int i = 0; i < receipts; ++i) {
        CAPPParamItem* row = rows.AddObject("item");
        row->AddChild("id", std::to_string(700000 + i));
        row->AddChild("cash_number", "SK26" + std::to_string(10000000 + i));
        row->AddChild("number", "HZ" + std::to_string(2612000000 + i));
        row->AddChild("consignor_name", "杭州天禾电器有限公司");
        row->AddChild("settlement_type", i % 3 == 0 ? "prepay" : "collect");
        row->AddChild("amount", FixedToString(1234 + i % 1234, 2));
        row->AddChild("cash_status", "waiting");
    }
    sheet->FillListFromReply(sheet->FindItem(CRZHandoverDlg::kList), &rows, 0);
    sheet->RecalcAmount();
    sheets[receipts] = sheet;
    return *sheet;
}

void BM_AddAndRemoveOneReceipt(benchmark::State& state)
{
    const int receipts = static_cast<int>(state.range(0));
    CRZHandoverDlg& sheet = SheetWith(receipts);
    CRZTableContainer* listed = sheet.FindTableContainer(CRZHandoverDlg::kList);
    auto* grid = dynamic_cast<CMyListCtrl*>(sheet.FindItem(CRZHandoverDlg::kList)->window);
    if (listed == nullptr || grid == nullptr || static_cast<int>(listed->Records().size()) != receipts) {
        state.SkipWithError("the sheet does not list its receipts");
        return;
    }
    const INT64 total = sheet.RowsTotal();
    for (auto _ : state) {
        CRZTableContainer chosen;
        auto* receipt = new CRZTable;
        receipt->SetValue("cash_id", "9709");
        receipt->SetValue("cash_number", "SK2610200009");
        receipt->SetValue("amount", "66.60");
        chosen.AddTable(receipt);
        (void)sheet.AddReceipts(chosen);
        grid->SetCurSel(grid->GetItemCount() - 1);
        sheet.DeleteRecord(0, 0);
    }
    if (sheet.RowsTotal() != total || static_cast<int>(listed->Records().size()) != receipts)
        state.SkipWithError("the sheet did not come back to its receipts and total");
    state.counters["receipts"] = receipts;
}

BENCHMARK(BM_AddAndRemoveOneReceipt)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
