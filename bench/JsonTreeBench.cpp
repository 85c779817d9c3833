// The reply tree against the DOMs of RapidJSON and simdjson: the time to read a 10 MB list reply,
// and the memory the read tree holds as a multiple of its text, from 10 to 100 MB.
// Peers: RapidJSON as it comes (numbers parsed, UTF-8 unchecked), with numbers kept as text as our
// tree keeps them, and with UTF-8 checked; simdjson's DOM, which checks UTF-8 and parses numbers.
// Every tree is torn down outside the timed region.

#include "bench/ReplyText.h"
#include "src/json/Json.h"
#include "src/params/ParamArenaBlocks.h"
#include "src/params/ParamItem.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <rapidjson/document.h>
#include <simdjson.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace
{

using reply_text::ReplyTextOf;

// Bytes the allocator has handed out and not taken back, with the reply trees' blocks, which
// come from runs of their own.
size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd + ParamArenaResidentBytes();
}

void SetBytes(benchmark::State& state, size_t bytes)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

constexpr int kReadMegabytes = 10;

void BM_JsonRead_Tavo(benchmark::State& state)
{
    const std::string& text = ReplyTextOf(kReadMegabytes);
    std::unique_ptr<CAPPParamItem> tree;
    for (auto _ : state) {
        state.PauseTiming();
        tree = std::make_unique<CAPPParamItem>();
        state.ResumeTiming();
        if (ParseJsonText(tree.get(), text.c_str(), static_cast<int>(text.size())) == nullptr)
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(tree->children.data());
    }
    SetBytes(state, text.size());
}

// Out of line, so that callgrind can count the parse alone (--toggle-collect='*RapidJsonParse*').
template <unsigned Flags>
[[gnu::noinline]] bool RapidJsonParse(rapidjson::Document& tree, const std::string& text)
{
    tree.Parse<Flags>(text.c_str(), text.size());
    return !tree.HasParseError();
}

template <unsigned Flags> void RapidJsonRead(benchmark::State& state)
{
    const std::string& text = ReplyTextOf(kReadMegabytes);
    std::unique_ptr<rapidjson::Document> tree;
    for (auto _ : state) {
        state.PauseTiming();
        tree = std::make_unique<rapidjson::Document>();
        state.ResumeTiming();
        if (!RapidJsonParse<Flags>(*tree, text))
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(tree.get());
    }
    SetBytes(state, text.size());
}

void BM_JsonRead_RapidJson(benchmark::State& state)
{
    RapidJsonRead<rapidjson::kParseDefaultFlags>(state);
}

void BM_JsonRead_RapidJsonNumbersAsText(benchmark::State& state)
{
    RapidJsonRead<rapidjson::kParseNumbersAsStringsFlag>(state);
}

void BM_JsonRead_RapidJsonUtf8Checked(benchmark::State& state)
{
    RapidJsonRead<rapidjson::kParseValidateEncodingFlag>(state);
}

void BM_JsonRead_Simdjson(benchmark::State& state)
{
    const std::string& text = ReplyTextOf(kReadMegabytes);
    // The padded copy simdjson reads from is made once, as our reader reads the reply's buffer.
    const simdjson::padded_string padded(text);
    std::unique_ptr<simdjson::dom::parser> parser;
    for (auto _ : state) {
        state.PauseTiming();
        parser = std::make_unique<simdjson::dom::parser>();
        state.ResumeTiming();
        simdjson::dom::element root;
        if (parser->parse(padded).get(root) != simdjson::SUCCESS)
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(root);
    }
    SetBytes(state, text.size());
}

// The memory a read tree holds, over its text (range(0) megabytes), ours and RapidJSON's.
void BM_JsonTreeMemory_Tavo(benchmark::State& state)
{
    const std::string& text = ReplyTextOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const size_t before = HeapInUse();
        state.ResumeTiming();
        auto tree = std::make_unique<CAPPParamItem>();
        if (ParseJsonText(tree.get(), text.c_str(), static_cast<int>(text.size())) == nullptr)
            state.SkipWithError("rejected");
        state.PauseTiming();
        state.counters["tree_per_text"] =
            static_cast<double>(HeapInUse() - before) / static_cast<double>(text.size());
        state.counters["tree_mb"] = static_cast<double>(HeapInUse() - before) / 1048576.0;
        tree.reset();
        state.ResumeTiming();
    }
    SetBytes(state, text.size());
}

void BM_JsonTreeMemory_RapidJson(benchmark::State& state)
{
    const std::string& text = ReplyTextOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const size_t before = HeapInUse();
        state.ResumeTiming();
        auto tree = std::make_unique<rapidjson::Document>();
        tree->Parse(text.c_str(), text.size());
        if (tree->HasParseError())
            state.SkipWithError("rejected");
        state.PauseTiming();
        state.counters["tree_per_text"] =
            static_cast<double>(HeapInUse() - before) / static_cast<double>(text.size());
        state.counters["tree_mb"] = static_cast<double>(HeapInUse() - before) / 1048576.0;
        tree.reset();
        state.ResumeTiming();
    }
    SetBytes(state, text.size());
}

BENCHMARK(BM_JsonRead_Tavo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonRead_RapidJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonRead_RapidJsonNumbersAsText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonRead_RapidJsonUtf8Checked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonRead_Simdjson)->Unit(benchmark::kMillisecond);
// 1x to 10x: each size read once, the texts made before.
BENCHMARK(BM_JsonTreeMemory_Tavo)->Arg(10)->Arg(20)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonTreeMemory_RapidJson)->Arg(10)->Arg(20)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

// Keeps the time per iteration of every run, so the ratios can be printed after the table.
class CRatioReporter : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times[name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios()
    {
        for (const auto& [name, time] : medians)
            times[name] = time;
        const auto ours = times.find("BM_JsonRead_Tavo");
        if (ours == times.end())
            return;
        for (const char* peer : {"BM_JsonRead_RapidJson", "BM_JsonRead_RapidJsonNumbersAsText",
                                 "BM_JsonRead_RapidJsonUtf8Checked", "BM_JsonRead_Simdjson"}) {
            const auto found = times.find(peer);
            if (found != times.end() && found->second > 0)
                std::printf("BM_JsonRead_Tavo %.2fx the CPU time of %s\n", ours->second / found->second, peer);
        }
    }

  private:
    std::map<std::string, double> times;
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
