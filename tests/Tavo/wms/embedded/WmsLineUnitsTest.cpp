// Goods-line weights to tonnes and volumes to cubic metres in integers.

#include "Tavo/wms/embedded/WmsLineUnits.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{

TEST(WmsLineUnitsTest, ConvertsWithRoundingHalfAwayFromZero)
{
    struct Case {
        bool weight;
        const char* unit;
        INT64 value; // 6 decimals
        INT64 expected;
    };
    const Case cases[] = {
        {true, "kg", 500000000, 500000},
        {true, "g", 1500000, 2},
        {true, "g", -1500000, -2},
        {true, "lb", 1000000000, 453592},
        {true, "lb", 1, 0},
        {true, "t", 7, 7},
        {true, "", 7, 7},
        {true, "kg", 499, 0},
        {true, "kg", 500, 1},
        // 2^53 + 1 micro-pounds: exact, where double would round the input.
        {true, "lb", 9007199254740993LL, 4085597127236LL},
        {false, "dm3", 500000000, 500000},
        {false, "cm3", 2500000, 3},
        {false, "ft3", 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.value));
        INT64 result = -99;
        ASSERT_TRUE(c.weight ? WmsLineWeightToTon(c.unit, c.value, result)
                             : WmsLineVolumeToM3(c.unit, c.value, result));
        EXPECT_EQ(result, c.expected);
    }
}

TEST(WmsLineUnitsTest, APoundValuePastTheRangeStillFits)
{
    // The 128-bit product keeps even the largest value exact.
    INT64 result = 0;
    EXPECT_TRUE(WmsLineWeightToTon("lb", std::numeric_limits<INT64>::max(), result));
    EXPECT_EQ(result, 4183651458289846LL);
}

} // namespace
