/*
 * Checks how a rate record turns a quantity into a freight. Quantities are whole millionths, so
 * 2500000 is 2.5, while prices and amounts are decimal texts in named child fields.
 * CalcRateRecordFee runs the whole path: it rounds the caller's quantity and lets the steps go
 * before the unit price or the bands, as q_type says; other tests call these stages directly.
 * Failures show in a return code and an error text, which do not always agree.
 */
#include "velmore/FeeTools.h"

#include <gtest/gtest.h>

#include "tests/velmore/FeeRecords.h"

// Halves go up: round_01 turns 2.5 into 3 but 2.499999 into 2. The negative quantities here, and
// codes that do not match exactly, such as CEIL_01 or ceil_5, come back unchanged.
TEST(RateItem, RoundsByEveryCode)
{
    struct Case {
        const char* code;
        // The size of the multiple for the _m codes: with 0.5, 1.2 becomes 1.5 upwards or 1.0
        // downwards, and 1.5 stays. An empty or negative divider changes nothing.
        const char* divider;
        INT64 quantity;
        INT64 rounded;
    };
    // "_01" rounds to whole units and "_001" to tenths; the codes are one place off by design.
    const Case cases[] = {
        {"ceil_01", "", 2000001, 3000000},      {"ceil_01", "", 2000000, 2000000},
        {"ceil_01", "", -1500000, -1500000},    {"floor_01", "", 2999999, 2000000},
        {"round_01", "", 2500000, 3000000},     {"round_01", "", 2499999, 2000000},
        {"ceil_001", "", 1410000, 1500000},     {"floor_001", "", 1490000, 1400000},
        {"round_001", "", 150000, 200000},      {"round_001", "", 149999, 100000},
        {"ceil_1", "", 11000000, 20000000},     {"floor_1", "", 19999999, 10000000},
        {"round_1", "", 15000000, 20000000},    {"ceil_10", "", 100000001, 200000000},
        {"floor_10", "", 199900000, 100000000}, {"round_10", "", 149999999, 100000000},
        {"ceil_m", "0.5", 1200000, 1500000},    {"ceil_m", "0.5", 1500000, 1500000},
        {"ceil_m", "", 1200000, 1200000},       {"ceil_m", "-2", 1200000, 1200000},
        {"floor_m", "0.5", 1200000, 1000000},   {"floor_m", "0.5", -1200000, -1200000},
        {"CEIL_01", "", 2000001, 2000001},      {"", "", 2000001, 2000001},
        {"ceil_5", "", 2000001, 2000001},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundQuantity(c.quantity, c.code, c.divider), c.rounded) << c.code << " " << c.quantity;
}

// When no rounded value fits, RoundQuantity hands back its input, which looks the same as a
// quantity that needed no rounding.
TEST(RateItem, RoundingThatLeavesTheRangeKeepsTheQuantity)
{
    // The next multiple of 100000000 above this value is greater than INT64_MAX, and so is the
    // next multiple of 700000, which the divider 0.7 asks for.
    const INT64 nearMax = INT64_MAX - 10;
    EXPECT_EQ(RoundQuantity(nearMax, "ceil_10", ""), nearMax);
    EXPECT_EQ(RoundQuantity(nearMax, "ceil_m", "0.7"), nearMax);
    EXPECT_EQ(RoundQuantity(1200000, "ceil_m", "123456789012345678901234567890"), 1200000);
}

// The quantity is passed by pointer and rounded in place: 2.000001 under ceil_01 becomes 3, and 3
// x 12.5 gives 37.5. The caller goes on with the rounded value.
TEST(RateItem, UnitPriceRoundsTheCallersQuantity)
{
    struct Case {
        const char* roundType;
        const char* price;
        INT64 quantity;
        INT64 after;
        const char* freight;
    };
    const Case cases[] = {
        {"", "12.5", 2500000, 2500000, "31.25"},
        {"ceil_01", "12.5", 2000001, 3000000, "37.5"},
        {"", "0.015", 1000000, 1000000, "0.02"}, // the price is read with 2 decimals
        {"", "12.5", -2000000, -2000000, "-25"}, // steps write 0 first, then the unit price
    };
    for (const Case& c : cases) {
        auto rate = MakeRecord({{"q_type", "1"}, {"price", c.price}, {"round_type", c.roundType}});
        CAPPParamItem result;
        INT64 quantity = c.quantity;
        std::string error;
        EXPECT_EQ(CalcRateRecordFee(&result, rate.get(), &quantity, &error), 0);
        EXPECT_EQ(quantity, c.after);
        // The price text is carried over as stored: 0.015 stays 0.015 here although the freight
        // came from 0.02.
        EXPECT_EQ(Value(result, "price"), c.price);
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.price;
    }
}

// A step applies below its bound, not at it: 9.999999 takes the first step, 10 already the second,
// and 20 is past both. The step price is a flat amount and is not multiplied by the quantity.
TEST(RateItem, StepsPriceBelowTheirStrictBound)
{
    struct Case {
        INT64 quantity;
        // 1 means that a step set the price; 0 leaves it to the next stage, with an empty freight
        // for 20 and a freight of 0 for zero or negative quantities.
        int code;
        const char* freight;
        const char* startingValue;
    };
    auto rate = MakeRecord({{"q_type", "1"},
                            {"price", "2"},
                            {"s_value1", "10"},
                            {"s_price1", "50"},
                            {"s_value2", "20"},
                            {"s_price2", "80"}});
    const Case cases[] = {
        {9999999, 1, "50", "10"}, {10000000, 1, "80", "20"}, {19999999, 1, "80", "20"},
        {20000000, 0, "", ""},    {0, 0, "0", ""},           {-5, 0, "0", ""},
    };
    for (const Case& c : cases) {
        CAPPParamItem result;
        std::string error;
        EXPECT_EQ(CalcStepFee(&result, true, rate.get(), c.quantity, &error), c.code) << c.quantity;
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.quantity;
        EXPECT_EQ(Value(result, "starting_value"), c.startingValue) << c.quantity;
        EXPECT_TRUE(error.empty());
    }
    // Quantity 20 passes the steps and is priced by the unit price: 20 x 2.
    CAPPParamItem result;
    INT64 quantity = 20000000;
    std::string error;
    EXPECT_EQ(CalcRateRecordFee(&result, rate.get(), &quantity, &error), 0);
    EXPECT_EQ(Value(result, "freight"), "40");
}

// The second argument picks the output names: false writes under the r_ prefix and must leave the
// plain names alone.
TEST(RateItem, StepsWriteReceivableNamesOnRequest)
{
    auto rate = MakeRecord({{"s_value1", "10"}, {"s_price1", "50"}});
    CAPPParamItem result;
    EXPECT_EQ(CalcStepFee(&result, false, rate.get(), 5000000, nullptr), 1);
    EXPECT_EQ(Value(result, "r_freight"), "50");
    EXPECT_EQ(Value(result, "r_starting_price"), "50");
    EXPECT_EQ(Value(result, "r_starting_value"), "10");
    EXPECT_FALSE(Has(result, "freight"));
}

// The whole table is checked before a step is chosen. Quantity 1 lies below the first bound of 5
// in three of these tables, yet no step price is written, because a later bound is equal, lower or
// 0.
TEST(RateItem, RejectsStepTablesWithGapsOrFallingBounds)
{
    const FieldList tables[] = {
        {{"s_value1", ""}, {"s_value2", "5"}},   {{"s_value1", "5"}, {"s_value2", "5"}},
        {{"s_value1", "5"}, {"s_value2", "3"}},  {{"s_value1", "5"}, {"s_value2", "0"}, {"s_value3", "7"}},
        {{"s_value1", "-1"}, {"s_value2", "5"}},
    };
    for (const FieldList& steps : tables) {
        auto rate = MakeRecord(steps);
        CAPPParamItem result;
        std::string error;
        // The same bad table has two codes: -1 while pricing, and 421 from the separate check.
        EXPECT_EQ(CalcStepFee(&result, true, rate.get(), 1000000, &error), -1);
        EXPECT_EQ(error, "起步数量有误");
        EXPECT_TRUE(result.children.empty());
        // Emptied so that the text below can only come from CheckStepTable, which uses the same
        // words.
        error.clear();
        EXPECT_EQ(CheckStepTable(rate.get(), &error), 421);
        EXPECT_EQ(error, "起步数量有误");
    }
    auto good = MakeRecord({{"s_value1", "5"}, {"s_value2", "7"}});
    EXPECT_EQ(CheckStepTable(good.get(), nullptr), 0);
}

// A bad step table does not stop the pricing: 2 x 3 = 6 is still charged. A caller that drops the
// result on any non-zero code would lose that freight.
TEST(RateItem, InvalidStepsStillPriceTheUnitPriceAndReportIt)
{
    auto rate = MakeRecord({{"q_type", "1"}, {"price", "3"}, {"s_value1", "5"}, {"s_value2", "5"}});
    CAPPParamItem result;
    INT64 quantity = 2000000;
    std::string error;
    EXPECT_EQ(CalcRateRecordFee(&result, rate.get(), &quantity, &error), -1);
    EXPECT_EQ(Value(result, "freight"), "6");
    // With bands the band code replaces -1 while the message stays.
    auto banded = MakeRecord({{"q_type", "2"}, {"price", "3"}, {"s_value1", "5"}, {"s_value2", "5"}});
    CAPPParamItem bandResult;
    error.clear();
    // Code 0 does not promise an empty error text, so a caller that cares about the steps has to
    // read the message too.
    EXPECT_EQ(CalcRateRecordFee(&bandResult, banded.get(), &quantity, &error), 0);
    EXPECT_EQ(error, "起步数量有误");
    EXPECT_EQ(Value(bandResult, "freight"), "6");
}

// Bounds are inclusive, so 20 already takes price3. Type 2 multiplies the band price by the
// quantity (12 x 2.5 = 30); type 3 charges it once (35 gives 300). Band 5 is found although there
// is no band 4, so bands, unlike steps, may have holes.
TEST(RateItem, BandsTakeTheHighestReachedBound)
{
    struct Case {
        int qType;
        INT64 quantity;
        const char* price;
        const char* freight;
    };
    // Band 5 is stored out of order, above band 3.
    auto rate = MakeRecord({{"price", "1"},
                            {"price_type", "weight"},
                            {"range1", "0"},
                            {"range2", "10"},
                            {"price2", "2.5"},
                            {"range3", "20"},
                            {"price3", "2"},
                            {"range5", "30"},
                            {"price5", "300"}});
    // Quantity 5 ends at the record's own price, as range1 has no price1 beside it. That price is
    // charged by quantity under type 3 too: 5 x 1 = 5, not a flat 1.
    const Case cases[] = {
        {2, 12000000, "2.5", "30"}, {2, 20000000, "2", "40"},    {2, 30000000, "300", "9000"},
        {2, 5000000, "1", "5"},     {3, 35000000, "300", "300"}, {3, 25000000, "2", "2"},
        {3, 5000000, "1", "5"},
    };
    for (const Case& c : cases) {
        CAPPParamItem result;
        EXPECT_EQ(CalcRangeFee(&result, true, c.qType, rate.get(), c.quantity, nullptr), 0);
        EXPECT_EQ(Value(result, "price"), c.price) << c.quantity;
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.quantity;
        EXPECT_EQ(Value(result, "price_type"), "weight");
    }
}

// The starting price pays for everything up to starting_value and the unit price for the excess
// alone: 12.5 gives 100 + 2.5 x 3 = 107.5.
TEST(RateItem, StartingFeeCoversItsQuantityAndChargesTheExcess)
{
    auto rate = MakeRecord({{"price", "3"}, {"starting_price", "100"}, {"starting_value", "10"}});
    struct Case {
        INT64 quantity;
        const char* freight;
    };
    const Case cases[] = {{10000000, "100"}, {12000000, "106"}, {12500000, "107.5"}, {1, "100"}};
    for (const Case& c : cases) {
        CAPPParamItem result;
        EXPECT_EQ(CalcRangeFee(&result, true, 2, rate.get(), c.quantity, nullptr), 0);
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.quantity;
        EXPECT_EQ(Value(result, "starting_value"), "10");
    }
    // The excess's charge on a half of a cent, and just below it.
    auto cents = MakeRecord({{"price", "0.33"}, {"starting_price", "100"}, {"starting_value", "10"}});
    // The excess is rounded to cents, halves up: 1.5 x 0.33 = 0.495 adds 0.50, while 1.499999 x
    // 0.33 adds 0.49.
    for (const Case& c : {Case{11500000, "100.5"}, Case{11499999, "100.49"}}) {
        CAPPParamItem result;
        EXPECT_EQ(CalcRangeFee(&result, true, 2, cents.get(), c.quantity, nullptr), 0);
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.quantity;
    }
}

// The band gives 5 x -2 = -10, and the starting price of 80 stands in for an amount below zero.
TEST(RateItem, NegativeBandAmountFallsBackToTheStartingPriceOnly)
{
    auto rate = MakeRecord({{"starting_price", "80"}, {"range1", "1"}, {"price1", "-2"}});
    CAPPParamItem result;
    EXPECT_EQ(CalcRangeFee(&result, true, 2, rate.get(), 5000000, nullptr), 0);
    EXPECT_EQ(Value(result, "freight"), "80");
    // A band amount below the starting price but not negative is charged as it is.
    auto low = MakeRecord({{"starting_price", "80"}, {"range1", "1"}, {"price1", "2"}});
    CAPPParamItem lowResult;
    EXPECT_EQ(CalcRangeFee(&lowResult, true, 2, low.get(), 5000000, nullptr), 0);
    EXPECT_EQ(Value(lowResult, "freight"), "10");
}

TEST(RateItem, NoBandAndNoPriceIsAnError)
{
    // For type 2 a price of 0 counts as no price. Under type 1 a price that reads as 0 is accepted
    // and charges 0.
    auto rate = MakeRecord({{"q_type", "2"}, {"price", "0"}, {"s_value1", "5"}, {"s_price1", "9"}});
    CAPPParamItem result;
    INT64 quantity = 0;
    std::string error;
    EXPECT_EQ(CalcRateRecordFee(&result, rate.get(), &quantity, &error), 421);
    EXPECT_EQ(error, "没有找到合适的区间价");
    // What the steps wrote for a zero quantity stays.
    EXPECT_EQ(Value(result, "freight"), "0");
    EXPECT_EQ(Value(result, "starting_price"), "0");
}

// The unit price for the excess is added to the first step's price: 12 gives 50 + 2 x 2 = 54. With
// an empty bound the whole quantity is charged, 3 x 2 = 6; with a bound of -1 the difference is 3
// - (-1) = 4, so the freight is 8.
TEST(RateItem, StartingExcessChargesAboveTheFirstStep)
{
    struct Case {
        FieldList fields;
        INT64 quantity;
        const char* freight;
        bool startWritten;
    };
    const Case cases[] = {
        {{{"s_value1", "10"}, {"s_price1", "50"}, {"price", "2"}}, 12000000, "54", true},
        {{{"s_value1", "10"}, {"s_price1", "50"}, {"price", "2"}}, 8000000, "50", true},
        {{{"s_value1", ""}, {"s_price1", "50"}, {"price", "2"}}, 3000000, "6", false},
        {{{"s_value1", "-1"}, {"price", "2"}}, 3000000, "8", false},
        {{{"s_value1", "1"}, {"s_price1", "0.0001"}, {"price", "0.00005"}}, 2000000, "0.0002", true},
        // Kept to 4 decimals: the row above is on a half of the last, this one just below it.
        {{{"s_value1", "10"}, {"s_price1", "50"}, {"price", "0.0033"}}, 11499999, "50.0049", true},
    };
    for (const Case& c : cases) {
        auto rate = MakeRecord(c.fields);
        CAPPParamItem result;
        EXPECT_EQ(CalcStartingExcessFee(&result, rate.get(), c.quantity), 0);
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.quantity;
        EXPECT_EQ(Has(result, "starting_value"), c.startWritten);
    }
}

// An amount that does not fit leaves the caller's data as it was, and even the rounding of the
// quantity is not passed on. A failed band search is different: it keeps the zeros that the steps
// wrote.
TEST(RateItem, AmountsBeyondTheRangeWriteNothing)
{
    const char* const huge = "123456789012345678901234567890";
    struct Case {
        FieldList fields;
        INT64 quantity;
    };
    // In the ceil_10 row the price times the unrounded quantity would fit. The rounding alone
    // leaves the range, so CalcRateRecordFee refuses what RoundQuantity would hand back unchanged.
    const Case cases[] = {
        {{{"q_type", "1"}, {"price", huge}}, 1000000},
        {{{"q_type", "2"}, {"price", "1"}, {"range1", "1"}, {"price1", huge}}, 2000000},
        {{{"q_type", "2"}, {"price", "90000"}, {"starting_price", "100"}, {"starting_value", "1"}},
         INT64_MAX / 2},
        {{{"q_type", "1"}, {"price", "1"}, {"s_value1", huge}}, 1000000},
        {{{"q_type", "1"}, {"price", "1"}, {"round_type", "ceil_10"}}, INT64_MAX - 5},
        // Price and quantity each fit; their product does not.
        {{{"q_type", "1"}, {"price", "90000000"}}, INT64_MAX / 2},
        {{{"q_type", "2"}, {"price", "1"}, {"range1", "1000000000000"}, {"price1", "9000000"}},
         500000000000000000},
    };
    for (const Case& c : cases) {
        auto rate = MakeRecord(c.fields);
        CAPPParamItem result;
        // This text shows that nothing is overwritten, and the count of one child below shows that
        // nothing is added.
        result.SetChildValue("freight", "kept");
        INT64 quantity = c.quantity;
        std::string error;
        EXPECT_EQ(CalcRateRecordFee(&result, rate.get(), &quantity, &error), 421);
        EXPECT_EQ(error, "计费金额超出范围");
        EXPECT_EQ(quantity, c.quantity);
        ASSERT_EQ(result.children.size(), 1u);
        EXPECT_EQ(Value(result, "freight"), "kept");
    }
    auto excess = MakeRecord({{"s_value1", "1"}, {"price", "900000000000000"}});
    CAPPParamItem result;
    EXPECT_EQ(CalcStartingExcessFee(&result, excess.get(), INT64_MAX / 2), 421);
    EXPECT_TRUE(result.children.empty());
}

// A malformed price is no error: reading stops at the first character that does not fit, and the
// call returns 0. With a quantity of 2, "3 4" is read as 3 and charges 6.
TEST(RateItem, MalformedNumbersReadAsFarAsTheyGo)
{
    struct Case {
        const char* price;
        const char* freight;
    };
    // "1e5" stops at the e; "--1" keeps its leading signs; text without digits is 0.
    const Case cases[] = {{"abc", "0"}, {"1e5", "2"}, {"--1", "-2"}, {"", "0"}, {"3 4", "6"}};
    for (const Case& c : cases) {
        auto rate = MakeRecord({{"q_type", "1"}, {"price", c.price}});
        CAPPParamItem result;
        INT64 quantity = 2000000;
        EXPECT_EQ(CalcRateRecordFee(&result, rate.get(), &quantity, nullptr), 0);
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.price;
    }
}
