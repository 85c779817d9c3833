// The batch transfer's sharing on its own: whole units for every row but the last taking part,
// the remainder with its cents for that one, exact where a double would lose a unit.

#include "Tavo/tms/batchtransfer/BatchFeeShares.h"

#include "src/numbers/FixedPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct BatchShareCase {
    const char* what;
    const char* mode;
    const char* total; // shared as the freight; the other two totals stay 0
    std::vector<const char*> bases;
    std::vector<const char*> freight;  // the rows' freight shares, "" for none
    std::vector<const char*> delivery; // the rows' delivery shares
};

TEST(BatchFeeSharesTest, SharesEachTotalInWholeUnitsWithTheRestOnTheLastTakingPartRow)
{
    const BatchShareCase cases[] = {
        {"by bill", "bill", "100", {"", "", ""}, {"33", "33", "34.00"}, {"0", "0", "0.00"}},
        {"by weight", "r_weight", "100", {"1.5", "2.5", "1"}, {"30", "50", "20.00"}, {"0", "0", "0.00"}},
        {"pieces and cents", "r_piece", "99.9", {"2", "3", "5"}, {"19", "29", "51.90"}, {"0", "0", "0.00"}},
        {"one row takes all", "r_volume", "12.34", {"0.3"}, {"12.34"}, {"0.00"}},
        // A row without a basis takes no part; the last row that does takes the rest, so the
        // shares still add up to the total.
        {"empty last basis", "r_weight", "100", {"1.5", "2.5", ""}, {"37", "63.00", ""}, {"0", "0.00", ""}},
        // Exact: a double gives 0.57 x 100 as 56.99... and loses a unit.
        {"exact ratio", "r_weight", "100", {"0.57", "0.43"}, {"57", "43.00"}, {"0", "0.00"}},
        {"exact thirds", "r_weight", "57", {"0.3", "0.6"}, {"19", "38.00"}, {"0", "0.00"}},
        // Bases adding up to 0: the last row carries the whole total.
        {"zero bases", "s_total_fee", "80", {"0", "0"}, {"0", "80.00"}, {"0", "0.00"}},
        {"not a number", "r_piece", "10", {"abc", "4"}, {"0", "10.00"}, {"0", "0.00"}},
    };
    for (const BatchShareCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BatchShareRow> rows;
        for (const char* basis : c.bases)
            rows.push_back({true, basis});
        const BatchShareResult result = ShareBatchFees(c.mode, {ParseFixedPoint(c.total, 2), 0, 0}, rows);
        ASSERT_TRUE(result.shared);
        ASSERT_FALSE(result.overflow);
        ASSERT_EQ(result.shares.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(result.shares[i][0], c.freight[i]) << "row " << i;
            EXPECT_EQ(result.shares[i][1], c.delivery[i]) << "row " << i;
            EXPECT_EQ(result.shares[i][2], c.delivery[i]) << "row " << i;
        }
    }
}

TEST(BatchFeeSharesTest, NothingIsSharedWithoutATotalAboveZeroOrWithoutRecords)
{
    const std::vector<BatchShareRow> rows = {{true, "1"}, {true, "2"}};
    EXPECT_FALSE(ShareBatchFees("r_piece", {0, 0, 0}, rows).shared);
    const BatchShareResult skipped =
        ShareBatchFees("bill", {ParseFixedPoint("10", 2), 0, 0}, {{true, ""}, {false, ""}, {true, ""}});
    ASSERT_TRUE(skipped.shared);
    EXPECT_EQ(skipped.shares[0][0], "5");
    EXPECT_EQ(skipped.shares[1][0], "");
    EXPECT_EQ(skipped.shares[2][0], "5.00");
}

TEST(BatchFeeSharesTest, AbsurdBasesAreRefusedRatherThanSharedOnAWrappedSum)
{
    const BatchShareResult result = ShareBatchFees("r_weight", {ParseFixedPoint("10", 2), 0, 0},
                                                   {{true, "9000000000000"}, {true, "9000000000000"}});
    EXPECT_TRUE(result.overflow);
    EXPECT_EQ(result.shares[0][0], "");
}

TEST(BatchFeeSharesTest, AmountsAlwaysShowTwoDecimals)
{
    EXPECT_EQ(BatchAmountText(3400), "34.00");
    EXPECT_EQ(BatchAmountText(5), "0.05");
    EXPECT_EQ(BatchAmountText(-1250), "-12.50");
}

} // namespace
