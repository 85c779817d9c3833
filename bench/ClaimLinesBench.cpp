// A claim editor holding 400 and then 4,000 lines. One line's quantity is edited again and
// again, as the grid reports a cell edit: the line's amount and the claim amount are worked out
// each time. The mean edit at 4,000 lines over the mean at 400 (same run) shows whether an edit
// costs by the line edited rather than by the lines held (goal 1.25 or less).
// Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/claims/RZExpenseDlg.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"

#include <memory>
#include <string>

#include <time.h>

namespace
{

// Monotonic microseconds (<chrono> does not build under the GBK execution character set).
double ClaimNowUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

constexpr int kClaimEdits = 200;

void SetUpClaimProgram()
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

// The mean microseconds of one quantity edit in a claim of that many lines.
double MeanEditUs(int lines)
{
    auto claim = std::make_unique<CRZExpenseDlg>(nullptr);
    claim->SetDialogSize(1000, 640);
    claim->m_editNew = 1;
    claim->Create(CRZBaseDlg::kEmptyTemplate, nullptr);
    CControlItem* list = claim->FindItemIn(CRZExpenseDlg::kTable, CRZExpenseDlg::kLineList);
    CMyListCtrl* grid = ListGridOf(list);
    if (list == nullptr || grid == nullptr)
        return 0;
    grid->BeginUpdate();
    for (int n = 0; n < lines; ++n) {
        auto* line = new CRZTable;
        line->SetValue("fee_name", "fee");
        line->SetValue("price", std::to_string(10 + n % 90).c_str());
        line->SetValue("quantity", "1");
        line->SetValue("amount", std::to_string(10 + n % 90).c_str());
        if (claim->AddRecordToList(line, list, grid->GetItemCount()) == 0)
            delete line;
    }
    grid->EndUpdate();
    int quantityColumn = -1;
    for (int index = 0; index < grid->GetColumnCount(); ++index)
        if (const ColumnInfo* column = grid->GetColumn(index);
            column != nullptr && column->Name() == "quantity")
            quantityColumn = index;
    const int rowId = grid->GetRowId(lines / 2);
    double total = 0;
    for (int edit = 0; edit < kClaimEdits; ++edit) {
        const CString quantity(std::to_string(1 + edit % 7).c_str());
        const double start = ClaimNowUs();
        (void)grid->SetItemTextByName(rowId, "quantity", quantity);
        claim->OnListRowChanged(static_cast<WPARAM>(list->id), MakeGridCellParam(quantityColumn, rowId));
        total += ClaimNowUs() - start;
    }
    claim->DestroyWindow();
    return total / kClaimEdits;
}

void BM_ClaimLineEdit(benchmark::State& state)
{
    SetUpClaimProgram();
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small = MeanEditUs(400);
        large = MeanEditUs(4000);
    }
    state.counters["edit_us_400"] = small;
    state.counters["edit_us_4000"] = large;
    state.counters["4000_over_400"] = small > 0 ? large / small : 0;
}

} // namespace

BENCHMARK(BM_ClaimLineEdit)->Unit(benchmark::kMillisecond)->Iterations(3);
