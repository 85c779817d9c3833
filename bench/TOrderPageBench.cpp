// The T-order page with 100,000 orders of its 64 columns: one reply filling its grid (row colours
// by state, the column colours, counters, marked and ticked colours) beside the list-page base's
// plain page on the same rows and columns in the same binary; then a tick of one row with the
// buttons it changes, and a data event's row merged by its id (both cost per changed row, not
// per row listed). Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/torders/RZTMSTOrderMgSubDlg.h"
#include "bench/ListBenchHost.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

namespace
{

// Row r carries id 500000 + r, so a full grid holds ids 500000 to 599999. BM_TOrderEventRow
// computes its ids from this count and from the same base in AppendRow, so the two must change
// together.
constexpr int kRows = 100000;
constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr UINT kHostTemplate = 7104;
// AppendRow picks a state with r % 8, so the modulus must match the number of entries here. Row
// 10, for example, gets index 2, which is "o".
constexpr const char* kStates[] = {"w", "d", "o", "r", "s", "draft", "confirmed", "invalid"};

// One order row with every column the page shows, and the flags the page reads.
void AppendRow(std::string& json, int r, const std::vector<std::string>& columns)
{
    // The formats below stay far under 96 bytes, and snprintf would cut a longer value rather than
    // overrun the buffer. Values and column names go into the JSON without escaping, so neither
    // may contain a quote or a backslash.
    char cell[96];
    json += "{\"id\":\"" + std::to_string(500000 + r) + "\"";
    // The flags depend only on r, so both pages get the same mix on every run. Row 0 has all four
    // set. Row 15 is urgent and verified (15 % 5 and 15 % 3 are 0) but neither invalid nor marked.
    json += std::string(",\"is_invalid\":\"") + (r % 53 == 0 ? "1" : "0") + "\"";
    json += std::string(",\"is_marked\":\"") + (r % 97 == 0 ? "1" : "0") + "\"";
    json += std::string(",\"urgent\":\"") + (r % 5 == 0 ? "1" : "0") + "\"";
    json += std::string(",\"is_verified\":\"") + (r % 3 == 0 ? "1" : "0") + "\"";
    for (const std::string& name : columns) {
        // These keys were already written above, so skipping them keeps each key single in the
        // row's object.
        if (name == "id" || name == "is_invalid" || name == "is_marked" || name == "urgent" ||
            name == "is_verified")
            continue;
        // The first matching branch wins, so exact names and "fee" are tested before the wider
        // "name" match. For r = 150 a fee column gets 150 * 37 % 5000 = 550 and 150 % 100 = 50,
        // giving "550.50". The largest product, 99999 * 37, still fits an int.
        if (name == "tos")
            std::snprintf(cell, sizeof cell, "%s", kStates[r % 8]);
        else if (name == "order_number")
            std::snprintf(cell, sizeof cell, "TO26%08d", r);
        else if (name == "order_time")
            std::snprintf(cell, sizeof cell, "2026-12-%02d 08:%02d:00", 1 + r % 28, r % 60);
        else if (name.find("fee") != std::string::npos || name == "prepay" || name == "collect" ||
                 name == "owed" || name == "monthly" || name == "receipt_pay" || name == "rebate")
            std::snprintf(cell, sizeof cell, "%d.%02d", (r * 37) % 5000, r % 100);
        else if (name == "piece")
            std::snprintf(cell, sizeof cell, "%d", 1 + r % 40);
        else if (name.find("name") != std::string::npos)
            std::snprintf(cell, sizeof cell, "客户%04d杭州", (r * 31) % 9973);
        else
            std::snprintf(cell, sizeof cell, "R%d", r % 1000);
        json += ",\"" + name + "\":\"" + cell + "\"";
    }
    json += "}";
}

std::string MakeReply(int offset, int rows, const std::vector<std::string>& columns, const char* tag)
{
    std::string json;
    // An estimate of 900 bytes a row, about 90 MB for the full reply, which spares repeated
    // regrowth. The string still grows if the rows turn out longer.
    json.reserve(static_cast<size_t>(rows) * 900);
    // The q_seq of "1" is only a placeholder, since Show overwrites it with the page's own
    // sequence before delivering the reply.
    json += std::string(R"({"code":"0","tag":")") + tag + R"(","cmd":"1","q_seq":"1","offset":")" +
            std::to_string(offset) + R"(","rows":")" + std::to_string(rows) + R"(","items":[)";
    for (int r = offset; r < offset + rows; ++r) {
        if (r != offset)
            json += ",";
        AppendRow(json, r, columns);
    }
    // total_rows is the whole data set's count, whatever offset and rows were asked for.
    json += R"(],"sum":{"total_rows":")" + std::to_string(kRows) + R"("}})";
    return json;
}

// The grids of list items, as the form framework gives them; no other windows.
void CreateBenchControls(CControlItem& item, CMyDialog& dialog, int /*mode*/)
{
    // An item that already has a window is left alone, so a repeated call does not make a second
    // grid.
    if (item.type != "list" || item.window)
        return;
    auto* grid = new CMyListCtrl;
    grid->m_style = 0x20;
    grid->Create(WS_VISIBLE, item.value_rc, &dialog, item.id);
    // Column 0 is inserted ahead of the data columns and has no list item behind it. The data
    // columns therefore start at index 1, and column 0 is the one BM_TOrderTickOneRow ticks.
    grid->InsertColumn(0, nullptr, 0, 0, 0);
    grid->GetColumn(0)->m_kindFlags = 0x20;
    for (CControlItem* column : item.GetChildren()) {
        const int index = grid->InsertColumn(grid->GetColumnCount(), column->displayname, 0, 0, 0);
        // Links the grid column to the list item it was made from, which holds its name and type.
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

// The list-page base's plain page with the given columns.
class CPlainListPage : public CRZMainClientSubDlg
{
  public:
    // The columns come from the order page's list, so both pages show the same set under the same
    // names. The list is built here, before Create, with a fixed rectangle of the full page size.
    CPlainListPage(CWnd* parent, const std::vector<std::string>& columns) : CRZMainClientSubDlg(parent)
    {
        m_tableName = "RZ_T_ORDER";
        m_mainListName = "plain_list";
        m_stateField = "tos";
        m_autoQuery = 0;
        m_pagingMode = 0;
        list = new CControlItem;
        list->type = "list";
        list->name = "plain_list";
        list->fmt |= 0x20000;
        list->value_rc = CRect(0, 0, kWidth, kHeight);
        for (const std::string& name : columns) {
            auto* column = new CControlItem;
            column->name = name.c_str();
            column->displayname = name.c_str();
            column->db_type = name.find("fee") != std::string::npos ? "money" : "string";
            list->AddChild(column);
        }
        AddItem(list);
    }
    BOOL OnInitDialog() override
    {
        // The list's table container is requested before the base initialises the page, so keep
        // this call first.
        GetOrAddTableContainer(*list);
        return CRZMainClientSubDlg::OnInitDialog();
    }
    // Does nothing, so the grid keeps the rectangle set in the constructor.
    void OnLayout() override {}

    CControlItem* list;
};

class Sides
{
  public:
    // The order matters: the column names are read from the created order page, the plain page is
    // built from those names, and both replies are generated from them. The replies differ only in
    // the list tag.
    Sides()
    {
        orders = NewOrderPage();
        for (CControlItem* column : orders->FindItem(CRZTMSTOrderMgSubDlg::kMainList)->GetChildren())
            columns.push_back(column->name.str());
        plain = NewPlainPage();
        orderReply = MakeReply(0, kRows, columns, CRZTMSTOrderMgSubDlg::kMainList);
        plainReply = MakeReply(0, kRows, columns, "plain_list");
    }
    ~Sides()
    {
        // The page objects are declared before m_host and so outlive it during member destruction.
        // Destroying their windows here does it while the host window still exists.
        orders->DestroyWindow();
        plain->DestroyWindow();
    }
    std::unique_ptr<CRZTMSTOrderMgSubDlg> NewOrderPage()
    {
        auto page = std::make_unique<CRZTMSTOrderMgSubDlg>(&m_host.window);
        page->m_autoQuery = 0;
        page->Create(CRZMainClientSubDlg::kTemplate, &m_host.window);
        page->MoveWindow(0, 0, kWidth, kHeight);
        return page;
    }
    std::unique_ptr<CPlainListPage> NewPlainPage()
    {
        auto page = std::make_unique<CPlainListPage>(&m_host.window, columns);
        page->Create(CRZMainClientSubDlg::kTemplate, &m_host.window);
        page->MoveWindow(0, 0, kWidth, kHeight);
        return page;
    }
    // The reply tree is kept until Clear, so that its teardown is not timed.
    void Show(CMyDialog& page, const std::string& json)
    {
        // Assigning a new tree frees any earlier one, so calling Clear first keeps that cost out
        // of the timing. Parsing the text is part of what the reply benchmarks time, equally for
        // both pages.
        m_reply = std::make_unique<CAPPParamItem>();
        (void)ParseJsonText(m_reply.get(), json.c_str(), static_cast<int>(json.size()));
        // Stamps the reply with the page's current query sequence, so that it arrives as the
        // answer to the latest query.
        m_reply->SetChildValue("q_seq", std::to_string(page.m_querySeq));
        page.OnQueryReply(m_reply.get());
        page.GetMainListControl()->Redraw();
    }
    void Clear(CMyDialog& page)
    {
        page.GetMainListControl()->DeleteAllItems(1);
        m_reply.reset();
    }

    std::vector<std::string> columns;
    std::unique_ptr<CRZTMSTOrderMgSubDlg> orders;
    std::unique_ptr<CPlainListPage> plain;
    std::string orderReply;
    std::string plainReply;

  private:
    CBenchItemWindows m_windows;
    // Must stay declared after m_windows, which its initialiser uses. Both are ready before the
    // constructor body creates the pages.
    list_bench::CHost m_host{kHostTemplate, kWidth, kHeight, m_windows};
    // One tree shared by both pages: showing or clearing either page releases whatever the other
    // last received.
    std::unique_ptr<CAPPParamItem> m_reply;
};

Sides& Bench()
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static Sides& sides = *new Sides;
    return sides;
}

// The order page full, as the single-row measures need it.
void EnsureOrdersShown()
{
    // A grid left full by BM_TOrderPageReply is reused. When a filter runs a single-row benchmark
    // alone, the count differs and the page is filled here, before the timed loop.
    CMyListCtrl* grid = Bench().orders->GetMainListControl();
    if (grid->GetItemCount() != kRows)
        Bench().Show(*Bench().orders, Bench().orderReply);
}

void BM_TOrderPlainListPageReply(benchmark::State& state)
{
    for (auto _ : state) {
        // Clearing happens with the clock stopped, as does the first Bench() call if it has to
        // build the pages and replies.
        state.PauseTiming();
        Bench().Clear(*Bench().plain);
        state.ResumeTiming();
        Bench().Show(*Bench().plain, Bench().plainReply);
    }
    // Empties the plain grid and frees its reply, so the benchmarks that follow do not carry a
    // second set of 100,000 rows.
    Bench().Clear(*Bench().plain);
}

void BM_TOrderPageReply(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Bench().Clear(*Bench().orders);
        state.ResumeTiming();
        Bench().Show(*Bench().orders, Bench().orderReply);
    }
    // The grid is not cleared after the last pass, so this reads the filled count and the
    // single-row benchmarks can reuse the rows.
    state.counters["rows"] = Bench().orders->GetMainListControl()->GetItemCount();
    state.counters["columns"] = static_cast<double>(Bench().columns.size());
    state.counters["colour_builds"] = Bench().orders->ColumnColourBuilds();
}

// One row ticked and unticked: its colours and the buttons it changes.
void BM_TOrderTickOneRow(benchmark::State& state)
{
    EnsureOrdersShown();
    CRZTMSTOrderMgSubDlg& page = *Bench().orders;
    CMyListCtrl* grid = page.GetMainListControl();
    // The grid calls take a row id rather than a position, so the row at position 50,000 is looked
    // up once, outside the loop.
    const int rowId = grid->GetRowId(kRows / 2);
    const long long before = page.RowsFormatted();
    int tick = 1;
    for (auto _ : state) {
        grid->SetCheck(rowId, 0, tick);
        page.FormatRow(grid, rowId, grid->GetItemData(rowId));
        page.UpdateButtons();
        tick = 1 - tick;
    }
    // Only the growth since the loop began counts. If each of 20 ticks formats one row this gives
    // 20 / 20 = 1, while reformatting the whole list would give about 100,000.
    state.counters["rows_formatted_per_tick"] =
        static_cast<double>(page.RowsFormatted() - before) / static_cast<double>(state.iterations());
    // After an odd number of iterations the row would still be ticked, so column 0 is reset for
    // whatever runs next.
    grid->CheckColumn(0, 0);
}

// The row a data event re-reads, merged into the full grid by its id.
void BM_TOrderEventRow(benchmark::State& state)
{
    EnsureOrdersShown();
    CRZTMSTOrderMgSubDlg& page = *Bench().orders;
    CControlItem* list = page.FindItem(CRZTMSTOrderMgSubDlg::kMainList);
    const long long before = page.RowsFormatted();
    int n = 0;
    for (auto _ : state) {
        // Building the small reply is not timed. The items object is local to the pass, so its
        // teardown falls after ResumeTiming and is counted, though it holds just one row of three
        // fields.
        state.PauseTiming();
        CAPPParamItem items;
        CAPPParamItem* row = items.AddObject("item");
        // The ids run down from 599999 and wrap after 100 events, so 20 iterations end at 599980.
        // All of them exist in the full grid, so each event hits a listed row and the count stays
        // at kRows.
        row->AddChild("id", std::to_string(500000 + kRows - 1 - (n++ % 100)));
        row->AddChild("tos", "d");
        row->AddChild("is_marked", "1");
        state.ResumeTiming();
        page.ApplyRowsToList(list, &items);
    }
    state.counters["rows_formatted_per_event"] =
        static_cast<double>(page.RowsFormatted() - before) / static_cast<double>(state.iterations());
}

} // namespace

// Benchmarks run in the order registered here, so the order page's reply leaves its grid full for
// the two single-row measures. The fixed iteration counts stop the library from choosing its own.
BENCHMARK(BM_TOrderPlainListPageReply)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TOrderPageReply)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TOrderTickOneRow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_TOrderEventRow)->Unit(benchmark::kMillisecond)->Iterations(20);
