// The waybill statement's money: totals over tables of lines with the four toggles, exact to
// the cent and refused past 64 bits; the tax that follows the receivable; how adjustment lines
// show; and the party tally with its top party.

#include "Tavo/finance/statements/StatementTotals.h"
#include "Tavo/finance/statements/StatementPartyTally.h"

#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{

using LineFields = std::vector<std::pair<const char*, const char*>>;

// A statement line of the fields, alive for the full expression that names it.
struct Line {
    // A field left out of the list is not set on the table at all, so a short line such as one
    // with only monthly also tests how missing fields are read.
    explicit Line(const LineFields& fields)
    {
        for (const auto& [name, value] : fields)
            table.SetValue(name, value);
    }
    // The reference points into the Line itself, so it must not outlive it. A temporary Line is
    // fine as an argument of one call; a line used over many calls needs a name, as dime has
    // further down.
    operator const CRZTable&() const { return table; } // NOLINT: reads as the line it holds
    CRZTable table;
};

// A waybill line of 回付 + 月结 + 欠付 = 100.00 (written off 30.00), rebate 8.00, damage 5.00.
const LineFields kWaybill = {{"receipt_pay", "40.00"}, {"monthly", "50.00"},          {"owed", "10.00"},
                             {"v_receipt_pay", "10"},  {"v_monthly", "20.00"},        {"rebate", "8.00"},
                             {"damaged_fee", "5.00"},  {"settlement_type", "monthly"}};
// With its toggle on, this adds 20.00 to the receivable and 5.00 to the written-off amount.
const LineFields kIncrease = {
    {"ssi_type", "increase"}, {"increase_fee", "20.00"}, {"v_increase_fee", "5.00"}};
// With its toggle on, this takes 30.00 off the receivable and 10.00 off the written-off amount, so
// kWaybill with it comes to 70.00 and 20.00.
const LineFields kDecrease = {
    {"ssi_type", "decrease"}, {"decrease_fee", "30.00"}, {"v_decrease_fee", "10.00"}};

// The expected amounts are whole cents, so 100.00 is 10000. The toggles are given by position:
// increase, decrease, rebate, damage.
struct TotalsCase {
    const char* name;
    std::vector<LineFields> lines;
    StatementToggles toggles;
    INT64 receivable;
    INT64 writtenOff;
};

// Each case feeds its lines to a fresh total and checks the three amounts Finish gives under the
// case's toggles.
TEST(StatementTotalsTest, TotalsFollowTheLinesAndTheToggles)
{
    // With all four toggles on, the receivable is 100.00 + 20.00 - 30.00 - 8.00 - 5.00 = 77.00 and
    // the written-off amount 30.00 + 5.00 - 10.00 = 25.00. The adjustments need no toggle: 100.00
    // - 12.34 + 0.34 = 88.00.
    const TotalsCase cases[] = {
        {"waybill only", {kWaybill}, {}, 10000, 3000},
        {"adjustment lines change nothing with the toggles off",
         {kWaybill, kIncrease, kDecrease},
         {},
         10000,
         3000},
        {"increase taken in", {kWaybill, kIncrease}, {true, false, false, false}, 12000, 3500},
        {"decrease taken off", {kWaybill, kDecrease}, {false, true, false, false}, 7000, 2000},
        {"rebate taken off", {kWaybill}, {false, false, true, false}, 9200, 3000},
        {"damage taken off", {kWaybill}, {false, false, false, true}, 9500, 3000},
        {"all four", {kWaybill, kIncrease, kDecrease}, {true, true, true, true}, 7700, 2500},
        {"invalid lines count nowhere",
         {kWaybill,
          {{"is_invalid", "1"}, {"receipt_pay", "999"}},
          {{"is_invalid", "1"}, {"ssi_type", "increase"}, {"increase_fee", "50"}}},
         {true, false, false, false},
         10000,
         3000},
        {"collect settlement brings no rebate",
         {{{"monthly", "100"}, {"rebate", "8"}, {"settlement_type", "collect"}}},
         {false, false, true, false},
         10000,
         0},
        {"nothing to pay brings no rebate", {{{"rebate", "8"}}}, {false, false, true, false}, 0, 0},
        {"adjustments always count",
         {kWaybill, {{"adjust_fee", "-12.34"}}, {{"adjust_fee", "0.34"}}},
         {},
         8800,
         3000},
        {"negative lines", {{{"monthly", "-50.00"}, {"v_monthly", "-10.00"}}}, {}, -5000, -1000},
        {"unreadable text counts as nothing", {{{"monthly", "abc"}, {"owed", "12.5"}}}, {}, 1250, 0},
        {"a waybill's own increase and decrease",
         {{{"increase_fee", "3"}, {"decrease_fee", "2"}}},
         {true, true, false, false},
         100,
         0},
    };
    for (const TotalsCase& c : cases) {
        // The 2 is the number of decimals kept, so the text 12.5 counts as 1250. Lines accumulate
        // in the object, which is why it is made anew for each case.
        CStatementTotals totals(2);
        for (const LineFields& fields : c.lines)
            ASSERT_TRUE(totals.AddLine(Line(fields))) << c.name;
        StatementAmounts amounts;
        // The toggles come in only here, after the lines are added, so AddLine has to keep the
        // toggled amounts apart from the plain ones.
        ASSERT_TRUE(totals.Finish(c.toggles, amounts)) << c.name;
        EXPECT_EQ(amounts.receivable, c.receivable) << c.name;
        EXPECT_EQ(amounts.writtenOff, c.writtenOff) << c.name;
        // Pending is compared with the expected figures rather than with the amounts just
        // returned, so an error shared by all three would still show.
        EXPECT_EQ(amounts.pending, c.receivable - c.writtenOff) << c.name;
    }
}

TEST(StatementTotalsTest, ThreeDecimalsCarryThroughAndCentsAreNeverLost)
{
    // At three decimals the unit is a thousandth: 0.001 + 0.002 gives 3.
    CStatementTotals three(3);
    ASSERT_TRUE(three.AddLine(Line(LineFields{{"monthly", "0.001"}})));
    ASSERT_TRUE(three.AddLine(Line(LineFields{{"owed", "0.002"}})));
    StatementAmounts amounts;
    ASSERT_TRUE(three.Finish({}, amounts));
    EXPECT_EQ(amounts.receivable, 3);

    // 10,000 lines of 0.10: a double sum drifts, the fixed point does not.
    CStatementTotals many(2);
    // One line object is added 10,000 times; 10 cents each time makes exactly 100000 cents.
    const Line dime(LineFields{{"monthly", "0.10"}});
    for (int i = 0; i < 10000; ++i)
        ASSERT_TRUE(many.AddLine(dime));
    // The same amounts object is filled again, so the 3 left from the first total must be
    // overwritten.
    ASSERT_TRUE(many.Finish({}, amounts));
    EXPECT_EQ(amounts.receivable, 100000);
}

TEST(StatementTotalsTest, SumsPastSixtyFourBitsLeaveTheTotalsAsTheyWere)
{
    // 90000000000000000.00 is 9e18 cents and just fits below the 64-bit limit of about 9.22e18. A
    // second such line would make 1.8e19, although each fits alone and they sit in different fee
    // fields.
    CStatementTotals totals(2);
    ASSERT_TRUE(totals.AddLine(Line(LineFields{{"monthly", "90000000000000000.00"}})));
    EXPECT_FALSE(totals.AddLine(Line(LineFields{{"owed", "90000000000000000.00"}})));
    StatementAmounts amounts;
    ASSERT_TRUE(totals.Finish({}, amounts));
    EXPECT_EQ(amounts.receivable, 9000000000000000000LL); // the refused line was not counted

    // Both lines are accepted because the decrease is held apart from the fees. Only Finish with
    // the decrease toggle joins them, to -1.8e19 cents, so the overflow has to be refused there as
    // well.
    CStatementTotals negative(2);
    ASSERT_TRUE(negative.AddLine(Line(LineFields{{"monthly", "-90000000000000000.00"}})));
    ASSERT_TRUE(negative.AddLine(
        Line(LineFields{{"ssi_type", "decrease"}, {"decrease_fee", "90000000000000000.00"}})));
    EXPECT_FALSE(negative.Finish({false, true, false, false}, amounts));
}

// The tax value is the receivable with the tax on top, and the taxes are the difference between
// the two: at 13, 0.05 becomes 0.06 and the taxes are 0.01.
TEST(StatementTotalsTest, TaxFollowsTheReceivableAtTheRate)
{
    // A refused case expects both texts empty. The refusals cover an empty rate, a rate of 0.5, a
    // rate that is no number, and a receivable of twenty digits, which does not fit 64 bits.
    struct Case {
        const char* rate;
        const char* receivable;
        bool taxed;
        const char* taxValue;
        const char* taxes;
    } cases[] = {
        {"6", "1000.00", true, "1060.00", "60.00"},
        {"6.5", "1000.00", true, "1065.00", "65.00"},
        {"13", "0.05", true, "0.06", "0.01"}, // 0.0565 rounds half up
        {"3", "-100", true, "-103.00", "-3.00"},
        {"", "1000.00", false, "", ""},
        {"0.5", "1000.00", false, "", ""},
        {"abc", "1000.00", false, "", ""},
        {"6", "99999999999999999999", false, "", ""},
    };
    for (const Case& c : cases) {
        // Both results start as x, so a refusal that left them untouched would fail the check for
        // empty text.
        CString value = "x";
        CString taxes = "x";
        EXPECT_EQ(ComputeStatementTax(c.rate, c.receivable, value, taxes), c.taxed) << c.rate;
        EXPECT_EQ(value.str(), c.taxValue) << c.rate << " " << c.receivable;
        EXPECT_EQ(taxes.str(), c.taxes) << c.rate << " " << c.receivable;
    }
}

TEST(StatementTotalsTest, AdjustmentLinesShowOnlyTheirOwnAmount)
{
    CAPPParamItem line;
    // The same list is filled here and checked after the call; a field added to one loop belongs
    // in the other too.
    for (const char* field : {"prepay", "collect", "monthly", "receipt_pay", "rebate", "card", "oil_card",
                              "owed", "total_fee", "c_amount", "adjust_fee"})
        line.AddChild(field, "9.00");
    line.AddChild("ssi_type", "increase");
    line.AddChild("increase_fee", "20.00");
    line.AddChild("decrease_fee", "7.00");
    // The line is changed in place, and ssi_type decides how: here it is an increase, so the fees
    // are blanked and the increase stays.
    PrepareStatementLine(&line);
    for (const char* field : {"prepay", "collect", "monthly", "receipt_pay", "rebate", "card", "oil_card",
                              "owed", "total_fee", "c_amount", "adjust_fee"})
        EXPECT_EQ(line.GetChildValue(field), "") << field;
    EXPECT_EQ(line.GetChildValue("increase_fee"), "20.00");
    // The opposite amount becomes 0 and not empty text, unlike the fees above.
    EXPECT_EQ(line.GetChildValue("decrease_fee"), "0");

    // Without an ssi_type the line is a plain waybill. Its two rebate flags are blanked when the
    // rebate is 0, while a rebate of 5 keeps its flag.
    CAPPParamItem waybill;
    waybill.AddChild("rebate", "0");
    waybill.AddChild("is_rebate_closed", "1");
    waybill.AddChild("is_rebate_paid", "1");
    PrepareStatementLine(&waybill);
    EXPECT_EQ(waybill.GetChildValue("is_rebate_closed"), "");
    EXPECT_EQ(waybill.GetChildValue("is_rebate_paid"), "");
    CAPPParamItem rebated;
    rebated.AddChild("rebate", "5");
    rebated.AddChild("is_rebate_closed", "1");
    PrepareStatementLine(&rebated);
    EXPECT_EQ(rebated.GetChildValue("is_rebate_closed"), "1");
}

// Add returns whether the top party changed, not whether the line was counted: C厂 is counted and
// still returns false.
TEST(StatementPartyTallyTest, TheTopPartyHasTheMostLinesAndTheFirstNameOnTies)
{
    CStatementPartyTally tally;
    EXPECT_TRUE(tally.Add("B厂", "0571-1"));
    EXPECT_EQ(tally.Top()->name.str(), "B厂");
    EXPECT_TRUE(tally.Add("A厂", "")); // a tie goes to the first name
    EXPECT_EQ(tally.Top()->name.str(), "A厂");
    // Only one party carries the top flag, so a change must also clear it on the party that loses
    // the place.
    EXPECT_FALSE(tally.Find("B厂")->top);
    EXPECT_TRUE(tally.Add("B厂", "0571-2")); // one more line takes over
    EXPECT_EQ(tally.Top()->name.str(), "B厂");
    EXPECT_TRUE(tally.Find("B厂")->top);
    EXPECT_FALSE(tally.Find("A厂")->top);
    EXPECT_EQ(tally.Find("B厂")->phone.str(), "0571-1"); // the first phone stays
    EXPECT_EQ(tally.Find("B厂")->count, 2);
    EXPECT_FALSE(tally.Add("C厂", "")); // no change at the top
    EXPECT_FALSE(tally.Add("", "x"));   // no name, not counted
    // A厂, B厂 and C厂 remain; the line without a name made no entry.
    EXPECT_EQ(tally.Size(), 3U);
}

TEST(StatementPartyTallyTest, LinesCountUnderTheirConsignorOrItsContact)
{
    // The table name selects the rule for the party; the last check below gives another table a
    // consignor_name and still gets nothing.
    const CString table = "RZ_SHIPPING_ORDER_STATEMENT";
    EXPECT_EQ(CStatementPartyTally::PartyOfLine(
                  table, Line(LineFields{{"consignor_name", "恒达"}, {"consignor_contact", "王"}}))
                  .str(),
              "恒达");
    EXPECT_EQ(CStatementPartyTally::PartyOfLine(table, Line(LineFields{{"consignor_contact", "王"}})).str(),
              "王");
    // A line with neither field gives an empty name, which Add then leaves uncounted.
    EXPECT_TRUE(CStatementPartyTally::PartyOfLine(table, Line(LineFields{})).IsEmpty());
    EXPECT_TRUE(
        CStatementPartyTally::PartyOfLine("RZ_ORDER_STATEMENT", Line(LineFields{{"consignor_name", "x"}}))
            .IsEmpty());
}

} // namespace
