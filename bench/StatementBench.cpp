// The totals of a customer statement of waybills: 1,000 and 10,000 lines (each with receipt,
// monthly and owed parts, written-off parts, a rebate, a damage and now and then an increase or
// decrease line) are counted with the four toggles on. The result is checked against a sum on
// 128-bit integers of the same texts, and the cents a plain double sum of the same texts misses
// are reported as a counter. Cost per line at 1,000 and 10,000 shows whether it stays linear.

#include <benchmark/benchmark.h>

#include "Tavo/finance/StatementTotals.h"
#include "Tavo/schema/RZTable.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::string Money(long long cents)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "", std::llabs(cents) / 100,
                  std::llabs(cents) % 100);
    return text;
}

struct Sample {
    std::vector<std::unique_ptr<CRZTable>> lines;
    __int128 receivable = 0; // the reference, in cents
    __int128 writtenOff = 0;
    double doubleReceivable = 0;
};

// Deterministic amounts with odd cents, so that binary fractions cannot hold them.
Sample MakeStatement(int count)
{
    Sample sample;
    unsigned seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245U + 12345U;
        return static_cast<long long>((seed >> 8) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < count; ++i) {
        auto line = std::make_unique<CRZTable>();
        if (i % 50 == 7) {
            const long long fee = 100 + next(90000);
            const long long done = fee / 3;
            line->SetValue("ssi_type", i % 100 == 7 ? "increase" : "decrease");
            const bool increase = i % 100 == 7;
            line->SetValue(increase ? "increase_fee" : "decrease_fee", Money(fee).c_str());
            line->SetValue(increase ? "v_increase_fee" : "v_decrease_fee", Money(done).c_str());
            sample.receivable += increase ? fee : -fee;
            sample.writtenOff += increase ? done : -done;
            sample.doubleReceivable += (increase ? 1 : -1) * std::atof(Money(fee).c_str());
        } else {
            const long long receipt = next(300000) + 1;
            const long long monthly = next(500000) + 3;
            const long long owed = next(20000) + 7;
            const long long done = next(100000);
            const long long rebate = next(5000);
            const long long damage = i % 9 == 0 ? next(3000) : 0;
            line->SetValue("receipt_pay", Money(receipt).c_str());
            line->SetValue("monthly", Money(monthly).c_str());
            line->SetValue("owed", Money(owed).c_str());
            line->SetValue("v_monthly", Money(done).c_str());
            line->SetValue("rebate", Money(rebate).c_str());
            line->SetValue("damaged_fee", Money(damage).c_str());
            line->SetValue("settlement_type", "monthly");
            sample.receivable += receipt + monthly + owed - rebate - damage;
            sample.writtenOff += done;
            for (const long long part : {receipt, monthly, owed, -rebate, -damage})
                sample.doubleReceivable += std::atof(Money(part).c_str());
        }
        sample.lines.push_back(std::move(line));
    }
    return sample;
}

void BM_StatementTotals(benchmark::State& state)
{
    const Sample sample = MakeStatement(static_cast<int>(state.range(0)));
    const StatementToggles all{true, true, true, true};
    StatementAmounts amounts;
    for (auto _ : state) {
        CStatementTotals totals(2);
        for (const auto& line : sample.lines)
            if (!totals.AddLine(*line))
                state.SkipWithError("a sum passed 64 bits");
        if (!totals.Finish(all, amounts))
            state.SkipWithError("the header passed 64 bits");
        benchmark::DoNotOptimize(amounts);
    }
    if (amounts.receivable != static_cast<INT64>(sample.receivable) ||
        amounts.writtenOff != static_cast<INT64>(sample.writtenOff))
        state.SkipWithError("the totals differ from the 128-bit reference");
    const double doubleCents = std::llround(sample.doubleReceivable * 100.0);
    state.counters["cents_double_misses"] = std::fabs(doubleCents - static_cast<double>(amounts.receivable));
    state.counters["receivable_yuan"] = static_cast<double>(amounts.receivable) / 100.0;
    state.counters["ns_per_line"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StatementTotals)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
