/*
 * Checks how a line's fees are shared out by its loaded part, and how the fees of a transport
 * order are added up. Each test builds a record, lets the calculation write its result into that
 * same record, and reads it back as text. Splitting returns nothing, so its outcome shows only in
 * the fields, while the sum also returns a code.
 */
#include "velmore/FeeTools.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "tests/velmore/FeeRecords.h"

// Pieces are cut to whole numbers: 1.5 of 2.9 is 1 of 2, hence 50. Weights keep 4 decimals, so
// 0.00004 becomes 0 and gives no share, while 0.00005 becomes 0.0001. A zero, empty or overflowing
// whole leaves the share empty.
TEST(LineSplit, SharesFollowTheLoadedPart)
{
    struct Case {
        FieldList line;
        const char* share;
        const char* realShare;
    };
    const Case cases[] = {
        {{{"split_type", "piece"},
          {"piece", "3"},
          {"r_piece", "1"},
          {"total_fee", "100"},
          {"real_total_fee", "50"}},
         "33.33",
         "16.67"},
        {{{"split_type", "piece"}, {"piece", "2.9"}, {"r_piece", "1.5"}, {"total_fee", "100"}}, "50", ""},
        {{{"split_type", "piece"}, {"piece", "0"}, {"r_piece", "1"}, {"total_fee", "100"}}, "", ""},
        {{{"split_type", "piece"}, {"piece", ""}, {"r_piece", "1"}, {"total_fee", "100"}}, "", ""},
        {{{"split_type", "weight"}, {"weight", "0.00004"}, {"r_weight", "0.00004"}, {"total_fee", "100"}},
         "",
         ""},
        {{{"split_type", "weight"}, {"weight", "0.00005"}, {"r_weight", "0.00005"}, {"total_fee", "100"}},
         "100",
         ""},
        {{{"split_type", "volume"},
          {"volume", "4"},
          {"r_volume", "1"},
          {"total_fee", "10.6"},
          {"real_total_fee", "-20"}},
         "2.65",
         "-5"},
        {{{"split_type", "piece"}, {"piece", "3"}, {"r_piece", "1"}, {"total_fee", "0"}}, "", ""},
        {{{"split_type", "weight"}, {"weight", "1e400"}, {"r_weight", "1"}, {"total_fee", "100"}}, "", ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto line = MakeRecord(cases[i].line);
        SplitLineFee(line.get());
        EXPECT_EQ(Value(*line, "s_total_fee"), cases[i].share) << i;
        EXPECT_EQ(Value(*line, "s_real_total_fee"), cases[i].realShare) << i;
        // The real share is written even when it is empty, unlike with an unknown split type.
        EXPECT_TRUE(Has(*line, "s_real_total_fee")) << i;
    }
}

// Each line is split alone, so the cent lost in 3 x 33.33 is not given to any of them.
TEST(LineSplit, ThreeThirdsAreNotAdjusted)
{
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        auto line =
            MakeRecord({{"split_type", "piece"}, {"piece", "3"}, {"r_piece", "1"}, {"total_fee", "100"}});
        SplitLineFee(line.get());
        sum += std::stod(Value(*line, "s_total_fee"));
    }
    EXPECT_DOUBLE_EQ(sum, 99.99);
}

// Types match exactly, case included. The copied total keeps its text, "100.50", rather than
// becoming "100.5".
TEST(LineSplit, UnknownSplitCopiesTheTotal)
{
    for (const char* type : {"PIECE", "", "pieces"}) {
        auto line =
            MakeRecord({{"split_type", type}, {"piece", "3"}, {"r_piece", "1"}, {"total_fee", "100.50"}});
        SplitLineFee(line.get());
        EXPECT_EQ(Value(*line, "s_total_fee"), "100.50") << type;
        EXPECT_FALSE(Has(*line, "s_real_total_fee")) << type;
    }
}

TEST(LineSplit, TransportOrderTotalAddsEveryFee)
{
    struct Case {
        FieldList order;
        const char* total;
    };
    // Unreadable text counts as 0 and 0.005 as 0.01: 10.10 + 0.01 - 3 is 7.11.
    const Case cases[] = {
        {{{"freight", "1200"}, {"fine", "50"}}, "1250"},
        {{}, "0"},
        {{{"delivery_fee", "10.10"}, {"subsidy", "0.005"}, {"meals", "abc"}, {"road_fee", "-3"}}, "7.11"},
    };
    for (const Case& c : cases) {
        auto order = MakeRecord(c.order);
        EXPECT_EQ(SumTransportOrderFees(order.get()), 0);
        EXPECT_EQ(Value(*order, "total_fee"), c.total);
    }
    // In cents this freight is 9223372036854775800, only 7 below the signed 64-bit limit, so 100
    // more cannot be added.
    auto huge = MakeRecord({{"freight", "92233720368547758"}, {"fine", "1"}});
    EXPECT_EQ(SumTransportOrderFees(huge.get()), 421);
    EXPECT_FALSE(Has(*huge, "total_fee"));
}
