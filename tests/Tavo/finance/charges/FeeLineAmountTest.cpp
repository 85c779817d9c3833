// The amount of a fee line from its two factors: the charge's rate at 3 decimals times its
// quantity at 6, trimmed; zero and empty factors give no amount; long factors and products that
// do not fit a 64-bit amount are refused instead of wrapping.

#include "Tavo/finance/charges/FeeLineAmount.h"

#include <gtest/gtest.h>

namespace
{

TEST(FeeLineAmountTest, ChargeProductsAreTrimmedRoundedAndRefusedBeyondRange)
{
    const struct {
        const char* qty;
        const char* rate;
        FeeLineOutcome outcome;
        const char* text;
    } cases[] = {
        {"2", "3.5", FeeLineOutcome::Amount, "7"},
        {"0.5", "1", FeeLineOutcome::Amount, "0.5"},
        {"3", "0.001", FeeLineOutcome::Amount, "0.003"},
        // The rate keeps 3 decimals, half up on the fourth; the quantity 6, half up on the seventh.
        {"1", "3.1235", FeeLineOutcome::Amount, "3.124"},
        {"1", "3.1234", FeeLineOutcome::Amount, "3.123"},
        {"1.0000005", "1", FeeLineOutcome::Amount, "1.000001"},
        {"0.000001", "0.001", FeeLineOutcome::Amount, "0.000000001"},
        {"-2", "3", FeeLineOutcome::Amount, "-6"},
        {"", "3", FeeLineOutcome::Zero, ""},
        {"2", "", FeeLineOutcome::Zero, ""},
        {"0", "3", FeeLineOutcome::Zero, ""},
        {"2", "0.0004", FeeLineOutcome::Zero, ""},
        // Still a 64-bit amount at 9 decimals: 9,000,000,000.
        {"90000", "100000", FeeLineOutcome::Amount, "9000000000"},
        // 10,000,000,000 at 9 decimals no longer fits.
        {"100000", "100000", FeeLineOutcome::Refused, ""},
        // Nineteen significant digits are refused before they are read.
        {"1234567890123456789", "1", FeeLineOutcome::Refused, ""},
        {"1", "12345678.90123456789", FeeLineOutcome::Refused, ""},
        // Leading and trailing zeros are not significant.
        {"000000000000000000002", "1.500000000000000000000", FeeLineOutcome::Amount, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.qty) + " x " + c.rate);
        const FeeLineAmount amount = ChargeBaseCharge(c.rate, c.qty);
        EXPECT_EQ(amount.outcome, c.outcome);
        EXPECT_EQ(amount.text, c.text);
    }
}

TEST(FeeLineAmountTest, MoreDecimalsThanTheFactorsCarryScaleTheProductUp)
{
    // Price at 2 decimals, quantity at 4, written at 8: scaled up, not cut.
    const FeeLineAmount up = MultiplyFeeFactors({"12.34", 2}, {"3", 4}, 8);
    EXPECT_EQ(up.outcome, FeeLineOutcome::Amount);
    EXPECT_EQ(up.text, "37.02");
    // Written at 1 decimal: half away from zero.
    EXPECT_EQ(MultiplyFeeFactors({"0.25", 2}, {"1", 4}, 1).text, "0.3");
    EXPECT_EQ(MultiplyFeeFactors({"-0.25", 2}, {"1", 4}, 1).text, "-0.3");
    // An amount that fits before scaling up but not after is refused.
    EXPECT_EQ(MultiplyFeeFactors({"900000000", 0}, {"1000", 0}, 8).outcome, FeeLineOutcome::Refused);
}

TEST(FeeLineAmountTest, SignificantDigitsSkipLeadingAndTrailingZeros)
{
    const struct {
        const char* text;
        int digits;
    } cases[] = {{"", 0}, {"0", 0}, {"0.0010", 1}, {"120", 3}, {"-12.50", 3}, {"1 000", 1}, {"007.70", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(SignificantDigits(c.text), c.digits) << c.text;
}

} // namespace
