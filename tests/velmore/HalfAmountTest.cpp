// Amounts whose dropped digits are exactly a half, and just below it, at the decimals each fee
// is kept with: a half goes away from zero, anything below it goes toward zero. Each table pairs
// the half with its neighbour below, so a calculator that cuts instead of rounding, or rounds a
// half down, fails on the first row and one that rounds everything up fails on the second.

#include "velmore/FeeTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/ScopedTimeZone.h"
#include "tests/velmore/FeeRecords.h"

namespace
{

// The defaults let a row name only the quantities its price type uses, through designated
// initialisers. Those must follow the order of declaration, so moving pieces below weight would
// stop rows such as {.pieces = "3", .weight = "2"} from compiling.
struct HalfShipment {
    const char* pieces = "0";
    const char* weight = "0";
    const char* volume = "0";
    const char* vehicleType = "";
};

// Rows fill this by position, and the two decimals are both plain ints, so swapping them still
// compiles. In "piece half" they are 3 and 2: the price stays 0.165, three pieces make 0.495, and
// the fee becomes 0.50.
struct FreightHalf {
    // Doubles as the test's name once spaces are replaced, so no two rows may share a label.
    const char* label;
    FieldList record;
    HalfShipment shipment;
    // Applied to the unit price before it is multiplied. With 2 instead of 3, the price 0.165
    // becomes 0.17 and three pieces cost 0.51 instead of 0.5.
    int priceDecimals;
    int feeDecimals;
    // Compared as text, with trailing zeros dropped: a fee of 0.50 is written here as "0.5" and
    // one of 3.00 as "3".
    const char* freight;
};

// Weights with 2 decimals, volumes with 3, as the business options set them by default.
const FreightHalf kFreightHalves[] = {
    // 1.5 kg at 0.33 is 0.495; 1.49 kg is 0.4917.
    {"weight half",
     {{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "0.33"}},
     {.weight = "1.5"},
     2,
     2,
     "0.5"},
    {"weight below",
     {{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "0.33"}},
     {.weight = "1.49"},
     2,
     2,
     "0.49"},
    // Whole fees: 2.5 and 2.49.
    {"weight whole half",
     {{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "1"}},
     {.weight = "2.5"},
     2,
     0,
     "3"},
    {"weight whole below",
     {{"price_type", "weight"}, {"value_unit", "kg"}, {"price", "1"}},
     {.weight = "2.49"},
     2,
     0,
     "2"},
    // A price of three decimals, the fee of two: 3 pieces at 0.165 and at 0.164.
    {"piece half",
     {{"price_type", "piece"}, {"value_unit", "件"}, {"price", "0.165"}},
     {.pieces = "3"},
     3,
     2,
     "0.5"},
    {"piece below",
     {{"price_type", "piece"}, {"value_unit", "件"}, {"price", "0.164"}},
     {.pieces = "3"},
     3,
     2,
     "0.49"},
    // The price itself is read with the price's decimals: 0.165 is 0.17, 0.1649 is 0.16.
    {"piece price half",
     {{"price_type", "piece"}, {"value_unit", "件"}, {"price", "0.165"}},
     {.pieces = "3"},
     2,
     2,
     "0.51"},
    {"piece price below",
     {{"price_type", "piece"}, {"value_unit", "件"}, {"price", "0.1649"}},
     {.pieces = "3"},
     2,
     2,
     "0.48"},
    // The starting price plus the excess over the starting value: 10 + 1.5 x 0.33 = 10.495.
    {"weight_keep half",
     {{"price_type", "weight_keep"},
      {"value_unit", "kg"},
      {"price", "0.33"},
      {"starting_price", "10"},
      {"starting_value", "1"}},
     {.weight = "2.5"},
     2,
     2,
     "10.5"},
    {"weight_keep below",
     {{"price_type", "weight_keep"},
      {"value_unit", "kg"},
      {"price", "0.33"},
      {"starting_price", "10"},
      {"starting_value", "1"}},
     {.weight = "2.49"},
     2,
     2,
     "10.49"},
    {"volume half",
     {{"price_type", "volume"}, {"value_unit", "m3"}, {"price", "0.33"}},
     {.volume = "1.5"},
     2,
     2,
     "0.5"},
    {"volume below",
     {{"price_type", "volume"}, {"value_unit", "m3"}, {"price", "0.33"}},
     {.volume = "1.499"},
     2,
     2,
     "0.49"},
    {"volume_keep half",
     {{"price_type", "volume_keep"},
      {"value_unit", "m3"},
      {"price", "0.33"},
      {"starting_price", "10"},
      {"starting_value", "1"}},
     {.volume = "2.5"},
     2,
     2,
     "10.5"},
    {"volume_keep below",
     {{"price_type", "volume_keep"},
      {"value_unit", "m3"},
      {"price", "0.33"},
      {"starting_price", "10"},
      {"starting_value", "1"}},
     {.volume = "2.499"},
     2,
     2,
     "10.49"},
    // The volumetric weight of 1.5 m3 at 1 kg a m3 is 1.5 kg.
    {"f_weight half",
     {{"price_type", "f_weight"}, {"value_unit", "kg"}, {"vk", "1"}, {"price", "0.33"}},
     {.volume = "1.5"},
     2,
     2,
     "0.5"},
    {"f_weight below",
     {{"price_type", "f_weight"}, {"value_unit", "kg"}, {"vk", "1"}, {"price", "0.33"}},
     {.volume = "1.49"},
     2,
     2,
     "0.49"},
    // The weight chooses the range, the pieces are charged.
    {"weight_piece half",
     {{"price_type", "weight_piece"},
      {"value_unit", "kg"},
      {"price", "0.165"},
      {"range_op_type", "lt"},
      {"begin_range", "3"}},
     {.pieces = "3", .weight = "2"},
     3,
     2,
     "0.5"},
    {"weight_piece below",
     {{"price_type", "weight_piece"},
      {"value_unit", "kg"},
      {"price", "0.164"},
      {"range_op_type", "lt"},
      {"begin_range", "3"}},
     {.pieces = "3", .weight = "2"},
     3,
     2,
     "0.49"},
    {"vehicle half",
     {{"price_type", "vehicle_type"}, {"value_unit", "辆"}, {"vehicle_type", "9.6m"}, {"price", "0.495"}},
     {.weight = "1", .vehicleType = "9.6m"},
     3,
     2,
     "0.5"},
    {"vehicle below",
     {{"price_type", "vehicle_type"}, {"value_unit", "辆"}, {"vehicle_type", "9.6m"}, {"price", "0.494"}},
     {.weight = "1", .vehicleType = "9.6m"},
     3,
     2,
     "0.49"},
};

// Holds no state of its own. It ties the row type to the suite, and each test builds its own rates
// and result.
class FreightOnAHalf : public ::testing::TestWithParam<FreightHalf>
{
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same namespace
// as FreightHalf. Without it, a failing row would be shown as a dump of the struct's bytes instead
// of its label.
void PrintTo(const FreightHalf& c, std::ostream* out)
{
    *out << c.label;
}

} // namespace

// Runs once for each row. The row's record is the only rate offered, so the freight read back
// cannot come from a competing price.
TEST_P(FreightOnAHalf, RoundsAwayFromZeroAtTheFeesDecimals)
{
    const FreightHalf& c = GetParam();
    CAPPParamItem rates;
    AddRecord(rates, c.record);
    CAPPParamItem result;
    // The literal 2 and 3 are the decimals of weight and volume. The 3 matters for "volume below":
    // rounded to 2 decimals, 1.499 would turn into 1.50 and cost 0.495, so the row would give 0.5
    // instead of 0.49.
    EXPECT_EQ(CalcFreightByPriceType(c.shipment.vehicleType, "", 2, 3, c.priceDecimals, c.feeDecimals,
                                     c.shipment.pieces, c.shipment.weight, "kg", c.shipment.volume, "m3",
                                     &rates, &result),
              0);
    // The check on the return code above does not stop the test, so a refused calculation also
    // reports the freight it left behind.
    EXPECT_EQ(Value(result, "freight"), c.freight);
}

// The array is expanded into one named test a row, so a single row can be run or filtered alone,
// for example by the ending weight_whole_half.
INSTANTIATE_TEST_SUITE_P(EachPriceType, FreightOnAHalf, ::testing::ValuesIn(kFreightHalves),
                         [](const ::testing::TestParamInfo<FreightHalf>& info) {
                             std::string name = info.param.label;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names. Spaces are the one thing replaced, so a label with a dot or
                             // a hyphen would be rejected.
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

// The same halves through the calculator that takes numeric codes. Price and fee are both kept
// with 2 decimals throughout, so the rows need no columns for them.
TEST(FreightByPriceCodeOnAHalf, RoundsAwayFromZeroAtTheFeesDecimals)
{
    // Both quantities are passed for every row, and the one the code does not charge is "0".
    struct Case {
        FieldList record;
        const char* weight;
        const char* volume;
        const char* freight;
    };
    // Codes 1 (weight), 7 (weight kept above its starting value) and 2 (volume).
    const Case cases[] = {
        {{{"price_type", "1"}, {"value_unit", "kg"}, {"price", "0.33"}}, "1.5", "0", "0.5"},
        {{{"price_type", "1"}, {"value_unit", "kg"}, {"price", "0.33"}}, "1.49", "0", "0.49"},
        {{{"price_type", "7"},
          {"value_unit", "kg"},
          {"price", "0.33"},
          {"starting_price", "10"},
          {"starting_value", "1"}},
         "2.5",
         "0",
         "10.5"},
        {{{"price_type", "7"},
          {"value_unit", "kg"},
          {"price", "0.33"},
          {"starting_price", "10"},
          {"starting_value", "1"}},
         "2.49",
         "0",
         "10.49"},
        {{{"price_type", "2"}, {"value_unit", "m3"}, {"price", "0.33"}}, "0", "1.5", "0.5"},
        {{{"price_type", "2"}, {"value_unit", "m3"}, {"price", "0.33"}}, "0", "1.499", "0.49"},
    };
    for (const Case& c : cases) {
        CAPPParamItem rates;
        auto record = MakeRecord(c.record);
        // This calculator leaves a record without a range unpriced unless the quantity is below
        // its starting value, so without these two fields the 1.5 kg row would give 0. "gt" from 0
        // lets every quantity in the table through.
        record->AddChild("range_op_type", "gt");
        record->AddChild("begin_range", "0");
        // release() gives up the pointer, so from here on the record is reached through rates, as
        // the failure message below does with children[0].
        rates.AppendChild(record.release());
        CAPPParamItem result;
        EXPECT_EQ(
            CalcFreightByPriceCode("", 2, 3, 2, 2, "0", c.weight, "kg", c.volume, "m3", &rates, &result), 0);
        // The message names code and quantities because the cases share one test and have no
        // labels.
        EXPECT_EQ(Value(result, "freight"), c.freight)
            << Value(*rates.children[0], "price_type") << " " << c.weight << " " << c.volume;
    }
}

// Here the rate is a single tariff record and the result is written into the item itself, not into
// a separate result record.
TEST(TariffOnAHalf, TheExcessOverTheStartingValueRoundsToTheCent)
{
    struct Case {
        const char* weight;
        const char* freight;
    };
    // 10 for the first kg, 0.33 a kg above it: 1.5 kg above is 0.495, 1.49 kg is 0.4917.
    const Case cases[] = {{"2.5", "10.5"}, {"2.49", "10.49"}};
    // Both q_type values must give the same freight for these weights: the starting price plus the
    // price of the excess. The message prints qType to tell the two passes apart.
    for (const char* qType : {"2", "3"}) {
        for (const Case& c : cases) {
            // Built afresh for each case because the calculation writes into it. A reused item
            // would still hold the freight of the case before.
            auto item = MakeRecord({{"weight", c.weight}, {"unit_of_weight", "kg"}});
            auto tariff = MakeRecord({{"price_type", "weight"},
                                      {"weight_unit", "kg"},
                                      {"q_type", qType},
                                      {"price", "0.33"},
                                      {"starting_price", "10"},
                                      {"starting_value", "1"}});
            std::string error;
            EXPECT_EQ(CalcTariffRecordFee(item.get(), tariff.get(), &error), 0);
            EXPECT_EQ(Value(*item, "freight"), c.freight) << qType << " " << c.weight;
        }
    }
}

// The quantity is 1 or -1, so the freight shows directly what the price was read as. For -1 at
// 0.335 the result is -0.34: a half that simply went upward after the multiplication would give
// -0.33.
TEST(TariffOnAHalf, AUnitPriceIsReadToTheCentNegativeQuantitiesIncluded)
{
    struct Case {
        const char* weight;
        const char* price;
        const char* freight;
    };
    const Case cases[] = {
        {"1", "0.335", "0.34"},
        {"1", "0.3349", "0.33"},
        {"-1", "0.335", "-0.34"},
        {"-1", "0.3349", "-0.33"},
    };
    for (const Case& c : cases) {
        auto item = MakeRecord({{"weight", c.weight}, {"unit_of_weight", "kg"}});
        auto tariff = MakeRecord(
            {{"price_type", "weight"}, {"weight_unit", "kg"}, {"q_type", "1"}, {"price", c.price}});
        std::string error;
        EXPECT_EQ(CalcTariffRecordFee(item.get(), tariff.get(), &error), 0);
        EXPECT_EQ(Value(*item, "freight"), c.freight) << c.weight << " at " << c.price;
    }
}

// The order of rounding decides the totals. 1.5 at 0.33 over four days is 1.98 when multiplied
// first, but 0.50 a day makes 2. Likewise 1.49 would give 1.97 instead of 1.96.
TEST(StorageFeeOnAHalf, TheDailyFeeRoundsToTheCentBeforeTheDaysMultiplyIt)
{
    // It needs a name to live until the end of the test. An unnamed temporary would be destroyed
    // at the semicolon, before the first fee is worked out.
    const ScopedTimeZone zone{"Europe/Berlin"};
    struct Case {
        const char* qty;
        const char* price;
        const char* total;
    };
    // Four days. The daily fee is kept with 4 decimals, then charged to the cent.
    const Case cases[] = {
        // 1.5 at 0.33 is 0.495 a day: 0.50, and 2 for the four days; 1.49 is 0.4917: 0.49.
        {"1.5", "0.33", "2"},
        {"1.49", "0.33", "1.96"},
        // 1.5 at 0.0033 is 0.00495: 0.0050 with 4 decimals, so 0.01 a day; 1.49 is 0.0049.
        {"1.5", "0.0033", "0.04"},
        {"1.49", "0.0033", "0"},
    };
    for (const Case& c : cases) {
        // The first and the last day both count, so 1 March to 4 March is four days. The charge's
        // own rate is "0", and the amount comes from the price in the rate record.
        auto charge = MakeRecord({{"in_date", "2024-03-01"},
                                  {"start_date", "2024-03-01"},
                                  {"end_date", "2024-03-04"},
                                  {"qty", c.qty},
                                  {"rate", "0"}});
        auto rate = MakeRecord({{"c_type", "m3_day"}, {"q_type", "4"}, {"price", c.price}});
        std::string error;
        EXPECT_EQ(CalcStorageFee(charge.get(), rate.get(), &error), 0);
        EXPECT_EQ(Value(*charge, "total_fee"), c.total) << c.qty << " at " << c.price;
    }
}

// The rate is rounded before units and days multiply it: 0.335 becomes 0.34, and 0.34 x 10 x 4 is
// 13.6, where the unrounded rate would give 13.4.
TEST(StorageFeeOnAHalf, ADailyRateIsReadToTheCent)
{
    const ScopedTimeZone zone{"Europe/Berlin"};
    struct Case {
        const char* rate;
        const char* total;
    };
    // Ten units for four days: a rate of 0.005 is a cent a day, 0.00499 nothing.
    const Case cases[] = {{"0.005", "0.4"}, {"0.00499", "0"}, {"0.335", "13.6"}, {"0.3349", "13.2"}};
    for (const Case& c : cases) {
        auto charge = MakeRecord({{"in_date", "2024-03-01"},
                                  {"start_date", "2024-03-01"},
                                  {"end_date", "2024-03-04"},
                                  {"qty", "10"},
                                  {"rate", c.rate}});
        // This record has no price, unlike the one in the test above. With this q_type the fee is
        // built from the rate held by the charge.
        auto rate = MakeRecord({{"c_type", "m3_day"}, {"q_type", "1"}});
        std::string error;
        EXPECT_EQ(CalcStorageFee(charge.get(), rate.get(), &error), 0);
        EXPECT_EQ(Value(*charge, "total_fee"), c.total) << c.rate;
    }
}

// Each payment is rounded before it is taken from the total. A card payment of 30.495 counts as
// 30.50 and leaves 69.5, while subtracting first would leave 69.505 and round to 69.51.
TEST(SettlementOnAHalf, AmountsAreTakenToTheCentNegativeRestsIncluded)
{
    struct Case {
        // Chooses which payments are read and which field receives the rest: "prepay" takes the
        // card from the total and writes prepay, while "prepay_receipt" reads prepay and writes
        // receipt_pay.
        const char* kind;
        FieldList order;
        const char* field;
        const char* amount;
    };
    // Total 100.
    const Case cases[] = {
        {"prepay", {{"card", "30.495"}}, "prepay", "69.5"},
        {"prepay", {{"card", "30.4949"}}, "prepay", "69.51"},
        {"prepay", {{"card", "-30.495"}}, "prepay", "130.5"},
        {"prepay", {{"card", "-30.4949"}}, "prepay", "130.49"},
        // A prepay above the total leaves a negative receipt.
        {"prepay_receipt", {{"prepay", "100.495"}}, "receipt_pay", "-0.5"},
        {"prepay_receipt", {{"prepay", "100.4949"}}, "receipt_pay", "-0.49"},
        {"multi_pay", {{"prepay", "20.005"}, {"collect", "30.004"}}, "monthly", "49.99"},
    };
    for (const Case& c : cases) {
        auto order = MakeRecord(c.order);
        // The total is passed in cents, so 10000 is the 100 of the table, while the order's fields
        // hold decimal text.
        EXPECT_EQ(SplitSettlement(c.kind, order.get(), 10000), 0);
        EXPECT_EQ(Value(*order, c.field), c.amount)
            << c.kind << " " << Value(*order, "card") << Value(*order, "prepay");
    }
}
