// The rights catalogue of the role page (角色管理) with 250 and with 1,000 rights in one binary:
// ten modules, each with its functions, actions and table entries, one module ticked and
// unticked with its subtree and its parent. A tick should cost what the module's own tree
// holds; the trees grow fourfold, so BM_ModuleTickRatio's ratio of the long catalogue's time
// over the short one's should stay near 4 (goal at most 4.5; a scan of every right per node
// would give about 16).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Tavo/admin/roles/RightsCatalogue.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kShort = 250;
constexpr int kLong = 1000;
constexpr int kModules = 10;
constexpr int kTicksPerSample = 200;

void AddBenchRight(CAPPParamItem& list, const std::string& name, const char* type, const std::string& parent)
{
    CAPPParamItem* item = list.AddObject("item");
    item->AddChild("name", name);
    item->AddChild("title", name);
    item->AddChild("type", type);
    item->AddChild("parent", parent);
}

// Ten modules sharing the rights: functions of four actions, each action with one table entry.
void FillBenchCatalogue(CRightsCatalogue& catalogue, int rights)
{
    CAPPParamItem list;
    const int perModule = rights / kModules;
    for (int m = 0; m < kModules; ++m) {
        const std::string module = "m" + std::to_string(m);
        AddBenchRight(list, module, "menu", "");
        int made = 1;
        for (int f = 0; made < perModule; ++f) {
            const std::string function = module + "_f" + std::to_string(f);
            AddBenchRight(list, function, "function", module);
            ++made;
            for (int a = 0; a < 4 && made < perModule; ++a) {
                const std::string action = function + "_a" + std::to_string(a);
                AddBenchRight(list, action, "action", function);
                ++made;
                if (made < perModule) {
                    AddBenchRight(list, action + "_t", "query", action);
                    ++made;
                }
            }
        }
    }
    catalogue.Load(&list);
    catalogue.MarkAllUnused();
}

void TickModule(CRightsCatalogue& catalogue, int n)
{
    const CString module(("m" + std::to_string(n % kModules)).c_str());
    CRZTable* record = catalogue.Find(module);
    const bool used = (n / kModules) % 2 == 0;
    record->SetValue("is_used", used ? "1" : "0");
    catalogue.SetSubtreeUsed(module, used);
    catalogue.PropagateToParent(*record, used);
}

void BM_ModuleTick(benchmark::State& state)
{
    CRightsCatalogue catalogue;
    FillBenchCatalogue(catalogue, static_cast<int>(state.range(0)));
    int n = 0;
    for (auto _ : state)
        TickModule(catalogue, n++);
}

void BM_ModuleTickRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    CRightsCatalogue shortCatalogue;
    CRightsCatalogue longCatalogue;
    FillBenchCatalogue(shortCatalogue, kShort);
    FillBenchCatalogue(longCatalogue, kLong);
    double shortTime = 0;
    double longTime = 0;
    int n = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        for (int k = 0; k < kTicksPerSample; ++k)
            TickModule(shortCatalogue, n + k);
        const auto b = Clock::now();
        for (int k = 0; k < kTicksPerSample; ++k)
            TickModule(longCatalogue, n + k);
        const auto c = Clock::now();
        n += kTicksPerSample;
        shortTime += std::chrono::duration<double, std::micro>(b - a).count();
        longTime += std::chrono::duration<double, std::micro>(c - b).count();
    }
    const double ticks = static_cast<double>(state.iterations()) * kTicksPerSample;
    state.counters["us_per_tick_250"] = shortTime / ticks;
    state.counters["us_per_tick_1000"] = longTime / ticks;
    state.counters["ratio"] = shortTime > 0 ? longTime / shortTime : 0;
}

} // namespace

BENCHMARK(BM_ModuleTick)->Arg(kShort)->Arg(kLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModuleTickRatio)->Unit(benchmark::kMillisecond)->Iterations(20);
