// The waybill management page with 100,000 waybills: one reply filling its grid (record
// formatting, marked and ticked colours, button counts) beside the list-page base's plain page
// on the same rows and columns in the same binary, and beside a QTableView over a plain model
// reading the same JSON text with QJsonDocument (the cells as a user's waybills have them:
// addresses, company names, phones, remarks); then a data event's row, select-all with
// the button states, the row menu, and the last page of a 100,000-row query; and the departure
// stock page taking a quarter of its rows as events, at 400 and 4,000 rows (the times grow with
// the rows the events bring, not with the rows listed). Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/services/RZTMSDepartureWarehouseMgSubDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderMgSubDlg.h"
#include "bench/ListBenchHost.h"
#include "bench/PageFaults.h"
#include "bench/QtListPeer.h"
#include "bench/WaybillTexts.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Menu.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kRows = 100000;
constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr UINT kHostTemplate = 7102;
constexpr const char* kStates[] = {"waiting", "waiting_pickup", "waiting_accept",
                                   "arrived", "served",         "cancelled"};

// One waybill row with every column the page shows, and the flags the page reads.
void AppendRow(std::string& json, int r, const std::vector<std::string>& columns)
{
    char cell[200];
    json += "{\"id\":\"" + std::to_string(500000 + r) + "\"";
    json += std::string(",\"is_invalid\":\"") + (r % 53 == 0 ? "1" : "0") + "\"";
    json += std::string(",\"is_marked\":\"") + (r % 97 == 0 ? "1" : "0") + "\"";
    json += std::string(",\"need_pickup\":\"") + (r % 5 == 0 ? "1" : "0") + "\"";
    json += std::string(",\"is_verified\":\"") + (r % 3 == 0 ? "1" : "0") + "\"";
    for (const std::string& name : columns) {
        if (name == "id" || name == "is_invalid" || name == "is_marked" || name == "need_pickup")
            continue;
        if (name == "shipping_order_state")
            std::snprintf(cell, sizeof cell, "%s", kStates[r % 6]);
        else if (name == "number")
            std::snprintf(cell, sizeof cell, "HZ26%08d", r);
        else if (name == "accept_date")
            std::snprintf(cell, sizeof cell, "2026-12-%02d 08:%02d:00", 1 + r % 28, r % 60);
        else if (name.find("fee") != std::string::npos || name == "prepay" || name == "collect" ||
                 name == "owed" || name == "monthly" || name == "receipt_pay" || name == "rebate")
            std::snprintf(cell, sizeof cell, "%d.%02d", (r * 37) % 5000, r % 100);
        else if (name == "piece")
            std::snprintf(cell, sizeof cell, "%d", 1 + r % 40);
        else if (const std::string text = waybill_texts::FieldText(name, r); !text.empty())
            std::snprintf(cell, sizeof cell, "%s", text.c_str());
        else
            std::snprintf(cell, sizeof cell, "R%d", r % 1000);
        json += ",\"" + name + "\":\"" + cell + "\"";
    }
    json += "}";
}

std::string MakeReply(int offset, int rows, const std::vector<std::string>& columns, const char* tag)
{
    std::string json;
    json.reserve(static_cast<size_t>(rows) * 1500);
    json += std::string(R"({"code":"0","tag":")") + tag + R"(","cmd":"1","q_seq":"1","offset":")" +
            std::to_string(offset) + R"(","rows":")" + std::to_string(rows) + R"(","items":[)";
    for (int r = offset; r < offset + rows; ++r) {
        if (r != offset)
            json += ",";
        AppendRow(json, r, columns);
    }
    json += R"(],"sum":{"total_rows":")" + std::to_string(kRows) + R"("}})";
    return json;
}

// The grids of list items, as the form framework gives them; no other windows.
void CreateBenchControls(CControlItem& item, CMyDialog& dialog, int /*mode*/)
{
    if (item.type != "list" || item.window)
        return;
    auto* grid = new CMyListCtrl;
    grid->m_style = 0x20;
    grid->Create(WS_VISIBLE, item.value_rc, &dialog, item.id);
    grid->InsertColumn(0, nullptr, 0, 0, 0);
    grid->GetColumn(0)->m_kindFlags = 0x20;
    for (CControlItem* column : item.GetChildren()) {
        const int index = grid->InsertColumn(grid->GetColumnCount(), column->displayname, 0, 0, 0);
        grid->GetColumn(index)->m_item = column;
        grid->SetColumnWidth(index, 90);
    }
    item.window = grid;
}

class CBenchItemWindows final : public CItemWindowsContext
{
  public:
    void CreateControls(CControlItem& item, CMyDialog& owner, int mode) override
    {
        CreateBenchControls(item, owner, mode);
    }
};

// The list-page base's plain page showing the waybill page's columns through copies of their
// definitions, so that both pages format the same cells alike (state and settlement words, money,
// flags, totals) and the difference is the waybill page's own work per row.
class CPlainListPage : public CRZMainClientSubDlg
{
  public:
    CPlainListPage(CWnd* parent, const std::vector<const CControlItem*>& columns)
        : CRZMainClientSubDlg(parent)
    {
        m_tableName = "RZ_SHIPPING_ORDER";
        m_mainListName = "plain_list";
        m_stateField = "shipping_order_state";
        m_autoQuery = 0;
        m_pagingMode = 0;
        list = new CControlItem;
        list->type = "list";
        list->name = "plain_list";
        list->fmt |= 0x20000;
        list->value_rc = CRect(0, 0, kWidth, kHeight);
        for (const CControlItem* definition : columns) {
            auto* column = new CControlItem;
            column->CopyFrom(definition);
            list->AddChild(column);
        }
        AddItem(list);
    }
    BOOL OnInitDialog() override
    {
        GetOrAddTableContainer(*list);
        return CRZMainClientSubDlg::OnInitDialog();
    }
    void OnLayout() override {}

    CControlItem* list;
};

class Sides
{
  public:
    Sides()
    {
        waybills = NewWaybillPage();
        for (CControlItem* column :
             waybills->FindItem(CRZTMSShippingOrderMgSubDlg::kMainList)->GetChildren()) {
            columns.push_back(column->name.str());
            definitions.push_back(column);
        }

        departure = std::make_unique<CRZTMSDepartureWarehouseMgSubDlg>(&m_host.window);
        departure->m_autoQuery = 0;
        departure->Create(CRZMainClientSubDlg::kTemplate, &m_host.window);
        departure->MoveWindow(0, 0, kWidth, kHeight);

        plain = NewPlainPage();
        waybillReply = MakeReply(0, kRows, columns, CRZTMSShippingOrderMgSubDlg::kMainList);
        plainReply = MakeReply(0, kRows, columns, "plain_list");
        qtReply = MakeReply(0, kRows, columns, "qt_list");
        firstPage = MakeReply(0, 40, columns, CRZTMSShippingOrderMgSubDlg::kMainList);
        lastPage = MakeReply(kRows - 40, 40, columns, CRZTMSShippingOrderMgSubDlg::kMainList);
    }
    ~Sides()
    {
        waybills->DestroyWindow();
        departure->DestroyWindow();
        plain->DestroyWindow();
    }
    std::unique_ptr<CRZTMSShippingOrderMgSubDlg> NewWaybillPage()
    {
        auto page = std::make_unique<CRZTMSShippingOrderMgSubDlg>(&m_host.window);
        page->m_autoQuery = 0;
        page->Create(CRZMainClientSubDlg::kTemplate, &m_host.window);
        page->MoveWindow(0, 0, kWidth, kHeight);
        return page;
    }
    std::unique_ptr<qt_list_peer::Side> NewQtSide()
    {
        return std::make_unique<qt_list_peer::Side>(columns, std::map<std::string, QColor>{}, kWidth,
                                                    kHeight);
    }
    std::unique_ptr<CPlainListPage> NewPlainPage()
    {
        auto page = std::make_unique<CPlainListPage>(&m_host.window, definitions);
        page->Create(CRZMainClientSubDlg::kTemplate, &m_host.window);
        page->MoveWindow(0, 0, kWidth, kHeight);
        return page;
    }
    // The reply tree is kept until Clear, so that its teardown is not timed. Not inlined, so that
    // a profiler can count this call alone, as the Qt side's Show.
    [[gnu::noinline]] void Show(CMyDialog& page, const std::string& json)
    {
        m_reply = std::make_unique<CAPPParamItem>();
        (void)ParseJsonText(m_reply.get(), json.c_str(), static_cast<int>(json.size()));
        m_reply->SetChildValue("q_seq", std::to_string(page.m_querySeq));
        page.OnQueryReply(m_reply.get());
        page.GetMainListControl()->Redraw();
    }
    // The rows, the records behind them and the reply go, as the Qt side's rows and document go.
    void Clear(CMyDialog& page)
    {
        page.GetMainListControl()->DeleteAllItems(1);
        if (CRZTableContainer* records = page.FindTableContainer(page.m_mainListName))
            records->Clear();
        m_reply.reset();
    }

    std::vector<std::string> columns;
    std::vector<const CControlItem*> definitions; // the waybill page's own, kept while it lives
    std::unique_ptr<CRZTMSShippingOrderMgSubDlg> waybills;
    std::unique_ptr<CRZTMSDepartureWarehouseMgSubDlg> departure;
    std::unique_ptr<CPlainListPage> plain;
    std::string waybillReply;
    std::string plainReply;
    std::string qtReply;
    std::string firstPage;
    std::string lastPage;

  private:
    CBenchItemWindows m_windows;
    list_bench::CHost m_host{kHostTemplate, kWidth, kHeight, m_windows};
    std::unique_ptr<CAPPParamItem> m_reply;
};

Sides& Bench()
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static Sides& sides = *new Sides;
    return sides;
}

// The waybill page full, as the single-row measures need it.
void EnsureWaybillsShown()
{
    CMyListCtrl* grid = Bench().waybills->GetMainListControl();
    if (grid->GetItemCount() != kRows)
        Bench().Show(*Bench().waybills, Bench().waybillReply);
}

void BM_PlainListPageReply(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Bench().Clear(*Bench().plain);
        state.ResumeTiming();
        Bench().Show(*Bench().plain, Bench().plainReply);
    }
    Bench().Clear(*Bench().plain);
}

void BM_WaybillPageReply(benchmark::State& state)
{
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Bench().Clear(*Bench().waybills);
        state.ResumeTiming();
        const long before = page_faults::Minor();
        Bench().Show(*Bench().waybills, Bench().waybillReply);
        faults += page_faults::Minor() - before;
    }
    state.counters["rows"] = Bench().waybills->GetMainListControl()->GetItemCount();
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

void BM_QtTableReply(benchmark::State& state)
{
    // Kept to the end of the process, as the pages are: a view destroyed after Qt's statics crashes.
    static qt_list_peer::Side* side = Bench().NewQtSide().release();
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        side->Clear();
        state.ResumeTiming();
        const long before = page_faults::Minor();
        side->Show(Bench().qtReply);
        faults += page_faults::Minor() - before;
    }
    state.counters["rows"] = side->Rows();
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    side->Clear();
}

// A page opened for its first reply: a fresh page for every iteration, made inside the timed
// region and destroyed outside it, beside the plain list page and the Qt view treated the same
// way.
template <class Page>
void ShowCold(benchmark::State& state, std::unique_ptr<Page> (Sides::*make)(), const std::string& json)
{
    (void)Bench(); // the bench's own pages and replies, made before the clock
    long faults = 0;
    for (auto _ : state) {
        const long before = page_faults::Minor();
        std::unique_ptr<Page> page = (Bench().*make)();
        Bench().Show(*page, json);
        faults += page_faults::Minor() - before;
        state.PauseTiming();
        state.counters["rows"] = page->GetMainListControl()->GetItemCount();
        Bench().Clear(*page);
        page->DestroyWindow();
        page.reset();
        platform::test::ProcessEvents();
        state.ResumeTiming();
    }
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

void BM_PlainListPageReplyCold(benchmark::State& state)
{
    ShowCold(state, &Sides::NewPlainPage, Bench().plainReply);
}

void BM_WaybillPageReplyCold(benchmark::State& state)
{
    ShowCold(state, &Sides::NewWaybillPage, Bench().waybillReply);
}

void BM_QtTableReplyCold(benchmark::State& state)
{
    const std::string& json = Bench().qtReply; // made before the clock, as above
    long faults = 0;
    for (auto _ : state) {
        const long before = page_faults::Minor();
        std::unique_ptr<qt_list_peer::Side> side = Bench().NewQtSide();
        side->Show(json);
        faults += page_faults::Minor() - before;
        state.PauseTiming();
        state.counters["rows"] = side->Rows();
        side->Clear();
        side.reset();
        platform::test::ProcessEvents();
        state.ResumeTiming();
    }
    state.counters["faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

// The row a data event re-reads, merged into the full grid by its id.
void BM_WaybillEventRow(benchmark::State& state)
{
    EnsureWaybillsShown();
    CRZTMSShippingOrderMgSubDlg& page = *Bench().waybills;
    CControlItem* list = page.FindItem(CRZTMSShippingOrderMgSubDlg::kMainList);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CAPPParamItem items;
        CAPPParamItem* row = items.AddObject("item");
        row->AddChild("id", std::to_string(500000 + kRows - 1 - (n++ % 100)));
        row->AddChild("shipping_order_state", "arrived");
        row->AddChild("is_marked", "1");
        state.ResumeTiming();
        page.ApplyRowsToList(list, &items);
    }
}

void BM_WaybillSelectAllWithButtons(benchmark::State& state)
{
    EnsureWaybillsShown();
    CRZTMSShippingOrderMgSubDlg& page = *Bench().waybills;
    CMyListCtrl* grid = page.GetMainListControl();
    const CControlItem* list = page.FindItem(CRZTMSShippingOrderMgSubDlg::kMainList);
    for (auto _ : state) {
        state.PauseTiming();
        grid->CheckColumn(0, 0);
        state.ResumeTiming();
        grid->CheckColumn(0, 1);
        page.OnListCheckAll(static_cast<WPARAM>(list->id), 0);
    }
    state.counters["ticked"] = grid->GetCheckedCount();
    grid->CheckColumn(0, 0);
}

void BM_WaybillButtonsForTickedRows(benchmark::State& state)
{
    EnsureWaybillsShown();
    CRZTMSShippingOrderMgSubDlg& page = *Bench().waybills;
    CMyListCtrl* grid = page.GetMainListControl();
    grid->SetCheck(grid->GetRowId(kRows / 2), 0, 1);
    for (auto _ : state)
        page.UpdateButtons();
    grid->CheckColumn(0, 0);
}

void BM_WaybillRowMenu(benchmark::State& state)
{
    EnsureWaybillsShown();
    CRZTMSShippingOrderMgSubDlg& page = *Bench().waybills;
    page.GetMainListControl()->SetCurSel(kRows / 2);
    for (auto _ : state) {
        CMenu menu;
        benchmark::DoNotOptimize(page.BuildContextMenu(menu));
        menu.DestroyMenu();
    }
}

// From the first page of 40 to the last of the 100,000.
void BM_WaybillLastPage(benchmark::State& state)
{
    CRZTMSShippingOrderMgSubDlg& page = *Bench().waybills;
    for (auto _ : state) {
        state.PauseTiming();
        Bench().Show(page, Bench().firstPage);
        state.ResumeTiming();
        Bench().Show(page, Bench().lastPage);
    }
    state.counters["rows"] = page.GetMainListControl()->GetItemCount();
    state.counters["total"] = page.m_totalRows;
}

// The departure stock page filled with range(0) waiting waybills, then a quarter as many events
// each re-reading one row: most change in place, every fifth leaves, every tenth is new. Only
// the events are timed.
void BM_DepartureStockEvents(benchmark::State& state)
{
    CRZTMSDepartureWarehouseMgSubDlg& page = *Bench().departure;
    CControlItem* list = page.FindItem(CRZTMSDepartureWarehouseMgSubDlg::kList);
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // A first page's reply replaces what the page showed.
        CAPPParamItem reply;
        CAPPParamItem* items = reply.AddChild("items", "");
        for (int n = 1; n <= rows; ++n) {
            CAPPParamItem* item = items->AddChild("item", "");
            item->AddChild("id", std::to_string(100000 + n));
            item->AddChild("number", "HZ" + std::to_string(500000 + n));
            item->AddChild("shipping_order_state", "waiting");
            item->AddChild("accept_date", "2026-12-10 08:00:00");
            item->AddChild("piece", "3");
        }
        page.FillListFromReply(list, items, 0);
        state.ResumeTiming();
        for (int n = 0; n < rows / 4; ++n) {
            CAPPParamItem event;
            CAPPParamItem* row = event.AddChild("items", "")->AddChild("item", "");
            const int which = (n * 7919) % rows + 1;
            row->AddChild("id", std::to_string(n % 10 == 9 ? 900000 + n : 100000 + which));
            row->AddChild("shipping_order_state", n % 5 == 2 ? "loaded" : "waiting");
            row->AddChild("piece", std::to_string(n % 9 + 1));
            page.ApplyReplyRows(list, event.FindChild("items"));
        }
    }
    state.counters["rows"] = page.GetMainListControl()->GetItemCount();
}

} // namespace

BENCHMARK(BM_DepartureStockEvents)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainListPageReply)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WaybillPageReply)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QtTableReply)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainListPageReplyCold)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QtTableReplyCold)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WaybillPageReplyCold)->Unit(benchmark::kMillisecond)->Iterations(3);
// The first page of a process: run each alone, in a fresh process (--benchmark_filter).
BENCHMARK(BM_PlainListPageReplyCold)
    ->Name("BM_PlainListPageReplyFirst")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_WaybillPageReplyCold)
    ->Name("BM_WaybillPageReplyFirst")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_QtTableReplyCold)->Name("BM_QtTableReplyFirst")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WaybillEventRow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WaybillSelectAllWithButtons)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WaybillButtonsForTickedRows)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WaybillRowMenu)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_WaybillLastPage)->Unit(benchmark::kMillisecond)->Iterations(5);
