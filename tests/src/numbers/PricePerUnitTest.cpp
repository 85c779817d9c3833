/*
 * Checks the conversion of prices from one unit of weight or volume to another, and the converters
 * that refuse results beyond 64 bits. Prices scale the opposite way to quantities: a price per kg
 * becomes 1000 times larger per ton, while a weight in kg becomes 1000 times smaller.
 */
#include "src/numbers/Units.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(PricePerUnit, RestatesPricesPerTheTargetUnit)
{
    using Restate = INT64 (*)(std::string_view, INT64);
    struct Case {
        Restate restate;
        const char* unit;
        INT64 price;
        // Metric steps down round half away from zero, so 2500500 / 1000 gives 2501 and the
        // negative price gives -2501. An unknown unit gives 0.
        INT64 restated;
    };
    // 2.5 with 6 decimals; the pound goes through a double and is cut toward zero.
    const Case cases[] = {
        {PriceToPerTon, "kg", 2500000, 2500000000},
        {PriceToPerTon, "g", 2500000, 2500000000000},
        {PriceToPerTon, "t", 2500000, 2500000},
        {PriceToPerTon, "lb", 2500000, 5511556554},
        {PriceToPerTon, "oz", 2500000, 0},
        {PriceToPerKg, "g", 2500000, 2500000000},
        {PriceToPerKg, "t", 2500500, 2501},
        {PriceToPerKg, "lb", 2500000, 5511556},
        {PriceToPerGram, "kg", 2500500, 2501},
        {PriceToPerGram, "t", 2500000, 3},
        {PriceToPerGram, "lb", 2500000, 5511},
        {PriceToPerPound, "kg", 2500000, 1133980},
        {PriceToPerPound, "g", 2500, 1133980},
        {PriceToPerPound, "t", 2500999, 1133},
        {PriceToPerPound, "lb", 7, 7},
        {PriceToPerM3, "dm3", 2500000, 2500000000},
        {PriceToPerM3, "cm3", 25, 25000000},
        {PriceToPerM3, "l", 25, 0},
        {PriceToPerDm3, "m3", 2500500, 2501},
        {PriceToPerDm3, "cm3", 25, 25000},
        {PriceToPerCm3, "m3", 2500000, 3},
        {PriceToPerCm3, "dm3", -2500500, -2501},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.restate(c.unit, c.price), c.restated) << c.unit << " " << c.price;
}

TEST(PricePerUnit, CheckedConvertersRefuseWhatLeaves64Bits)
{
    // One marker serves all four refusals, so the check after them fails if any of the calls wrote
    // a result.
    INT64 result = 42;
    EXPECT_FALSE(PriceToPerTonChecked("g", INT64_MAX / 10, result));
    EXPECT_FALSE(WeightToGramChecked("t", INT64_MAX / 100, result));
    EXPECT_FALSE(WeightToPoundChecked("kg", INT64_MAX, result));
    EXPECT_FALSE(VolumeToCm3Checked("m3", INT64_MIN / 10, result));
    EXPECT_EQ(result, 42);
    // The plain forms give 0 instead of a wrapped number.
    EXPECT_EQ(WeightToGram("t", INT64_MAX / 100), 0);
    EXPECT_EQ(WeightToPound("t", INT64_MAX / 100), 0);
    ASSERT_TRUE(WeightToTonChecked("lb", 1000000, result));
    // A million pounds are 453.59 tons, rounded to 454.
    EXPECT_EQ(result, 454);
}
