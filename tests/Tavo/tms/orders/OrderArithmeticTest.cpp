// The customer order's freight by price type, its amounts as shown and the piece count of the
// drums: worked cases, texts that are not numbers, and amounts past 64 bits.

#include "Tavo/tms/orders/OrderArithmetic.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

// Checks the order's arithmetic as plain functions, with no window or service involved. Each
// freight case carries its texts, precisions and expected result into one parameterised test, and
// the amount and drum tests loop over small tables of their own. The texts are passed as a user
// could have typed them, so parsing is tested along with the calculation.
struct FreightCase {
    const char* what;
    const char* priceType;
    const char* price;
    const char* quantity;
    // Decimals of the price, the weight, the volume and the fee, in that order: a volume of 18.2
    // at 2 decimals is handled as 1820.
    OrderPrecisions precisions;
    // An empty value means the freight already on the order is left alone, which differs from a
    // calculated 0.
    std::optional<INT64> freight; // at the fee precision
};

const FreightCase kFreightCases[] = {
    // 3 500 x 12 345 = 43 207 500 -> 43 208 at the price's scale -> x 100 / 1 000 -> 4 321.
    {"the worked example by weight", "weight", "3.5", "12.345", {3, 3, 3, 2}, 4321},
    // Rounded twice, as the form always did: 4.5045 -> 4.505 -> 4.51.
    {"two roundings", "weight", "1.001", "4.5", {3, 1, 3, 2}, 451},
    {"pieces read from their leading digits", "piece", "2.5", "12abc", {3, 3, 3, 2}, 3000},
    {"no pieces at all", "piece", "2.5", "", {3, 3, 3, 2}, 0},
    {"by volume at its own precision", "volume", "95", "18.2", {3, 3, 2, 2}, 172900},
    {"a price that is no number counts as 0", "weight", "abc", "10", {3, 3, 3, 2}, 0},
    {"another price type changes nothing", "f_weight", "3.5", "12", {3, 3, 3, 2}, std::nullopt},
    {"no price type changes nothing", "", "3.5", "12", {3, 3, 3, 2}, std::nullopt},
    {"a product past 64 bits changes nothing",
     "piece",
     "999999999999999",
     "2000000000",
     {3, 3, 3, 2},
     std::nullopt},
};

class OrderFreightCases : public ::testing::TestWithParam<FreightCase>
{
};

TEST_P(OrderFreightCases, FollowsThePriceTypeAtTheFeePrecision)
{
    const FreightCase& c = GetParam();
    EXPECT_EQ(OrderFreight(c.priceType, c.price, c.quantity, c.precisions), c.freight) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Freight, OrderFreightCases, ::testing::ValuesIn(kFreightCases));

// Small amounts are padded (5 gives 0.05), and 0 decimals leave out the point. INT64_MIN is
// included because its positive counterpart does not fit in 64 bits.
TEST(OrderAmountText, ShowsExactlyTheFeeDecimals)
{
    const struct {
        INT64 amount;
        int decimals;
        const char* text;
    } cases[] = {{0, 2, "0.00"},       {4321, 2, "43.21"}, {5, 2, "0.05"},
                 {-1250, 2, "-12.50"}, {7, 0, "7"},        {INT64_MIN, 2, "-92233720368547758.08"}};
    for (const auto& c : cases)
        EXPECT_EQ(OrderAmountText(c.amount, c.decimals), c.text) << c.amount;
}

// Each text counts by its leading digits and an empty one as 0; a sum beyond the 32-bit maximum
// stays at 2147483647.
TEST(OrderDrumPieces, AddsTheDrumsAndSaturatesInsteadOfOverflowing)
{
    const struct {
        const char* vat;
        const char* keg;
        const char* pieces;
    } cases[] = {{"2", "", "2"},
                 {"12abc", "3", "15"},
                 {"", "", "0"},
                 {"-4", "10", "6"},
                 {"99999999999", "5", "2147483647"},
                 {"2147483647", "1", "2147483647"}};
    for (const auto& c : cases)
        EXPECT_EQ(OrderDrumPieces(c.vat, c.keg), c.pieces) << c.vat << " + " << c.keg;
}

} // namespace
