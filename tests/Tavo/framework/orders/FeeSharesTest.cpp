// The one fee-sharing helper as a table of cases: each kind, zero and negative measures, a zero
// sum, totals at or below zero, one line, lines taking no part (the last among them), quotients a
// double truncates one unit short, and measures too large to add up. Every shared row must add up
// to its total.

#include "Tavo/framework/orders/FeeShares.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace
{

constexpr INT64 kMaxInt64 = std::numeric_limits<INT64>::max();

FeeShareLine M(INT64 measure)
{
    return {FeeShareKind::Measure, measure};
}
FeeShareLine B()
{
    return {FeeShareKind::Bill, 0};
}
FeeShareLine N()
{
    return {FeeShareKind::None, 0};
}

struct FeeShareCase {
    const char* name;
    INT64 total; // at 2 decimals
    std::vector<FeeShareLine> lines;
    FeeShareOutcome outcome;
    std::vector<std::optional<INT64>> shares;
    int lastIndex;
};

const std::optional<INT64> kNo = std::nullopt;

const FeeShareCase kFeeShareCases[] = {
    {"BillThreeWays", 10000, {B(), B(), B()}, FeeShareOutcome::Shared, {3300, 3300, 3400}, 2},
    {"WeightInTonsTimesTenThousand",
     100000,
     {M(15000), M(25000)},
     FeeShareOutcome::Shared,
     {37500, 62500},
     1},
    {"PiecesWithZeroLast", 1000, {M(3), M(0)}, FeeShareOutcome::Shared, {1000, 0}, 1},
    {"ZeroMeasureFirstTakesNothing", 1000, {M(0), M(3)}, FeeShareOutcome::Shared, {0, 1000}, 1},
    // 100 x 0.57 in doubles is 56.999..., truncated to 56; the exact share is 57.
    {"ExactWhereDoubleLosesAUnit", 10000, {M(5700), M(4300)}, FeeShareOutcome::Shared, {5700, 4300}, 1},
    {"ExactThirdsOfFiftySeven", 5700, {M(3), M(6)}, FeeShareOutcome::Shared, {1900, 3800}, 1},
    {"CentsGoToTheLastLine", 10050, {M(1), M(1)}, FeeShareOutcome::Shared, {5000, 5050}, 1},
    {"OneLineTakesAll", 12345, {M(7)}, FeeShareOutcome::Shared, {12345}, 0},
    {"OneBillLineTakesAll", 99, {B()}, FeeShareOutcome::Shared, {99}, 0},
    // The last line takes no part: the remainder goes to the last line that does.
    {"LastLineTakesNoPart", 10000, {M(37), M(62), N()}, FeeShareOutcome::Shared, {3700, 6300, kNo}, 1},
    {"MiddleLineTakesNoPart", 10000, {B(), N(), B()}, FeeShareOutcome::Shared, {5000, kNo, 5000}, 2},
    {"NegativeMeasureTakesNoPart", 10000, {M(1), M(-5), M(1)}, FeeShareOutcome::Shared, {5000, kNo, 5000}, 2},
    {"ZeroTotal", 0, {M(1), M(2)}, FeeShareOutcome::Nothing, {kNo, kNo}, -1},
    {"NegativeTotal", -500, {B(), B()}, FeeShareOutcome::Nothing, {kNo, kNo}, -1},
    {"ZeroSumOfMeasures", 10000, {M(0), M(0)}, FeeShareOutcome::Nothing, {kNo, kNo}, -1},
    {"NoLineTakesPart", 10000, {N(), N()}, FeeShareOutcome::Nothing, {kNo, kNo}, -1},
    {"NoLines", 10000, {}, FeeShareOutcome::Nothing, {}, -1},
    {"MeasuresBeyondSixtyFourBits",
     10000,
     {M(kMaxInt64), M(kMaxInt64)},
     FeeShareOutcome::Overflow,
     {kNo, kNo},
     -1},
    // A total near the limit times a large measure needs the wide intermediate.
    {"HugeTotalTimesHugeMeasure",
     kMaxInt64 - 7,
     {M(kMaxInt64 / 2), M(kMaxInt64 / 2)},
     FeeShareOutcome::Shared,
     {(kMaxInt64 - 7) / 2 / 100 * 100, (kMaxInt64 - 7) - (kMaxInt64 - 7) / 2 / 100 * 100},
     1},
};

class FeeShareTableTest : public ::testing::TestWithParam<FeeShareCase>
{
};

TEST_P(FeeShareTableTest, SharesAddUpToTheTotal)
{
    const FeeShareCase& c = GetParam();
    const FeeShareResult result = ShareFeeOverLines(c.total, 2, c.lines);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.shares, c.shares);
    EXPECT_EQ(result.lastIndex, c.lastIndex);
    if (result.outcome == FeeShareOutcome::Shared) {
        INT64 sum = 0;
        for (const auto& share : result.shares)
            if (share)
                sum += *share;
        EXPECT_EQ(sum, c.total);
        for (size_t i = 0; i < result.shares.size(); ++i)
            if (result.shares[i] && static_cast<int>(i) != result.lastIndex) {
                EXPECT_EQ(*result.shares[i] % 100, 0) << "line " << i << " is not whole units";
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FeeShareTableTest, ::testing::ValuesIn(kFeeShareCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FeeShareTest, PrecisionSetsTheWholeUnit)
{
    // At 0 decimals a whole unit is 1; at 3 decimals it is 1000.
    EXPECT_EQ(ShareFeeOverLines(10, 0, {B(), B(), B()}).shares, (std::vector<std::optional<INT64>>{3, 3, 4}));
    EXPECT_EQ(ShareFeeOverLines(10000, 3, {B(), B(), B()}).shares,
              (std::vector<std::optional<INT64>>{3000, 3000, 4000}));
}

} // namespace
