// A drayage statement by order with 400 and 4,000 goods (four per drayage order) in its window:
// - one order's goods taken off the goods tab, as taking the order off the statement does (the
//   goods are put back outside the timing);
// - a data event about the drayage order of one line (the lines are indexed once).
// Cost per removal or event at 4,000 goods over that at 400 shows whether it grows with the
// goods. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementGoodsListSubPage.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementInfoSubDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementInfoSubPage.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

#include <map>
#include <memory>
#include <string>

namespace
{

constexpr int kGoodsPerOrder = 4;

void SetUpDrayageBenchProgram()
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

void DrayageBenchGoods(CAPPParamItem& rows, int from, int count)
{
    for (int i = from; i < from + count; ++i) {
        CAPPParamItem* row = rows.AddObject("item");
        row->AddChild("id", std::to_string(700000 + i));
        row->AddChild("drayage_order_id", std::to_string(660000 + i / kGoodsPerOrder));
        row->AddChild("number", "HZ" + std::to_string(2612000000 + i));
        row->AddChild("d_freight", "12.50");
    }
}

// A saved statement whose lines and goods arrived.
CRZFinanceDrayageOrderStatementDlg& DrayageStatementOf(int goods)
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static auto& open = *new std::map<int, std::unique_ptr<CRZFinanceDrayageOrderStatementDlg>>;
    auto& shell = open[goods];
    if (shell)
        return *shell;
    SetUpDrayageBenchProgram();
    shell = std::make_unique<CRZFinanceDrayageOrderStatementDlg>();
    shell->SetDialogSize(1200, 740);
    shell->m_editNew = 1;
    shell->m_record.SetValue("department_id", "12");
    shell->Create(CRZFinanceStatementDlg::kTemplate, nullptr);
    CRZFinanceDrayageOrderStatementInfoSubDlg& info = shell->InfoPage()->Info();
    info.m_editNew = 0;
    info.m_record.SetValue("id", "88001");
    CAPPParamItem lines;
    for (int i = 0; i < goods / kGoodsPerOrder; ++i) {
        CAPPParamItem* row = lines.AddObject("item");
        row->AddChild("id", std::to_string(896000 + i));
        row->AddChild("drayage_order_id", std::to_string(660000 + i));
        row->AddChild("prepay", "50.00");
    }
    info.FillListFromReply(info.FindItem(info.m_itemTable), &lines, 0);
    CRZFinanceDrayageOrderStatementGoodsListSubPage& page = *shell->GoodsPage();
    CAPPParamItem rows;
    DrayageBenchGoods(rows, 0, goods);
    page.FillListFromReply(page.FindItem(CRZFinanceDrayageOrderStatementGoodsListSubPage::kGoodsList), &rows,
                           0);
    return *shell;
}

void BM_DrayageRemoveOneOrdersGoods(benchmark::State& state)
{
    const int goods = static_cast<int>(state.range(0));
    CRZFinanceDrayageOrderStatementDlg& shell = DrayageStatementOf(goods);
    CRZFinanceDrayageOrderStatementGoodsListSubPage& page = *shell.GoodsPage();
    CControlItem* list = page.FindItem(CRZFinanceDrayageOrderStatementGoodsListSubPage::kGoodsList);
    const int order = goods / kGoodsPerOrder / 2;
    const CString orderId = std::to_string(660000 + order).c_str();
    int removed = 0;
    for (auto _ : state) {
        removed = page.RemoveOrderGoods(orderId);
        state.PauseTiming();
        // The order's goods come back as a picked order's do.
        CAPPParamItem back;
        DrayageBenchGoods(back, order * kGoodsPerOrder, kGoodsPerOrder);
        page.ApplyReplyRows(list, &back);
        state.ResumeTiming();
    }
    if (removed != kGoodsPerOrder)
        state.SkipWithError("the order's goods were not all removed");
    if (page.FindTableContainer(list->name)->Records().size() != static_cast<size_t>(goods))
        state.SkipWithError("the goods did not come back");
    state.counters["goods"] = static_cast<double>(goods);
}

void BM_DrayageEventOnOneLine(benchmark::State& state)
{
    const int goods = static_cast<int>(state.range(0));
    CRZFinanceDrayageOrderStatementInfoSubDlg& info = DrayageStatementOf(goods).InfoPage()->Info();
    CAPPParamItem row;
    // An order of the statement other than its own id: the header is asked for again.
    row.AddChild("id", std::to_string(660000 + goods / kGoodsPerOrder / 2));
    const long long before = info.LinesVisited();
    for (auto _ : state)
        info.RefreshEventRow("rz_drayage_order", &row);
    state.counters["goods"] = static_cast<double>(goods);
    state.counters["lines_visited"] = static_cast<double>(info.LinesVisited() - before);
}

} // namespace

BENCHMARK(BM_DrayageRemoveOneOrdersGoods)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrayageEventOnOneLine)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
