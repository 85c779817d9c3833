// Hot paths of the foundation: reading and writing a 10 MB reply, Base64 and MD5 of 8 MB, and
// 10 MB of text converted between UTF-8 and GBK.
// Each of ours runs beside a reference doing the same work; the ratios are printed at the end.

#include "bench/ReplyText.h"
#include "platform/base/CodePage.h"
#include "src/crypto/Base64.h"
#include "src/crypto/MD5.h"
#include "src/json/Json.h"
#include "src/params/ParamArenaBlocks.h"
#include "src/params/ParamItem.h"

#include <benchmark/benchmark.h>
#include <iconv.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unicode/ucnv.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace
{

using reply_text::ReplyTextOf;

// Times JSON reading and writing, Base64, MD5 and conversion between UTF-8 and GBK, with a
// reference beside most of them: nlohmann, textbook code written here, iconv or ICU. Inputs are
// built once, kept in statics and only read afterwards. The Base64 decoder, MD5 and conversion
// references are first checked against the foundation's output or the original data, and a
// mismatch is reported as that benchmark's error. CRatioReporter gathers the times during the run
// and main prints the ratios afterwards. Registration order matters, since the first benchmark
// also records the process's peak memory.
const std::string& ReplyText()
{
    return ReplyTextOf(10);
}

// Takes the bytes of one iteration and is called after the loop, when the number of iterations is
// final. Most callers pass the input size; the JSON writers pass the size of the text produced.
void SetBytes(benchmark::State& state, size_t bytes)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

// Bytes the allocator has handed out and not taken back, with the reply trees' blocks, which
// come from runs of their own.
size_t HeapInUse()
{
    // glibc counts large blocks that it maps directly in hblkhd and not in uordblks, so both are
    // needed to see strings of several megabytes.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd + ParamArenaResidentBytes();
}

// The most memory the process has had resident so far, in megabytes.
double PeakResidentMegabytes()
{
    // The empty braces zero the structure, so a failed call reports 0 instead of garbage.
    struct rusage usage {
    };
    (void)getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// Parses once outside the timing to measure memory, then times the same parse. The inner scope
// destroys the measured tree, so the loop does not run with a second tree alive.
void BM_JsonRead_Tavo(benchmark::State& state)
{
    const std::string& text = ReplyText();
    {
        // The text must already exist at this point; built later, it would be counted as part of
        // the tree.
        const size_t before = HeapInUse();
        CAPPParamItem tree;
        (void)ParseJsonText(&tree, text.c_str(), static_cast<int>(text.size()));
        // The tree's memory as a multiple of the text it was read from.
        state.counters["tree_per_text"] =
            static_cast<double>(HeapInUse() - before) / static_cast<double>(text.size());
        // This benchmark runs first, so the peak is that of the program, the text and one tree.
        state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    }
    for (auto _ : state) {
        // Declared inside the loop, so freeing the tree is timed along with building it, as in the
        // nlohmann benchmark.
        CAPPParamItem tree;
        if (ParseJsonText(&tree, text.c_str(), static_cast<int>(text.size())) == nullptr)
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(tree.children.data());
    }
    SetBytes(state, text.size());
}

void BM_JsonRead_Nlohmann(benchmark::State& state)
{
    const std::string& text = ReplyText();
    for (auto _ : state) {
        nlohmann::json tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree.size());
    }
    SetBytes(state, text.size());
}

// Reading grows with the reply: range(0) megabytes.
void BM_JsonReadGrowth_Tavo(benchmark::State& state)
{
    // The text of each size is fetched before the loop, so building it is not timed.
    const std::string& text = ReplyTextOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CAPPParamItem tree;
        if (ParseJsonText(&tree, text.c_str(), static_cast<int>(text.size())) == nullptr)
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(tree.children.data());
    }
    SetBytes(state, text.size());
}

void BM_JsonReadGrowth_Nlohmann(benchmark::State& state)
{
    const std::string& text = ReplyTextOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::json tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree.size());
    }
    SetBytes(state, text.size());
}

void BM_JsonWrite_Tavo(benchmark::State& state)
{
    CAPPParamItem tree;
    (void)ParseJsonText(&tree, ReplyText().c_str(), 0);
    // Throughput is based on the text written, whose length need not equal that of the text read.
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string out = tree.ToJson();
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    SetBytes(state, bytes);
}

// One text built by many appends of escaped values (a body written field by field): the cost per
// append should not grow with the text already built. Arg: thousands of appends of 24 bytes.
void BM_JsonEscapedAppends(benchmark::State& state)
{
    // The quotes and the tab have to be escaped in JSON, so each append mixes escaping with runs
    // of ordinary characters.
    const std::string value = "\"station\"/remark\tA-17 ";
    const int appends = static_cast<int>(state.range(0)) * 1000;
    size_t bytes = 0;
    for (auto _ : state) {
        // Starts empty and without a reserve, so the string's own reallocations are part of the
        // cost per append.
        std::string out;
        for (int i = 0; i < appends; ++i)
            AppendJsonEscaped(out, value.data(), value.size());
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // The flags multiply the count by the iterations, divide by the time and invert the result,
    // which leaves the time of one append in seconds. A roughly equal figure for all three
    // arguments means the cost does not depend on the length already built.
    state.counters["ns_per_append"] =
        benchmark::Counter(static_cast<double>(appends),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_JsonWrite_Nlohmann(benchmark::State& state)
{
    const nlohmann::json tree = nlohmann::json::parse(ReplyText());
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string out = tree.dump();
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    SetBytes(state, bytes);
}

// Pseudo-random but identical in every run. The bytes come from bits 16 to 23 because the low bits
// of such a generator repeat quickly. Zero bytes can occur, so users must go by size() and not by
// a terminator.
const std::string& EightMegabytes()
{
    static const std::string data = [] {
        std::string s(8 * 1024 * 1024, '\0');
        unsigned int x = 12345;
        for (char& c : s) {
            x = x * 1103515245u + 12345u;
            c = static_cast<char>(x >> 16);
        }
        return s;
    }();
    return data;
}

// The textbook encoder: one group of three bytes at a time, appended character by character.
std::string ReferenceBase64Encode(const std::string& in)
{
    std::string out;
    // Exactly the final length, since every started group of three bytes gives four characters: 4
    // bytes give 8.
    out.reserve((in.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < in.size(); i += 3) {
        const auto b0 = static_cast<unsigned char>(in[i]);
        const auto b1 = static_cast<unsigned char>(in[i + 1]);
        const auto b2 = static_cast<unsigned char>(in[i + 2]);
        // Splits 24 bits into four indexes of 6 bits: the bytes 77, 97, 110 give 19, 22, 5 and 46.
        out += Base64Alphabet[b0 >> 2];
        out += Base64Alphabet[((b0 & 3) << 4) | (b1 >> 4)];
        out += Base64Alphabet[((b1 & 15) << 2) | (b2 >> 6)];
        out += Base64Alphabet[b2 & 63];
    }
    // One or two bytes are left, and a missing second byte counts as 0. One byte gives two
    // characters and "==", two give three and "=". The 8 MB input leaves two.
    if (i < in.size()) {
        const auto b0 = static_cast<unsigned char>(in[i]);
        const unsigned b1 = i + 1 < in.size() ? static_cast<unsigned char>(in[i + 1]) : 0;
        out += Base64Alphabet[b0 >> 2];
        out += Base64Alphabet[((b0 & 3) << 4) | (b1 >> 4)];
        out += i + 1 < in.size() ? Base64Alphabet[(b1 & 15) << 2] : '=';
        out += '=';
    }
    return out;
}

// The textbook decoder: a lookup table and four characters at a time.
std::string ReferenceBase64Decode(const std::string& in)
{
    static const auto table = [] {
        std::array<int, 256> t{};
        // -1 marks characters outside the alphabet, and the padding sign is one of them, which is
        // how the loop below finds the end.
        t.fill(-1);
        for (size_t i = 0; i < Base64Alphabet.size(); ++i)
            t[static_cast<unsigned char>(Base64Alphabet[i])] = static_cast<int>(i);
        return t;
    }();
    std::string out;
    out.reserve(in.size() / 4 * 3);
    // Only whole groups of four are decoded; a shorter tail is ignored.
    for (size_t i = 0; i + 3 < in.size(); i += 4) {
        const int a = table[static_cast<unsigned char>(in[i])];
        const int b = table[static_cast<unsigned char>(in[i + 1])];
        const int c = table[static_cast<unsigned char>(in[i + 2])];
        const int d = table[static_cast<unsigned char>(in[i + 3])];
        out += static_cast<char>((a << 2) | (b >> 4));
        // Padding in third place means the group held one byte, and in fourth place two, so
        // decoding stops after the bytes that are really there.
        if (c < 0)
            break;
        out += static_cast<char>(((b & 15) << 4) | (c >> 2));
        if (d < 0)
            break;
        out += static_cast<char>(((c & 3) << 6) | d);
    }
    return out;
}

// MD5 as the textbook loop writes it: 64 steps over tables of shifts and constants.
void ReferenceMd5(const std::string& message, unsigned char digest[16])
{
    // The MD5 constants are computed from their definition, the whole part of |sin(i + 1)| times
    // 2^32 in radians, once on the first call.
    static const auto k = [] {
        std::array<std::uint32_t, 64> t{};
        for (int i = 0; i < 64; ++i)
            t[static_cast<size_t>(i)] =
                static_cast<std::uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
        return t;
    }();
    static const int shifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                   5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                   4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                   6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    std::uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    // Padding is a 0x80 byte, zeros up to 56 modulo 64, and eight bytes of length. A message that
    // is already a multiple of 64, like the 8 MB input, gains one whole block: 1 + 55 + 8 bytes.
    std::string padded = message;
    padded += static_cast<char>(0x80);
    while (padded.size() % 64 != 56)
        padded += '\0';
    // The length in bits of the message itself, taken before padding and appended lowest byte
    // first.
    const std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
    for (int i = 0; i < 8; ++i)
        padded += static_cast<char>(bits >> (8 * i));
    for (size_t offset = 0; offset < padded.size(); offset += 64) {
        std::uint32_t w[16];
        // Copies the block into words in the machine's own byte order. MD5 reads little-endian
        // words, so this and the final copy into digest need a little-endian machine.
        std::memcpy(w, padded.data() + offset, 64);
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
        // Each 16 steps use another mixing function and another order of the message words; step
        // 17, for example, reads word (5 * 17 + 1) % 16 = 6.
        for (int i = 0; i < 64; ++i) {
            std::uint32_t f = 0;
            int g = 0;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            // Must be computed before the four variables move along, since it uses the old a, b, c
            // and d. Overflow wraps modulo 2^32, as MD5 requires.
            const std::uint32_t sum = a + f + k[static_cast<size_t>(i)] + w[g];
            a = d;
            d = c;
            c = b;
            // A left rotation. The shifts lie between 4 and 23, so neither shift count reaches 0
            // or 32. b still holds its old value here, which the rotated sum is added to.
            b += (sum << shifts[i]) | (sum >> (32 - shifts[i]));
        }
        // Adds the block's result to the running state, so each block depends on all those before
        // it.
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
    }
    std::memcpy(digest, h, 16);
}

void BM_Base64Encode_Tavo(benchmark::State& state)
{
    const std::string& data = EightMegabytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64Encode(data).data());
    SetBytes(state, data.size());
}

void BM_Base64Encode_Reference(benchmark::State& state)
{
    const std::string& data = EightMegabytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceBase64Encode(data).data());
    SetBytes(state, data.size());
}

void BM_Base64Decode_Tavo(benchmark::State& state)
{
    // Encoded once before timing. Throughput counts the Base64 characters read, about a third more
    // than the bytes they decode to.
    const std::string text = Base64Encode(EightMegabytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64Decode(text).data());
    SetBytes(state, text.size());
}

void BM_Base64Decode_Reference(benchmark::State& state)
{
    const std::string text = Base64Encode(EightMegabytes());
    // A fast but wrong reference would make the ratio meaningless, so it has to give the original
    // bytes back before it is timed.
    if (ReferenceBase64Decode(text) != EightMegabytes())
        state.SkipWithError("reference decoder is wrong");
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceBase64Decode(text).data());
    SetBytes(state, text.size());
}

void BM_Md5_Tavo(benchmark::State& state)
{
    const std::string& data = EightMegabytes();
    unsigned char digest[16];
    for (auto _ : state) {
        // The length parameter is a 32-bit unsigned int on the usual platforms, and 8 MB fits
        // easily.
        Md5Raw(reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned int>(data.size()),
               digest);
        benchmark::DoNotOptimize(digest);
    }
    SetBytes(state, data.size());
}

void BM_Md5_Reference(benchmark::State& state)
{
    const std::string& data = EightMegabytes();
    unsigned char digest[16];
    unsigned char ours[16];
    // Both digests are taken from the same data before timing, so each implementation checks the
    // other.
    ReferenceMd5(data, digest);
    Md5Raw(reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned int>(data.size()), ours);
    if (std::memcmp(digest, ours, 16) != 0)
        state.SkipWithError("reference digest differs");
    for (auto _ : state) {
        ReferenceMd5(data, digest);
        benchmark::DoNotOptimize(digest);
    }
    SetBytes(state, data.size());
}

// About 10 MB of the texts replies carry: Chinese names and addresses among ASCII fields.
const std::string& Utf8Text()
{
    static const std::string text = [] {
        // The u8 prefix fixes the bytes as UTF-8 whatever character set the compiler uses for
        // ordinary literals; the cast is needed where such a literal has type char8_t.
        const std::string piece = reinterpret_cast<const char*>(
            u8"上海市浦东新区张江路88号 电子配件/易碎 SO20240001 联系人王先生 13800000000; ");
        std::string s;
        // Whole pieces are appended, so no multi-byte character is cut, and the text ends slightly
        // above 10 MB.
        while (s.size() < 10 * 1024 * 1024)
            s += piece;
        return s;
    }();
    return text;
}

// iconv called directly, the way a program without our layer would convert a whole text.
std::string IconvConvert(iconv_t cd, const std::string& in)
{
    // Twice the input is enough both ways: a two-byte GBK character takes at most three bytes in
    // UTF-8, and the opposite direction does not grow.
    std::string out(in.size() * 2 + 16, '\0');
    char* source = const_cast<char*>(in.data());
    size_t left = in.size();
    char* target = out.data();
    size_t room = out.size();
    // Resets the descriptor to its initial state, because the same one is used again for every
    // iteration.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Any failure gives an empty string, which the comparison before each timed loop then detects.
    if (iconv(cd, &source, &left, &target, &room) == static_cast<size_t>(-1))
        return {};
    // iconv lowers room by what it wrote, so the difference is the length of the result.
    out.resize(out.size() - room);
    return out;
}

void BM_Utf8ToGbk_Tavo(benchmark::State& state)
{
    const std::string& text = Utf8Text();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::Utf8ToGbkString(text).data());
    SetBytes(state, text.size());
}

void BM_Utf8ToGbk_Iconv(benchmark::State& state)
{
    const std::string& text = Utf8Text();
    // iconv_open takes the target first and the source second. The descriptor is opened once, so
    // its cost stays out of the loop.
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (IconvConvert(cd, text) != platform::Utf8ToGbkString(text))
        state.SkipWithError("the two conversions differ");
    for (auto _ : state)
        benchmark::DoNotOptimize(IconvConvert(cd, text).data());
    iconv_close(cd);
    SetBytes(state, text.size());
}

void BM_GbkToUtf8_Tavo(benchmark::State& state)
{
    const std::string gbk = platform::Utf8ToGbkString(Utf8Text());
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::GbkToUtf8String(gbk).data());
    SetBytes(state, gbk.size());
}

void BM_GbkToUtf8_Iconv(benchmark::State& state)
{
    const std::string gbk = platform::Utf8ToGbkString(Utf8Text());
    iconv_t cd = iconv_open("UTF-8", "GBK");
    // Compared with the original UTF-8 text, so this covers the whole round trip, including the
    // foundation's step to GBK.
    if (IconvConvert(cd, gbk) != Utf8Text())
        state.SkipWithError("the conversion does not give the text back");
    for (auto _ : state)
        benchmark::DoNotOptimize(IconvConvert(cd, gbk).data());
    iconv_close(cd);
    SetBytes(state, gbk.size());
}

// ICU's converters: a second, independent converter (iconv is what the layer itself calls).
std::string IcuConvert(const char* to, const char* from, const std::string& in)
{
    std::string out(in.size() * 2 + 16, '\0');
    // Has to start at zero: ICU functions return at once when they are handed an error code that
    // already signals failure.
    UErrorCode error = U_ZERO_ERROR;
    // ucnv_convert opens both converters by name on every call, so that small cost is included in
    // each iteration.
    const int32_t length = ucnv_convert(to, from, out.data(), static_cast<int32_t>(out.size()), in.data(),
                                        static_cast<int32_t>(in.size()), &error);
    if (U_FAILURE(error))
        return {};
    // The returned length leaves out any terminator, so the spare room is cut off here.
    out.resize(static_cast<size_t>(length));
    return out;
}

void BM_Utf8ToGbk_Icu(benchmark::State& state)
{
    const std::string& text = Utf8Text();
    if (IcuConvert("GBK", "UTF-8", text) != platform::Utf8ToGbkString(text))
        state.SkipWithError("the two conversions differ");
    for (auto _ : state)
        benchmark::DoNotOptimize(IcuConvert("GBK", "UTF-8", text).data());
    SetBytes(state, text.size());
}

void BM_GbkToUtf8_Icu(benchmark::State& state)
{
    const std::string gbk = platform::Utf8ToGbkString(Utf8Text());
    if (IcuConvert("UTF-8", "GBK", gbk) != Utf8Text())
        state.SkipWithError("the conversion does not give the text back");
    for (auto _ : state)
        benchmark::DoNotOptimize(IcuConvert("UTF-8", "GBK", gbk).data());
    SetBytes(state, gbk.size());
}

// Benchmarks run in registration order, and peak resident memory never goes down. Placing another
// one before this, above all the 40 MB growth runs, would raise the peak reported here.
BENCHMARK(BM_JsonRead_Tavo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonRead_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonWrite_Tavo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonWrite_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonEscapedAppends)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base64Encode_Tavo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base64Encode_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base64Decode_Tavo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Base64Decode_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Md5_Tavo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Md5_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8ToGbk_Tavo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8ToGbk_Iconv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GbkToUtf8_Tavo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GbkToUtf8_Iconv)->Unit(benchmark::kMillisecond);
// Each size doubles the one before, so linear reading shows as doubled time and an unchanged byte
// rate.
BENCHMARK(BM_JsonReadGrowth_Tavo)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonReadGrowth_Nlohmann)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8ToGbk_Icu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GbkToUtf8_Icu)->Unit(benchmark::kMillisecond);

// Keeps the time per iteration of every run, so the ratios can be printed after the table.
class CRatioReporter : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the median stands for the run; otherwise the single measurement.
        for (const Run& run : runs) {
            // The function name leaves out the arguments, so the runs of one benchmark at several
            // sizes share an entry and the last one stays. The pairs below name only benchmarks
            // without arguments.
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios()
    {
        // With repetitions the single measurements fill times as well, so the medians are copied
        // over them before any ratio is taken.
        for (const auto& [name, time] : medians)
            times[name] = time;
        static const char* const kPairs[][2] = {
            {"BM_JsonRead_Tavo", "BM_JsonRead_Nlohmann"},
            {"BM_JsonWrite_Tavo", "BM_JsonWrite_Nlohmann"},
            {"BM_Base64Encode_Tavo", "BM_Base64Encode_Reference"},
            {"BM_Base64Decode_Tavo", "BM_Base64Decode_Reference"},
            {"BM_Md5_Tavo", "BM_Md5_Reference"},
            {"BM_Utf8ToGbk_Tavo", "BM_Utf8ToGbk_Iconv"},
            {"BM_GbkToUtf8_Tavo", "BM_GbkToUtf8_Iconv"},
            {"BM_Utf8ToGbk_Tavo", "BM_Utf8ToGbk_Icu"},
            {"BM_GbkToUtf8_Tavo", "BM_GbkToUtf8_Icu"},
        };
        for (const auto& pair : kPairs) {
            const auto ours = times.find(pair[0]);
            const auto reference = times.find(pair[1]);
            // Pairs with a side that was filtered out or has no recorded time are passed over.
            if (ours == times.end() || reference == times.end() || ours->second <= 0)
                continue;
            // The reference's time divided by ours, so above 1 means ours is faster: 30 ms against
            // 10 ms prints 3.00x.
            std::printf("%-24s %.2fx the speed of %s\n", pair[0], reference->second / ours->second, pair[1]);
        }
    }

  private:
    std::map<std::string, double> times;
    // Stays empty unless the benchmarks are run with repetitions.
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
