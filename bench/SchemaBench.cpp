#include "Tavo/schema/TableContainer.h"

#include <benchmark/benchmark.h>

namespace
{

// One clear-and-load cycle of everything registered; the target is well under 50 ms.
void BM_ClearAndLoadRegistry(benchmark::State& state)
{
    CTableContainer registry;
    for (auto _ : state) {
        registry.Clear();
        registry.LoadDefinitions();
        benchmark::DoNotOptimize(registry.m_localTables.data());
    }
    state.counters["local_tables"] = static_cast<double>(registry.m_localTables.size());
    state.counters["tables"] = static_cast<double>(registry.m_tables.size());
    state.counters["ui_tables"] = static_cast<double>(registry.m_uiTables.size());
}
BENCHMARK(BM_ClearAndLoadRegistry)->Unit(benchmark::kMillisecond);

// The lookups every page makes by name: a linear scan of the local list and a map lookup.
void BM_FindByName(benchmark::State& state)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.FindLocalTable("RZ_DISTRIBUTION_FEE"));
        benchmark::DoNotOptimize(registry.FindUITable("ui_table_rz_quotation"));
    }
}
BENCHMARK(BM_FindByName);

} // namespace
