// The waybill summary page filled with 10,000 and with 100,000 waybills: one data event's row
// merged into the grid by its id, timed on both sizes in the same run; the ratio of the two is
// reported (the event costs per changed row, not per row listed). Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderSummarySubDlg.h"
#include "bench/ListBenchHost.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr UINT kSummaryHostTemplate = 7105;
// Row r of a filled page carries id 700000 + r. The reply and the events both count from here,
// which is how an event addresses a row that is already listed.
constexpr int kFirstId = 700000;
constexpr const char* kSummaryStates[] = {"waiting", "arrived", "served", "waiting_pickup"};

// Writes one object per row, the id first and then a cell for each name in columns. The values
// depend only on the row number and the column name, so two runs fill the pages alike.
std::string SummaryReply(int rows, const std::vector<std::string>& columns)
{
    std::string json;
    json.reserve(static_cast<size_t>(rows) * 1200);
    json += std::string(R"({"code":"0","tag":")") + CRZTMSShippingOrderSummarySubDlg::kMainList +
            R"(","cmd":"1","q_seq":"1","offset":"0","rows":")" + std::to_string(rows) + R"(","items":[)";
    char cell[96];
    for (int r = 0; r < rows; ++r) {
        json += r == 0 ? "{" : ",{";
        json += "\"id\":\"" + std::to_string(kFirstId + r) + "\"";
        for (const std::string& name : columns) {
            // The first matching test decides, so a name holding both "fee" and "name" gets an
            // amount. Row 5 of a fee column reads 185.05: 5 * 37, then 5 as two digits.
            if (name == "shipping_order_state")
                std::snprintf(cell, sizeof cell, "%s", kSummaryStates[r % 4]);
            else if (name == "number")
                std::snprintf(cell, sizeof cell, "HZ26%08d", r);
            else if (name.find("fee") != std::string::npos || name == "profit")
                std::snprintf(cell, sizeof cell, "%d.%02d", (r * 37) % 5000, r % 100);
            else if (name.find("name") != std::string::npos)
                std::snprintf(cell, sizeof cell, "客户%04d杭州", (r * 31) % 9973);
            else
                std::snprintf(cell, sizeof cell, "R%d", r % 1000);
            json += ",\"" + name + "\":\"" + cell + "\"";
        }
        json += "}";
    }
    json += R"(],"sum":{"total_rows":")" + std::to_string(rows) + R"("}})";
    return json;
}

void CreateSummaryBenchControls(CControlItem& item, CMyDialog& dialog, int /*mode*/)
{
    // An item that already has a window is skipped, so a second call makes no second grid.
    if (item.type != "list" || item.window)
        return;
    auto* grid = new CMyListCtrl;
    grid->m_style = 0x20;
    grid->Create(WS_VISIBLE, item.value_rc, &dialog, item.id);
    // This leading column is given no m_item; the schema's columns are appended after it and each
    // is tied to its own item.
    grid->InsertColumn(0, nullptr, 0, 0, 0);
    for (CControlItem* column : item.GetChildren()) {
        const int index = grid->InsertColumn(grid->GetColumnCount(), column->displayname, 0, 0, 0);
        grid->GetColumn(index)->m_item = column;
        grid->SetColumnWidth(index, 90);
    }
    item.window = grid;
}

class CSummaryBenchWindows final : public CItemWindowsContext
{
  public:
    void CreateControls(CControlItem& item, CMyDialog& owner, int mode) override
    {
        CreateSummaryBenchControls(item, owner, mode);
    }
};

class SummarySides
{
  public:
    SummarySides()
    {
        small = Filled(10000);
        large = Filled(100000);
    }
    std::unique_ptr<CRZTMSShippingOrderSummarySubDlg> Filled(int rows)
    {
        auto page = std::make_unique<CRZTMSShippingOrderSummarySubDlg>(&m_host.window);
        page->m_autoQuery = 0;
        page->Create(CRZMainClientSubDlg::kTemplate, &m_host.window);
        page->MoveWindow(0, 0, kWidth, kHeight);
        std::vector<std::string> columns;
        for (CControlItem* column :
             page->FindItem(CRZTMSShippingOrderSummarySubDlg::kMainList)->GetChildren())
            columns.push_back(column->name.str());
        const std::string json = SummaryReply(rows, columns);
        auto reply = std::make_unique<CAPPParamItem>();
        (void)ParseJsonText(reply.get(), json.c_str(), static_cast<int>(json.size()));
        // The text was written with query number 1. It is replaced by the number the page holds
        // now, so that the reply belongs to the page's current query.
        reply->SetChildValue("q_seq", std::to_string(page->m_querySeq));
        page->OnQueryReply(reply.get());
        // The page was handed a raw pointer, so the reply stays owned here for as long as this
        // object lives.
        m_replies.push_back(std::move(reply));
        return page;
    }

    std::unique_ptr<CRZTMSShippingOrderSummarySubDlg> small;
    std::unique_ptr<CRZTMSShippingOrderSummarySubDlg> large;

  private:
    // Members are initialised in declaration order: m_windows must exist before m_host takes it,
    // and both before the constructor body creates pages on the host.
    CSummaryBenchWindows m_windows;
    list_bench::CHost m_host{kSummaryHostTemplate, kWidth, kHeight, m_windows};
    std::vector<std::unique_ptr<CAPPParamItem>> m_replies;
};

SummarySides& SummaryBench()
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static SummarySides& sides = *new SummarySides;
    return sides;
}

// Nanoseconds per event on the page: a changed waybill's row merged by its id.
double EventNanoseconds(CRZTMSShippingOrderSummarySubDlg& page, int rows, int events)
{
    CControlItem* list = page.FindItem(CRZTMSShippingOrderSummarySubDlg::kMainList);
    double total = 0;
    for (int n = 0; n < events; ++n) {
        CAPPParamItem items;
        CAPPParamItem* row = items.AddObject("item");
        // Events walk back from the last row: with 10,000 rows, n = 0 gives id 709999 and n = 49
        // gives 709950. The rows argument must be the count the page was filled with, or the ids
        // would not match its rows.
        row->AddChild("id", std::to_string(kFirstId + rows - 1 - n % 100));
        row->AddChild("shipping_order_state", kSummaryStates[n % 4]);
        row->AddChild("profit", std::to_string(n) + ".50");
        // The clock starts once the event's items are built, so only the merge is counted.
        const auto start = std::chrono::steady_clock::now();
        page.ApplyRowsToList(list, &items);
        total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    return total / events;
}

void BM_WaybillSummaryEventRatio(benchmark::State& state)
{
    // The first call fills both pages, so it has to come before the timed loop.
    SummarySides& sides = SummaryBench();
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        // Each pass overwrites both figures; the counters show the last pass, not a mean of the
        // five.
        small = EventNanoseconds(*sides.small, 10000, 50);
        large = EventNanoseconds(*sides.large, 100000, 50);
    }
    state.counters["ns_per_event_10k"] = small;
    state.counters["ns_per_event_100k"] = large;
    state.counters["ratio_100k_to_10k"] = small > 0 ? large / small : 0;
    // Read after the events: the count stays at 100,000 if they were merged into listed rows and
    // rises if they added some.
    state.counters["rows_100k"] = sides.large->GetMainListControl()->GetItemCount();
}

} // namespace

BENCHMARK(BM_WaybillSummaryEventRatio)->Unit(benchmark::kMillisecond)->Iterations(5);
