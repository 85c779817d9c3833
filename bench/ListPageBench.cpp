// A list page showing one reply of 100,000 rows by 30 columns beside a plain QTableView over a
// QAbstractTableModel, both from the same JSON text: the page parses it into its parameter tree,
// fills its grid through the list-page reply path (record formatting, row and fee-cell colours)
// and paints its first screen; Qt reads it with QJsonDocument, fills its model with the cells
// and their colours (grey rows, the page's fee and fixed column colours), and renders its first
// screen. The cells hold what a user's waybills hold: addresses, company names, phones, remarks,
// stations and goods beside the numbers and money. The same page also takes 12,500 to 125,000
// rows (1x to 10x), to show how the cost per row grows. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/QtListPeer.h"
#include "bench/SampleListPage.h"
#include "bench/WaybillTexts.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kRows = 100000;
constexpr int kWidth = 1600;
constexpr int kHeight = 900;

// The 30 columns of a waybill list: texts, flags and money columns that the page colours.
constexpr const char* kColumns[30] = {"number",
                                      "customer_name",
                                      "consignor_name",
                                      "consignee_name",
                                      "origin_station",
                                      "dest_station",
                                      "goods_name",
                                      "consignor_address",
                                      "quantity",
                                      "weight",
                                      "consignee_address",
                                      "prepay",
                                      "collect",
                                      "monthly",
                                      "owed",
                                      "receipt_pay",
                                      "c_collect",
                                      "insurance",
                                      "other_fee",
                                      "total_fee",
                                      "department_name",
                                      "is_closed",
                                      "is_verified",
                                      "statement_state",
                                      "accept_date",
                                      "consignee_phone",
                                      "remark",
                                      "r_freight",
                                      "rebate",
                                      "order_type"};

std::string MakeReplyJson(int rows)
{
    std::string json;
    json.reserve(static_cast<size_t>(rows) * 1100);
    json += R"({"code":"0","tag":"bench_list","cmd":"1","q_seq":"1","offset":"0","rows":")" +
            std::to_string(rows) + R"(","items":[)";
    char cell[200];
    for (int r = 0; r < rows; ++r) {
        json += r ? ",{" : "{";
        json += "\"id\":\"" + std::to_string(100000 + r) + "\"";
        json += std::string(",\"is_invalid\":\"") + (r % 53 == 0 ? "1" : "0") + "\"";
        for (int c = 0; c < 30; ++c) {
            const std::string name = kColumns[c];
            if (name == "is_closed")
                std::snprintf(cell, sizeof cell, "%d", r % 7 == 0);
            else if (name == "is_verified")
                std::snprintf(cell, sizeof cell, "%d", r % 3 == 0);
            else if ((c >= 11 && c <= 19) || name == "r_freight" || name == "rebate")
                std::snprintf(cell, sizeof cell, "%d.%02d", (r * 37 + c * 11) % 5000, (r + c) % 100);
            else if (name == "number")
                std::snprintf(cell, sizeof cell, "YD2024%08d", r);
            else if (name == "accept_date")
                std::snprintf(cell, sizeof cell, "2024-%02d-%02d %02d:%02d:00", r % 12 + 1, r % 28 + 1,
                              r % 24, r % 60);
            else if (const std::string text = waybill_texts::FieldText(name, r); !text.empty())
                std::snprintf(cell, sizeof cell, "%s", text.c_str());
            else if (name == "quantity")
                std::snprintf(cell, sizeof cell, "%d", r % 200 + 1);
            else if (name == "weight")
                std::snprintf(cell, sizeof cell, "%d.%03d", r % 5000, r % 1000);
            else
                std::snprintf(cell, sizeof cell, "T%d", r % 7);
            json += ",\"" + name + "\":\"" + cell + "\"";
        }
        json += "}";
    }
    json += R"(],"sum":{"total_rows":")" + std::to_string(rows) + R"("}})";
    return json;
}

// The reply of that many rows, made once.
const std::string& ReplyJson(int rows)
{
    static std::map<int, std::string> replies;
    auto found = replies.find(rows);
    if (found == replies.end())
        found = replies.emplace(rows, MakeReplyJson(rows)).first;
    return found->second;
}

// ---- the list page ----

class PageSide
{
  public:
    PageSide()
        : m_page(std::vector<std::string>(std::begin(kColumns), std::end(kColumns)), kWidth, kHeight, kRows)
    {
    }
    void Show(const std::string& json)
    {
        m_reply = std::make_unique<CAPPParamItem>();
        (void)ParseJsonText(m_reply.get(), json.c_str(), static_cast<int>(json.size()));
        m_page.Fill(*m_reply);
    }
    // The reply tree goes here, outside the timed region, as the Qt side's document does.
    void Clear()
    {
        m_page.Clear();
        m_reply.reset();
    }

  private:
    sample_list::Page m_page;
    std::unique_ptr<CAPPParamItem> m_reply;
};

// ---- the Qt side ----

// The fee and fixed columns the page colours, with the page's colours.
const std::map<std::string, QColor>& ColumnColors()
{
    static const std::map<std::string, QColor> colors = {
        {"prepay", QColor(255, 184, 164)},          {"owed", QColor(250, 217, 228)},
        {"collect", QColor(224, 255, 234)},         {"receipt_pay", QColor(204, 204, 255)},
        {"monthly", QColor(200, 220, 225)},         {"rebate", QColor(255, 250, 200)},
        {"insurance", QColor(255, 250, 200)},       {"other_fee", QColor(255, 250, 200)},
        {"r_freight", QColor(220, 240, 255)},       {"c_collect", QColor(224, 255, 234)},
        {"statement_state", QColor(251, 160, 195)}, {"is_closed", QColor(135, 206, 250)},
        {"is_verified", QColor(220, 226, 241)},     {"department_name", QColor(220, 226, 241)},
        {"total_fee", QColor(155, 200, 150)},       {"order_type", QColor(255, 204, 204)}};
    return colors;
}

class QtSide
{
  public:
    void Show(const std::string& json) { m_side.Show(json); }
    void Clear() { m_side.Clear(); }

  private:
    // The application comes before the view, so that this side also runs on its own.
    bool m_application = (platform::test::EnsureApplication(), true);
    qt_list_peer::Side m_side{std::vector<std::string>(std::begin(kColumns), std::end(kColumns)),
                              ColumnColors(), kWidth, kHeight};
};

PageSide& Page()
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static PageSide& side = *new PageSide;
    return side;
}

QtSide& Qt()
{
    static QtSide& side = *new QtSide; // kept to the end of the process, as above
    return side;
}

void BM_ListPageReply(benchmark::State& state)
{
    const std::string& json = ReplyJson(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Page().Clear();
        state.ResumeTiming();
        Page().Show(json);
    }
    Page().Clear();
}

void BM_QtTableReply(benchmark::State& state)
{
    const std::string& json = ReplyJson(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Qt().Clear();
        state.ResumeTiming();
        Qt().Show(json);
    }
    Qt().Clear();
}

// A page opened for the reply, as a user meets it: a fresh page (or view) for each iteration,
// made inside the timed region and destroyed outside it.
template <class Side> void ShowCold(benchmark::State& state)
{
    const std::string& json = ReplyJson(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto side = std::make_unique<Side>();
        side->Show(json);
        state.PauseTiming();
        side->Clear();
        side.reset();
        platform::test::ProcessEvents();
        state.ResumeTiming();
    }
}

void BM_ListPageReplyCold(benchmark::State& state)
{
    ShowCold<PageSide>(state);
}

void BM_QtTableReplyCold(benchmark::State& state)
{
    ShowCold<QtSide>(state);
}

} // namespace

BENCHMARK(BM_ListPageReply)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(kRows)
    ->Arg(125000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_QtTableReply)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(kRows)
    ->Arg(125000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_ListPageReplyCold)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QtTableReplyCold)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(3);
// The first page of a process: run each alone, in a fresh process (--benchmark_filter).
BENCHMARK(BM_ListPageReplyCold)
    ->Name("BM_ListPageReplyFirst")
    ->Arg(kRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_QtTableReplyCold)
    ->Name("BM_QtTableReplyFirst")
    ->Arg(kRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
