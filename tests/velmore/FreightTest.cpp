/*
 * Checks how rate records turn a shipment into freight, first for one price list and then for a
 * quotation split by business type and consignee. Each test builds flat records, prices one fixed
 * shipment against them and reads the chosen price type, price and freight back from a result
 * record. The expected figures rest on one model: a record that applies puts its fee in a slot for
 * its kind of charge, and the slot with the highest fee becomes the freight. Several results are
 * filled beforehand, so that a key left alone can be told from one that was emptied or
 * overwritten.
 */
#include "velmore/FeeTools.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "tests/velmore/FeeRecords.h"

namespace
{

// Cases name only the fields they need and get zero quantities, kg, m3 and two decimals for the
// rest. Designated initializers must follow the declaration order, so moving a member here breaks
// cases such as {.weight = "10", .vehicleType = "9.6m"}.
struct Shipment {
    const char* pieces = "0";
    const char* weight = "0";
    const char* weightUnit = "kg";
    const char* volume = "0";
    const char* volumeUnit = "m3";
    const char* goodsNature = "";
    const char* vehicleType = "";
    int priceDecimals = 2;
    int feeDecimals = 2;
};

// The list owns its records, because AddRecord releases each one into it. The FieldList arguments
// need to live only for this call, as their texts are added to the records before it returns.
std::unique_ptr<CAPPParamItem> RateList(std::initializer_list<FieldList> records)
{
    auto rates = std::make_unique<CAPPParamItem>();
    for (const FieldList& fields : records)
        AddRecord(*rates, fields);
    return rates;
}

// The vehicle type goes before the goods nature, the reverse of their order in Shipment. Both are
// plain strings, so a swap would still compile and would only show as records that no longer
// apply. The fixed 2 and 3 are the same figures that PriceQuotation passes below.
INT64 PriceInto(CAPPParamItem& result, const CAPPParamItem& rates, const Shipment& s)
{
    return CalcFreightByPriceType(s.vehicleType, s.goodsNature, 2, 3, s.priceDecimals, s.feeDecimals,
                                  s.pieces, s.weight, s.weightUnit, s.volume, s.volumeUnit, &rates, &result);
}

INT64 PriceInto(CAPPParamItem& result, const std::unique_ptr<CAPPParamItem>& rates, const Shipment& s)
{
    return PriceInto(result, *rates, s);
}

// A price of "" beside a freight is a real expectation: the fee then came from a starting price or
// a keep variant, or no record applied, so no single unit price explains it.
struct Outcome {
    const char* priceType;
    const char* price;
    const char* freight;
};

void ExpectOutcome(const CAPPParamItem& result, const Outcome& expected, const std::string& label)
{
    EXPECT_EQ(Value(result, "price_type"), expected.priceType) << label;
    EXPECT_EQ(Value(result, "price"), expected.price) << label;
    EXPECT_EQ(Value(result, "freight"), expected.freight) << label;
}

} // namespace

// The price comes back per unit of the shipment, not per unit of the record: 80 per t for a
// shipment in kg is shown as 0.08, and 1500 kg cost 120.
TEST(FreightByPriceType, ConvertsQuantitiesAndRestatesPricesPerOrderUnit)
{
    struct Case {
        const char* priceType;
        const char* valueUnit;
        const char* price;
        Shipment shipment;
        Outcome outcome;
    };
    // For 100 lb at 2 per kg, the shown price times the weight would be 90.72, yet 90.7 is
    // expected: precision is lost before the last rounding, so the freight can't be recomputed
    // from the shown price. One gram at 80 per t still shows its price of 0.00008 although the fee
    // rounds to 0. A unit of "oz" or "" prices nothing, but the call still returns 0.
    const Case cases[] = {
        {"weight", "t", "80", {.weight = "1500", .weightUnit = "kg"}, {"weight", "0.08", "120"}},
        {"weight", "kg", "4", {.weight = "2500", .weightUnit = "g"}, {"weight", "0.004", "10"}},
        {"weight", "kg", "2", {.weight = "100", .weightUnit = "lb"}, {"weight", "0.90718474", "90.7"}},
        {"weight", "kg", "0.1", {.weight = "1.5", .weightUnit = "t"}, {"weight", "100", "150"}},
        {"weight", "t", "80", {.weight = "1", .weightUnit = "g"}, {"weight", "0.00008", "0"}},
        {"volume", "m3", "30", {.volume = "500", .volumeUnit = "dm3"}, {"volume", "0.03", "15"}},
        {"volume", "m3", "30", {.volume = "2000000", .volumeUnit = "cm3"}, {"volume", "0.00003", "60"}},
        {"volume", "dm3", "0.02", {.volume = "1.5", .volumeUnit = "m3"}, {"volume", "20", "30"}},
        {"weight", "oz", "5", {.weight = "10"}, {"weight", "", "0"}},
        {"weight", "", "5", {.weight = "10"}, {"weight", "", "0"}},
    };
    for (const Case& c : cases) {
        const auto rates =
            RateList({{{"price_type", c.priceType}, {"value_unit", c.valueUnit}, {"price", c.price}}});
        CAPPParamItem result;
        EXPECT_EQ(PriceInto(result, rates, c.shipment), 0);
        ExpectOutcome(result, c.outcome,
                      std::string(c.priceType) + " " + c.shipment.weightUnit + " " + c.price);
    }
}

// With all quantities zero, the price type, price and freight become empty, not "0", and the old
// freight of "9" is lost.
TEST(FreightByPriceType, NothingToChargeEmptiesTheFreight)
{
    const char* const firstDelivery[] = {"5", "0"};
    // A record with a delivery fee of 5 empties the result's delivery fee, while one with a fee of
    // 0 leaves the old "7" there. The records name no pickup fee, so "3" stays in both rounds.
    for (const char* delivery : firstDelivery) {
        const auto rates = RateList(
            {{{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "1"}, {"delivery_fee", delivery}}});
        CAPPParamItem result;
        result.SetChildValue("freight", "9");
        result.SetChildValue("delivery_fee", "7");
        result.SetChildValue("pickup_fee", "3");
        EXPECT_EQ(PriceInto(result, rates, {}), 0);
        ExpectOutcome(result, {"", "", ""}, delivery);
        // The std::string makes this a comparison of text; two const char pointers would compare
        // addresses.
        EXPECT_EQ(Value(result, "delivery_fee"), delivery == std::string("5") ? "" : "7");
        EXPECT_EQ(Value(result, "pickup_fee"), "3");
    }
}

// "gt" includes its bound and "lt" excludes it, so 10 pieces pass "gt 10" and fail "lt 10". "to"
// is half open: with 10 to 20, 10 passes and 20 does not. Adjoining ranges therefore neither
// overlap nor leave a gap.
TEST(FreightByPriceType, RangeTestsAndRangeFreeRecords)
{
    struct Case {
        // A FieldList only refers to its array of pairs, which here lives as long as the cases
        // table. A Case returned from a function or kept beyond the table would point at a dead
        // array.
        FieldList range;
        const char* pieces;
        const char* freight;
    };
    // An unknown operator such as "between" matches nothing. A null operator is not the same as a
    // missing one: without the field, 500 pieces cost 500, but with a null one, 7 pieces cost 0.
    // The starting price still works there, since 3 pieces lie below the starting value of 5 and
    // cost 4.
    const Case cases[] = {
        {{{"range_op_type", "gt"}, {"begin_range", "10"}}, "10", "10"},
        {{{"range_op_type", "gt"}, {"begin_range", "10"}}, "9", "0"},
        {{{"range_op_type", "lt"}, {"begin_range", "10"}}, "10", "0"},
        {{{"range_op_type", "lt"}, {"begin_range", "10"}}, "9", "9"},
        {{{"range_op_type", "to"}, {"begin_range", "10"}, {"end_range", "20"}}, "10", "10"},
        {{{"range_op_type", "to"}, {"begin_range", "10"}, {"end_range", "20"}}, "20", "0"},
        {{{"range_op_type", "between"}, {"begin_range", "0"}}, "5", "0"},
        {{}, "500", "500"}, // no range field at all
        {{{"range_op_type", nullptr}, {"starting_value", "5"}, {"starting_price", "4"}}, "3", "4"},
        {{{"range_op_type", nullptr}, {"starting_value", "5"}, {"starting_price", "4"}}, "7", "0"},
    };
    for (const Case& c : cases) {
        CAPPParamItem rates;
        auto record = MakeRecord({{"price_type", "piece"}, {"value_unit", "件"}, {"price", "1"}});
        // The range fields join the common ones one by one, with the same "null" text for a null
        // pointer that MakeRecord uses.
        for (const auto& [name, value] : c.range)
            record->AddChild(name, value != nullptr ? value : "null");
        rates.AppendChild(record.release());
        CAPPParamItem result;
        EXPECT_EQ(PriceInto(result, rates, {.pieces = c.pieces}), 0);
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.pieces;
    }
}

// The starting price acts as a minimum in the plain types and as a base in the keep variants. 25
// kg in "weight_keep" cost 50 for the first 10 kg plus 15 x 3 for the rest, which is 95; 12.5 m3
// in "volume_keep" cost 50 + 2.5 x 3 = 57.5. Both report the plain type name with an empty price.
TEST(FreightByPriceType, StartingPricesAndKeepVariants)
{
    struct Case {
        FieldList record;
        Shipment shipment;
        Outcome outcome;
    };
    // In the last two cases 2.4 and 2.5 both lie below the bound of 3, yet only 2.4 is priced. For
    // "weight_piece" the weight meets the range as a whole number: 2.4 counts as 2 and passes, 2.5
    // counts as 3 and fails. The step record costs 500 for 37 kg, not 37 x 500.
    const Case cases[] = {
        // Below the starting value: the starting price with an empty price text.
        {{{"price_type", "piece"},
          {"value_unit", "件"},
          {"price", "3"},
          {"starting_price", "20"},
          {"starting_value", "5"}},
         {.pieces = "4"},
         {"piece", "", "20"}},
        // A piece fee equal to the starting price takes the starting price.
        {{{"price_type", "piece"},
          {"value_unit", "件"},
          {"price", "3"},
          {"starting_price", "15"},
          {"starting_value", "5"}},
         {.pieces = "5"},
         {"piece", "", "15"}},
        {{{"price_type", "piece"},
          {"value_unit", "件"},
          {"price", "3"},
          {"starting_price", "15"},
          {"starting_value", "5"}},
         {.pieces = "6"},
         {"piece", "3", "18"}},
        // A weight fee equal to the starting price keeps its restated price.
        {{{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "3"}, {"starting_price", "15"}},
         {.weight = "5"},
         {"weight", "3", "15"}},
        {{{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "3"}, {"starting_price", "16"}},
         {.weight = "5"},
         {"weight", "", "16"}},
        {{{"price_type", "weight_keep"},
          {"value_unit", "kg"},
          {"price", "3"},
          {"starting_price", "50"},
          {"starting_value", "10"}},
         {.weight = "25"},
         {"weight", "", "95"}},
        {{{"price_type", "volume_keep"},
          {"value_unit", "m3"},
          {"price", "3"},
          {"starting_price", "50"},
          {"starting_value", "10"}},
         {.volume = "12.5"},
         {"volume", "", "57.5"}},
        // A step record costs its price for the whole matched range.
        {{{"price_type", "weight"},
          {"value_unit", "kg"},
          {"price", "500"},
          {"is_step_fee", "1"},
          {"range_op_type", "to"},
          {"begin_range", "0"},
          {"end_range", "100"}},
         {.weight = "37"},
         {"weight", "500", "500"}},
        // "weight_piece": the weight chooses the range, the pieces are charged.
        {{{"price_type", "weight_piece"},
          {"value_unit", "kg"},
          {"price", "5"},
          {"range_op_type", "lt"},
          {"begin_range", "3"}},
         {.pieces = "4", .weight = "2.4"},
         {"piece", "5", "20"}},
        {{{"price_type", "weight_piece"},
          {"value_unit", "kg"},
          {"price", "5"},
          {"range_op_type", "lt"},
          {"begin_range", "3"}},
         {.pieces = "4", .weight = "2.5"},
         {"weight", "", "0"}},
    };
    for (const Case& c : cases) {
        CAPPParamItem rates;
        AddRecord(rates, c.record);
        CAPPParamItem result;
        EXPECT_EQ(PriceInto(result, rates, c.shipment), 0);
        ExpectOutcome(result, c.outcome, Value(*rates.children[0], "price_type") + " " + c.outcome.freight);
    }
}

// The threshold itself already waives the fee: 100 kg against a delivery value of 100 pay nothing,
// while 99.99 kg pay the full 8. The weight is not rounded to a whole number here.
TEST(FreightByPriceType, DeliveryAndPickupAreWaivedFromTheirThresholds)
{
    struct Case {
        const char* weight;
        const char* delivery;
    };
    const Case cases[] = {{"100", ""}, {"99.99", "8"}, {"150", ""}};
    for (const Case& c : cases) {
        const auto rates = RateList({{{"price_type", "weight"},
                                      {"value_unit", "kg"},
                                      {"price", "1"},
                                      {"delivery_fee", "8"},
                                      {"delivery_value", "100"},
                                      {"pickup_fee", "6"},
                                      {"pickup_value", "-1"}}});
        CAPPParamItem result;
        EXPECT_EQ(PriceInto(result, rates, {.weight = c.weight}), 0);
        EXPECT_EQ(Value(result, "delivery_fee"), c.delivery) << c.weight;
        // A pickup value of -1 keeps the fee of 6 out altogether. Has is asked because a
        // comparison with "" would also accept a key that is present but empty.
        EXPECT_FALSE(Has(result, "pickup_fee"));
    }
}

// Two orders are at work. Within one price type the first record that applies is used, even if a
// later one costs more: 3 pieces cost 6, not 15. Between slots the higher fee wins, and a tie goes
// by the fixed order of the slots, not by the order of the records.
TEST(FreightByPriceType, FirstApplicableRecordOfATypeAndSlotOrder)
{
    struct Case {
        std::initializer_list<FieldList> records;
        Shipment shipment;
        Outcome outcome;
    };
    // The volume record is listed first in the tie at 8 (2 m3 x 4 against 4 pieces x 2), but the
    // piece slot precedes the volume slot and wins. Where no record applies, all slots hold 0 and
    // the first of them, weight, is reported with an empty price. A vehicle record needs both a
    // matching vehicle type and its unit; lacking either, it ends that way.
    const Case cases[] = {
        {{{{"price_type", "piece"}, {"value_unit", "件"}, {"price", "2"}},
          {{"price_type", "piece"}, {"value_unit", "件"}, {"price", "5"}}},
         {.pieces = "3"},
         {"piece", "2", "6"}},
        // A record whose range fails does not count as priced.
        {{{{"price_type", "piece"},
           {"value_unit", "件"},
           {"price", "2"},
           {"range_op_type", "gt"},
           {"begin_range", "10"}},
          {{"price_type", "piece"}, {"value_unit", "件"}, {"price", "5"}}},
         {.pieces = "3"},
         {"piece", "5", "15"}},
        // Two price types sharing a slot: the later record wins it.
        {{{{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "9"}},
          {{"price_type", "weight_keep"}, {"value_unit", "kg"}, {"price", "1"}}},
         {.weight = "10"},
         {"weight", "", "10"}},
        // Equal fees keep the earlier slot.
        {{{{"price_type", "piece"}, {"value_unit", "件"}, {"price", "1"}},
          {{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "1"}}},
         {.pieces = "10", .weight = "10"},
         {"weight", "1", "10"}},
        {{{{"price_type", "volume"}, {"value_unit", "m3"}, {"price", "4"}},
          {{"price_type", "piece"}, {"value_unit", "件"}, {"price", "2"}}},
         {.pieces = "4", .volume = "2"},
         {"piece", "2", "8"}},
        {{{{"price_type", "vehicle_type"}, {"value_unit", "辆"}, {"vehicle_type", "9.6m"}, {"price", "800"}},
          {{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "1"}}},
         {.weight = "10", .vehicleType = "9.6m"},
         {"vehicle_type", "800", "800"}},
        {{{{"price_type", "vehicle_type"}, {"value_unit", "辆"}, {"vehicle_type", "9.6m"}, {"price", "800"}}},
         {.weight = "10"},
         {"weight", "", "0"}},
        {{{{"price_type", "vehicle_type"}, {"vehicle_type", "9.6m"}, {"price", "800"}}},
         {.weight = "10", .vehicleType = "9.6m"},
         {"weight", "", "0"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        CAPPParamItem rates;
        for (const FieldList& record : cases[i].records)
            AddRecord(rates, record);
        CAPPParamItem result;
        EXPECT_EQ(PriceInto(result, rates, cases[i].shipment), 0);
        ExpectOutcome(result, cases[i].outcome, "case " + std::to_string(i));
    }
}

// The volumetric weight is the volume times the factor: 2 m3 x 200 = 400, which exceeds the actual
// 100 kg. The price type is then "volume_k", a name that also serves as the result key holding the
// factor.
TEST(FreightByPriceType, VolumetricWeightReplacesASmallerWeight)
{
    const auto rates =
        RateList({{{"price_type", "f_weight"}, {"value_unit", "kg"}, {"vk", "200"}, {"price", "1"}},
                  {{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "0.5"}}});
    CAPPParamItem result;
    EXPECT_EQ(PriceInto(result, rates, {.weight = "100", .volume = "2"}), 0);
    ExpectOutcome(result, {"volume_k", "1", "400"}, "volumetric wins");
    EXPECT_EQ(Value(result, "volume_k"), "200");
    EXPECT_EQ(Value(result, "f_weight"), "400");
    EXPECT_EQ(Value(result, "volume_x_k"), "400");

    // A weight record without a weight charges the volumetric weight of its own factor.
    const auto own =
        RateList({{{"price_type", "weight"}, {"value_unit", "kg"}, {"vk", "200"}, {"price", "0.5"}}});
    // No weight is given, so 2 m3 x 200 = 400 kg are charged at 0.5, which makes 200.
    CAPPParamItem ownResult;
    EXPECT_EQ(PriceInto(ownResult, own, {.pieces = "1", .volume = "2"}), 0);
    ExpectOutcome(ownResult, {"weight", "0.5", "200"}, "own factor");
    EXPECT_EQ(Value(ownResult, "vk"), "200");

    // A factor present but null is 0: no fallback to "volume_k", and the keys are cleared.
    const auto nullFactor = RateList({{{"price_type", "weight"},
                                       {"value_unit", "kg"},
                                       {"vk", nullptr},
                                       {"volume_k", "200"},
                                       {"price", "0.5"}}});
    // The price stays at 0.5 although the freight is 0, because the record did apply, with a
    // quantity of 0. The stale value shows that the old factor is removed and not just left
    // unwritten.
    CAPPParamItem nullResult;
    nullResult.SetChildValue("volume_k", "stale");
    EXPECT_EQ(PriceInto(nullResult, nullFactor, {.pieces = "1", .volume = "2"}), 0);
    ExpectOutcome(nullResult, {"weight", "0.5", "0"}, "null factor");
    EXPECT_EQ(Value(nullResult, "volume_k"), "");
    // "volume_k" serves when the record has no "vk" field at all.
    const auto fallback =
        RateList({{{"price_type", "weight"}, {"value_unit", "kg"}, {"volume_k", "200"}, {"price", "0.5"}}});
    CAPPParamItem fallbackResult;
    EXPECT_EQ(PriceInto(fallbackResult, fallback, {.pieces = "1", .volume = "2"}), 0);
    EXPECT_EQ(Value(fallbackResult, "freight"), "200");
}

// A record's list is split at both "|" and "/" and compared by whole names, so "AB" does not admit
// "B". An empty list, or a shipment without a nature, lifts the limit. A mismatch is no error: the
// call returns 0 with a freight of "0".
TEST(FreightByPriceType, GoodsNaturesLimitRecords)
{
    struct Case {
        const char* natures;
        const char* input;
        const char* freight;
    };
    const Case cases[] = {
        {"A|B", "B", "3"},     {"A", "B", "0"}, {"A/B", "B", "3"}, {"", "B", "3"},
        {"A|B/C", "B/C", "3"}, {"A", "", "3"},  {"AB", "B", "0"},
    };
    for (const Case& c : cases) {
        const auto rates = RateList(
            {{{"price_type", "piece"}, {"value_unit", "件"}, {"price", "1"}, {"goods_nature", c.natures}}});
        CAPPParamItem result;
        EXPECT_EQ(PriceInto(result, rates, {.pieces = "3", .goodsNature = c.input}), 0);
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.natures << " / " << c.input;
    }
    // A record limited to A does not apply even after an earlier record listed B.
    const auto rates =
        RateList({{{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "1"}, {"goods_nature", "B"}},
                  {{"price_type", "piece"}, {"value_unit", "件"}, {"price", "9"}, {"goods_nature", "A"}}});
    // The record for A would cost 3 x 9 = 27 and win over 2 x 1 = 2, so a match carried over from
    // the first record would show in the freight at once.
    CAPPParamItem result;
    EXPECT_EQ(PriceInto(result, rates, {.pieces = "3", .weight = "2", .goodsNature = "B"}), 0);
    ExpectOutcome(result, {"weight", "1", "2"}, "earlier B");
}

// The weight is 1, so the freight is the price itself and only rounding can change it. Halves go
// up: 12.345 becomes 12.35, and 12.344 becomes 12.34. More fee decimals than price decimals add no
// trailing zeros.
TEST(FreightByPriceType, FreightMovesFromPriceToFeeDecimals)
{
    struct Case {
        const char* price;
        const char* startingPrice;
        int priceDecimals;
        int feeDecimals;
        const char* freight;
    };
    const Case cases[] = {
        {"12.345", "", 3, 2, "12.35"},
        {"12.344", "", 3, 2, "12.34"},
        {"12.345", "", 3, 4, "12.345"},
        {"12.345", "", 2, 0, "12"},
    };
    for (const Case& c : cases) {
        const auto rates = RateList({{{"price_type", "weight"},
                                      {"value_unit", "kg"},
                                      {"price", c.price},
                                      {"starting_price", c.startingPrice}}});
        CAPPParamItem result;
        EXPECT_EQ(PriceInto(result, rates,
                            {.weight = "1", .priceDecimals = c.priceDecimals, .feeDecimals = c.feeDecimals}),
                  0);
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.price;
    }
}

// Figures too large to compute return 421, and the result must look as if the call had never been
// made.
TEST(FreightByPriceType, OutOfRangeWritesNothing)
{
    const char* const huge = "123456789012345678901234567890";
    struct Case {
        const char* price;
        Shipment shipment;
    };
    // The huge piece count fails although the only record charges by weight, so quantities that no
    // record uses must be in range too. In the last case each input fits on its own, but
    // 90000000000 t are 9e16 g, and times 90000000 that gives 8.1e24, beyond 64 bits.
    const Case cases[] = {
        {"1", {.weight = huge}},
        {huge, {.weight = "1"}},
        {"1", {.pieces = huge}},
        {"90000000", {.weight = "90000000000", .weightUnit = "t"}},
    };
    for (const Case& c : cases) {
        const auto rates = RateList({{{"price_type", "weight"}, {"value_unit", "g"}, {"price", c.price}}});
        CAPPParamItem result;
        result.SetChildValue("freight", "kept");
        EXPECT_EQ(PriceInto(result, rates, c.shipment), 421) << c.price;
        // The count proves that no key was added before the failure was noticed; the value below
        // proves that the old key was not touched.
        ASSERT_EQ(result.children.size(), 1u);
        EXPECT_EQ(Value(result, "freight"), "kept");
    }
}

// The reported type is "volume_k" because that slot comes right after weight and is the first of
// those holding 0.
TEST(FreightByPriceType, NegativeQuantitiesArePricedAsGiven)
{
    const auto rates = RateList(
        {{{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "2"}, {"starting_price", "-100"}}});
    CAPPParamItem result;
    EXPECT_EQ(PriceInto(result, rates, {.weight = "-5"}), 0);
    // A negative weight lies below the starting value of 0 and takes the starting price; an
    // empty slot's 0 then beats it, so a negative quantity never yields a negative freight.
    ExpectOutcome(result, {"volume_k", "", "0"}, "negative weight");
}

namespace
{

// All quotation tests but one price this shipment: 4 pieces, 10 kg, no volume. Their expected
// figures are products of 4 or 10, so changing it here changes them all.
INT64 PriceQuotation(CAPPParamItem& result, const std::unique_ptr<CAPPParamItem>& rates,
                     const char* consignee)
{
    return CalcFreightByBusinessType(consignee, "", "", 2, 3, 2, 2, "4", "10", "kg", "0", "m3", rates.get(),
                                     &result);
}

} // namespace

// Replacement works for each business type by itself. 华东仓 has its own freight record, so its 10 kg
// cost 20 and the general price of 1 is dropped, but it keeps the general loading record. Records
// of another consignee are ignored, and so is the one with an empty business type, which would
// cost 990.
TEST(FreightByBusinessType, ConsigneeRecordsReplaceTheGeneralOnes)
{
    const auto rates = RateList({
        {{"business_type", "freight"}, {"price_type", "weight"}, {"value_unit", "kg"}, {"price", "1"}},
        {{"business_type", "loading_fee"}, {"price_type", "piece"}, {"value_unit", "件"}, {"price", "3"}},
        {{"business_type", "freight"},
         {"consignee_name", "华东仓"},
         {"price_type", "weight"},
         {"value_unit", "kg"},
         {"price", "2"},
         {"delivery_fee", "15"}},
        {{"business_type", ""}, {"price_type", "weight"}, {"value_unit", "kg"}, {"price", "99"}},
        {{"business_type", "loading_fee"},
         {"consignee_name", "别家"},
         {"price_type", "piece"},
         {"value_unit", "件"},
         {"price", "7"}},
    });
    struct Case {
        const char* consignee;
        const char* freight;
        const char* delivery;
    };
    // A consignee without records of its own gets the same result as an empty name. "old" survives
    // there because the general freight record names no delivery fee.
    const Case cases[] = {{"华东仓", "20", "15"}, {"华南仓", "10", "old"}, {"", "10", "old"}};
    for (const Case& c : cases) {
        CAPPParamItem result;
        result.SetChildValue("delivery_fee", "old");
        EXPECT_EQ(PriceQuotation(result, rates, c.consignee), 0);
        EXPECT_EQ(Value(result, "freight"), c.freight) << c.consignee;
        EXPECT_EQ(Value(result, "price_type"), "weight");
        EXPECT_EQ(Value(result, "delivery_fee"), c.delivery) << c.consignee;
        // Only the general loading record applies: 4 pieces at 3.
        EXPECT_EQ(Value(result, "loading_fee"), "12") << c.consignee;
    }
    // The quotation still owns every record.
    EXPECT_EQ(rates->children.size(), 5u);
}

// 10 kg x 0.0004 = 0.004, which rounds to 0 at two decimals. CalcFreightByPriceType writes such a
// "0" into its result; here a zero fee must not replace a freight and price type that are already
// there.
TEST(FreightByBusinessType, ZeroFreightLeavesTheResultAlone)
{
    const auto rates = RateList({
        {{"business_type", "freight"}, {"price_type", "weight"}, {"value_unit", "kg"}, {"price", "0.0004"}},
    });
    CAPPParamItem result;
    result.SetChildValue("freight", "55");
    result.SetChildValue("price_type", "piece");
    EXPECT_EQ(PriceQuotation(result, rates, ""), 0);
    EXPECT_EQ(Value(result, "freight"), "55");
    EXPECT_EQ(Value(result, "price_type"), "piece");
}

// Groups are handled in the order in which their business type first appears. The first and third
// records are priced together although a freight record stands between them.
TEST(FreightByBusinessType, ScatteredRecordsFormOneGroupInFirstOrder)
{
    const auto rates = RateList({
        {{"business_type", "delivery_fee"}, {"price_type", "piece"}, {"value_unit", "件"}, {"price", "1"}},
        {{"business_type", "freight"},
         {"price_type", "weight"},
         {"value_unit", "kg"},
         {"price", "1"},
         {"delivery_fee", "30"}},
        {{"business_type", "delivery_fee"}, {"price_type", "weight"}, {"value_unit", "kg"}, {"price", "5"}},
    });
    CAPPParamItem result;
    EXPECT_EQ(PriceQuotation(result, rates, ""), 0);
    // The "delivery_fee" group (weight 10 x 5 beats 4 pieces x 1) is written first; the freight
    // group's own delivery fee then replaces it.
    EXPECT_EQ(Value(result, "delivery_fee"), "30");
    // The delivery fee of 30 is an extra and is not added to the freight. Had the delivery group
    // been written last, its 50 would have remained above.
    EXPECT_EQ(Value(result, "freight"), "10");
    EXPECT_EQ(result.children.front()->name, "delivery_fee");
}

TEST(FreightByBusinessType, FreightGroupCarriesItsVolumetricFigures)
{
    const auto rates = RateList({
        {{"business_type", "freight"},
         {"price_type", "f_weight"},
         {"value_unit", "kg"},
         {"vk", "250"},
         {"price", "1"}},
    });
    CAPPParamItem result;
    // The old figure must be overwritten with 2 x 250 = 500, not kept beside the new freight.
    result.SetChildValue("volume_x_k", "stale");
    // Called directly because PriceQuotation has no volume, and a volumetric charge needs one.
    EXPECT_EQ(
        CalcFreightByBusinessType("", "", "", 2, 3, 2, 2, "1", "10", "kg", "2", "m3", rates.get(), &result),
        0);
    EXPECT_EQ(Value(result, "price_type"), "volume_k");
    EXPECT_EQ(Value(result, "freight"), "500");
    EXPECT_EQ(Value(result, "volume_x_k"), "500");
    EXPECT_EQ(Value(result, "vk"), "250");
}

// The loading group comes first and would give a valid 12. That it is missing from the result
// shows that all groups are priced before anything is written, so a failure in a later group can't
// leave half a quotation behind.
TEST(FreightByBusinessType, OutOfRangeInAnyGroupWritesNothing)
{
    const auto rates = RateList({
        {{"business_type", "loading_fee"}, {"price_type", "piece"}, {"value_unit", "件"}, {"price", "3"}},
        {{"business_type", "freight"},
         {"price_type", "weight"},
         {"value_unit", "kg"},
         {"price", "123456789012345678901234567890"}},
    });
    CAPPParamItem result;
    EXPECT_EQ(PriceQuotation(result, rates, ""), 421);
    EXPECT_TRUE(result.children.empty());
}
