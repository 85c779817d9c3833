#include "src/numbers/FixedPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

TEST(CheckedFixedPoint, ReadsLikeTheFoundationReaderWithinRange)
{
    const char* const texts[] = {"1.235", "-1.235", "abc", "1e5", "--1", "", "+ 5", "0.125", "12.5kg"};
    for (const char* text : texts) {
        for (int decimals : {0, 2, 6, 10}) {
            INT64 value = 0;
            ASSERT_TRUE(ParseFixedPointChecked(text, decimals, value)) << text;
            EXPECT_EQ(value, ParseFixedPoint(text, decimals)) << text << " @" << decimals;
        }
    }
}

TEST(CheckedFixedPoint, RefusesTextsBeyond64Bits)
{
    struct Case {
        const char* text;
        int decimals;
        bool fits;
        INT64 value;
    };
    const Case cases[] = {
        {"9223372036854775807", 0, true, INT64_MAX},
        {"-9223372036854775808", 0, true, INT64_MIN},
        {"9223372036854775808", 0, false, 0},
        {"123456789012345678901234567890", 0, false, 0},
        {"92233720368.54775807", 8, true, INT64_MAX},
        {"92233720368.547758075", 8, false, 0}, // rounding up the last digit leaves the range
        {"10000", 15, false, 0},
        {"18446744073709551617", 0, false, 0}, // wraps to 1 in the plain reader
    };
    for (const Case& c : cases) {
        INT64 value = 7;
        EXPECT_EQ(ParseFixedPointChecked(c.text, c.decimals, value), c.fits) << c.text;
        EXPECT_EQ(value, c.fits ? c.value : 7) << c.text;
    }
}

TEST(CheckedFixedPoint, TruncatesOnlyDoublesInRange)
{
    struct Case {
        double value;
        bool fits;
        INT64 result;
    };
    const Case cases[] = {
        {2.9, true, 2},
        {-2.9, true, -2},
        {9.2e18, true, 9200000000000000000},
        {9.3e18, false, 0},
        {-9.3e18, false, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const Case& c : cases) {
        INT64 result = 0;
        EXPECT_EQ(FixedCheckedTruncate(c.value, result), c.fits) << c.value;
        EXPECT_EQ(result, c.result) << c.value;
    }
    EXPECT_EQ(FixedToString(INT64_MAX, 18), "9.223372036854775807");
    EXPECT_EQ(FixedToString(-5, 18), "-0.000000000000000005");
}
