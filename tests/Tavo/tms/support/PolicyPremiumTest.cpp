// The premium arithmetic of the policy form: goods premiums from amount and rate, liability
// premiums from freight and rate with the account's minimum and fixed price, and the minimum
// check that stops a purchase.

#include "Tavo/tms/support/PolicyPremium.h"

#include <gtest/gtest.h>

namespace
{

TEST(PolicyPremiumTest, GoodsPremiumIsAmountInTenThousandsTimesTheRate)
{
    const struct {
        const char* amount;
        const char* rate;
        const char* premium;
    } cases[] = {
        {"50", "3", "150"}, {"12.5", "2.5", "31.25"}, {"0.0001", "0.001", "0.0000001"},
        {"", "3", "0"},     {"abc", "3", "0"},
    };
    for (const auto& c : cases) {
        std::string premium = "unchanged";
        EXPECT_TRUE(CalcGoodsPremiumText(c.amount, c.rate, premium)) << c.amount;
        EXPECT_EQ(premium, c.premium) << c.amount << " x " << c.rate;
    }
}

TEST(PolicyPremiumTest, AnEmptyRateOrAnOverflowLeavesThePremiumAsItWas)
{
    std::string premium = "88";
    EXPECT_FALSE(CalcGoodsPremiumText("50", "", premium));
    EXPECT_EQ(premium, "88");
    EXPECT_FALSE(CalcGoodsPremiumText("900000000000000", "900000", premium));
    EXPECT_EQ(premium, "88");
}

TEST(PolicyPremiumTest, LiabilityPremiumIsFreightTimesRatePercentRaisedToTheMinimum)
{
    const struct {
        const char* freight;
        const char* rate;
        const char* minimum;
        const char* price;
        const char* premium;
    } cases[] = {
        {"2000", "0.5", "", "25", "10"},
        {"2000", "0.5", "30", "25", "30"},
        // Without a rate the product's fixed price holds, even below the minimum.
        {"2000", "0", "30", "25", "25"},
        {"2000", "-1", "30", "25", "25"},
        {"1234.5", "0.35", "0", "0", "4.32075"},
    };
    for (const auto& c : cases) {
        std::string premium;
        EXPECT_TRUE(CalcLiabilityPremiumText(c.freight, c.rate, c.minimum, c.price, premium)) << c.freight;
        EXPECT_EQ(premium, c.premium) << c.freight << " x " << c.rate << " min " << c.minimum;
    }
}

TEST(PolicyPremiumTest, TheMinimumIsComparedInCentsRoundedHalfUp)
{
    const struct {
        const char* premium;
        const char* minimum;
        bool below;
    } cases[] = {
        {"99.995", "100", false}, {"99.994", "100", true}, {"100", "100", false},
        {"", "100", true},        {"150", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBelowMinimumPremium(c.premium, c.minimum), c.below) << c.premium << " vs " << c.minimum;
}

} // namespace
