// The accounting-item tree of a chart listed children first (each level's items before their
// parents, four levels deep), placed in one pass. The time per item at 4,000 items over the time
// per item at 400, from the same run, should stay at 1.25 or less: parents are found through the
// code index, not by a search of the rows placed so far.

#include <benchmark/benchmark.h>

#include "Tavo/finance/accountingitems/AccountingItemTree.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// count items: top-level codes of 4 digits with children of 2 more digits, down to 4 levels,
// listed deepest level first.
std::vector<AccountingItemKey> ChildrenFirstChart(int count)
{
    std::vector<std::vector<AccountingItemKey>> levels(4);
    int made = 0;
    for (int top = 1000; made < count; ++top) {
        const std::string root = std::to_string(top);
        levels[0].push_back({root, ""});
        ++made;
        for (int a = 10; a < 13 && made < count; ++a) {
            const std::string child = root + std::to_string(a);
            levels[1].push_back({child, root});
            ++made;
            for (int b = 10; b < 13 && made < count; ++b) {
                const std::string grandchild = child + std::to_string(b);
                levels[2].push_back({grandchild, child});
                ++made;
                if (made < count) {
                    levels[3].push_back({grandchild + "10", grandchild});
                    ++made;
                }
            }
        }
    }
    std::vector<AccountingItemKey> chart;
    for (auto level = levels.rbegin(); level != levels.rend(); ++level)
        chart.insert(chart.end(), level->begin(), level->end());
    return chart;
}

void BM_PlaceAccountingItems(benchmark::State& state)
{
    const std::vector<AccountingItemKey> chart = ChildrenFirstChart(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<AccountingItemPlace> places = PlaceAccountingItems(chart);
        benchmark::DoNotOptimize(places.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_PlaceAccountingItems)->Arg(400)->Arg(4000);

} // namespace

BENCHMARK_MAIN();
