// 大车核销 with 400 and with 4,000 transport orders and their fee columns, in the same binary:
// the change event of one order (its row as the re-read returns it) merged into the grid by its
// id, re-formatted and repainted. The cost should follow the changed row, not the rows listed:
// the 4,000-row figure over the 400-row one is the ratio to read (goal: 1.25 or less). Run with
// QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderSubDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "bench/ListBenchHost.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr UINT kHostTemplate = 7131;

void AppendOrder(std::string& json, int r)
{
    const auto money = [r](int scale) {
        return std::to_string((r * scale) % 5000) + "." + std::to_string(10 + r % 90);
    };
    json += "{\"id\":\"" + std::to_string(700000 + r) + "\",\"number\":\"YS26" +
            std::to_string(10000000 + r) + "\"";
    json += ",\"dispatch_time\":\"2026-12-15 "
            "08:00:00\",\"driver_name\":\"王建国\",\"vehicle_number\":\"浙A3K721\"";
    json += ",\"department_id\":\"7\",\"department_name\":\"杭州总部\",\"statement_state\":\"waiting\"";
    json += std::string(",\"is_closed\":\"") + (r % 7 == 0 ? "1" : "0") + "\"";
    json += std::string(",\"is_invalid\":\"") + (r % 31 == 0 ? "1" : "0") + "\"";
    json += std::string(",\"is_verified\":\"") + (r % 3 == 0 ? "1" : "0") + "\"";
    for (const char* fee : {"freight", "prepay", "v_prepay", "receipt_pay", "monthly", "oil_card", "collect",
                            "other_fee", "detention_fee", "forklift_fee", "warehouse_in_fee"})
        json += std::string(",\"") + fee + "\":\"" + money(fee[0] * 7) + "\"";
    json += std::string(",\"is_prepay_closed\":\"") + (r % 5 == 0 ? "1" : "0") + "\"}";
}

std::string MakeReply(int rows, const char* tag)
{
    std::string json = std::string(R"({"code":"0","tag":")") + tag +
                       R"(","cmd":"1","q_seq":"1","offset":"0","rows":")" + std::to_string(rows) +
                       R"(","items":[)";
    for (int r = 0; r < rows; ++r) {
        if (r != 0)
            json += ",";
        AppendOrder(json, r);
    }
    return json + R"(],"total":")" + std::to_string(rows) + R"("})";
}

// The grids of list items, as the form framework gives them; no other windows.
class CBenchWriteOffWindows final : public CItemWindowsContext
{
  public:
    void CreateControls(CControlItem& item, CMyDialog& dialog, int /*mode*/) override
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
};

// The page, counting the rows it formats.
class CCountingWriteOffPage : public CRZFinanceVerificationTransportOrderSubDlg
{
  public:
    using CRZFinanceVerificationTransportOrderSubDlg::CRZFinanceVerificationTransportOrderSubDlg;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override
    {
        ++formatted;
        CRZFinanceVerificationTransportOrderSubDlg::FormatRow(grid, rowId, record);
    }
    long long formatted = 0;
};

class Pages
{
  public:
    Pages()
    {
        small = Fill(400);
        large = Fill(4000);
    }
    std::unique_ptr<CCountingWriteOffPage> Fill(int rows)
    {
        auto page = std::make_unique<CCountingWriteOffPage>(&m_host.window);
        page->m_autoQuery = 0;
        page->Create(CRZMainClientSubDlg::kTemplate, &m_host.window);
        page->MoveWindow(0, 0, kWidth, kHeight);
        const std::string json = MakeReply(rows, page->m_mainListName.str().c_str());
        CAPPParamItem reply;
        (void)ParseJsonText(&reply, json.c_str(), static_cast<int>(json.size()));
        reply.SetChildValue("q_seq", std::to_string(page->m_querySeq));
        page->OnQueryReply(&reply);
        page->GetMainListControl()->Redraw();
        return page;
    }

    std::unique_ptr<CCountingWriteOffPage> small;
    std::unique_ptr<CCountingWriteOffPage> large;

  private:
    CBenchWriteOffWindows m_windows;
    list_bench::CHost m_host{kHostTemplate, kWidth, kHeight, m_windows};
};

Pages& Bench()
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static Pages& pages = *new Pages;
    return pages;
}

// One order's change: its re-read row (a fee written off) merged by id, then painted.
void RunEvent(benchmark::State& state, CCountingWriteOffPage& page, int rows)
{
    CControlItem* list = page.FindItem(page.m_mainListName);
    CMyListCtrl* grid = page.GetMainListControl();
    const long long before = page.formatted;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CAPPParamItem items;
        CAPPParamItem* row = items.AddObject("item");
        const int r = (n++ * 37) % rows;
        row->AddChild("id", std::to_string(700000 + r));
        row->AddChild("v_prepay", std::to_string(n) + ".00");
        row->AddChild("is_prepay_closed", n % 2 == 0 ? "1" : "0");
        state.ResumeTiming();
        page.ApplyRowsToList(list, &items);
        grid->Redraw();
    }
    state.counters["rows"] = grid->GetItemCount();
    state.counters["rows_formatted_per_event"] =
        static_cast<double>(page.formatted - before) / static_cast<double>(state.iterations());
}

void BM_WriteOffEventRow400(benchmark::State& state)
{
    RunEvent(state, *Bench().small, 400);
}

void BM_WriteOffEventRow4000(benchmark::State& state)
{
    RunEvent(state, *Bench().large, 4000);
}

} // namespace

BENCHMARK(BM_WriteOffEventRow400)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_WriteOffEventRow4000)->Unit(benchmark::kMicrosecond)->Iterations(200);
