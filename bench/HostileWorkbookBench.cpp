// The hostile workbooks of the reader's tests, read as the import reads them: each loaded, every
// cell's text made and let go; a file the reader refuses is timed to its refusal. The bound each
// should keep is 2 s and 256 MB; peak memory is the process's, so run one case a process
// (`--benchmark_filter`).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "platform/workbook/WorkbookFormat.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/platform/workbook/HostileWorkbooks.h"

namespace
{

void Finish(benchmark::State& state, size_t cells)
{
    rusage usage{};
    (void)getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["cells"] = static_cast<double>(cells);
}

// Loads the file and reads every cell's text; the texts' total length keeps the reading whole.
size_t ReadEveryCell(const std::vector<BYTE>& file, platform::WorkbookError& error)
{
    platform::WorkbookModel model;
    error = platform::LoadWorkbook(file, model);
    size_t shown = 0;
    for (const platform::WorkbookSheet& sheet : model.sheets)
        for (const auto& [key, cell] : sheet.cells)
            shown += platform::WorkbookCellText(cell, model).size();
    return shown;
}

void BM_Hostile_ZeroFormat(benchmark::State& state)
{
    const size_t cells = static_cast<size_t>(state.range(0));
    const std::vector<BYTE> file = hostile::ZeroFormatXlsx(30000, cells);
    for (auto _ : state) {
        platform::WorkbookError error{};
        benchmark::DoNotOptimize(ReadEveryCell(file, error));
        if (error != platform::WorkbookError::None)
            state.SkipWithError("refused");
    }
    Finish(state, cells);
}

void BM_Hostile_HundredMillionCharacters(benchmark::State& state)
{
    const size_t cells = static_cast<size_t>(state.range(0));
    const std::vector<BYTE> file = hostile::LongStringXlsx(100000000, cells);
    for (auto _ : state) {
        platform::WorkbookError error{};
        benchmark::DoNotOptimize(ReadEveryCell(file, error));
        state.counters["refused"] = error == platform::WorkbookError::OverLimit ? 1 : 0;
    }
    Finish(state, cells);
}

void BM_Hostile_SheetsNamingOnePart(benchmark::State& state)
{
    const std::vector<BYTE> file = hostile::SheetsNamingOnePart(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        platform::WorkbookError error{};
        benchmark::DoNotOptimize(ReadEveryCell(file, error));
    }
    Finish(state, 3 * static_cast<size_t>(state.range(0)));
}

} // namespace

BENCHMARK(BM_Hostile_ZeroFormat)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Hostile_HundredMillionCharacters)
    ->Arg(64)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_Hostile_SheetsNamingOnePart)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);
