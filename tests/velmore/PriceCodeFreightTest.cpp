// Freight by numeric price code: where it differs from the freight by price-type name (codes
// and the result's code, exact goods nature, volumetric weight only for "18", ranges always
// required, no starting-price minimum, volumetric keys and delivery and pickup fees always
// written) and the out-of-range refusal.

#include "velmore/FeeTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/velmore/FeeRecords.h"

namespace
{

// The defaults describe a shipment with nothing to charge, which is what a plain {} passes. Rows
// override fields by name and have to keep the order of declaration.
struct CodeShipment {
    const char* pieces = "0";
    const char* weight = "0";
    const char* weightUnit = "kg";
    const char* volume = "0";
    const char* volumeUnit = "m3";
    const char* goodsNature = "";
};

// Fixes the decimals for the whole file, 2 for weight, 3 for volume and 2 for both price and fee,
// and passes the return code on: 0 when priced, 421 when an amount is out of range.
INT64 PriceByCode(CAPPParamItem& result, const CAPPParamItem& rates, const CodeShipment& s)
{
    return CalcFreightByPriceCode(s.goodsNature, 2, 3, 2, 2, s.pieces, s.weight, s.weightUnit, s.volume,
                                  s.volumeUnit, &rates, &result);
}

// An empty price is expected where no single unit price explains the freight: a starting price was
// charged, alone or with an excess, or nothing was priced.
struct CodeOutcome {
    const char* priceType;
    const char* price;
    const char* freight;
};

// Uses checks that do not stop the test, so one wrong case reports all three fields together under
// its label.
void ExpectCodeOutcome(const CAPPParamItem& result, const CodeOutcome& expected, const std::string& label)
{
    EXPECT_EQ(Value(result, "price_type"), expected.priceType) << label;
    EXPECT_EQ(Value(result, "price"), expected.price) << label;
    EXPECT_EQ(Value(result, "freight"), expected.freight) << label;
}

// Every record priced normally needs its range: this one passes for any quantity from 0.
constexpr std::pair<const char*, const char*> kFromZero[] = {{"range_op_type", "gt"}, {"begin_range", "0"}};

// Builds a rate list of one record, which callers reach as children[0]. The range is added on top
// of the given fields, so a record that brings its own range, or has to go without one, needs
// fromZero set to false.
std::unique_ptr<CAPPParamItem> CodeRates(FieldList fields, bool fromZero = true)
{
    auto rates = std::make_unique<CAPPParamItem>();
    auto record = MakeRecord(fields);
    if (fromZero)
        for (const auto& [name, value] : kFromZero)
            record->AddChild(name, value);
    rates->AppendChild(record.release());
    return rates;
}

} // namespace

TEST(FreightByPriceCode, EachCodePricesAsItsTypeAndTheWinnerIsNamedByCode)
{
    struct Case {
        FieldList record;
        CodeShipment shipment;
        CodeOutcome outcome;
    };
    // Codes 7, 8, 17 and 18 are reported as 1, 2, 3 and 20. Code 7 gives 50 + 15 x 3 = 95 and code
    // 8 gives 50 + 2.5 x 3 = 57.5. Code 17 charges the 4 pieces, not the weight. Code 18 turns 2
    // m3 at 200 into 400 kg, more than the 100 kg weighed, and charges those.
    const Case cases[] = {
        {{{"price_type", "1"}, {"value_unit", "kg"}, {"price", "2"}}, {.weight = "10"}, {"1", "2", "20"}},
        {{{"price_type", "7"},
          {"value_unit", "kg"},
          {"price", "3"},
          {"starting_price", "50"},
          {"starting_value", "10"}},
         {.weight = "25"},
         {"1", "", "95"}},
        {{{"price_type", "17"}, {"value_unit", "kg"}, {"price", "5"}},
         {.pieces = "4", .weight = "2.4"},
         {"3", "5", "20"}},
        {{{"price_type", "18"}, {"value_unit", "kg"}, {"vk", "200"}, {"price", "1"}},
         {.weight = "100", .volume = "2"},
         {"20", "1", "400"}},
        {{{"price_type", "3"}, {"value_unit", "件"}, {"price", "3"}}, {.pieces = "6"}, {"3", "3", "18"}},
        {{{"price_type", "2"}, {"value_unit", "m3"}, {"price", "30"}}, {.volume = "1.5"}, {"2", "30", "45"}},
        {{{"price_type", "8"},
          {"value_unit", "m3"},
          {"price", "3"},
          {"starting_price", "50"},
          {"starting_value", "10"}},
         {.volume = "12.5"},
         {"2", "", "57.5"}},
        // No vehicle slot, and the names of the other calculator are no codes.
        {{{"price_type", "vehicle_type"}, {"vehicle_type", "9.6"}, {"value_unit", "kg"}, {"price", "900"}},
         {.weight = "10"},
         {"1", "", "0"}},
        {{{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "2"}}, {.weight = "10"}, {"1", "", "0"}},
        {{{"price_type", "4"}, {"value_unit", "kg"}, {"price", "2"}}, {.weight = "10"}, {"1", "", "0"}},
    };
    for (const Case& c : cases) {
        const auto rates = CodeRates(c.record);
        CAPPParamItem result;
        EXPECT_EQ(PriceByCode(result, *rates, c.shipment), 0);
        ExpectCodeOutcome(result, c.outcome, Value(*rates->children[0], "price_type"));
    }
}

// With a starting value of 5, 3 kg costs the starting price of 4 without any range, but 7 kg needs
// a range and gets 0. The last two rows show the same 500 kg at 0 without a range and at 500 with
// one.
TEST(FreightByPriceCode, ARecordWithoutARangeAppliesOnlyBelowItsStartingValue)
{
    struct Case {
        FieldList record;
        const char* weight;
        const char* freight;
    };
    const Case cases[] = {
        {{{"price_type", "1"},
          {"value_unit", "kg"},
          {"price", "1"},
          {"starting_value", "5"},
          {"starting_price", "4"}},
         "3",
         "4"},
        {{{"price_type", "1"},
          {"value_unit", "kg"},
          {"price", "1"},
          {"starting_value", "5"},
          {"starting_price", "4"}},
         "7",
         "0"},
        {{{"price_type", "1"}, {"value_unit", "kg"}, {"price", "1"}}, "500", "0"},
        {{{"price_type", "1"},
          {"value_unit", "kg"},
          {"price", "1"},
          {"range_op_type", "lt"},
          {"begin_range", "600"}},
         "500",
         "500"},
    };
    for (const Case& c : cases) {
        // false keeps the from-zero range out. With it the 7 kg row would be priced normally, at
        // 7.
        const auto rates = CodeRates(c.record, false);
        CAPPParamItem result;
        EXPECT_EQ(PriceByCode(result, *rates, {.weight = c.weight}), 0);
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.weight;
    }
}

// The starting price is no minimum: 5 kg at 3 stays 15 although the starting price is 16. The
// starting value itself is not below the limit, so 5 pieces are charged by the unit and show price
// 3, while 4 pieces cost the flat 20 and show no price.
TEST(FreightByPriceCode, AFeeBelowTheStartingPriceKeepsItsFeeAndPrice)
{
    struct Case {
        FieldList record;
        CodeShipment shipment;
        CodeOutcome outcome;
    };
    const Case cases[] = {
        {{{"price_type", "1"}, {"value_unit", "kg"}, {"price", "3"}, {"starting_price", "16"}},
         {.weight = "5"},
         {"1", "3", "15"}},
        {{{"price_type", "3"},
          {"value_unit", "件"},
          {"price", "3"},
          {"starting_price", "20"},
          {"starting_value", "5"}},
         {.pieces = "6"},
         {"3", "3", "18"}},
        {{{"price_type", "3"},
          {"value_unit", "件"},
          {"price", "3"},
          {"starting_price", "15"},
          {"starting_value", "5"}},
         {.pieces = "5"},
         {"3", "3", "15"}},
        // Below the starting value the starting price stands, as in the other calculator.
        {{{"price_type", "3"},
          {"value_unit", "件"},
          {"price", "3"},
          {"starting_price", "20"},
          {"starting_value", "5"}},
         {.pieces = "4"},
         {"3", "", "20"}},
    };
    for (const Case& c : cases) {
        const auto rates = CodeRates(c.record);
        CAPPParamItem result;
        EXPECT_EQ(PriceByCode(result, *rates, c.shipment), 0);
        ExpectCodeOutcome(result, c.outcome, c.outcome.freight);
    }
}

TEST(FreightByPriceCode, AGoodsNatureMustMatchTheWholeText)
{
    struct Case {
        const char* natures;
        const char* input;
        const char* freight;
    };
    // Three pieces at 1 make 3 for a match and 0 for none. Lists such as "A|B" are not split, and
    // an empty nature matches only an empty one, so it does not stand for any goods.
    const Case cases[] = {
        {"B", "B", "3"}, {"A|B", "B", "0"}, {"A/B", "B", "0"}, {"", "B", "0"}, {"A", "", "0"}, {"", "", "3"},
    };
    for (const Case& c : cases) {
        const auto rates = CodeRates(
            {{"price_type", "3"}, {"value_unit", "件"}, {"price", "1"}, {"goods_nature", c.natures}});
        CAPPParamItem result;
        EXPECT_EQ(PriceByCode(result, *rates, {.pieces = "3", .goodsNature = c.input}), 0);
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.natures << " / " << c.input;
    }
}

TEST(FreightByPriceCode, OnlyCodeEighteenWeighsTheVolumeAndALosingOneClearsItsKeys)
{
    // A weight code with no weight does not fall back to the volumetric weight.
    const auto weight =
        CodeRates({{"price_type", "1"}, {"value_unit", "kg"}, {"vk", "200"}, {"price", "0.5"}});
    CAPPParamItem weightResult;
    // Put there beforehand, so that the empty value read later shows the key was cleared and not
    // merely left unset.
    weightResult.SetChildValue("volume_x_k", "stale");
    // Falling back to the volume would give 2 x 200 = 400 kg and a freight of 200. The expected 0
    // with price 0.5 shows that the record was priced on its zero weight.
    EXPECT_EQ(PriceByCode(weightResult, *weight, {.pieces = "1", .volume = "2"}), 0);
    ExpectCodeOutcome(weightResult, {"1", "0.5", "0"}, "no fallback");
    EXPECT_EQ(Value(weightResult, "volume_x_k"), "");
    EXPECT_EQ(Value(weightResult, "vk"), "");

    // "18" weighs the volume (400 kg, 40), and its keys go when the weight's 50 beats it.
    auto rates = CodeRates({{"price_type", "18"}, {"value_unit", "kg"}, {"vk", "200"}, {"price", "0.1"}});
    // CodeRates gives the from-zero range only to the record it builds, so this one has to carry
    // its own or it would not compete.
    AddRecord(*rates, {{"price_type", "1"},
                       {"value_unit", "kg"},
                       {"price", "5"},
                       {"range_op_type", "gt"},
                       {"begin_range", "0"}});
    CAPPParamItem result;
    EXPECT_EQ(PriceByCode(result, *rates, {.pieces = "1", .weight = "10", .volume = "2"}), 0);
    ExpectCodeOutcome(result, {"1", "5", "50"}, "weight wins");
    for (const char* key : {"volume_x_k", "volume_k", "vk"}) {
        // Cleared means present but empty, so presence is checked apart from the value.
        EXPECT_TRUE(Has(result, key)) << key;
        EXPECT_EQ(Value(result, key), "") << key;
    }
}

// Both fees are set to 7 and 3 before pricing, so the row without fees shows that old values are
// overwritten with nothing, and the "0" row that a zero is copied as it is.
TEST(FreightByPriceCode, DeliveryAndPickupAreAlwaysWrittenAndNothingToChargeEmptiesTheDelivery)
{
    struct Case {
        FieldList fees;
        const char* delivery;
        const char* pickup;
    };
    const Case cases[] = {
        {{}, "", ""},
        {{{"delivery_fee", "0"}, {"pickup_fee", "0"}}, "0", "0"},
        {{{"delivery_fee", "8"}, {"pickup_fee", "6"}}, "8", "6"},
    };
    for (const Case& c : cases) {
        auto rates = CodeRates({{"price_type", "1"}, {"value_unit", "kg"}, {"price", "1"}});
        // Added to the record after CodeRates has built it, which works because rates still gives
        // access to its child.
        for (const auto& [name, value] : c.fees)
            rates->children[0]->AddChild(name, value);
        CAPPParamItem result;
        result.SetChildValue("delivery_fee", "7");
        result.SetChildValue("pickup_fee", "3");
        EXPECT_EQ(PriceByCode(result, *rates, {.weight = "10"}), 0);
        EXPECT_EQ(Value(result, "delivery_fee"), c.delivery) << c.delivery;
        EXPECT_EQ(Value(result, "pickup_fee"), c.pickup) << c.pickup;
    }
    // With nothing to charge the delivery fee goes whatever the first record holds.
    const auto rates =
        CodeRates({{"price_type", "1"}, {"value_unit", "kg"}, {"price", "1"}, {"delivery_fee", "0"}});
    // The three old values fare differently when there is nothing to charge: freight and delivery
    // are emptied, the latter even though the record holds "0", while the pickup fee keeps its 3.
    CAPPParamItem empty;
    empty.SetChildValue("freight", "9");
    empty.SetChildValue("delivery_fee", "7");
    empty.SetChildValue("pickup_fee", "3");
    EXPECT_EQ(PriceByCode(empty, *rates, {}), 0);
    ExpectCodeOutcome(empty, {"", "", ""}, "nothing");
    EXPECT_EQ(Value(empty, "delivery_fee"), "");
    EXPECT_EQ(Value(empty, "pickup_fee"), "3");
}

// A refusal has to leave the caller's result as it was, so the check covers the old freight and
// also that no other field was added.
TEST(FreightByPriceCode, AnAmountOutOfRangeWritesNothing)
{
    const char* const huge = "123456789012345678901234567890";
    struct Case {
        const char* price;
        CodeShipment shipment;
    };
    // A quantity is refused even when it is not the one charged, as with the pieces on a weight
    // record. In the last row the quantity may fit by itself: 90000000000 t is 9 x 10^16 g, but at
    // 90000000 a gram the fee is far beyond 64 bits.
    const Case cases[] = {
        {"1", {.weight = huge}},
        {huge, {.weight = "1"}},
        {"1", {.pieces = huge}},
        {"90000000", {.weight = "90000000000", .weightUnit = "t"}},
    };
    for (const Case& c : cases) {
        const auto rates = CodeRates({{"price_type", "1"}, {"value_unit", "g"}, {"price", c.price}});
        CAPPParamItem result;
        result.SetChildValue("freight", "kept");
        EXPECT_EQ(PriceByCode(result, *rates, c.shipment), 421) << c.price;
        // Stops the test if the count differs. A single child means that no price type, price or
        // fee was written before the refusal.
        ASSERT_EQ(result.children.size(), 1u);
        EXPECT_EQ(Value(result, "freight"), "kept");
    }
}
