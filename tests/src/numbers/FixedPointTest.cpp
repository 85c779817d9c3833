/*
 * Checks arithmetic on plain INT64 values whose number of decimals is passed along with each call,
 * so 124 with 2 decimals means 1.24. The tests cover reading and printing, scaling by powers of
 * ten, and the text helpers for cutting and trimming zeros. The checked functions return whether
 * the result fits and write it through a reference, so their tests fill that variable with a
 * marker first and expect to find it again after a refusal. Products wider than 64 bits are
 * compared with exact values worked out in the wider type of the reference header.
 */
#include "src/numbers/FixedPoint.h"
#include "tests/support/DecimalReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

TEST(FixedPoint, ParsesWithHalfAwayFromZero)
{
    struct Case {
        const char* text;
        int decimals;
        INT64 value;
    };
    // Reading stops at the first character that cannot continue the number: "1 000" gives 1,
    // "1,000" with 2 decimals gives 100, and "1.2.3" gives 120. Blanks between the sign and the
    // digits are accepted, as in "+ 5". Digits past the wanted decimals round half away from zero,
    // so "-0.005" becomes -1.
    const Case cases[] = {
        {"1.235", 2, 124}, {"-1.235", 2, -124}, {"1.2", 2, 120},      {"2.5", 0, 3},        {"abc", 2, 0},
        {"", 2, 0},        {"12", 3, 12000},    {"1.2349", 3, 1235},  {"1.2344", 3, 1234},  {"-0.005", 2, -1},
        {"+ 5", 1, 50},    {"5-", 0, 5},        {"1 000", 0, 1},      {"1,000", 2, 100},    {"1.2.3", 2, 120},
        {"0.5", 0, 1},     {"-0.4", 0, 0},      {"1.23", 6, 1230000}, {"12.5kg", 3, 12500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFixedPoint(c.text, c.decimals), c.value) << c.text << " @" << c.decimals;
    EXPECT_EQ(ParseFixedPoint(std::string("7.25"), 2), 725);
    EXPECT_EQ(ParseFixedPoint(static_cast<const char*>(nullptr), 2), 0);
}

TEST(FixedPoint, ScalesDown)
{
    struct Case {
        INT64 value;
        int n;
        INT64 down;
    };
    // Halves move away from zero: 125 / 10 gives 13 and -125 / 10 gives -13. A count of zero or
    // less returns the value unchanged. INT64_MAX is here because adding half the divisor before
    // dividing would overflow, and 30 because 10^30 does not fit in 64 bits, yet the answer must
    // still be 0.
    const Case cases[] = {{125, 1, 13},
                          {-125, 1, -13},
                          {124, 1, 12},
                          {15, 1, 2},
                          {-15, 1, -2},
                          {0, 1, 0},
                          {1500, 3, 2},
                          {1499, 3, 1},
                          {77, 0, 77},
                          {77, -2, 77},
                          {9223372036854775807LL, 1, 922337203685477581LL},
                          {5, 30, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FixedScaleDown(c.value, c.n), c.down) << c.value << " / 10^" << c.n;
}

TEST(FixedPoint, PrintsWithoutRedundantZeros)
{
    struct Case {
        INT64 value;
        int decimals;
        const char* text;
    };
    // Zero prints as "0" here, while Decimal::ToString gives an empty text for it. Values below
    // one need zeros put in after the point: 5 with 2 decimals is "0.05".
    const Case cases[] = {{150, 2, "1.5"},     {5, 2, "0.05"},
                          {-5, 2, "-0.05"},    {0, 2, "0"},
                          {1200, 2, "12"},     {7, 0, "7"},
                          {100, 2, "1"},       {-1, 3, "-0.001"},
                          {1500000, 6, "1.5"}, {-123456789, 3, "-123456.789"}};
    for (const Case& c : cases)
        EXPECT_EQ(FixedToString(c.value, c.decimals), c.text) << c.value << " @" << c.decimals;
}

TEST(FixedPoint, TruncatesDecimalTexts)
{
    // Extra digits are dropped without rounding, so "12.999" with no decimals stays at 12.
    EXPECT_EQ(TruncateDecimals("12.3456", 2), "12.34");
    EXPECT_EQ(TruncateDecimals("12.30", 2), "12.3");
    EXPECT_EQ(TruncateDecimals("0012", 2), "12");
    EXPECT_EQ(TruncateDecimals("12.999", 0), "12");
}

TEST(FixedPoint, TrimsNumberZerosInPlace)
{
    struct Case {
        const char* text;
        const char* trimmed;
    };
    // Zeros at the end go only when they follow a decimal point, which is why "100" is kept whole.
    // A text that is all zeros ends up empty.
    const Case cases[] = {{"0012.500", "12.5"}, {"3.00", "3"},  {"0.50", "0.5"},    {"0.00", ""},
                          {"-0.50", "-0.5"},    {"100", "100"}, {"  7.10 ", "7.1"}, {"", ""}};
    for (const Case& c : cases) {
        // The trimming rewrites the buffer itself, so each text is copied out of its literal
        // first. A new case must be shorter than 32 characters to leave room for the terminator.
        char buffer[32];
        std::strcpy(buffer, c.text);
        TrimNumberZeros(buffer);
        EXPECT_STREQ(buffer, c.trimmed) << c.text;
    }
}

TEST(FixedPoint, SmallTextTests)
{
    EXPECT_TRUE(IsDecimalText("12.5"));
    EXPECT_TRUE(IsDecimalText("12"));
    EXPECT_TRUE(IsDecimalText(".5"));
    // A sign is refused, so this accepts less than ParseFixedPoint does.
    EXPECT_FALSE(IsDecimalText("-1"));
    EXPECT_FALSE(IsDecimalText("1.2.3"));
    EXPECT_FALSE(IsDecimalText(""));
    EXPECT_FALSE(IsDecimalText("1e5"));
}

TEST(FixedPoint, CheckedArithmeticRefusesWhatWouldWrapAndLeavesTheResult)
{
    constexpr INT64 kMax = INT64_MAX;
    constexpr INT64 kMin = INT64_MIN;
    struct Case {
        char op; // '*', '+' or '^' (scale up by 10^b)
        INT64 a;
        INT64 b;
        bool fits;
        // Read only when fits is true; refused cases put 0 here as a filler.
        INT64 result;
    };
    // 3037000499 is the largest number whose square fits in INT64; the next one gives
    // 9223372037000250000, which is too large. INT64_MIN times -1 is refused because its positive
    // counterpart is one above INT64_MAX. Scaling 1 up by 10^19 is refused because that power
    // alone exceeds the range.
    const Case cases[] = {
        {'*', 150, 23500, true, 3525000},
        {'*', -3, 7, true, -21},
        {'*', 3037000499LL, 3037000499LL, true, 9223372030926249001LL},
        {'*', 3037000500LL, 3037000500LL, false, 0},
        {'*', kMin, -1, false, 0},
        {'*', kMax, 0, true, 0},
        {'+', kMax - 1, 1, true, kMax},
        {'+', kMax, 1, false, 0},
        {'+', kMin, -1, false, 0},
        {'+', -5, 3, true, -2},
        {'^', 922337203685477580LL, 1, true, 9223372036854775800LL},
        {'^', 922337203685477581LL, 1, false, 0},
        {'^', 12345, 0, true, 12345},
        {'^', 1, 19, false, 0},
        {'^', -1, 18, true, -1000000000000000000LL},
    };
    for (const Case& c : cases) {
        // No case expects 77, so finding it again proves that a refused call wrote nothing.
        INT64 result = 77;
        bool fits = false;
        if (c.op == '*')
            fits = FixedCheckedMul(c.a, c.b, result);
        else if (c.op == '+')
            fits = FixedCheckedAdd(c.a, c.b, result);
        else
            fits = FixedCheckedScaleUp(c.a, static_cast<int>(c.b), result);
        EXPECT_EQ(fits, c.fits) << c.op << ' ' << c.a << ' ' << c.b;
        EXPECT_EQ(result, c.fits ? c.result : 77) << c.op << ' ' << c.a << ' ' << c.b;
    }
}

TEST(FixedPoint, CheckedParseReadsWhatFitsAndRefusesTheRest)
{
    struct Case {
        const char* text;
        int decimals;
        bool fits;
        INT64 value;
    };
    // The negative limit reaches one unit further than the positive one, so the digits ending in
    // 808 are read with a minus sign and refused without it. A text without digits is a successful
    // reading of 0, not a refusal.
    const Case cases[] = {
        {"9223372036854.775807", 6, true, INT64_MAX},
        {"-9223372036854.775808", 6, true, INT64_MIN},
        {"9223372036854.775808", 6, false, 0},
        {"9223372036854.7758074", 6, true, INT64_MAX}, // the dropped digit rounds down
        {"9223372036854.7758075", 6, false, 0},        // and here it rounds past the limit
        {"123456789012345678901234567890", 0, false, 0},
        {"1.5", 18, true, 1500000000000000000},
        {"10", 18, false, 0},
        {"12.5abc", 2, true, 1250},
        {"abc", 6, true, 0},
        {"1.2.3", 2, true, 120},
        {"", 6, true, 0},
    };
    for (const Case& c : cases) {
        INT64 value = 42;
        ASSERT_EQ(ParseFixedPointChecked(c.text, c.decimals, value), c.fits) << c.text;
        EXPECT_EQ(value, c.fits ? c.value : 42) << c.text << ": a refused text leaves the result";
        if (c.fits) {
            EXPECT_EQ(ParseFixedPoint(c.text, c.decimals), c.value) << "same reading as the plain parse";
        }
    }
}

TEST(FixedPoint, ProductsAndQuotientsGoThroughOneHundredTwentyEightBits)
{
    using decimal_reference::Wide;
    struct Case {
        INT64 a, b, divisor;
    };
    // Products far beyond 64 bits whose quotient fits, and quotients that do not fit.
    const Case cases[] = {
        {9000000000000, 1000000, 2500000},
        {-9000000000000, 1000000, 3000001},
        {7, 3, 2},
        {INT64_MAX, INT64_MAX, INT64_MAX},
        {INT64_MIN, 1, -1},
        {INT64_MAX, 2, 1},
        {123456789012345, 987654321, 1000},
        {-1, -1, 3},
    };
    for (const Case& c : cases) {
        // The cast comes before the multiplication so that the product is formed in Wide; as INT64
        // it would already overflow for INT64_MAX times INT64_MAX. The division cuts toward zero:
        // 7 * 3 / 2 is 10.
        const Wide exact = static_cast<Wide>(c.a) * c.b / c.divisor;
        const bool fits = exact >= INT64_MIN && exact <= INT64_MAX;
        INT64 result = 42;
        ASSERT_EQ(FixedCheckedMulDiv(c.a, c.b, c.divisor, result), fits)
            << c.a << " * " << c.b << " / " << c.divisor;
        EXPECT_EQ(result, fits ? static_cast<INT64>(exact) : 42);
    }
    INT64 untouched = 42;
    EXPECT_FALSE(FixedCheckedMulDiv(5, 5, 0, untouched));
    EXPECT_EQ(untouched, 42);

    struct ScaleCase {
        INT64 a, b;
        int n;
    };
    const ScaleCase scaled[] = {
        {1500000, 2500000, 6},
        {-1500000, 2500000, 6},
        {5, 1, 1},
        {-5, 1, 1},
        {4, 1, 1},
        {INT64_MAX, 1000000, 6},
        {INT64_MAX, 1000000, 5},
        {3, 3, 0},
        {INT64_MAX, INT64_MAX, 38},
        {INT64_MIN, INT64_MIN, 37},
    };
    for (const ScaleCase& c : scaled) {
        // The product is taken as a number with n decimals and brought down to none, which is the
        // same as dividing it by 10^n.
        const decimal_reference::Decimal exact =
            decimal_reference::Rescale({static_cast<Wide>(c.a) * c.b, c.n}, 0, true);
        const bool fits = exact.units >= INT64_MIN && exact.units <= INT64_MAX;
        INT64 result = 42;
        ASSERT_EQ(FixedCheckedMulScaleDown(c.a, c.b, c.n, result), fits)
            << c.a << " * " << c.b << " >> " << c.n;
        EXPECT_EQ(result, fits ? static_cast<INT64>(exact.units) : 42);
    }
    // 2^126 against the largest and the first too large power of ten.
    INT64 rounded = 42;
    ASSERT_TRUE(FixedCheckedMulScaleDown(INT64_MIN, INT64_MIN, 38, rounded));
    // 2^126 is about 0.85 times 10^38, so rounding gives 1 where cutting would give 0.
    EXPECT_EQ(rounded, 1);
    ASSERT_TRUE(FixedCheckedMulScaleDown(INT64_MIN, INT64_MIN, 40, rounded));
    // A divisor of 10^40 is no reason to refuse: the quotient is below one half, so the call
    // succeeds and writes 0 over the earlier 1.
    EXPECT_EQ(rounded, 0);
}

TEST(FixedPoint, PlacesTextKeepsEveryPlaceAndTheSignDownToTheSmallestValue)
{
    struct Case {
        INT64 value;
        int decimals;
        const char* text;
    };
    // The sign has to survive a whole part of zero, as in -5 with 2 decimals. LLONG_MIN is
    // included because its magnitude cannot be held in the same signed type.
    const Case cases[] = {{1250, 2, "12.50"},
                          {-5, 2, "-0.05"},
                          {0, 2, "0.00"},
                          {7, 0, "7"},
                          {-7, 0, "-7"},
                          {5, 3, "0.005"},
                          {LLONG_MAX, 2, "92233720368547758.07"},
                          {LLONG_MIN, 2, "-92233720368547758.08"}};
    for (const Case& c : cases)
        EXPECT_EQ(FixedPlacesText(c.value, c.decimals), c.text) << c.value;
}
