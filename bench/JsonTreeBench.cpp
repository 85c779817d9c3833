// The reply tree against the DOMs of RapidJSON and simdjson: the time to read a 10 MB list reply,
// and the memory the read tree holds as a multiple of its text, from 10 to 100 MB.
// Peers: RapidJSON as it comes (numbers parsed, UTF-8 unchecked), with numbers kept as text as our
// tree keeps them, with UTF-8 checked, and reading in place; simdjson's DOM, which checks UTF-8
// and parses numbers, and its on-demand reader walked over every value.
// The reads take a user's list reply of 100 KB, 1 MB and 8 MB, and a reply of another shape of
// the same sizes (BM_JsonReadTracks_*): longer texts with escapes, records nested five deep,
// and most values bare numbers. Every side keeps its memory from
// read to read as ours keeps its arena: one RapidJSON document whose pool is cleared outside the
// clock, one simdjson parser, and an allocator that keeps what is freed on both sides. Every
// tree is torn down outside the timed region.

#include "bench/ReplyText.h"
#include "bench/UserReplyText.h"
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
#include <string_view>
#include <utility>
#include <vector>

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

// Freed memory stays with the allocator on every side (see above).
const bool kFreedMemoryKept = (mallopt(M_TRIM_THRESHOLD, 1 << 30), mallopt(M_MMAP_THRESHOLD, 1 << 30), true);

// A waybill's tracking reply: per waybill its route of stops, each stop's scans with their
// times, places and readings (bare integers, decimals, negative and exponent numbers), the
// scanning clerk's note (100 to 300 bytes, quotes, slashes and \u escapes in some), and
// the parcels' sizes as arrays of numbers, nested five deep.
std::string MakeTracksReply(size_t bytes)
{
    const std::string note = waybill_texts::U8(u8"货物到达分拨中心，已完成卸车、分拣与复核，外包装完好，");
    std::string s = R"({"code":0,"msg":"","total":)";
    s.reserve(bytes + 4096);
    s += std::to_string(bytes / 1400) + R"(,"waybills":[)";
    char field[256];
    for (int i = 0; s.size() < bytes; ++i) {
        s += i > 0 ? ",{" : "{";
        std::snprintf(field, sizeof field, R"("id":%d,"no":"YD%010d","weight":%d.%03d,"cod":%s,"route":[)",
                      700000 + i, i * 7919, i % 400, i % 1000, i % 5 == 0 ? "true" : "false");
        s += field;
        for (int stop = 0; stop < 3; ++stop) {
            std::snprintf(field, sizeof field,
                          R"(%s{"seq":%d,"site":{"code":%d,"name":"%s","geo":{"lat":%d.%06d,"lng":%d.%06d,)"
                          R"("alt":-%d.5e-1}},"scans":[)",
                          stop > 0 ? "," : "", stop + 1, 3000 + (i + stop) % 97,
                          waybill_texts::Pick(waybill_texts::kDepartments, i + stop), 22 + (i + stop) % 9,
                          (i * 37 + stop) % 1000000, 113 + (i + stop) % 8, (i * 53 + stop) % 1000000,
                          stop + 1);
            s += field;
            for (int scan = 0; scan < 2; ++scan) {
                std::snprintf(
                    field, sizeof field,
                    R"(%s{"at":%lld,"kind":%d,"temp":%d.%d,"size":[%d,%d,%d],"by":{"clerk":%d,"note":")",
                    scan > 0 ? "," : "", 1798000000000LL + i * 60000LL + stop * 3600000LL + scan * 60000LL,
                    scan + 1, (i + scan) % 30 - 5, i % 10, 20 + i % 40, 30 + i % 50, 10 + i % 25, i % 300);
                s += field;
                const int repeats = 1 + (i + stop + scan) % 3;
                for (int r = 0; r < repeats; ++r)
                    s += note;
                if ((i + scan) % 4 == 0)
                    s += R"( \"复核\" 通过\/签字 \u4e2d\u8f6c)";
                s += "\"}}";
            }
            s += "]}";
        }
        s += "]}";
    }
    return s + "]}";
}

const std::string& TracksReply(int kilobytes)
{
    static std::map<int, std::string> texts;
    auto found = texts.find(kilobytes);
    if (found == texts.end())
        found = texts.emplace(kilobytes, MakeTracksReply(static_cast<size_t>(kilobytes) * 1000)).first;
    return found->second;
}

// The shapes of reply the reads take, each under names of its own.
enum class ReplyShape { UserList, Tracks };

const std::string& ReadText(const benchmark::State& state, ReplyShape shape)
{
    const int kilobytes = static_cast<int>(state.range(0));
    return shape == ReplyShape::UserList ? user_reply::ReplyText(kilobytes) : TracksReply(kilobytes);
}

void BM_JsonRead_Tavo(benchmark::State& state, ReplyShape shape)
{
    const std::string& text = ReadText(state, shape);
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

template <unsigned Flags> void RapidJsonRead(benchmark::State& state, ReplyShape shape)
{
    const std::string& text = ReadText(state, shape);
    rapidjson::Document tree;
    for (auto _ : state) {
        state.PauseTiming();
        tree.SetNull();
        tree.GetAllocator().Clear();
        state.ResumeTiming();
        if (!RapidJsonParse<Flags>(tree, text))
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(&tree);
    }
    SetBytes(state, text.size());
}

void BM_JsonRead_RapidJson(benchmark::State& state, ReplyShape shape)
{
    RapidJsonRead<rapidjson::kParseDefaultFlags>(state, shape);
}

void BM_JsonRead_RapidJsonNumbersAsText(benchmark::State& state, ReplyShape shape)
{
    RapidJsonRead<rapidjson::kParseNumbersAsStringsFlag>(state, shape);
}

void BM_JsonRead_RapidJsonUtf8Checked(benchmark::State& state, ReplyShape shape)
{
    RapidJsonRead<rapidjson::kParseValidateEncodingFlag>(state, shape);
}

// RapidJSON reading in place, its fastest set-up: the strings stay in the text, which it rewrites.
// Each read takes a fresh copy of the reply, made outside the clock, as a client that owns the
// reply's buffer hands it over.
[[gnu::noinline]] bool RapidJsonParseInsitu(rapidjson::Document& tree, char* text)
{
    tree.ParseInsitu(text);
    return !tree.HasParseError();
}

void BM_JsonRead_RapidJsonInsitu(benchmark::State& state, ReplyShape shape)
{
    const std::string& text = ReadText(state, shape);
    rapidjson::Document tree;
    std::string copy;
    for (auto _ : state) {
        state.PauseTiming();
        tree.SetNull();
        tree.GetAllocator().Clear();
        copy = text;
        state.ResumeTiming();
        if (!RapidJsonParseInsitu(tree, copy.data()))
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(&tree);
    }
    SetBytes(state, text.size());
}

// Out of line, as above (--toggle-collect='*SimdjsonParse*').
[[gnu::noinline]] bool SimdjsonParse(simdjson::dom::parser& parser, const simdjson::padded_string& text,
                                     simdjson::dom::element& root)
{
    return parser.parse(text).get(root) == simdjson::SUCCESS;
}

void BM_JsonRead_Simdjson(benchmark::State& state, ReplyShape shape)
{
    const std::string& text = ReadText(state, shape);
    // The padded copy simdjson reads from is made once, as our reader reads the reply's buffer.
    const simdjson::padded_string padded(text);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (!SimdjsonParse(parser, padded, root))
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(root);
    }
    SetBytes(state, text.size());
}

// simdjson's on-demand reader builds no tree: it reads as it is walked, so the walk visits every
// value once (each string unescaped, each number's text taken), as a tree's reader has.
size_t WalkOnDemand(simdjson::ondemand::value value)
{
    size_t seen = 1;
    switch (value.type()) {
    case simdjson::ondemand::json_type::object:
        for (auto field : value.get_object()) {
            std::string_view key = field.unescaped_key();
            seen += key.size() + WalkOnDemand(field.value());
        }
        break;
    case simdjson::ondemand::json_type::array:
        for (auto element : value.get_array())
            seen += WalkOnDemand(element.value());
        break;
    case simdjson::ondemand::json_type::string:
        seen += std::string_view(value.get_string()).size();
        break;
    default:
        seen += value.raw_json_token().size();
        break;
    }
    return seen;
}

[[gnu::noinline]] bool SimdjsonOnDemandWalk(simdjson::ondemand::parser& parser,
                                            const simdjson::padded_string& text, size_t& seen)
{
    simdjson::ondemand::document document = parser.iterate(text);
    simdjson::ondemand::value root;
    if (document.get_value().get(root) != simdjson::SUCCESS)
        return false;
    seen = WalkOnDemand(root);
    return true;
}

void BM_JsonRead_SimdjsonOnDemand(benchmark::State& state, ReplyShape shape)
{
    const std::string& text = ReadText(state, shape);
    const simdjson::padded_string padded(text);
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        size_t seen = 0;
        try {
            if (!SimdjsonOnDemandWalk(parser, padded, seen))
                state.SkipWithError("rejected");
        } catch (const simdjson::simdjson_error&) {
            state.SkipWithError("rejected");
        }
        benchmark::DoNotOptimize(seen);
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

void ReplySizes(benchmark::internal::Benchmark* b)
{
    for (const int kilobytes : user_reply::kReplyKilobytes)
        b->Arg(kilobytes);
    b->Unit(benchmark::kMillisecond);
}

// The reads of each side, by the part of their names after the shape's.
struct ReadSide {
    const char* name;
    void (*read)(benchmark::State&, ReplyShape);
};
constexpr ReadSide kReadSides[] = {{"Tavo", BM_JsonRead_Tavo},
                                   {"RapidJson", BM_JsonRead_RapidJson},
                                   {"RapidJsonNumbersAsText", BM_JsonRead_RapidJsonNumbersAsText},
                                   {"RapidJsonUtf8Checked", BM_JsonRead_RapidJsonUtf8Checked},
                                   {"RapidJsonInsitu", BM_JsonRead_RapidJsonInsitu},
                                   {"Simdjson", BM_JsonRead_Simdjson},
                                   {"SimdjsonOnDemand", BM_JsonRead_SimdjsonOnDemand}};
// The user's list reads as BM_JsonRead_*, the tracking reply's as BM_JsonReadTracks_*.
constexpr std::pair<const char*, ReplyShape> kShapes[] = {{"BM_JsonRead_", ReplyShape::UserList},
                                                          {"BM_JsonReadTracks_", ReplyShape::Tracks}};

void RegisterReads()
{
    for (const auto& [prefix, shape] : kShapes)
        for (const ReadSide& side : kReadSides)
            benchmark::RegisterBenchmark((std::string(prefix) + side.name).c_str(), side.read, shape)
                ->Apply(ReplySizes);
}
// 1x to 10x: each size read once, the texts made before.
BENCHMARK(BM_JsonTreeMemory_Tavo)
    ->Arg(10)
    ->Arg(20)
    ->Arg(50)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonTreeMemory_RapidJson)
    ->Arg(10)
    ->Arg(20)
    ->Arg(50)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Keeps the time per iteration of every run, so the ratios can be printed after the table.
class CRatioReporter : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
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
        for (const auto& [prefix, shape] : kShapes) {
            for (const int kilobytes : user_reply::kReplyKilobytes) {
                const std::string size = std::string("/").append(std::to_string(kilobytes));
                const std::string oursName = prefix + std::string("Tavo");
                const auto ours = times.find(oursName + size);
                if (ours == times.end())
                    continue;
                for (const ReadSide& side : kReadSides) {
                    const std::string peer = prefix + std::string(side.name);
                    const auto found = times.find(peer + size);
                    if (peer != oursName && found != times.end() && found->second > 0)
                        std::printf("%s%s %.2fx the CPU time of %s\n", oursName.c_str(), size.c_str(),
                                    ours->second / found->second, peer.c_str());
                }
            }
        }
    }

  private:
    std::map<std::string, double> times;
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv)
{
    RegisterReads();
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
