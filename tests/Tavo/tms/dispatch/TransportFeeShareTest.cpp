// How a transport measures its lines for a fee share, through to the exact shares: equal parts,
// weights in any unit as tons, volumes as cubic metres, whole pieces, the T order's fee; lines
// without a record take no part; the shares always add up to the fee.

#include "Tavo/tms/dispatch/TransportFeeShare.h"

#include "Tavo/schema/registry/RZTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Fields = std::vector<std::pair<const char*, const char*>>;

TEST(TransportFeeShareTest, LinesAreMeasuredByTheShareTypeAndGetExactShares)
{
    struct Case {
        const char* shareType;
        INT64 fee; // cents
        std::vector<Fields> lines;
        std::vector<INT64> shares; // cents, -1 for a line without a share
    };
    const Case cases[] = {
        {"bill", 10000, {{}, {}, {}}, {3300, 3300, 3400}},
        {"bill", 10000, {{}}, {10000}},
        {"weight",
         100000,
         {{{"r_weight", "1.5"}, {"unit_of_weight", "t"}}, {{"r_weight", "2500"}, {"unit_of_weight", "kg"}}},
         {37500, 62500}},
        // Pounds and grams meet kilograms in tons; an unknown unit counts as tons.
        {"weight",
         30000,
         {{{"r_weight", "2204.6226"}, {"unit_of_weight", "lb"}},
          {{"r_weight", "1000000"}, {"unit_of_weight", "g"}},
          {{"r_weight", "1"}, {"unit_of_weight", "box"}}},
         {10000, 10000, 10000}},
        {"volume",
         9000,
         {{{"r_volume", "1000000"}, {"unit_of_volume", "cm3"}},
          {{"r_volume", "2000"}, {"unit_of_volume", "dm3"}}},
         {3000, 6000}},
        {"piece", 1000, {{{"r_piece", "3"}}, {{"r_piece", "0"}}}, {1000, 0}},
        {"piece", 1000, {{{"r_piece", "2.9"}}, {{"r_piece", "x"}}, {{"r_piece", "2"}}}, {500, 0, 500}},
        {"fee", 3000, {{{"total_fee", "100"}}, {{"total_fee", "200"}}}, {1000, 2000}},
        {"r_mileage", 700, {{{"r_mileage", "30"}}, {{"r_mileage", "40"}}}, {300, 400}},
        // Nothing to share: every weight zero, or no fee.
        {"weight", 5000, {{{"r_weight", "0"}}, {{"r_weight", "0"}}}, {-1, -1}},
        {"bill", 0, {{}, {}}, {-1, -1}},
        {"bill", -500, {{}, {}}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shareType) + " " + std::to_string(c.fee));
        std::vector<std::unique_ptr<CRZTable>> records;
        std::vector<const CRZTable*> lines;
        for (const Fields& fields : c.lines) {
            auto record = std::make_unique<CRZTable>();
            for (const auto& [name, value] : fields)
                record->SetValue(name, value);
            lines.push_back(record.get());
            records.push_back(std::move(record));
        }
        const FeeShareResult result =
            ShareFeeOverLines(c.fee, 2, MeasureFeeShareLines(c.shareType, lines, true));
        ASSERT_EQ(result.shares.size(), c.shares.size());
        INT64 sum = 0;
        for (size_t i = 0; i < c.shares.size(); ++i) {
            EXPECT_EQ(result.shares[i].value_or(-1), c.shares[i]) << "line " << i;
            sum += result.shares[i].value_or(0);
        }
        if (result.outcome == FeeShareOutcome::Shared) {
            EXPECT_EQ(sum, c.fee);
        }
    }
}

TEST(TransportFeeShareTest, ALineWithoutARecordTakesNoPartAndTheLastTakingPartGetsTheRest)
{
    auto first = std::make_unique<CRZTable>();
    first->SetValue("piece", "1");
    auto second = std::make_unique<CRZTable>();
    second->SetValue("piece", "2");
    const std::vector<const CRZTable*> lines = {first.get(), second.get(), nullptr};
    // The T order's own pieces, not the dispatched ones.
    const FeeShareResult result = ShareFeeOverLines(1000, 2, MeasureFeeShareLines("piece", lines, false));
    ASSERT_EQ(result.outcome, FeeShareOutcome::Shared);
    EXPECT_EQ(result.shares[0].value_or(-1), 300);
    EXPECT_EQ(result.shares[1].value_or(-1), 700);
    EXPECT_FALSE(result.shares[2].has_value());
    EXPECT_EQ(result.lastIndex, 1);
}

} // namespace
