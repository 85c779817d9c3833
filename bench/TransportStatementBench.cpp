// A transfer statement at 1,000 and 20,000 lines in its editor window:
// - an adjust_fee typed in one line, as the grid reports the edit (the totals recount that
//   line only), with the header checked against a whole count afterwards;
// - a data event about the transfer order of one line (the lines are indexed once).
// Cost per edit or event at 20,000 lines over that at 1,000 shows whether it grows with the
// lines. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/transport/RZFinanceTransferOrderStatementDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace
{

std::string BenchMoney(long long cents)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    return text;
}

// The editor with the adjustment columns a user keeps in the grid's layout.
class CBenchTransferDlg : public CRZFinanceTransferOrderStatementDlg
{
  public:
    void BuildListColumns(CControlItem* list) override
    {
        CRZFinanceTransferOrderStatementDlg::BuildListColumns(list);
        if (const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str()))
            (void)AddTableItem(list, table, "adjust_fee");
    }
    // The event's re-query has no service here.
    void ReloadRecord(const CString& /*queryType*/) override { ++reloads; }
    int reloads = 0;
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
}

struct OpenStatement {
    std::unique_ptr<CBenchTransferDlg> dialog;
    CMyListCtrl* grid = nullptr;
};

// A saved statement in waiting whose lines arrived: every line a transfer order with odd cents.
OpenStatement& StatementOf(int lines, bool forEvents)
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static auto& open = *new std::map<std::pair<int, bool>, OpenStatement>;
    OpenStatement& statement = open[{lines, forEvents}];
    if (statement.dialog)
        return statement;
    SetUpBenchProgram();
    statement.dialog = std::make_unique<CBenchTransferDlg>();
    CBenchTransferDlg& dlg = *statement.dialog;
    dlg.SetDialogSize(1200, 700);
    dlg.m_editNew = 1;
    dlg.m_record.SetValue("department_id", "12");
    dlg.Create(CRZFinanceStatementDlg::kTemplate, nullptr);
    dlg.m_editNew = 0;
    dlg.m_record.SetValue("id", "82001");
    CAPPParamItem rows;
    for (int i = 0; i < lines; ++i) {
        CAPPParamItem* row = rows.AddObject("item");
        row->AddChild("id", std::to_string(900000 + i));
        row->AddChild("transfer_order_id", std::to_string(750000 + i));
        row->AddChild("monthly", BenchMoney(10007 + i % 997));
        row->AddChild("collect", BenchMoney(i % 13 == 0 ? 4501 : 0));
        row->AddChild("v_prepay", BenchMoney(i % 7 == 0 ? 1003 : 0));
        row->AddChild("is_delivery", i % 3 == 0 ? "1" : "0");
        row->AddChild("c_collect", BenchMoney(2009));
    }
    dlg.FillListFromReply(dlg.FindItem(dlg.m_itemTable), &rows, 0);
    dlg.m_record.SetValue("statement_state", "waiting");
    if (!forEvents)
        dlg.OnAdjust(0, 1374);
    statement.grid = dynamic_cast<CMyListCtrl*>(dlg.FindItem(dlg.m_itemTable)->window);
    return statement;
}

void BM_TransferAdjustOneLine(benchmark::State& state)
{
    OpenStatement& statement = StatementOf(static_cast<int>(state.range(0)), false);
    CBenchTransferDlg& dlg = *statement.dialog;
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
    const std::string kept = dlg.GetItemValue(dlg.m_tableName, "payable").str();
    dlg.SetItemValue(dlg.m_tableName, "sub_damage", "0"); // any option change counts every line
    dlg.ComputeTotals();
    if (dlg.GetItemValue(dlg.m_tableName, "payable").str() != kept)
        state.SkipWithError("the kept totals differ from a whole count");
    state.counters["lines"] = static_cast<double>(state.range(0));
}

void BM_TransferEventOnOneLine(benchmark::State& state)
{
    OpenStatement& statement = StatementOf(static_cast<int>(state.range(0)), true);
    CBenchTransferDlg& dlg = *statement.dialog;
    CAPPParamItem row;
    row.AddChild("id", std::to_string(750000 + state.range(0) / 2));
    for (auto _ : state)
        dlg.RefreshEventRow("rz_transfer_order", &row);
    if (dlg.reloads == 0)
        state.SkipWithError("the event found no line");
    state.counters["lines"] = static_cast<double>(state.range(0));
}

} // namespace

BENCHMARK(BM_TransferAdjustOneLine)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransferEventOnOneLine)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
