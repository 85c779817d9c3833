// The number texts of the purchase-sales-stock pages: package values, subtotals, volumes and
// reads of outside texts, each refused rather than wrapped when it leaves 64 bits.

#include "Tavo/pss/common/PssNumbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

struct TwoTexts {
    const char* a;
    const char* b;
    std::optional<std::string> expected;
};

TEST(PssNumbers, PackageValueIsItemValueTimesWholePieces)
{
    const TwoTexts cases[] = {
        {"1.5", "10", "15.000000"},
        // The pieces are the whole number at the start of the text.
        {"1.5", "2.9", "3.000000"},
        {"1.5", "", "0.000000"},
        {"1.5", "  12 boxes", "18.000000"},
        {"0.0000005", "3", "0.000003"}, // half up on the seventh digit
        {"", "10", "0.000000"},
        // 9.2e12 x 10^6 at 6 decimals leaves 64 bits: refused.
        {"9200000000000", "1000000", std::nullopt},
        {"abc", "5", "0.000000"},
    };
    for (const TwoTexts& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " x " + c.b);
        EXPECT_EQ(pss_numbers::PackageValue(c.a, c.b), c.expected);
    }
}

TEST(PssNumbers, SubtotalReadsThePriceAtTwoDecimalsAndWritesEight)
{
    const TwoTexts cases[] = {
        {"12.345", "2", "24.70000000"},
        {"12.344", "2", "24.68000000"},
        {"35.50", "100", "3550.00000000"},
        {"0.01", "0.000001", "0.00000001"},
        {"", "5", "0.00000000"},
        {"9.99", "", "0.00000000"},
        // 1,000,000.00 x 100,000 does not fit at 8 decimals.
        {"1000000.00", "100000", std::nullopt},
        // More than 18 digits from outside are refused, never wrapped.
        {"1234567890123456789", "1", std::nullopt},
        {"1", "12345678901234567890", std::nullopt},
    };
    for (const TwoTexts& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " x " + c.b);
        EXPECT_EQ(pss_numbers::LineSubtotal(c.a, c.b), c.expected);
    }
}

TEST(PssNumbers, MeasuredVolumeFollowsTheLineUnit)
{
    struct Case {
        const char* unit;
        const char* l;
        const char* expected;
    } const cases[] = {
        {"m3", "10.00", "0.006000"},
        {"dm3", "10.00", "6.000000"},
        {"cm3", "10.00", "6000.000000"},
        // Any other unit counts as cubic metres.
        {"", "10.00", "0.006000"},
        {"l", "10.00", "0.006000"},
        {"m3", "0.01", "0.000006"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(pss_numbers::LineVolume(c.l, "20.00", "30.00", c.unit),
                  std::optional<std::string>(c.expected));
    }
    // Rounded half away from zero when scaled down: 0.5 cm3 is 0.000001 m3.
    EXPECT_EQ(pss_numbers::LineVolume("0.10", "0.50", "10.00", "m3"), std::optional<std::string>("0.000001"));
    EXPECT_EQ(pss_numbers::LineVolume("0.10", "0.40", "10.00", "m3"), std::optional<std::string>("0.000000"));
    // Sides past what 64 bits hold at 6 decimals in cubic centimetres are refused.
    EXPECT_EQ(pss_numbers::LineVolume("90000000", "90000000", "90000000", "cm3"), std::nullopt);
}

TEST(PssNumbers, ChecksReadsAndWritesFixedDecimals)
{
    EXPECT_EQ(pss_numbers::ReadChecked("000000000000000000012.5", 2), std::optional<INT64>(1250));
    EXPECT_EQ(pss_numbers::ReadChecked("1234567890123456789", 0), std::nullopt);
    EXPECT_EQ(pss_numbers::ReadChecked("", 6), std::optional<INT64>(0));
    EXPECT_EQ(pss_numbers::FixedText(-5, 2), "-0.05");
    EXPECT_EQ(pss_numbers::FixedText(0, 6), "0.000000");
    EXPECT_EQ(pss_numbers::FixedText(123, 0), "123");
    EXPECT_EQ(pss_numbers::WholePrefix(" -7x"), -7);
    EXPECT_EQ(pss_numbers::WholePrefix("99999999999999999999"), 9223372036854775807LL);
}

} // namespace
