#include "src/numbers/BigInteger.h"

#include <gtest/gtest.h>

#include <string>

#include "src/numbers/ExactUnits.h"
#include "tests/support/DecimalReference.h"

#include <vector>

TEST(BigInteger, ReadsDecimalTextsAtAScale)
{
    struct Case {
        const char* text;
        int scale;
        const char* value;
    };
    const Case cases[] = {
        {"12.5", 6, "12500000"},
        {"12.3456789", 3, "12345"},
        {"7", 2, "700"},
        {"-0.5", 1, "-5"},
        {".25", 2, "25"},
        {"12.50", 0, "12"},
        {"-1.5", 1, "-15"},
        {"0.000", 3, "0"},
        {"-0", 0, "0"},
        {"", 3, "0"},
        {"1.05", 2, "105"},
        {"3.1", 12, "3100000000000"},
        {"123456789012345678901234567890", 0, "123456789012345678901234567890"},
        {"1.123456789012", 12, "1123456789012"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBigInteger(c.text, c.scale).ToString(), c.value) << c.text << " @" << c.scale;
}

TEST(BigInteger, PrintsLimbsWithTheirZeros)
{
    CBigInteger big;
    big.Parse("1000000000");
    EXPECT_EQ(big.ToString(), "1000000000");
    big.Parse("-5");
    EXPECT_EQ(big.ToString(), "-5");
    big.Parse("000000000000000000042");
    EXPECT_EQ(big.ToString(), "42");
    big.Parse("-");
    EXPECT_EQ(big.ToString(), "0");
    EXPECT_EQ(CBigInteger(-2147483647 - 1).ToString(), "-2147483648");
    EXPECT_EQ(CBigInteger(0).ToString(), "0");
}

TEST(BigInteger, MultipliesAndAddsExactly)
{
    CBigInteger a;
    a.Parse("999999999");
    EXPECT_EQ(a.Multiply(a).ToString(), "999999998000000001");
    CBigInteger b;
    b.Parse("-123456789123456789");
    CBigInteger c;
    c.Parse("1000000000000");
    EXPECT_EQ(b.Multiply(c).ToString(), "-123456789123456789000000000000");
    EXPECT_EQ(b.Multiply(b).ToString(), "15241578780673678515622620750190521");
    EXPECT_EQ(b.Multiply(CBigInteger(0)).ToString(), "0");
    EXPECT_EQ(b.AddMagnitude(CBigInteger(-11)).ToString(), "-123456789123456800");
    EXPECT_EQ(a.AddMagnitude(CBigInteger(1)).ToString(), "1000000000");
}

TEST(BigInteger, ShiftsRightTruncatingTowardZero)
{
    struct Case {
        const char* value;
        int n;
        const char* shifted;
    };
    const Case cases[] = {
        {"1234567", 3, "1234"},
        {"-1234", 3, "-1"},
        {"5", 12, "0"},
        {"-5", 1, "0"},
        {"42", 0, "42"},
        {"42", -3, "42"},
        {"1000000000000000000", 9, "1000000000"},
        {"123456789123456789", 10, "12345678"},
    };
    for (const Case& c : cases) {
        CBigInteger value;
        value.Parse(c.value);
        EXPECT_EQ(value.ShiftRightDecimal(c.n).ToString(), c.shifted) << c.value << " >> " << c.n;
    }
}

TEST(ExactUnits, ConvertsWeightsAndVolumes)
{
    using Fn = CBigInteger (*)(const std::string&, CBigInteger);
    struct Case {
        Fn convert;
        const char* unit;
        int value;
        const char* result;
    };
    const Case cases[] = {
        {WeightToKgExact, "g", 1500000, "1500"},
        {WeightToKgExact, "g", 1999, "1"},
        {WeightToKgExact, "lb", 1000000, "453592"},
        {WeightToKgExact, "t", 2, "2000"},
        {WeightToKgExact, "oz", 7, "0"},
        {WeightToGramExact, "lb", 1000, "453592"},
        {WeightToGramExact, "kg", 2, "2000"},
        {WeightToGramExact, "oz", 7, "0"},
        {WeightToTonExact, "oz", 7, "7"},
        {WeightToTonExact, "kg", 1999, "1"},
        {WeightToTonExact, "lb", 1000000, "453"},
        {WeightToPoundExact, "kg", 1000000, "2204622"},
        {WeightToPoundExact, "t", 1000, "2204622"},
        {WeightToPoundExact, "g", 1000000000, "2204622"},
        {WeightToPoundExact, "oz", 7, "0"},
        {VolumeToM3Exact, "l", 7, "7"},
        {VolumeToM3Exact, "cm3", 1999999, "1"},
        {VolumeToDm3Exact, "m3", 2, "2000"},
        {VolumeToCm3Exact, "dm3", 2, "2000"},
        {VolumeToCm3Exact, "l", 2, "0"},
        {WeightToKgExact, "g", -1500, "-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.convert(c.unit, CBigInteger(c.value)).ToString(), c.result) << c.unit << " " << c.value;
}

TEST(ExactUnits, Dispatchers)
{
    CBigInteger v(1500);
    EXPECT_EQ(ConvertWeightExact("kg", "kg", v).ToString(), "1500");
    EXPECT_EQ(ConvertWeightExact("kg", "oz", v).ToString(), "1500");
    EXPECT_EQ(ConvertWeightExact("kg", "t", v).ToString(), "1");
    EXPECT_EQ(ConvertWeightExact("kg", "g", v).ToString(), "1500000");
    EXPECT_EQ(ConvertVolumeExact("m3", "dm3", v).ToString(), "1500000");
    EXPECT_EQ(ConvertVolumeExact("m3", "l", v).ToString(), "1500");
    EXPECT_EQ(ConvertVolumeToExact("cm3", "dm3", v).ToString(), "1500000");
    EXPECT_EQ(ConvertVolumeToExact("l", "dm3", v).ToString(), "0");
    EXPECT_EQ(WeightFromKgExact("g", v).ToString(), WeightToGramExact("kg", v).ToString());
    EXPECT_EQ(WeightFromKgExact("kg", v).ToString(), "1500");
    EXPECT_EQ(WeightFromKgExact("oz", v).ToString(), "0");
    EXPECT_EQ(WeightFromGramExact("kg", v).ToString(), "1");
    EXPECT_EQ(WeightFromTonExact("kg", v).ToString(), "1500000");
    EXPECT_EQ(WeightFromPoundExact("kg", CBigInteger(1000000)).ToString(), "453592");
    EXPECT_EQ(VolumeFromCm3Exact("dm3", v).ToString(), "1");
    EXPECT_EQ(VolumeFromDm3Exact("m3", v).ToString(), "1");
    EXPECT_EQ(VolumeFromM3Exact("cm3", v).ToString(), "1500000000");
    EXPECT_EQ(VolumeFromM3Exact("l", v).ToString(), "0");
}

TEST(ExactUnits, FormatsFixedText)
{
    EXPECT_EQ(FormatFixed(1.5, 0), "1.5000");
    EXPECT_EQ(FormatFixed(1.5, 6), "1.500000");
    EXPECT_EQ(FormatFixed(-2.25, 1), "-2.2");
    EXPECT_EQ(FormatFixed(1e20, 2), "100000000000000000000.00");
}

namespace
{

using decimal_reference::Wide;

// Values at and around the limb boundaries (10^9, 10^18, 10^27), both signs.
std::vector<Wide> LimbBoundaryValues()
{
    const Wide e9 = decimal_reference::Pow10(9);
    const Wide bases[] = {0,
                          1,
                          7,
                          e9 - 1,
                          e9,
                          e9 + 1,
                          e9 * e9 - 1,
                          e9 * e9,
                          e9 * e9 + e9 - 1,
                          e9 * e9 * e9 - 1,
                          e9 * e9 * e9 + 1};
    std::vector<Wide> values;
    for (Wide base : bases) {
        values.push_back(base);
        if (base != 0)
            values.push_back(-base);
    }
    return values;
}

std::string WideText(Wide v)
{
    return (v < 0 ? "-" : "") + decimal_reference::Digits(v);
}

CBigInteger Big(Wide v)
{
    CBigInteger value;
    value.Parse(WideText(v));
    return value;
}

} // namespace

TEST(BigInteger, ComparesWithASmallIntegerByValue)
{
    const int smalls[] = {0, 1, -1, 999999999, -999999999, 2147483647, -2147483647 - 1};
    for (Wide v : LimbBoundaryValues()) {
        for (int n : smalls)
            EXPECT_EQ(Big(v).IsGreaterThan(n), v > n) << WideText(v) << " > " << n;
    }
}

TEST(BigInteger, AddsWithSignsAcrossLimbBoundaries)
{
    const std::vector<Wide> values = LimbBoundaryValues();
    for (Wide a : values) {
        for (Wide b : values) {
            CBigInteger sum = Big(a);
            sum.Add(Big(b));
            ASSERT_EQ(sum.ToString(), WideText(a + b)) << WideText(a) << " + " << WideText(b);
            EXPECT_EQ(sum.IsNegative(), a + b < 0) << "zero is never negative";
        }
    }
    // A value added to itself: both operands are the receiver.
    CBigInteger twice = Big(-999999999);
    twice.Add(twice);
    EXPECT_EQ(twice.ToString(), "-1999999998");
}

TEST(BigInteger, SubtractsMagnitudesKeepingTheReceiversSign)
{
    struct Case {
        Wide receiver, a, b;
        const char* result;
    };
    const Wide e9 = decimal_reference::Pow10(9);
    const Case cases[] = {
        {-1, e9, 1, "-999999999"},              // one borrow, the leading limb goes
        {5, -e9 * e9, 1, "999999999999999999"}, // borrows through a whole limb
        {1, 12, -12, "0"},
        {-1, e9 * e9 + 5, e9, "-999999999000000005"},
    };
    for (const Case& c : cases) {
        CBigInteger value = Big(c.receiver);
        value.SubtractMagnitudes(Big(c.a), Big(c.b));
        EXPECT_EQ(value.ToString(), c.result);
    }
    CBigInteger self = Big(e9 + 3);
    self.SubtractMagnitudes(self, Big(4));
    EXPECT_EQ(self.ToString(), "999999999");
}

TEST(BigInteger, WritesScaledDecimalTexts)
{
    struct Case {
        Wide value;
        int d;
        const char* text;
    };
    const Case cases[] = {
        {125, 2, "1.25"},  {300, 2, "3.0"}, {5, 6, "0.000005"},        {12, 0, "12.0"},
        {-250, 2, "-2.5"}, {100, 2, "1.0"}, {1, 12, "0.000000000001"}, {105, 2, "1.05"},
        {0, 9, "0.0"},     {-5, 0, "-5.0"}, {1000000000, 9, "1.0"},    {-1000000001, 9, "-1.000000001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Big(c.value).ToDecimalText(c.d), c.text) << WideText(c.value) << " @" << c.d;
    for (Wide v : LimbBoundaryValues()) {
        for (int d : {0, 1, 3, 6, 9, 12, 18, 27}) {
            EXPECT_EQ(Big(v).ToDecimalText(d), decimal_reference::ExactText({v, d}))
                << WideText(v) << " @" << d;
        }
    }
    // A quotient that truncated to zero keeps no sign.
    EXPECT_EQ(Big(-5).ShiftRightDecimal(3).ToDecimalText(6), "0.0");
}
