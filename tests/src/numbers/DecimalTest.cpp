/*
 * Checks how Decimal parses, rounds, prints and calculates, with values held as a raw integer that
 * counts steps of the current decimal scale. The scale and the zero-trimming switch are set
 * through free functions and act on every test in the program, so the fixture sets the scale to 8
 * before each of its tests. At that scale an expected raw value is the number times 100000000. The
 * last test works without the fixture, changes the scale itself and ends by setting it back to 8.
 */
#include "src/numbers/Decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class DecimalTest : public ::testing::Test
{
  protected:
    // Runs before each TEST_F body, so a scale left by another test cannot change the expected raw
    // values.
    void SetUp() override { SetDecimalScale(8); }
};

} // namespace

TEST_F(DecimalTest, ParsesTextAtTheScale)
{
    struct Case {
        const char* text;
        INT64 raw;
    };
    // The limit cases follow from INT64_MAX, 9223372036854775807. The whole part 92233720368 fits,
    // as 9223372036800000000, but adding .6 gives 9223372036860000000, which does not, and the
    // result is 0 instead of a wrapped number.
    const Case cases[] = {
        {"12.5", 1250000000},
        {"-0.25", -25000000},
        {".5", 50000000},
        {"1.123456789", 112345678}, // cut, not rounded
        {"abc", 0},
        {"", 0},
        {" -0.5", -50000000},
        {"-0", 0},
        {"1.5 ", 150000000}, // trailing blank from a spreadsheet cell
        {"2.5x", 250000000},
        {"7", 700000000},
        {"-3.75", -375000000},
        {"+2", 200000000},
        {"12abc.5", 1250000000},
        // Beyond the 32-bit range the whole part is still exact.
        {"3000000000.5", 300000000050000000},
        {"92233720369", 0}, // whole part too large for the scale
        {"-92233720369", 0},
        {"92233720368.6", 0}, // the fraction no longer fits
        {"92233720367.9", 9223372036790000000},
        {"1234567890123456789012345678901234567890123456789012345678901234", 0}, // 64 characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decimal(c.text).GetRaw(), c.raw) << c.text;
    EXPECT_EQ(Decimal(static_cast<const char*>(nullptr)).GetRaw(), 0);
}

TEST_F(DecimalTest, PrintsRoundedHalfUpOnTheMagnitude)
{
    struct Case {
        const char* text;
        int width;
        const char* printed;
    };
    // Rounding looks at the magnitude and the sign is put back afterwards: -0.125 is rounded as
    // 0.125 to 0.13 and printed as -0.13. Zero prints as an empty text.
    const Case cases[] = {
        {"0.125", 2, "0.13"}, {"-0.125", 2, "-0.13"},
        {"-1.999", 2, "-2"},  {"-0.995", 2, "-1"},
        {"0", 2, ""},         {"2.50", 2, "2.5"},
        {"3.00", 2, "3"},     {"0.5", 2, "0.5"},
        {"5", 0, "5"},        {"5.5", 0, "6"},
        {"-5.5", 0, "-6"},    {"12.34567891", 8, "12.34567891"},
        {"-0.001", 2, ""}, // rounds to zero: no "-0"
        {"100", 2, "100"},    {"3000000000.25", 2, "3000000000.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decimal(c.text).ToString(c.width), c.printed) << c.text << " @" << c.width;
}

TEST_F(DecimalTest, PaddedTextKeepsItsZeros)
{
    EXPECT_EQ(Decimal("12.5").ToPaddedString(5, 2), "00012.50");
    // The minus sign takes one of the five whole places, so the text is as long as that of a
    // positive value.
    EXPECT_EQ(Decimal("-3.25").ToPaddedString(5, 2), "-0003.25");
    EXPECT_EQ(Decimal("-0.25").ToPaddedString(5, 2), "-0000.25");
    EXPECT_EQ(Decimal("0").ToPaddedString(3, 1), "000.0");
}

TEST_F(DecimalTest, MultipliesExactly)
{
    struct Case {
        const char* a;
        const char* b;
        const char* product;
    };
    // In the first case 10^-8 times 10^-8 is 10^-16, below the smallest step of the scale, so the
    // product is zero and prints empty.
    const Case cases[] = {
        {"0.00000001", "0.00000001", ""},
        {"1.5", "-2", "-3"},
        {"0.1", "0.1", "0.01"},
        {"-1.5", "-1.5", "2.25"},
        {"123456.789", "1000", "123456789"},
        {"0", "5", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ((Decimal(c.a) * Decimal(c.b)).ToString(8), c.product) << c.a << " * " << c.b;

    Decimal a("1.5");
    a *= Decimal("-2");
    EXPECT_EQ(a.ToString(8), "-3");
    EXPECT_EQ(MultiplyDigitStrings("999999999", "999999999"), "999999998000000001");
    EXPECT_EQ(MultiplyDigitStrings("0", "12"), "");
}

TEST_F(DecimalTest, DividesToSixDecimals)
{
    // The quotient stops at 0.333333, which is raw 33333300 at scale 8: the last two digits stay
    // zero.
    EXPECT_EQ((Decimal("1") / Decimal("3")).GetRaw(), 33333300);
    EXPECT_EQ((Decimal("7") / Decimal("0")).GetRaw(), 0);
    EXPECT_EQ((Decimal("-7") / Decimal("0")).GetRaw(), 0);
    EXPECT_EQ((Decimal("0") / Decimal("0")).GetRaw(), 0);
    EXPECT_EQ((Decimal("-10") / Decimal("4")).ToString(8), "-2.5");
    Decimal d("9");
    d /= Decimal("3");
    EXPECT_EQ(d.ToString(2), "3");
    EXPECT_EQ(DivideTextBy100("1234"), "12.34");
    // 0.125 times 100 is 12.5, and the text comes back rounded to a whole number.
    EXPECT_EQ(MultiplyTextBy100("0.125"), "13");
}

TEST_F(DecimalTest, AddsComparesAndConverts)
{
    Decimal sum = Decimal("1.25") + Decimal("2.5");
    EXPECT_EQ(sum.ToString(2), "3.75");
    EXPECT_EQ((sum - Decimal("4")).ToString(2), "-0.25");
    Decimal running;
    running += Decimal("0.1");
    running += Decimal("0.2");
    // Exact equality holds because raw integers are added: 10000000 + 20000000 = 30000000.
    EXPECT_TRUE(running == Decimal("0.3"));
    running -= Decimal("0.3");
    EXPECT_EQ(running.GetRaw(), 0);
    EXPECT_TRUE(Decimal("1") < Decimal("1.00000001"));
    EXPECT_TRUE(Decimal("1") <= Decimal("1"));
    EXPECT_TRUE(Decimal("-1") > Decimal("-2"));
    EXPECT_TRUE(Decimal("2") >= Decimal("2"));
    EXPECT_TRUE(Decimal("2").NotEqual(Decimal("2.1")));
    EXPECT_DOUBLE_EQ(Decimal("12.5").ToDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Decimal("0").ToDouble(), 0.0);
    // The second argument is the fraction in raw units: 50000000 of 100000000 is one half.
    EXPECT_EQ(Decimal(3, 50000000).ToString(2), "3.5");
    EXPECT_EQ(Decimal("2.5").ToIntegerText(), "3");
    EXPECT_EQ(Decimal("-1.2").ToIntegerText(), "-1");
    EXPECT_EQ(Decimal("0.2").ToIntegerText(), "");
}

TEST_F(DecimalTest, WithoutTrimmingZerosStayVisible)
{
    SetDecimalTrimZeros(false);
    EXPECT_EQ(Decimal("2.5").ToString(2), "2.50");
    // The fixture resets only the scale, so this switch must be turned on again here or later
    // tests would print trailing zeros.
    SetDecimalTrimZeros(true);
    EXPECT_EQ(Decimal("2.5").ToString(2), "2.5");
}

TEST(DecimalScale, FollowsTheProgramWideScale)
{
    SetDecimalScale(2);
    EXPECT_EQ(Decimal("1.239").GetRaw(), 123);
    EXPECT_EQ(Decimal("1.239").ToString(2), "1.23");
    FreeDecimalScale();
    // With the scale freed, parsing gives 0 until SetDecimalScale is called again.
    EXPECT_EQ(Decimal("1.239").GetRaw(), 0);
    EXPECT_EQ(Decimal(static_cast<INT64>(5)).ToString(2), "");
    SetDecimalScale(8);
    EXPECT_EQ(Decimal("1.239").GetRaw(), 123900000);
}
