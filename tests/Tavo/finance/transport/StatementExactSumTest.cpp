// The exact sums of statement lines and the per-line "back" of a transfer line, as tables.

#include "Tavo/finance/transport/StatementExactSum.h"

#include "Tavo/schema/registry/RZTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace
{

// One list of values and the total it should give at a fixed number of decimals.
struct SumCase {
    const char* name;
    int decimals;
    std::vector<std::pair<bool, const char*>> values; // (subtract, text)
    bool fits;
    // Counted in units of the last decimal place, so 1001 at two places means 10.01. Not looked at
    // when fits is false.
    long long expected;
};

// Rounding each value before adding is visible in "one place": 0.05 becomes 1 and 0.04 becomes 0,
// giving 1, while rounding the difference 0.01 would give 0. Text that is no number counts as
// zero, but a number too large to hold makes the whole sum unfit for good.
TEST(StatementExactSum, AddsEachValueRoundedHalfUpAtThePrecisionAndRefusesWhatDoesNotFit)
{
    const SumCase cases[] = {
        {"two places", 2, {{false, "10.005"}, {false, "0.004"}}, true, 1001},
        {"three places", 3, {{false, "1.2345"}, {false, "2.0004"}}, true, 3235},
        {"no places", 0, {{false, "12.5"}, {false, "7.4"}}, true, 20},
        {"one place", 1, {{false, "0.05"}, {true, "0.04"}}, true, 1},
        {"negatives", 2, {{false, "-15.50"}, {false, "5.25"}, {true, "-1"}}, true, -925},
        {"blank and words count nothing", 2, {{false, ""}, {false, "abc"}, {false, "3"}}, true, 300},
        {"leading sign and blanks", 2, {{false, " +4.10"}, {true, "  1.1"}}, true, 300},
        {"sum past 64 bits", 0, {{false, "9223372036854775807"}, {false, "1"}}, false, 0},
        {"difference past 64 bits", 0, {{false, "-9223372036854775807"}, {true, "2"}}, false, 0},
        {"value past 64 bits", 2, {{false, "99999999999999999999"}}, false, 0},
        {"a refused value spoils the rest", 2, {{false, "99999999999999999999"}, {false, "1"}}, false, 0},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.name);
        CStatementExactSum sum(c.decimals);
        for (const auto& [subtract, text] : c.values) {
            if (subtract)
                sum.Subtract(text);
            else
                sum.Add(text);
        }
        EXPECT_EQ(sum.Fits(), c.fits);
        if (c.fits) {
            EXPECT_EQ(sum.Value(), c.expected);
        }
    }
}

// Combining sums must carry the unfit state along as well as the value.
TEST(StatementExactSum, SumsOfSumsKeepTheirOverflow)
{
    CStatementExactSum payable(2);
    payable.Add("100.10");
    CStatementExactSum done(2);
    done.Add("30.05");
    // A copy, so payable stays at 10010 and can be subtracted again below: 10010 - 3005 = 7005,
    // then 7005 - 10010 = -3005.
    CStatementExactSum open = payable;
    open.SubtractSum(done);
    EXPECT_TRUE(open.Fits());
    EXPECT_EQ(open.Value(), 7005);
    // More written off than payable: the open part is negative.
    open.SubtractSum(payable);
    EXPECT_EQ(open.Value(), -3005);

    CStatementExactSum huge(0);
    huge.Add("9223372036854775807");
    huge.Add("1");
    CStatementExactSum total(0);
    // total never overflows by itself; it must take over the state of huge.
    total.AddSum(huge);
    EXPECT_FALSE(total.Fits());
}

// The fields set on one line and the outcome; back is null when nothing is to be returned.
struct BackCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> fields;
    bool positive;
    const char* back;
};

// For the first case 420 + 800 - 300 = 920.00; for the second 100 - (10 + 20 + 30 + 5.5) = 34.50.
TEST(StatementLineBack, IsTheCollectedFreightAndGoodsLessWhatThePartyPaysOnlyWhenAboveZero)
{
    const BackCase cases[] = {
        {"collected exceeds paid",
         {{"collect_freight", "420.00"}, {"collection_fee", "800"}, {"monthly", "300"}},
         true,
         "920.00"},
        {"every paid kind counts",
         {{"collect_freight", "100"},
          {"collect", "10"},
          {"monthly", "20"},
          {"owed", "30"},
          {"receipt_pay", "5.5"}},
         true,
         "34.50"},
        {"equal is not above zero", {{"collect_freight", "100"}, {"collect", "100"}}, false, nullptr},
        {"below zero", {{"collection_fee", "10"}, {"monthly", "10.01"}}, false, nullptr},
        {"two places whatever the precision", {{"collect_freight", "1.005"}}, true, "1.01"},
        {"third place below half", {{"collect_freight", "1.004"}}, true, "1.00"},
        {"nothing at all", {}, false, nullptr},
        {"too large to read", {{"collect_freight", "99999999999999999999"}}, false, nullptr},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRZTable line;
        for (const auto& [name, value] : c.fields)
            line.SetValue(name, value);
        // A marker value: when the result is not positive, the output must be left untouched,
        // neither cleared nor set to zero.
        CString back = "kept";
        EXPECT_EQ(PositiveLineBack(line, back), c.positive);
        EXPECT_EQ(std::string(back.str()), c.positive ? c.back : "kept");
    }
}

} // namespace
