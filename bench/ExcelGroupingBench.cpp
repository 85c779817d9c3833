// The stock order import's filing of read sheet rows into orders: 1,000 and 10,000 lines, 25 to
// an order, half of them direct lines and half planned at locations under five goods items per
// order. The peer files the same rows from plain arrays (a map by key, a linear look-up of the
// order's goods, integer sums) in the same run. Cost per line is items_per_second inverted; it
// should stay flat from 1,000 to 10,000 lines, and the ratio to the peer shows the tree's cost.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tavo/excel/import/ImportSessionData.h"
#include "Tavo/excel/import/WmsOrderImport.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kLinesPerOrder = 25;
constexpr int kGoodsPerOrder = 5;

// Indexes a PlainRow and kNames alike, so a new column goes before kFields and at the same place
// in kNames.
enum Field {
    Contract,
    Customer,
    Warehouse,
    Making,
    BillType,
    Number,
    Name,
    Quantity,
    Planned,
    Location,
    kFields
};
const char* const kNames[kFields] = {
    "contract_number", "customer_name", "warehouse_name", "making_time", "bill_type",
    "number",          "name",          "quantity",       "p_quantity",  "warehouse_location_code"};

using PlainRow = std::array<std::string, kFields>;

std::vector<PlainRow> SheetRows(int lines)
{
    std::vector<PlainRow> rows;
    rows.reserve(static_cast<size_t>(lines));
    for (int n = 0; n < lines; ++n) {
        const int order = n / kLinesPerOrder;
        const bool direct = n % 2 == 0;
        const int goods = (n / 2) % kGoodsPerOrder;
        PlainRow row;
        row[Contract] = "HT" + std::to_string(100000 + order);
        row[Customer] = "杭州恒达纺织有限公司";
        row[Warehouse] = order % 2 == 0 ? "一号库" : "二号库";
        // The day stays within 10 to 27, so it needs no zero padding. Dates repeat after 18
        // orders, but the contract number still keeps the orders apart.
        row[Making] = "2026-12-" + std::to_string(10 + order % 18);
        row[BillType] = direct ? "D" : "P";
        row[Number] = "SP-" + std::to_string(1000 + goods);
        row[Name] = "棉纱" + std::to_string(goods);
        row[Quantity] = std::to_string(1 + n % 7);
        row[Planned] = std::to_string(2 + n % 5);
        row[Location] = direct ? std::string() : "A-0" + std::to_string(1 + n % 9);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The in-columns name the same four fields that BM_PlainArrays joins into its key.
ImportSessionData GroupingSession()
{
    ImportSessionData session;
    session.wmsOrderInColumns = {{"contract_number", "string"},
                                 {"customer_name", "string"},
                                 {"warehouse_name", "string"},
                                 {"making_time", "datetime"}};
    session.wmsOrderOutColumns = {{"customer_name", "string"}};
    return session;
}

void BM_OrderBook(benchmark::State& state)
{
    const std::vector<PlainRow> plain = SheetRows(static_cast<int>(state.range(0)));
    const ImportSessionData session = GroupingSession();
    for (auto _ : state) {
        // Filing gives the rows away, so each iteration needs a new set, built while the clock is
        // stopped.
        state.PauseTiming();
        std::vector<std::unique_ptr<CAPPParamItem>> rows;
        rows.reserve(plain.size());
        for (const PlainRow& p : plain) {
            auto row = std::make_unique<CAPPParamItem>();
            row->name = "item";
            // An empty cell gets no child at all, so a direct line's row has no
            // warehouse_location_code.
            for (int f = 0; f < kFields; ++f)
                if (!p[static_cast<size_t>(f)].empty())
                    row->AddChild(kNames[f], p[static_cast<size_t>(f)]);
            rows.push_back(std::move(row));
        }
        CAPPParamItem tree;
        state.ResumeTiming();
        WmsOrderBook book(tree, session);
        for (auto& row : rows)
            benchmark::DoNotOptimize(book.Add(row.release()));
        benchmark::DoNotOptimize(tree.children.size());
        state.PauseTiming();
        // Emptied while paused, so that tearing down the filed rows isn't counted.
        tree.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Goods are identified by the index of their first line; number and name are read back from that
// row instead of being copied.
struct PlainItem {
    size_t first;
    int64_t quantity = 0;
    int64_t planned = 0;
    std::vector<size_t> lines;
};
struct PlainOrder {
    std::vector<size_t> direct;
    std::vector<PlainItem> items;
};

// The rows are only read here, so one set serves all iterations.
void BM_PlainArrays(benchmark::State& state)
{
    const std::vector<PlainRow> rows = SheetRows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::map<std::vector<std::string>, size_t> index;
        std::vector<PlainOrder> orders;
        for (size_t n = 0; n < rows.size(); ++n) {
            const PlainRow& row = rows[n];
            std::vector<std::string> key = {row[Contract], row[Customer], row[Warehouse], row[Making]};
            auto [at, added] = index.emplace(std::move(key), orders.size());
            if (added)
                orders.emplace_back();
            PlainOrder& order = orders[at->second];
            if (row[BillType] == "D" || row[Location].empty()) {
                order.direct.push_back(n);
                continue;
            }
            PlainItem* item = nullptr;
            for (PlainItem& candidate : order.items)
                if (rows[candidate.first][Number] == row[Number] && rows[candidate.first][Name] == row[Name])
                    item = &candidate;
            if (item == nullptr) {
                order.items.push_back(PlainItem{n, 0, 0, {}});
                // Taken after the push_back, which may move the items; the pointer isn't kept
                // beyond this line.
                item = &order.items.back();
            }
            item->lines.push_back(n);
            item->quantity += std::atoll(row[Quantity].c_str());
            item->planned += std::atoll(row[Planned].c_str());
        }
        benchmark::DoNotOptimize(orders.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Both sizes are multiples of kLinesPerOrder, giving 40 and 400 full orders.
BENCHMARK(BM_OrderBook)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainArrays)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
