// The distribution-fee prompts' arithmetic: which typed texts are amounts and how they are
// written, and a total spread over rows so that the amounts add up to it.

#include "Tavo/tms/transportorder/DistributionFeeSpread.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Two tables of literal cases drive the checks. The first pairs a typed text with its written
// form, where an empty optional means the text is refused and an empty string means a blank or a
// zero was accepted. The second spreads a total in hundredths and compares both the written texts
// and the plain sum.
TEST(DistributionFeeSpread, TypedFeesAreAmountsOfTheFixedPointGrammarOnly)
{
    const struct {
        const char* typed;
        std::optional<std::string> written;
    } cases[] = {
        {"12.5", "12.5"},
        {"012.50", "12.5"},
        {"-3", "-3"},
        {"0", ""},
        {"", ""},
        {"100", "100"},
        {"0.02", "0.02"},
        {"1e3", std::nullopt},
        {"inf", std::nullopt},
        {"0x1A", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"1.", std::nullopt},
        {".5", std::nullopt},
        {"-", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseFeeText(c.typed), c.written) << c.typed;
}

TEST(DistributionFeeSpread, TheLastRowTakesTheRemainderSoTheAmountsAddUpToTheTotal)
{
    // Rows before the last get the total divided by the row count, cut toward zero: 10000 over 3
    // gives 3333, 3333 and 3334. A zero share is written as an empty text.
    const struct {
        INT64 total;
        int rows;
        std::vector<std::string> shown;
    } cases[] = {
        {10000, 3, {"33.33", "33.33", "33.34"}},
        {2, 3, {"", "", "0.02"}},
        {-10000, 3, {"-33.33", "-33.33", "-33.34"}},
        {10001, 2, {"50", "50.01"}},
        {500, 1, {"5"}},
        {0, 2, {"", ""}},
        {100, 0, {}},
    };
    for (const auto& c : cases) {
        const std::vector<INT64> amounts = SpreadHundredths(c.total, c.rows);
        std::vector<std::string> shown;
        for (INT64 amount : amounts)
            shown.push_back(HundredthsText(amount));
        EXPECT_EQ(shown, c.shown) << c.total << " over " << c.rows;
        // With no rows the sum is 0 whatever the total, so 100 over 0 is left out here.
        if (c.rows > 0) {
            EXPECT_EQ(std::accumulate(amounts.begin(), amounts.end(), INT64{0}), c.total);
        }
    }
}

} // namespace
