// The money a transport order spreads over its waybills: the income share a split load
// carries, and the freight shared by the order's basis so that the shares add up exactly.

#include "Tavo/tms/transportorder/TransportOrderShares.h"

#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// One split load, held as the strings its record stores. An empty share means the function returns
// no text at all, not "0".
struct IncomeCase {
    const char* split;
    const char* reference; // s_piece, s_weight or s_volume
    const char* loaded;    // piece, weight or volume
    const char* totalFee;
    const char* rebate;
    const char* advanced;
    const char* share;
};

TEST(TransportOrderSharesTest, ASplitLoadCarriesItsPartOfTheNetIncome)
{
    // The net income is the total less rebate and advanced fee, times loaded over reference: (1000
    // - 100) * 3 / 10 = 270. A zero reference gives an empty share, as does a result that rounds
    // to 0.00. Rows split by "not" or by nothing hand back the total's own text, so "180.00" keeps
    // its zeros and its rebate of 100 is not taken off.
    const IncomeCase cases[] = {
        {"piece", "10", "3", "1000", "100", "0", "270"}, {"piece", "4", "1", "50", "0", "0", "12.5"},
        {"piece", "2", "1", "1", "0", "0", "0.5"},       {"piece", "0", "3", "1000", "0", "0", ""},
        {"weight", "0", "5", "1000", "0", "0", ""},      {"volume", "0", "1", "1000", "0", "0", ""},
        {"weight", "1000", "1", "4", "0", "0", ""}, // 0.004: below half a cent
        {"weight", "3", "1", "100", "0", "0", "33.33"},  {"volume", "3", "2", "100", "0", "0", "66.67"},
        {"piece", "10", "3", "1000", "0", "100", "270"}, {"not", "10", "3", "180.00", "100", "0", "180.00"},
        {"", "", "", "225.00", "", "", "225.00"},
    };
    for (const IncomeCase& c : cases) {
        CRZTable record;
        record.SetValue("split_type", c.split);
        const std::string split = c.split;
        // Split types other than weight and volume fill the piece fields, so the "not" row also
        // shows that its 3 of 10 pieces leave the total alone.
        const std::string quantity = split == "weight" ? "weight" : split == "volume" ? "volume" : "piece";
        record.SetValue(("s_" + quantity).c_str(), c.reference);
        record.SetValue(quantity.c_str(), c.loaded);
        record.SetValue("total_fee", c.totalFee);
        record.SetValue("rebate", c.rebate);
        record.SetValue("advanced_fee", c.advanced);
        EXPECT_EQ(std::string(WaybillIncomeShare(record, 4, 4)), c.share)
            << c.split << " " << c.reference << " " << c.loaded << " of " << c.totalFee;
    }
}

// The outer list holds one entry per waybill, the inner one its name and value pairs; shares needs
// one entry per waybill too.
struct ShareFreightCase {
    const char* basis;
    const char* freight;
    std::vector<std::vector<std::pair<const char*, const char*>>> records;
    std::vector<const char*> shares; // at 2 decimals, "-" for none
};

TEST(TransportOrderSharesTest, TheFreightIsSharedInWholeUnitsWithTheRestOnTheLastWaybill)
{
    // Shares are cut to whole units, not rounded: 10.50 over volumes 1 and 2 gives 3 from 3.5, and
    // the last takes 7.5. Units are levelled first, so 500 kg against 1.5 t splits 100 into 25 and
    // 75. A lone waybill takes everything even on a zero basis; two without a basis get none.
    const ShareFreightCase cases[] = {
        {"bill", "1000", {{}, {}, {}}, {"333", "333", "334"}},
        {"bill", "100.50", {{}, {}}, {"50", "50.5"}},
        {"weight", "1000", {{{"weight", "2"}}, {{"weight", "3"}}, {{"weight", "5"}}}, {"200", "300", "500"}},
        {"weight",
         "100",
         {{{"weight", "500"}, {"unit_of_weight", "kg"}}, {{"weight", "1.5"}, {"unit_of_weight", "t"}}},
         {"25", "75"}},
        {"piece", "90", {{{"piece", ""}}, {{"piece", "3"}}, {{"piece", "6"}}}, {"0", "30", "60"}},
        {"piece", "90", {{{"piece", "3"}}, {{"piece", "6"}}, {{"piece", ""}}}, {"30", "60", "0"}},
        {"total_fee", "100", {{{"total_fee", "300.90"}}, {{"total_fee", "100"}}}, {"75", "25"}},
        {"volume", "10.50", {{{"volume", "1"}}, {{"volume", "2"}}}, {"3", "7.5"}},
        {"piece", "500", {{{"piece", "7"}}}, {"500"}},
        {"piece", "500", {{{"piece", "0"}}}, {"500"}},
        {"piece", "500", {{{"piece", "0"}}, {{"piece", "0"}}}, {"-", "-"}},
        {"bill", "0", {{}, {}}, {"-", "-"}},
    };
    for (const ShareFreightCase& c : cases) {
        // Owns the tables that records only points to, so it must outlive the call below.
        std::vector<std::unique_ptr<CRZTable>> held;
        std::vector<const CRZTable*> records;
        for (const auto& fields : c.records) {
            held.push_back(std::make_unique<CRZTable>());
            for (const auto& [name, value] : fields)
                held.back()->SetValue(name, value);
            records.push_back(held.back().get());
        }
        // Scaled by 100, so "100.50" becomes 10050; the sharing and the printing must use the same
        // 2 decimals.
        const INT64 freight = ParseFixedPoint(c.freight, 2);
        const FeeShareResult result = ShareFreightOverRecords(freight, 2, c.basis, records);
        // Stops here on a mismatch, since the loop below indexes both lists.
        ASSERT_EQ(result.shares.size(), c.shares.size()) << c.basis << " " << c.freight;
        INT64 sum = 0;
        for (size_t i = 0; i < c.shares.size(); ++i) {
            const std::string shown =
                result.shares[i].has_value() ? FixedToString(*result.shares[i], 2) : std::string("-");
            EXPECT_EQ(shown, c.shares[i]) << c.basis << " " << c.freight << " row " << i;
            sum += result.shares[i].value_or(0);
        }
        // Without shares the sum stays 0 while the freight may be 500, so the totals are compared
        // only after a real split.
        if (result.outcome == FeeShareOutcome::Shared) {
            EXPECT_EQ(sum, freight) << c.basis << " " << c.freight;
        }
    }
}

} // namespace
