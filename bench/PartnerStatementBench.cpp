// A T-order customer statement at 1,000 and 20,000 lines in its editor window:
// - an adjust_fee typed in one line, as the grid reports the edit (the receivable recounts
//   that line only), with the header checked against a sum of every line afterwards;
// - a data event about the T order of one line (the lines are indexed once);
// - a picked line taken off a statement not saved yet, as 删除 does, with both header amounts
//   checked against a sum of every line left and against the editor's own whole recount.
// Cost per edit or event at 20,000 lines over that at 1,000 shows whether it grows with the
// lines. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/partners/RZFinanceTOrderStatementDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace
{

std::string PartnerBenchMoney(long long cents)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    return text;
}

class CBenchTOrderDlg : public CRZFinanceTOrderStatementDlg
{
  public:
    // The event's re-query has no service here.
    void ReloadRecord(const CString& /*queryType*/) override { ++reloads; }
    int reloads = 0;
};

void SetUpPartnerBenchProgram()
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

struct OpenTOrderStatement {
    std::unique_ptr<CBenchTOrderDlg> dialog;
    CMyListCtrl* grid = nullptr;
};

// A saved statement in waiting whose lines arrived: every line a T order with odd cents.
OpenTOrderStatement& TOrderStatementOf(int lines)
{
    // Kept to the end of the run: dialogs destroyed after the program's windows are gone crash.
    static auto& open = *new std::map<int, OpenTOrderStatement>;
    OpenTOrderStatement& statement = open[lines];
    if (statement.dialog)
        return statement;
    SetUpPartnerBenchProgram();
    statement.dialog = std::make_unique<CBenchTOrderDlg>();
    CBenchTOrderDlg& dlg = *statement.dialog;
    dlg.SetDialogSize(1200, 700);
    dlg.m_editNew = 1;
    dlg.m_record.SetValue("department_id", "12");
    dlg.Create(CRZFinanceStatementDlg::kTemplate, nullptr);
    dlg.m_editNew = 0;
    dlg.m_record.SetValue("id", "86001");
    CAPPParamItem rows;
    for (int i = 0; i < lines; ++i) {
        CAPPParamItem* row = rows.AddObject("item");
        row->AddChild("id", std::to_string(900000 + i));
        row->AddChild("order_id", std::to_string(690000 + i));
        row->AddChild("total_fee", PartnerBenchMoney(10007 + i % 997));
        row->AddChild("v_total_fee", PartnerBenchMoney(i % 7 == 0 ? 1003 : 0));
        row->AddChild("adjust_fee", i % 11 == 0 ? "-2.50" : "");
    }
    dlg.FillListFromReply(dlg.FindItem(dlg.m_itemTable), &rows, 0);
    dlg.m_record.SetValue("statement_state", "waiting");
    statement.grid = dynamic_cast<CMyListCtrl*>(dlg.FindItem(dlg.m_itemTable)->window);
    return statement;
}

// The line of a picked T order: its fee with odd cents, now and then something received.
CRZTable* PickedLine(int n)
{
    auto* line = new CRZTable;
    line->SetValue("order_id", std::to_string(690000 + n).c_str());
    line->SetValue("total_fee", PartnerBenchMoney(10007 + n % 997).c_str());
    line->SetValue("v_total_fee", PartnerBenchMoney(n % 7 == 0 ? 1003 : 0).c_str());
    return line;
}

// A statement not saved yet whose lines were all picked.
OpenTOrderStatement& PickedStatementOf(int lines)
{
    // Kept to the end of the run: dialogs destroyed after the program's windows are gone crash.
    static auto& open = *new std::map<int, OpenTOrderStatement>;
    OpenTOrderStatement& statement = open[lines];
    if (statement.dialog)
        return statement;
    SetUpPartnerBenchProgram();
    statement.dialog = std::make_unique<CBenchTOrderDlg>();
    CBenchTOrderDlg& dlg = *statement.dialog;
    dlg.SetDialogSize(1200, 700);
    dlg.m_editNew = 1;
    dlg.m_record.SetValue("department_id", "12");
    dlg.Create(CRZFinanceStatementDlg::kTemplate, nullptr);
    // Picked orders join the lines one by one, as the picker hands them over.
    CControlItem* list = dlg.FindItem(dlg.m_itemTable);
    statement.grid = dynamic_cast<CMyListCtrl*>(list->window);
    statement.grid->BeginUpdate();
    for (int i = 0; i < lines; ++i)
        dlg.AddItemRow(list, PickedLine(i));
    statement.grid->EndUpdate();
    return statement;
}

// The receivable and received amounts the header shows.
std::pair<long long, long long> HeaderAmounts(CBenchTOrderDlg& dlg)
{
    return {ParseFixedPoint(dlg.GetItemValue(dlg.m_tableName, "receivable").str(), 2),
            ParseFixedPoint(dlg.GetItemValue(dlg.m_tableName, "v_receivable").str(), 2)};
}

// The header after one removal, which took the removed line's amounts out only, equals a sum
// over every line left and what the editor's own count of every line gives.
bool RemovalLeavesWholeSums(CBenchTOrderDlg& dlg)
{
    const std::pair<long long, long long> kept = HeaderAmounts(dlg);
    std::pair<long long, long long> whole;
    for (const CRZTable* line : dlg.FindTableContainer(dlg.m_itemTable)->Records()) {
        whole.first += ParseFixedPoint(line->GetValue("total_fee").str(), 2) +
                       ParseFixedPoint(line->GetValue("adjust_fee").str(), 2);
        whole.second += ParseFixedPoint(line->GetValue("v_total_fee").str(), 2);
    }
    const long long visited = dlg.LinesVisited();
    dlg.ComputeTotals(); // nothing pending: every line is counted again
    const bool recounted = dlg.LinesVisited() - visited ==
                           static_cast<long long>(dlg.FindTableContainer(dlg.m_itemTable)->Records().size());
    return recounted && kept == whole && HeaderAmounts(dlg) == whole;
}

void BM_TOrderRemoveOnePickedLine(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    OpenTOrderStatement& statement = PickedStatementOf(lines);
    CBenchTOrderDlg& dlg = *statement.dialog;
    CMyListCtrl* grid = statement.grid;
    CControlItem* list = dlg.FindItem(dlg.m_itemTable);
    if (grid == nullptr || list == nullptr) {
        state.SkipWithError("no line grid");
        return;
    }
    dlg.ComputeTotals();
    int next = lines;
    for (auto _ : state) {
        grid->SetCurSel(grid->GetItemCount() / 2);
        dlg.DeleteRecord(0, 0);
        state.PauseTiming();
        // Another order is picked in its place, so every round removes from as many lines.
        dlg.AddItemRow(list, PickedLine(next++));
        dlg.ComputeTotals();
        // The lines are shown again, as the window is painted before the user's next 删除: the
        // removal then starts as it does for the user, not from caches the whole recount above
        // (which reads every line) has just filled with the lines.
        grid->BlitToScreen();
        state.ResumeTiming();
    }
    if (static_cast<int>(dlg.FindTableContainer(dlg.m_itemTable)->Records().size()) != lines)
        state.SkipWithError("a removal took no line or more than one");
    // One more removal, its header against whole counts; then the statement is as it was.
    grid->SetCurSel(grid->GetItemCount() / 2);
    const long long visited = dlg.LinesVisited();
    dlg.DeleteRecord(0, 0);
    if (dlg.LinesVisited() - visited != 1)
        state.SkipWithError("the removal counted the other lines again");
    if (!RemovalLeavesWholeSums(dlg))
        state.SkipWithError("the header after the removal differs from a whole count");
    dlg.AddItemRow(list, PickedLine(next));
    dlg.ComputeTotals();
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_TOrderAdjustOneLine(benchmark::State& state)
{
    OpenTOrderStatement& statement = TOrderStatementOf(static_cast<int>(state.range(0)));
    CBenchTOrderDlg& dlg = *statement.dialog;
    CMyListCtrl* grid = statement.grid;
    const ColumnInfo* column = grid != nullptr ? grid->FindColumnByName("adjust_fee") : nullptr;
    if (column == nullptr) {
        state.SkipWithError("no adjust_fee column");
        return;
    }
    const int rowId = grid->GetRowId(grid->GetItemCount() / 2);
    const int listId = dlg.FindItem(dlg.m_itemTable)->id;
    const LPARAM cell = MakeGridCellParam(column->m_index, rowId);
    dlg.ComputeTotals(); // the whole count once, as the first edit makes it
    long long n = 0;
    for (auto _ : state) {
        grid->SetItemTextByName(rowId, "adjust_fee", (++n % 2) != 0 ? "-1.25" : "3.5");
        dlg.OnListRowChanged(static_cast<WPARAM>(listId), cell);
    }
    // The kept receivable equals a sum over every line.
    long long whole = 0;
    for (const CRZTable* line : dlg.FindTableContainer(dlg.m_itemTable)->Records())
        whole += ParseFixedPoint(line->GetValue("total_fee").str(), 2) +
                 ParseFixedPoint(line->GetValue("adjust_fee").str(), 2);
    if (ParseFixedPoint(dlg.GetItemValue(dlg.m_tableName, "receivable").str(), 2) != whole)
        state.SkipWithError("the kept receivable differs from a whole count");
    state.counters["lines"] = static_cast<double>(state.range(0));
}

void BM_TOrderEventOnOneLine(benchmark::State& state)
{
    OpenTOrderStatement& statement = TOrderStatementOf(static_cast<int>(state.range(0)));
    CBenchTOrderDlg& dlg = *statement.dialog;
    CAPPParamItem row;
    row.AddChild("id", std::to_string(690000 + state.range(0) / 2));
    for (auto _ : state)
        dlg.RefreshEventRow("rz_t_order", &row);
    if (dlg.reloads == 0)
        state.SkipWithError("the event found no line");
    state.counters["lines"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_TOrderAdjustOneLine)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TOrderEventOnOneLine)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TOrderRemoveOnePickedLine)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
