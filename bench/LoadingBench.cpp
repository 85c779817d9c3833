// The loading workbench's waiting list: 4,000 waybills in 100 replies of 40 (each row formatted
// with its days in the warehouse and kept in the id index) beside the list-page base's plain
// page filled with the same replies in the same binary; then 1,000 change events merged by id
// at 400 and at 4,000 rows, whose time grows with the rows the events bring, not the rows
// listed. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchSubDlg.h"
#include "bench/ListBenchHost.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

namespace
{

// Three benchmarks share one pair of pages, made on first use under a common host window and kept
// between runs. The workbench page is made first, because the plain page and the reply text both
// take their column names from its list. Fill empties a page, then builds, parses and delivers one
// reply at a time. The event benchmark fills the workbench list itself before it applies single
// rows, so it does not rely on an earlier run.
constexpr int kChunk = 40;
constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr UINT kLoadingHostTemplate = 7104;

// Row r as a JSON object. Row 12 has id 700012, day 2026-12-13 (10 + 12 % 9), number HZ2610000012
// and R12 in the remaining columns. The id base 700000 is repeated in BM_WaitingListChangeEvents
// and must stay the same in both.
std::string WaitingRow(int r, const std::vector<std::string>& columns)
{
    std::string json = "{\"id\":\"" + std::to_string(700000 + r) + "\",\"shipping_order_state\":\"waiting\"";
    json += ",\"accept_date\":\"2026-12-" + std::to_string(10 + r % 9) + " 08:15:00\"";
    for (const std::string& name : columns) {
        // These three are already written above; a second copy would repeat the key within the
        // object.
        if (name == "id" || name == "accept_date" || name == "shipping_order_state")
            continue;
        json += ",\"" + name + "\":\"" +
                (name == "number" ? "HZ26" + std::to_string(10000000 + r) : "R" + std::to_string(r % 97)) +
                "\"";
    }
    return json + "}";
}

// Here rows is the count in this reply, not the whole list: offset 40 with 40 rows gives ids
// 700040 to 700079. The q_seq of 1 is only a filler that Fill overwrites.
std::string ChunkReply(int offset, int rows, const std::vector<std::string>& columns, const char* tag)
{
    std::string json = std::string(R"({"code":"0","tag":")") + tag + R"(","cmd":"1","q_seq":"1","offset":")" +
                       std::to_string(offset) + R"(","rows":")" + std::to_string(rows) + R"(","items":[)";
    // The comma test compares with offset, not zero, since a later chunk also starts without one.
    for (int r = offset; r < offset + rows; ++r)
        json += (r != offset ? "," : "") + WaitingRow(r, columns);
    return json + "]}";
}

// The grids of list items only; no other windows.
class CLoadingBenchWindows final : public CItemWindowsContext
{
  public:
    void CreateControls(CControlItem& item, CMyDialog& dialog, int /*mode*/) override
    {
        // An item that already has its window is left alone, so a repeated call makes no second
        // grid.
        if (item.type != "list" || item.window)
            return;
        auto* grid = new CMyListCtrl;
        grid->m_style = 0x20;
        grid->Create(WS_VISIBLE, item.value_rc, &dialog, item.id);
        // This leading column has no title and no item; the list's own columns are appended after
        // it.
        grid->InsertColumn(0, nullptr, 0, 0, 0);
        grid->GetColumn(0)->m_kindFlags = 0x20;
        for (CControlItem* column : item.GetChildren()) {
            const int index = grid->InsertColumn(grid->GetColumnCount(), column->displayname, 0, 0, 0);
            grid->GetColumn(index)->m_item = column;
        }
        item.window = grid;
    }
};

class CPlainWaitingPage : public CRZMainClientSubDlg
{
  public:
    CPlainWaitingPage(CWnd* parent, const std::vector<std::string>& columns) : CRZMainClientSubDlg(parent)
    {
        m_tableName = "RZ_SHIPPING_ORDER";
        // The list item below and the reply tag in BM_PlainPageFilledInChunks use this same name;
        // change all three together.
        m_mainListName = "plain_list";
        m_autoQuery = 0;
        // The workbench lists its waiting waybills unpaged; a paged peer would keep only the last chunk.
        m_pagingMode = 0;
        list = new CControlItem;
        list->type = "list";
        list->name = "plain_list";
        list->value_rc = CRect(0, 0, kWidth, kHeight);
        for (const std::string& name : columns) {
            auto* column = new CControlItem;
            column->name = name.c_str();
            column->displayname = name.c_str();
            column->db_type = "string";
            list->AddChild(column);
        }
        AddItem(list);
    }
    BOOL OnInitDialog() override
    {
        // The list is built in code, so its table container is looked up or added before the base
        // initialises the page.
        GetOrAddTableContainer(*list);
        return CRZMainClientSubDlg::OnInitDialog();
    }
    void OnLayout() override {}
    CControlItem* list;
};

class LoadingSides
{
  public:
    // The pages are made in the body rather than in member initialisers: m_host is declared last
    // and exists only once the body runs.
    LoadingSides()
    {
        bench = NewBench();
        for (CControlItem* column : bench->FindItem(CRZTMSSmartDispatchSubDlg::kList)->GetChildren())
            columns.push_back(column->name.str());
        plain = std::make_unique<CPlainWaitingPage>(&m_host.window, columns);
        plain->Create(CRZMainClientSubDlg::kTemplate, &m_host.window);
    }
    std::unique_ptr<CRZTMSSmartDispatchSubDlg> NewBench()
    {
        auto page = std::make_unique<CRZTMSSmartDispatchSubDlg>(&m_host.window);
        page->m_autoQuery = 0;
        page->Create(CRZMainClientSubDlg::kTemplate, &m_host.window);
        page->MoveWindow(0, 0, kWidth, kHeight);
        return page;
    }
    // 40-row replies as the framework takes them, until rows are listed.
    void Fill(CMyDialog& page, const char* tag, int rows)
    {
        page.GetMainListControl()->DeleteAllItems(1);
        // Whole chunks only: 4,000 rows make 100 replies with offsets 0 to 3960, while 50 would be
        // rounded up to 80 rows.
        for (int offset = 0; offset < rows; offset += kChunk) {
            const std::string json = ChunkReply(offset, kChunk, columns, tag);
            CAPPParamItem reply;
            (void)ParseJsonText(&reply, json.c_str(), static_cast<int>(json.size()));
            // Read from the page for each reply, so that the reply carries the page's current
            // sequence number.
            reply.SetChildValue("q_seq", std::to_string(page.m_querySeq));
            page.OnQueryData(&reply);
        }
    }

    std::vector<std::string> columns;
    std::unique_ptr<CRZTMSSmartDispatchSubDlg> bench;
    std::unique_ptr<CPlainWaitingPage> plain;

  private:
    // Declared before m_host, which takes it by reference and installs it while being constructed.
    CLoadingBenchWindows m_windows;
    list_bench::CHost m_host{kLoadingHostTemplate, kWidth, kHeight, m_windows};
};

LoadingSides& Sides()
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static LoadingSides& sides = *new LoadingSides;
    return sides;
}

void BM_PlainPageFilledInChunks(benchmark::State& state)
{
    for (auto _ : state)
        Sides().Fill(*Sides().plain, "plain_list", static_cast<int>(state.range(0)));
    // Counted after the last pass; 4,000 shows that the chunks were added to one another and did
    // not replace each other.
    state.counters["rows"] = Sides().plain->GetMainListControl()->GetItemCount();
}

void BM_WaitingListFilledInChunks(benchmark::State& state)
{
    for (auto _ : state)
        Sides().Fill(*Sides().bench, CRZTMSSmartDispatchSubDlg::kList, static_cast<int>(state.range(0)));
    state.counters["rows"] = Sides().bench->GetMainListControl()->GetItemCount();
}

// 1,000 events, each a lookup row of a listed waybill merged by its id.
void BM_WaitingListChangeEvents(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CRZTMSSmartDispatchSubDlg& page = *Sides().bench;
    Sides().Fill(page, CRZTMSSmartDispatchSubDlg::kList, rows);
    CControlItem* list = page.FindItem(CRZTMSSmartDispatchSubDlg::kList);
    // Reset after the fill, so that only the visits of the events are counted.
    page.ResetMergeVisits();
    for (auto _ : state) {
        for (int n = 0; n < 1000; ++n) {
            CAPPParamItem items;
            CAPPParamItem* row = items.AddObject("item");
            // 7 shares no factor with 400 or 4,000, so no row repeats until all have had a turn.
            // At 400 rows, event 58 gives 406 % 400 = 6, id 700006, and each row is hit two or
            // three times a pass; at 4,000 rows the 1,000 events hit 1,000 different rows.
            row->AddChild("id", std::to_string(700000 + (n * 7) % rows));
            row->AddChild("shipping_order_state", "waiting");
            row->AddChild("remark", std::to_string(n));
            page.ApplyReplyRows(list, &items);
        }
    }
    // The average over all passes: 2,000 visits in two passes would give 1 per event.
    state.counters["visits_per_event"] =
        static_cast<double>(page.MergeVisits()) / (1000.0 * static_cast<double>(state.iterations()));
}

} // namespace

BENCHMARK(BM_PlainPageFilledInChunks)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaitingListFilledInChunks)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaitingListChangeEvents)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
