// The sales-side location stock tab's hot steps, each at 1,000 and 10,000 rows so that the two
// can be compared in one run: one changed stock row applied to the list (as a hold's answer
// comes back), one tick given and taken with the button states that follow, and the button
// states alone with two rows ticked. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/pss/stock/RZPSSLocationInventorySubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

namespace
{

// Fills a stock tab with made-up rows and times three steps on it: a changed row, a tick, and the
// button states. MakePssStockTab does all the building before the timed loop, and each benchmark
// takes its row count from state.range(0). The tab is created inside the host window and points to
// it, so the host comes first in the struct and is destroyed last, both by the benchmarks'
// DestroyWindow calls and by the members' own order.
struct PssStockTab {
    std::unique_ptr<CRZBaseDlg> host;
    std::unique_ptr<CRZPSSLocationInventorySubDlg> tab;
};

PssStockTab MakePssStockTab(int rows)
{
    platform::test::EnsureApplication();
    InstallItemWindows();
    // The library may run a benchmark function several times to find its iteration count, and each
    // run comes through here; the definitions are loaded only when the layout is not there yet.
    if (!theTableContainer.FindUITable(CRZPSSLocationInventorySubDlg::kLayout))
        theTableContainer.LoadDefinitions();
    PssStockTab made;
    made.host = std::make_unique<CRZBaseDlg>(CRZBaseDlg::kEmptyTemplate, nullptr);
    made.host->SetDialogSize(1300, 800);
    (void)made.host->Create(CRZBaseDlg::kEmptyTemplate);
    made.tab = std::make_unique<CRZPSSLocationInventorySubDlg>(made.host.get());
    // Set before Create, so that it holds while the window is being made; the loop below is what
    // fills the list.
    made.tab->m_autoQuery = 0;
    (void)made.tab->Create(CRZMainClientSubDlg::kTemplate, made.host.get());
    made.tab->MoveWindow(0, 0, 1280, 760);
    CMyListCtrl* grid = made.tab->GetMainListControl();
    CControlItem* list = made.tab->FindItem(CRZPSSLocationInventorySubDlg::kList);
    // The rows go in between BeginUpdate and EndUpdate, as one batch for the grid.
    grid->BeginUpdate();
    for (int row = 0; row < rows; ++row) {
        auto* record = new CRZTable;
        record->SetValue("id", std::to_string(100000 + row).c_str());
        record->SetValue("number", "ZT-1001");
        record->SetValue("stock", std::to_string(5 + row % 20).c_str());
        // Every seventh row is held: rows 0, 7 and so on to 994, which is 143 of 1,000.
        record->SetValue("is_hold", row % 7 == 0 ? "1" : "0");
        record->SetValue("lc", ("A-" + std::to_string(row)).c_str());
        (void)made.tab->AddRecordToList(record, list, -1);
    }
    grid->EndUpdate();
    // Runs what the filling left queued, so that it does not land in the first timed iteration.
    platform::test::ProcessEvents();
    return made;
}

void BM_PssLocation_EventRow(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    PssStockTab made = MakePssStockTab(rows);
    CControlItem* list = made.tab->FindItem(CRZPSSLocationInventorySubDlg::kList);
    // Alternates the hold so that each answer differs from the row as it stands. The middle row,
    // 500 or 5000, starts with no hold and a stock of 5: the first pass changes both, later ones
    // only the hold.
    int held = 0;
    for (auto _ : state) {
        CAPPParamItem items;
        CAPPParamItem* item = items.AddObject("item");
        item->AddChild("id", std::to_string(100000 + rows / 2));
        item->AddChild("is_hold", held++ % 2 == 0 ? "1" : "0");
        item->AddChild("stock", "9");
        made.tab->ApplyRowsToList(list, &items);
        platform::test::ProcessEvents();
    }
    made.tab->DestroyWindow();
    made.host->DestroyWindow();
}

void BM_PssLocation_Tick(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    PssStockTab made = MakePssStockTab(rows);
    CMyListCtrl* grid = made.tab->GetMainListControl();
    // SetCheck takes a row's id, not its position, so the middle position is translated once,
    // outside the timing.
    const int rowId = grid->GetRowId(rows / 2);
    int ticked = 0;
    for (auto _ : state) {
        // As a click ticks it: the grid tells the page, whose buttons follow.
        grid->SetCheck(rowId, 0, ++ticked % 2, 1);
        platform::test::ProcessEvents();
    }
    made.tab->DestroyWindow();
    made.host->DestroyWindow();
}

void BM_PssLocation_ButtonStates(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    PssStockTab made = MakePssStockTab(rows);
    CMyListCtrl* grid = made.tab->GetMainListControl();
    // Ticks positions 3 and rows - 3, near the two ends: 3 and 997 of 1,000. The events are run
    // before the loop, which leaves UpdateButtons alone in the timing.
    grid->SetCheck(grid->GetRowId(3), 0, 1, 1);
    grid->SetCheck(grid->GetRowId(rows - 3), 0, 1, 1);
    platform::test::ProcessEvents();
    for (auto _ : state)
        made.tab->UpdateButtons();
    made.tab->DestroyWindow();
    made.host->DestroyWindow();
}

} // namespace

// A step that walks the whole list should take about ten times as long at the second size; one
// that touches only its row should stay level.
BENCHMARK(BM_PssLocation_EventRow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PssLocation_Tick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PssLocation_ButtonStates)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
