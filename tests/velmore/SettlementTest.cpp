/*
 * Checks how an order's total is put into its payment fields, along with the fee sums and lookups
 * used around it. ApplySettlementType moves the whole total to the field that settlement_type
 * stands for, while SplitSettlement gets the total in cents, subtracts the parts a kind keeps and
 * writes the rest to that kind's field. Both change the order record in place, where amounts are
 * decimal texts.
 */
#include "velmore/FeeTools.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "tests/velmore/FeeRecords.h"

// The other payment fields are set to 0, including ones the order did not hold, so an amount left
// from an earlier type cannot stand beside the new total.
TEST(Settlement, TotalGoesToTheNamedField)
{
    auto order = MakeRecord(
        {{"settlement_type", "collect"}, {"total_fee", "1200.5"}, {"prepay", "30"}, {"card", "5"}});
    ApplySettlementType(order.get());
    for (const char* field : {"prepay", "monthly", "receipt_pay", "owed", "card", "oil_card"})
        EXPECT_EQ(Value(*order, field), "0") << field;
    EXPECT_EQ(Value(*order, "collect"), "1200.5");

    // Nothing may change under multi_pay, without a total or without a type. The child count shows
    // that no zero fields were added either.
    const FieldList unchanged[] = {
        {{"settlement_type", "multi_pay"}, {"total_fee", "100"}, {"prepay", "30"}},
        {{"settlement_type", "collect"}, {"prepay", "30"}},
        {{"settlement_type", ""}, {"total_fee", "100"}, {"prepay", "30"}},
    };
    for (const FieldList& fields : unchanged) {
        auto other = MakeRecord(fields);
        const size_t before = other->children.size();
        ApplySettlementType(other.get());
        EXPECT_EQ(other->children.size(), before);
        EXPECT_EQ(Value(*other, "prepay"), "30");
    }
}

// The code failed_fee has its amount in owed: 230 replaces the old 200 there, and the stored type
// keeps its text.
TEST(Settlement, AnOwedPaymentCodedAsAFailedFeeTakesTheTotalInOwed)
{
    auto order = MakeRecord(
        {{"settlement_type", "failed_fee"}, {"total_fee", "230"}, {"owed", "200"}, {"prepay", "30"}});
    ApplySettlementType(order.get());
    EXPECT_EQ(Value(*order, "owed"), "230");
    EXPECT_EQ(Value(*order, "prepay"), "0");
    EXPECT_EQ(Value(*order, "settlement_type"), "failed_fee");
}

// What is subtracted depends on the kind. For prepay it is the card, 100 - 30 = 70, while the old
// collect of 9 is set to 0 and not deducted. For prepay_card the card takes the rest, 100 - 40 =
// 60, and its old 30 is ignored. A part larger than the total gives a negative rest, 100 - 150 =
// -50, and no error. For an unknown or empty kind the rest goes to monthly.
TEST(Settlement, SplitsTheTotalByKind)
{
    struct Case {
        const char* kind;
        FieldList order;
        // In cents: 10000 is 100, and 5 is 0.05.
        INT64 total;
        FieldList expected;
        // Checked for presence, not for value: a field listed here must exist after the split just
        // when it did before.
        std::vector<const char*> untouched;
    };
    const Case cases[] = {
        {"prepay",
         {{"card", "30"}, {"collect", "9"}},
         10000,
         {{"prepay", "70"},
          {"collect", "0"},
          {"receipt_pay", "0"},
          {"monthly", "0"},
          {"goods_payment", "0"},
          {"owed", "0"},
          {"card", "30"}},
         {"failed"}},
        {"back_receipt", {{"card", "30.50"}}, 10000, {{"receipt_pay", "69.5"}, {"card", "30.5"}}, {}},
        {"card", {{"card", "30"}}, 10000, {{"card", "100"}, {"prepay", "0"}, {"owed", "0"}}, {}},
        {"prepay_card",
         {{"prepay", "40"}, {"card", "30"}},
         10000,
         {{"card", "60"}, {"collect", "0"}, {"owed", "0"}},
         {"prepay"}},
        {"collect_card",
         {{"collect", "40"}, {"card", "30"}},
         10000,
         {{"card", "60"}, {"prepay", "0"}},
         {"collect"}},
        {"collect_receipt",
         {{"collect", "40"}, {"card", "10"}},
         10000,
         {{"receipt_pay", "50"}, {"prepay", "0"}, {"card", "10"}},
         {"collect"}},
        {"prepay_receipt", {{"prepay", "150"}}, 10000, {{"receipt_pay", "-50"}}, {"prepay"}},
        {"prepay_failed",
         {{"prepay", "30"}},
         10000,
         {{"failed", "70"}, {"owed", "70"}, {"collect", "0"}},
         {"prepay"}},
        {"card_receipt_pay", {{"card", "30"}}, 10000, {{"receipt_pay", "70"}, {"prepay", "0"}}, {"card"}},
        {"multi_pay",
         {{"card", "10"}, {"prepay", "20"}, {"collect", "30"}},
         10000,
         {{"monthly", "40"}},
         {"owed", "receipt_pay"}},
        {"no_such_kind",
         {{"card", "10"}, {"failed", "8"}},
         10000,
         {{"monthly", "90"}, {"failed", "0"}, {"prepay", "0"}, {"card", "10"}},
         {}},
        {"", {}, 5, {{"monthly", "0.05"}, {"card", "0"}}, {}},
    };
    for (const Case& c : cases) {
        auto order = MakeRecord(c.order);
        EXPECT_EQ(SplitSettlement(c.kind, order.get(), c.total), 0);
        for (const auto& [field, value] : c.expected)
            EXPECT_EQ(Value(*order, field), value) << c.kind << " " << field;
        for (const char* field : c.untouched) {
            const CAPPParamItem* before = MakeRecord(c.order)->GetChild(field);
            EXPECT_EQ(Has(*order, field), before != nullptr) << c.kind << " " << field;
        }
    }
}

// Combined kinds subtract their first part as well as the card: prepay_collect leaves 100 - 30 -
// 20 = 50. For deduction all three parts come off, which leaves 40.
TEST(Settlement, EveryKindGivesTheRestToItsField)
{
    struct Case {
        const char* kind;
        const char* field;
        const char* amount;
    };
    // Total 100, card 30, prepay 20, collect 10: the rest is 70.
    const Case cases[] = {
        {"collect", "collect", "70"},
        {"receipt_pay", "receipt_pay", "70"},
        {"monthly", "monthly", "70"},
        {"goods_payment", "goods_payment", "70"},
        {"owed", "owed", "70"},
        {"failed_fee", "owed", "70"},
        {"prepay_collect", "collect", "50"},
        {"prepay_monthly", "monthly", "50"},
        {"collect_monthly", "monthly", "60"},
        {"deduction", "monthly", "40"},
    };
    for (const Case& c : cases) {
        auto order = MakeRecord({{"card", "30"}, {"prepay", "20"}, {"collect", "10"}});
        EXPECT_EQ(SplitSettlement(c.kind, order.get(), 10000), 0);
        EXPECT_EQ(Value(*order, c.field), c.amount) << c.kind;
        EXPECT_EQ(Value(*order, "card"), "30") << c.kind;
    }
}

TEST(Settlement, SplitOutOfRangeWritesNothing)
{
    // In cents this card amount is -INT64_MAX, so subtracting it from a total of INT64_MAX
    // overflows.
    auto order = MakeRecord({{"card", "-92233720368547758.07"}, {"prepay", "1"}});
    EXPECT_EQ(SplitSettlement("prepay", order.get(), INT64_MAX), 421);
    EXPECT_EQ(order->children.size(), 2u);
    EXPECT_EQ(Value(*order, "prepay"), "1");
}

// Names match exactly, including case. r_delivery_fee is not among them, so its 99 stays out of
// the sum: 100.5 + 0.25 gives 10075 cents.
TEST(Settlement, ReceivableNamesAndSums)
{
    for (const char* name : {"r_freight", "r_warehouse_in_fee", "r_forklift_fee", "r_loading_fee",
                             "r_unloading_fee", "r_upstairs_fee", "r_other_fee"})
        EXPECT_TRUE(IsReceivableFeeName(name)) << name;
    for (const char* name : {"r_delivery_fee", "R_FREIGHT", "freight", ""})
        EXPECT_FALSE(IsReceivableFeeName(name)) << name;

    auto order = MakeRecord({{"r_freight", "100.5"},
                             {"r_other_fee", "0.25"},
                             {"r_delivery_fee", "99"},
                             {"freight", "10"},
                             {"insurance", "2.345"},
                             {"advanced_fee", "abc"}});
    EXPECT_EQ(SumReceivableFees(order.get()), 10075);
    // Fees are rounded to cents: 2.345 counts as 2.35 and abc as 0, which makes 12.35 with the
    // freight.
    EXPECT_EQ(SumOrderFees(order.get()), 1235);

    // The freight is seven cents below INT64_MAX, so one more unit overflows. The sum then reads
    // 0, and the flag tells this apart from an order without fees.
    auto huge = MakeRecord({{"freight", "92233720368547758"}, {"pickup_fee", "1"}});
    bool overflow = false;
    EXPECT_EQ(SumOrderFees(huge.get(), &overflow), 0);
    EXPECT_TRUE(overflow);
}

// An empty batch matches a set batch of the same number, so N1 with B1 and N1 without a batch
// repeat each other. Two different batches do not, and repeated lines need not be neighbours.
TEST(Settlement, RepeatedNumberAndBatchPairs)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> lines;
        bool duplicate;
    };
    const Case cases[] = {
        {{{"N1", "B1"}, {"N1", ""}}, true},
        {{{"N1", "B1"}, {"N1", "B2"}}, false},
        {{{"N1", "B1"}, {"N2", "B1"}}, false},
        {{{"N1", "B1"}, {"N2", "B2"}, {"N1", "B1"}}, true},
        {{{"N1", "B1"}}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        CAPPParamItem lines;
        for (const auto& [number, batch] : c.lines)
            AddRecord(lines, {{"number", number}, {"batch", batch}});
        EXPECT_EQ(HasDuplicateNumberBatch(&lines), c.duplicate) << c.lines.size();
    }
}

TEST(Settlement, ClientKindTableRoundTrips)
{
    EXPECT_EQ(ClientKindIndex(""), 0u);
    EXPECT_EQ(ClientKindIndex("no_such_client"), 0u);
    EXPECT_EQ(ClientKindName(0), "");
    EXPECT_EQ(ClientKindName(13), "");
    // Index 0 stands for an unknown kind, so the table starts at 1. Going back from name to index
    // also shows that no two names are the same.
    for (unsigned i = 1; i <= 12; ++i) {
        const std::string name = ClientKindName(i);
        EXPECT_FALSE(name.empty()) << i;
        EXPECT_EQ(ClientKindIndex(name), i) << name;
    }
}
